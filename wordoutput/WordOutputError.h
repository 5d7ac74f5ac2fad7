#pragma once
// The error the word output library raises to its caller: a number and a description, as the
// calling command reports them.

#include <cstdint>
#include <stdexcept>
#include <string>

class WordOutputError : public std::runtime_error {
public:
    WordOutputError(int32_t number, const std::string &description)
        : std::runtime_error(description), number_(number) {}
    int32_t Number() const { return number_; }
    std::string Description() const { return what(); }

    // A member that needs the document of a run was called while none is open, or a run
    // needs the report provider and none is set.
    static constexpr int32_t kNoDocument = 91;
    static constexpr int32_t kNoProvider = 91;
    // An index outside a list's bounds.
    static constexpr int32_t kSubscriptOutOfRange = 9;
    // A file (template, picture or document) could not be written.
    static constexpr int32_t kFileFailure = 75;
    // The report provider failed with something other than the library's own error.
    static constexpr int32_t kProviderFailure = 440;
    // The document engine refused an operation on the open document.
    static constexpr int32_t kDocumentFailure = 5;

private:
    int32_t number_;
};
