// The expert input form in the whole program: opened from the Design menu, typed into as a user
// types, and what that does to the main window.
#include <QLineEdit>
#include <QListWidget>

#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/MainWindowDesignHost.h"
#include "forms/expert/frmDeckMain.h"
#include "model/Deck.h"
#include "platform/VbText.h"
#include "tests/app/AppFixture.h"

using namespace apptest;

TEST_F(MainWindowApp, ExpertFormFromTheDesignMenuMarksTheDesignWhenTypedInto) {
    frmDeckMain *form = openExpert();
    ASSERT_NE(form, nullptr);
    mdiMain &main = *window;
    EXPECT_EQ(designWindows(), 1);
    // The loaded design is unchanged; the form's activation switched the menus and commands.
    EXPECT_FALSE(main.SaveFile().Dirty());
    EXPECT_FALSE(g_objMain->MdiParentMenus());
    EXPECT_TRUE(main.mnuOptions()(6)->isEnabled());
    EXPECT_FALSE(file(mdiMain::FileSave)->isEnabled());
    EXPECT_EQ(form->DeckListBox->currentItem()->text().trimmed().toStdString(),
              vx::Trim(deck::qs_profile()));

    QLineEdit *span = form->txtSpan->txtSingleLine();
    span->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(span, "6");
    QTest::keyClick(span, Qt::Key_Tab);
    EXPECT_TRUE(main.SaveFile().Dirty());
    EXPECT_EQ(form->txtSpan->Text(), QStringLiteral("6.000"));
    EXPECT_TRUE(messages.messages().empty());

    // Closing the active form gives the main window its own menus back.
    form->parentWidget()->close();
    QApplication::processEvents();
    EXPECT_TRUE(g_objMain->MdiParentMenus());
    EXPECT_FALSE(main.mnuOptions()(6)->isEnabled());
}
