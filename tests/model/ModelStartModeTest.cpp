#include <gtest/gtest.h>

#include "common/Globals.h"
#include "model/BasWizard.h"
#include "model/DesignTraceSwitch.h"
#include "model/ModelEnvironment.h"
#include "platform/ProfileStrings.h"
#include "tests/model/ModelFixtures.h"
#include "tests/support/TestEnv.h"

namespace {

class StartMode : public ::testing::Test {
protected:
    void SetUp() override {
        basWizard::SetApplicationIniSource([this] { return ini; }, "VXDesign");
    }
    void TearDown() override { basWizard::SetApplicationIniSource({}, ""); }

    vxtest::TempDir dir;
    std::filesystem::path ini = dir / "VXDesign.INI";
};

TEST_F(StartMode, MissingKeyMeansWizard) {
    EXPECT_EQ(basWizard::DefaultToWizard(), "True");
    EXPECT_FALSE(std::filesystem::exists(ini)); // reading creates nothing
}

TEST_F(StartMode, SettersWriteTrueOrFalseAndTheTextComesBackAsStored) {
    basWizard::SetDefaultToWizardFalse();
    EXPECT_EQ(basWizard::DefaultToWizard(), "False");
    EXPECT_EQ(modeltest::ReadText(ini), "[VXDesign]\r\nDefaultToWizard=False\r\n");
    basWizard::SetDefaultToWizardTrue();
    EXPECT_EQ(basWizard::DefaultToWizard(), "True");
    // Callers compare exactly with "True": a hand-edited "true" is returned as it is.
    vx::WritePrivateProfileString("VXDesign", "DefaultToWizard", "true", ini);
    EXPECT_EQ(basWizard::DefaultToWizard(), "true");
}

TEST(StartModeDefaults, ProgramTitleSectionOfThePerUserSettingsFile) {
    // Before the application installs its settings file the start mode is kept in the
    // program's own file, VXDesign.INI, in the section named after the program title.
    basWizard::SetApplicationIniSource({}, "");
    const auto ini = PerUserDataFolder() / "VXDesign.INI";
    std::filesystem::remove(ini);
    basWizard::SetDefaultToWizardFalse();
    EXPECT_EQ(modeltest::ReadText(ini), "[Velantrix Design Software]\r\nDefaultToWizard=False\r\n");
    EXPECT_EQ(basWizard::DefaultToWizard(), "False");
    std::filesystem::remove(ini);
}

TEST(DesignTrace, GoesToTheProgramLogWhenNoOtherSinkIsSet) {
    vxtest::TempDir dir;
    CreateGlobalObjects();
    g_objErrorLog->PathToErrorLog((dir / "VXDesign.LOG").string());
    TraceLine("QS: line one");
    TraceLine("");
    EXPECT_EQ(modeltest::ReadText(dir / "VXDesign.LOG"), "QS: line one\r\n\r\n");
    ReleaseGlobalObjects();
    TraceLine("nowhere to go");  // no log object: dropped, no crash
    EXPECT_FALSE(Diagnostics()); // off until a document installs its setting
}

} // namespace
