#pragma once
// The failures a command may meet, and what the guard around it must make of each: words the
// program wrote for the user are shown as they stand; anything else is logged with its own text
// and the user reads in plain words that the command could not be completed and where the log
// is; a failure whose message was already shown is logged and shown nowhere again. Every guard's
// tests run this one table.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "enginedata/VbErrors.h"
#include "platform/UserMessage.h"
#include "platform/Variant.h"
#include "platform/WholeFile.h"
#include "platform/printview/PrintViewError.h"
#include "platform/ui/MessageRecorder.h"

namespace vxtest {

enum class Told { InItsOwnWords, InPlainWords, NotAgain };

struct CommandFailureCase {
    std::string name;
    std::function<void()> raise;
    Told told;
    // The failure's own text: the words shown for it, or the end of its log line.
    std::string text;
};

inline std::vector<CommandFailureCase> CommandFailureCases() {
    const auto outOfRange = [] {
        const std::vector<int> three(3);
        (void)three.at(3);
    };
    // The standard library's own words for it, whatever they are: the log keeps them whole.
    std::string outOfRangeText;
    try {
        outOfRange();
    } catch (const std::out_of_range &e) {
        outOfRangeText = e.what();
    }
    return {
        {"the program's own message",
         [] {
             throw vx::UserMessage("This feature is not available in this version of the program.");
         },
         Told::InItsOwnWords, "This feature is not available in this version of the program."},
        {"an application error",
         [] {
             throw vxerr::ApplicationError(1000, "basWizard",
                                           "Unable to Access File: MINDEPTH.BIN!");
         },
         Told::InItsOwnWords, "Unable to Access File: MINDEPTH.BIN!"},
        {"a damaged reference file",
         [] {
             throw vxerr::DataFileError("Module2", "DECKPROP.BIN has no record of VX146 1.20 mm");
         },
         Told::InItsOwnWords, "DECKPROP.BIN has no record of VX146 1.20 mm"},
        {"a PDF file that cannot be written",
         [] {
             throw vx::printview::PrintOutputError(
                 "Cannot write \"/home/engineer/Slab.pdf\": Permission denied");
         },
         Told::InItsOwnWords, "Cannot write \"/home/engineer/Slab.pdf\": Permission denied"},
        {"a library's index out of range", outOfRange, Told::InPlainWords, outOfRangeText},
        {"memory exhausted", [] { throw std::bad_alloc(); }, Told::InPlainWords,
         std::bad_alloc().what()},
        {"a run-time error's bare text", [] { throw vx::VbError(vx::VbErrorCode::Overflow); },
         Told::InPlainWords, "Overflow"},
        {"an already reported failure",
         [] { throw vxerr::AlreadyReported("clsMain", "Unable to Access File: DECKPROP.BIN!"); },
         Told::NotAgain, "Unable to Access File: DECKPROP.BIN!"},
        {"an exception of unknown type", [] { throw 42; }, Told::InPlainWords,
         "an exception of unknown type"},
    };
}

// Whether the log has a line that ends with the text.
inline bool LogLineEndsWith(const std::filesystem::path &log, const std::string &text) {
    std::string bytes;
    vx::ReadWholeFile(log, bytes);
    return bytes.find(text + "\r\n") != std::string::npos;
}

// What the guard of the command `what` made of one case: the boxes shown since the recorder was
// last cleared, and the log's line for it.
inline void ExpectToldOnce(const CommandFailureCase &failure, const std::string &what,
                           const vx::ui::MessageRecorder &messages,
                           const std::filesystem::path &log) {
    const std::string logged = what + " failed: " + failure.text;
    EXPECT_TRUE(LogLineEndsWith(log, logged)) << "no log line ends with: " << logged;
    if (failure.told == Told::NotAgain) {
        EXPECT_EQ(messages.count(), 0u);
        return;
    }
    ASSERT_EQ(messages.count(), 1u);
    const vx::ui::RecordedMessage &shown = messages.last();
    EXPECT_EQ(shown.title, "Cannot Proceed");
    EXPECT_EQ(shown.icon, vx::ui::MessageIcon::Critical);
    EXPECT_EQ(shown.buttons, std::vector<int32_t>{vx::ui::vbOK});
    if (failure.told == Told::InItsOwnWords)
        EXPECT_EQ(shown.prompt, failure.text);
    else
        EXPECT_EQ(shown.prompt, "The command could not be completed.\rThe details are in the "
                                "program's log:\r" +
                                    log.string());
}

} // namespace vxtest
