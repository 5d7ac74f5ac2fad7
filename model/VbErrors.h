#pragma once
// Run-time errors raised by the data model and the engine data where the design relies on the
// platform's numbered errors (subscript out of range, invalid argument, bad record number,
// file errors) and on the application errors above the object-error base.

#include <stdexcept>
#include <string>

#include "platform/Variant.h"

namespace vxerr {

// The base above which applications number their own errors.
inline constexpr long kObjectErrorBase = -2147221504L; // &H80040000

// Numbered like the platform's run-time errors, so a caller that catches vx::VbError sees them.
class RuntimeError : public vx::VbError {
public:
    RuntimeError(long number, std::string source, const std::string &description)
        : vx::VbError(static_cast<vx::VbErrorCode>(number), description), number_(number),
          source_(std::move(source)) {}
    long Number() const { return number_; }
    const std::string &Source() const { return source_; }
    std::string Description() const { return what(); }

private:
    long number_;
    std::string source_;
};

class SubscriptOutOfRange : public RuntimeError {
public:
    explicit SubscriptOutOfRange(std::string source = {})
        : RuntimeError(9, std::move(source), "Subscript out of range") {}
};

class InvalidProcedureCall : public RuntimeError {
public:
    explicit InvalidProcedureCall(std::string source = {})
        : RuntimeError(5, std::move(source), "Invalid procedure call or argument") {}
};

class BadRecordNumber : public RuntimeError {
public:
    explicit BadRecordNumber(std::string source = {})
        : RuntimeError(63, std::move(source), "Bad record number") {}
};

class FileNotFound : public RuntimeError {
public:
    FileNotFound(std::string source, const std::string &file)
        : RuntimeError(53, std::move(source), "File not found: " + file) {}
};

// A reference data file that exists but whose contents break the rules its readers rely on.
class DataFileError : public RuntimeError {
public:
    DataFileError(std::string source, const std::string &description)
        : RuntimeError(kObjectErrorBase + 1003, std::move(source), description) {}
};

// Application error numbered n above the object-error base.
class ApplicationError : public RuntimeError {
public:
    ApplicationError(long n, std::string source, const std::string &description)
        : RuntimeError(kObjectErrorBase + n, std::move(source), description) {}
};

} // namespace vxerr
