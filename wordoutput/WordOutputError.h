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

    // A member that needs the document of a run was called while none is open.
    static constexpr int32_t kNoDocument = 91;
    // The document engine refused an operation on the open document.
    static constexpr int32_t kDocumentFailure = 5;

private:
    int32_t number_;
};
