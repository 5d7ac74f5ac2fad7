// Creating the design document, its two settings and its menu switches.

#include <gtest/gtest.h>

#include "common/clsWinAPI.h"
#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "tests/shell/ShellFixture.h"

namespace {

using DesignDocument = shelltest::DesignDocumentTest;

// Stores a value under the key in the program's section of the test's own settings file, which the
// fixture points the document at.
void WriteOption(const std::string &ini, const char *key, const char *value) {
    clsWinAPI().API_PrivateProfileString(ini, "Velantrix Design Software", key, "", value);
}

} // namespace

TEST_F(DesignDocument, ANewDocumentResetsEveryInputToTheFourthProfile) {
    deck::SlabDepth(180);
    loads::DeadLoadFactor(2);
    PaIn::NumLoads(3);
    modVxw::FireInputComplete = "Y";
    basVxDsn::design_done = "Y";
    // Building a new clsMain clears everything the lines above set, across deck, loads,
    // partial-load and flag state alike.
    NewDesign();
    EXPECT_EQ(deck::SlabDepth(), 0);
    EXPECT_FLOAT_EQ(loads::DeadLoadFactor(), 1.4f);
    EXPECT_EQ(PaIn::NumLoads(), 0);
    EXPECT_EQ(modVxw::FireInputComplete, "N");
    EXPECT_EQ(basVxDsn::design_done, "N");
    ASSERT_GE(main->profiles.Count(), 4);
    // The deck's profile becomes the fourth entry of the document's profile list, so at least four
    // entries must exist.
    EXPECT_EQ(deck::qs_profile(), main->profiles.Item(4).Profile);
}

TEST_F(DesignDocument, OptionsReadTheSettingsFileOnEveryCall) {
    struct Case {
        const char *stored; // nullptr: key missing
        bool reads;
    };
    // yes, TRUE with spaces around it, and -1 read as on; 2, No, maybe and a missing key read as
    // off; the missing case runs first, before anything is written.
    const Case cases[] = {{nullptr, false}, {"yes", true}, {" TRUE ", true}, {"-1", true},
                          {"2", false},     {"No", false}, {"maybe", false}};
    for (const Case &c : cases) {
        if (c.stored) {
            WriteOption(ini, "Diagnostics", c.stored);
            WriteOption(ini, "AllowStrovanePointAndLineLoads", c.stored);
        }
        // No new document is made between cases, so each answer must come from reading the file
        // again.
        EXPECT_EQ(main->Diagnostics(), c.reads) << (c.stored ? c.stored : "missing");
        EXPECT_EQ(main->AllowStrovanePointAndLineLoads(), c.reads);
        // The design trace follows the same setting.
        EXPECT_EQ(::Diagnostics(), c.reads);
    }
    // Writes store the text True or False rather than a number.
    main->Diagnostics(true);
    EXPECT_EQ(
        clsWinAPI().API_PrivateProfileString(ini, "Velantrix Design Software", "Diagnostics", ""),
        "True");
    main->AllowStrovanePointAndLineLoads(false);
    EXPECT_EQ(clsWinAPI().API_PrivateProfileString(ini, "Velantrix Design Software",
                                                   "AllowStrovanePointAndLineLoads", ""),
              "False");
}

TEST_F(DesignDocument, MenuSwitchesShowTheDesignOrTheWindowMenu) {
    // Each switch is set twice to show that a repeat changes nothing; off hides the design menu
    // and shows the window menu.
    main->MdiParentMenus(false);
    main->MdiParentMenus(false);
    EXPECT_FALSE(window.designVisible);
    EXPECT_TRUE(window.windowVisible);
    EXPECT_FALSE(main->MdiParentMenus());
    main->MdiParentMenus(true);
    main->MdiParentMenus(true);
    EXPECT_TRUE(window.designVisible);
    EXPECT_FALSE(window.windowVisible);
    EXPECT_TRUE(main->MdiParentMenus());
    window.windowVisible = true; // both visible is not the design state
    EXPECT_FALSE(main->MdiParentMenus());

    main->MenusAndToolbarEnabled(false);
    main->MenusAndToolbarEnabled(true);
    // Each call reaches the menus before the toolbar.
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"menus off", "toolbar off", "menus on", "toolbar on"}));
}

TEST_F(DesignDocument, WithoutAMainWindowTheMenuSwitchesDoNothing) {
    // With no link the setters do nothing and the reading is false; TearDown reinstalls the
    // earlier link.
    InstallMainWindowLink(nullptr);
    main->MdiParentMenus(true);
    main->MenusAndToolbarEnabled(true);
    EXPECT_FALSE(main->MdiParentMenus());
}
