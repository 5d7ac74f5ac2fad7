#include "shell/CommandFailure.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "enginedata/VbErrors.h"
#include "platform/Variant.h"

namespace {

// Which failures a command's guard may show with their own text: the program's descriptions for
// the user and the messages of its own commands, never the bare name of a run-time error.
TEST(CommandFailureTest, OnlyARunTimeErrorsBareTextIsPutIntoWords) {
    const vx::VbError overflow(vx::VbErrorCode::Overflow);
    const vxerr::SubscriptOutOfRange subscript("Module2");
    const vxerr::ApplicationError application(1000, "basWizard",
                                              "Unable to Access File: MINDEPTH.BIN!");
    const vxerr::DataFileError data("Module2", "DECKPROP.BIN has no record of VX146 1.20 mm");
    const std::runtime_error command("The reports are not available");
    EXPECT_FALSE(shell::HasWordsForTheUser(overflow));
    EXPECT_FALSE(shell::HasWordsForTheUser(subscript));
    EXPECT_TRUE(shell::HasWordsForTheUser(application));
    EXPECT_TRUE(shell::HasWordsForTheUser(data));
    EXPECT_TRUE(shell::HasWordsForTheUser(command));

    const std::string words = shell::CommandFailureText(&overflow);
    EXPECT_EQ(words.rfind(shell::kCommandNotCompleted, 0), 0u) << words;
    EXPECT_EQ(words.find("Overflow"), std::string::npos) << words;
    EXPECT_EQ(shell::CommandFailureText(&application), "Unable to Access File: MINDEPTH.BIN!");
}

} // namespace
