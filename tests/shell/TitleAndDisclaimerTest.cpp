// The title window and the disclaimer window.
#include "tests/shell/TovrinFixture.h"
#include "tests/support/FirmDetailsFixture.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/clsCommon.h"
#include "controls/QS3_Form/QSForm.h"
#include "platform/ui/Twips.h"
#include "shell/frmDisclaimer.h"
#include "shell/frmTitle.h"
#include "tests/shell/FakeHelpLine.h"

namespace {

using vx::ui::PixelsToTwips;

// The window size is the picture plus 15 twips on each side: 2000 + 2 × 15 = 2030 wide and 1500 +
// 2 × 15 = 1530 high.
TEST(TitleWindowTest, PictureGetsAFifteenTwipMarginOnEverySide) {
    EXPECT_EQ(frmTitle::WindowSizeForPicture(QSize(2000, 1500)), QSize(2030, 1530));
}

TEST_F(TovrinTest, TitleTakesThePicturesSize) {
    // 100 x 75 pixels are 1500 x 1125 twips on screen.
    ASSERT_TRUE(QImage(100, 75, QImage::Format_RGB32)
                    .save(QString::fromStdString(path("Logo.BMP")), "BMP"));
    frmTitle title(tovrin, {});
    ASSERT_TRUE(title.OpenImage(path("Logo.BMP")));
    // 1500 + 30 = 1530 and 1125 + 30 = 1155; at 15 twips to the pixel, as the 100 px = 1500 twips
    // above implies, the margin is one pixel, so the picture sits at 1, 1.
    EXPECT_EQ(PixelsToTwips(title.width()), 1530);
    EXPECT_EQ(PixelsToTwips(title.height()), 1155);
    EXPECT_EQ(title.imgTitle()->geometry(), QRect(1, 1, 100, 75));
    EXPECT_EQ(messages.count(), 0u);
}

TEST_F(TovrinTest, MissingOrUnreadablePictureWarnsAndGivesNoTitle) {
    // Logo.BMP is never written in this test, so it is the missing case; Broken.BMP exists but
    // holds text that is no image.
    writeFile("Broken.BMP", "not a picture");
    for (const std::string &file : {path("Logo.BMP"), path("Broken.BMP")}) {
        messages.clear();
        frmTitle title(tovrin, {});
        // The name goes in with spaces around it and the message names it without them, so
        // OpenImage trims the path before reporting it; messages are cleared on each pass, so each
        // file must give exactly one critical warning.
        EXPECT_FALSE(title.OpenImage(" " + file + " "));
        ASSERT_EQ(messages.count(), 1u) << file;
        EXPECT_EQ(messages.last().prompt, "Unable to Access Image File: " + file);
        EXPECT_EQ(messages.last().title, "Warning");
        EXPECT_EQ(messages.last().icon, vx::ui::MessageIcon::Critical);
    }
}

TEST_F(TovrinTest, AKeyOrAClickClosesTheTitle) {
    ASSERT_TRUE(
        QImage(40, 30, QImage::Format_RGB32).save(QString::fromStdString(path("Logo.BMP")), "BMP"));
    frmTitle keyed(tovrin, {});
    ASSERT_TRUE(keyed.OpenImage(path("Logo.BMP")));
    keyed.show();
    // Any key, here A, hides the title; a left click on the picture hides the second one.
    QTest::keyClick(&keyed, Qt::Key_A);
    EXPECT_FALSE(keyed.isVisible());

    frmTitle clicked(tovrin, {});
    ASSERT_TRUE(clicked.OpenImage(path("Logo.BMP")));
    clicked.show();
    QTest::mouseClick(clicked.imgTitle(), Qt::LeftButton);
    EXPECT_FALSE(clicked.isVisible());
}

TEST(DisclaimerLayoutTest, EmptyParagraphsLeaveNoGap) {
    // Paragraph 3 empty: label 4 stands where label 3 stands, 120 below label 2's bottom.
    const auto gap =
        frmDisclaimer::LayOut({true, true, false, true, true}, {300, 200, 0, 400, 100});
    // Worked: 90 + 300 + 120 = 510; 510 + 200 + 120 = 830; label 3 is empty, so label 4 also takes
    // 830; 830 + 400 + 120 = 1350; its bottom, 1350 + 100 = 1450, plus 150 gives the button.
    EXPECT_EQ(gap.labelTops, (std::array<int, 5>{90, 510, 830, 830, 1350}));
    EXPECT_EQ(gap.buttonTop, 1450 + 150);
    EXPECT_EQ(gap.windowHeight, 1600 + 375 + 210);

    const auto none = frmDisclaimer::LayOut({}, {195, 195, 195, 195, 195});
    // With nothing shown the running bottom stays 0: the first label keeps 90, the rest sit at 0 +
    // 120 and the button at 0 + 150.
    EXPECT_EQ(none.labelTops, (std::array<int, 5>{90, 120, 120, 120, 120}));
    EXPECT_EQ(none.buttonTop, 150);
    EXPECT_EQ(none.windowHeight, 150 + 375 + 210);
}

TEST_F(TovrinTest, DisclaimerLaysItselfOutFromItsTexts) {
    FakeHelpLine help;
    shell::ShellWindowLinks links;
    links.helpLine = &help;
    frmDisclaimer disclaimer(tovrin, links);
    disclaimer.DisclaimerText1("First paragraph of the disclaimer, long enough to wrap over more "
                               "than one line in the column of the window, which it will do.");
    disclaimer.DisclaimerText2("Second.");
    disclaimer.DisclaimerText3("   ");
    disclaimer.DisclaimerText4("Fourth.");
    disclaimer.Load();
    const auto top = [&](int i) { return PixelsToTwips(disclaimer.lblArray(i)->y()); };
    const auto bottom = [&](int i) {
        // QRect::bottom() is top + height − 1, so one is added to get the edge that the next gap
        // is measured from.
        return PixelsToTwips(disclaimer.lblArray(i)->geometry().bottom() + 1);
    };
    EXPECT_EQ(top(0), 90);
    EXPECT_GT(bottom(0) - top(0), bottom(1) - top(1)); // the long paragraph wrapped
    EXPECT_EQ(top(1), bottom(0) + 120);
    EXPECT_EQ(top(2), bottom(1) + 120);
    EXPECT_EQ(top(3), top(2)); // a blank paragraph counts as empty
    EXPECT_EQ(top(4), bottom(3) + 120);
    const int buttonTop = PixelsToTwips(disclaimer.cmdOK()->y());
    EXPECT_EQ(buttonTop, bottom(3) + 150);
    EXPECT_EQ(PixelsToTwips(disclaimer.height()), buttonTop + 375 + 210);
    // The width does not follow the texts; it stays at 7410 twips.
    EXPECT_EQ(PixelsToTwips(disclaimer.width()), 7410);
    EXPECT_TRUE(disclaimer.cmdOK()->isDefault());
    EXPECT_FALSE(disclaimer.qsfrm()->StartAtLastPosition());
    EXPECT_EQ(disclaimer.qsfrm()->SectionName(), "frmDisclaimer");
    EXPECT_EQ(disclaimer.qsfrm()->DefaultHeight(), buttonTop + 375 + 210);
    // The help line given in the links reaches the form helper unchanged.
    EXPECT_EQ(disclaimer.qsfrm()->HelpLine(), &help);

    // Shown again with other texts, it lays itself out afresh.
    disclaimer.DisclaimerText1("");
    // With text 1 empty on the second Load, label 2 moves up to 0 + 120, so the earlier layout is
    // not kept.
    disclaimer.Load();
    EXPECT_EQ(top(1), 120);
}

TEST_F(TovrinTest, EnterConfirmsTheDisclaimerAndF1ShowsHelp) {
    int helpShown = 0;
    shell::ShellWindowLinks links;
    links.showHelpContents = [&helpShown] { ++helpShown; };
    frmDisclaimer disclaimer(tovrin, links);
    disclaimer.DisclaimerText1("Text.");
    disclaimer.show();
    // Key clicks reach the dialog only once it is active; F1 calls showHelpContents and leaves it
    // open, and Return accepts it through the default OK button.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&disclaimer));
    QTest::keyClick(&disclaimer, Qt::Key_F1);
    EXPECT_EQ(helpShown, 1);
    EXPECT_TRUE(disclaimer.isVisible());
    QTest::keyClick(&disclaimer, Qt::Key_Return);
    EXPECT_FALSE(disclaimer.isVisible());
    EXPECT_EQ(disclaimer.result(), QDialog::Accepted);
}

} // namespace

namespace {

TEST_F(TovrinTest, ShippedTitlePictureOpens) {
    // AssignStartupPaths fills in the shipped logo's path, which then opens with no warning.
    tovrin.AssignStartupPaths();
    frmTitle title(tovrin, {});
    EXPECT_TRUE(title.OpenImage(tovrin.PathToLogoBMP()));
    EXPECT_EQ(messages.count(), 0u);
}

TEST_F(TovrinTest, AboutBoxNamesProgramVersionAndTheFirmsGivenDetails) {
    tovrin.ShowAboutBox(nullptr);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, "About Velantrix Design Software");
    const std::string version = "Velantrix Design Software " + clsCommon().AppVersion();
    // With no firm details the prompt is the program name and version, two carriage returns, then
    // the shipped firm name alone.
    EXPECT_EQ(messages.last().prompt, version + "\r\rQuorvane"); // as shipped: the name alone

    const vxtest::ScopedFirmDetails details("Name=Harrowgate Deck\nAddressLine2=Eastbridge\n"
                                            "Telephone=01536 555142\nWeb=https://h.example\n");
    tovrin.ShowAboutBox(nullptr);
    // Given details add one line each, separated by carriage returns, with Tel: and Web: before
    // the phone and web entries.
    EXPECT_EQ(messages.last().prompt, version + "\r\rHarrowgate Deck\rEastbridge\r"
                                                "Tel: 01536 555142\rWeb: https://h.example");
}

} // namespace
