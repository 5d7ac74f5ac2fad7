#pragma once
// Run-time errors raised by the data model and the engine data where the design relies on the
// platform's numbered errors (subscript out of range, invalid argument, bad record number,
// file errors) and on the application errors above the object-error base. They are the
// platform's VbError with the procedure that raised them as the source.

#include <stdexcept>
#include <string>

#include "platform/UserMessage.h"
#include "platform/Variant.h"

namespace vxerr {

// The base above which applications number their own errors.
inline constexpr long kObjectErrorBase = -2147221504L; // &H80040000

class RuntimeError : public vx::VbError {
public:
    // The run time's own text for the number.
    RuntimeError(vx::VbErrorCode code, std::string source)
        : vx::VbError(code), source_(std::move(source)) {}
    RuntimeError(vx::VbErrorCode code, std::string source, const std::string &description)
        : vx::VbError(code, description), source_(std::move(source)) {}
    long Number() const { return number(); }
    const std::string &Source() const { return source_; }
    std::string Description() const { return what(); }

private:
    std::string source_;
};

class SubscriptOutOfRange : public RuntimeError {
public:
    explicit SubscriptOutOfRange(std::string source = {})
        : RuntimeError(vx::VbErrorCode::SubscriptOutOfRange, std::move(source)) {}
};

class InvalidProcedureCall : public RuntimeError {
public:
    explicit InvalidProcedureCall(std::string source = {})
        : RuntimeError(vx::VbErrorCode::InvalidProcedureCall, std::move(source)) {}
};

class BadRecordNumber : public RuntimeError {
public:
    explicit BadRecordNumber(std::string source = {})
        : RuntimeError(vx::VbErrorCode::BadRecordNumber, std::move(source)) {}
};

class FileNotFound : public RuntimeError {
public:
    FileNotFound(std::string source, const std::string &file)
        : RuntimeError(vx::VbErrorCode::FileNotFound, std::move(source),
                       "File not found: " + file) {}
};

inline vx::VbErrorCode ApplicationErrorCode(long n) {
    return static_cast<vx::VbErrorCode>(kObjectErrorBase + n);
}

// A reference data file that exists but whose contents break the rules its readers rely on. Its
// description names the file and the fault for the user.
class DataFileError : public RuntimeError, public vx::ForTheUser {
public:
    DataFileError(std::string source, const std::string &description)
        : RuntimeError(ApplicationErrorCode(1003), std::move(source), description) {}
};

// Application error numbered n above the object-error base, described for the user.
class ApplicationError : public RuntimeError, public vx::ForTheUser {
public:
    ApplicationError(long n, std::string source, const std::string &description)
        : RuntimeError(ApplicationErrorCode(n), std::move(source), description) {}
};

// A failure whose own message the user has already seen: whoever catches it logs it and shows
// nothing more, so that one fault never gives two messages.
class AlreadyReported : public ApplicationError {
public:
    AlreadyReported(std::string source, const std::string &description)
        : ApplicationError(1003, std::move(source), description) {}
};

} // namespace vxerr
