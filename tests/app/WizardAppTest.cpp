// The design wizard in the whole program: opened from the Design menu, typed into as a user
// types, and closed with Cancel.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/wizard/WizardWindow.h"
#include "forms/wizard/frmFDWizard1.h"
#include "model/BasWizard.h"
#include "model/Deck.h"
#include "platform/VbText.h"
#include "tests/app/AppFixture.h"

using namespace apptest;

TEST_F(MainWindowApp, WizardFromTheDesignMenuMarksTheDesignWhenTypedInto) {
    mdiMain &main = openWizard();
    auto *page = main.findChild<frmFDWizard1 *>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(designWindows(), 1);
    EXPECT_EQ(expertShown, 0);
    EXPECT_EQ(basWizard::DefaultToWizard(), "True");
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Velantrix Design Wizard - Page 1 of 4"));
    // The firm's logo (800 x 400 pixels) in the top right corner, 36 pixels high and 4 from the
    // page's top and right edges.
    auto *logo = page->findChild<QLabel *>(QStringLiteral("imgLogo"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->pixmap().size(), QSize(72, 36));
    EXPECT_EQ(logo->geometry(), QRect(page->width() - 72 - 4, 4, 72, 36));
    // The opened design is unchanged; the page's activation switched the menus and commands.
    EXPECT_FALSE(main.SaveFile().Dirty());
    EXPECT_FALSE(g_objMain->MdiParentMenus());
    EXPECT_TRUE(main.mnuOptions()(6)->isEnabled());
    EXPECT_FALSE(file(mdiMain::FileSave)->isEnabled());
    EXPECT_EQ(page->DeckListBox->currentItem()->text().trimmed().toStdString(),
              vx::Trim(deck::qs_profile()));

    QLineEdit *span = page->txtSpan_m->txtSingleLine();
    span->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(span, "6");
    QTest::keyClick(span, Qt::Key_Tab);
    EXPECT_TRUE(main.SaveFile().Dirty());
    EXPECT_TRUE(messages.messages().empty());

    // Cancel stores nothing and gives the main window its own menus back.
    const float stored = deck::qs_inp_span();
    page->cmdCancel->click();
    QApplication::processEvents();
    EXPECT_EQ(designWindows(), 0);
    EXPECT_EQ(deck::qs_inp_span(), stored);
    EXPECT_TRUE(g_objMain->MdiParentMenus());
    EXPECT_FALSE(main.mnuOptions()(6)->isEnabled());
}
