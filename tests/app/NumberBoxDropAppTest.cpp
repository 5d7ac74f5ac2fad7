// A text dragged from another program onto a number box of the expert form goes in only as it
// could be pasted: "0x10" dropped before the dead load leaves the box and the design as they
// were, and Select designs for the dead load the box shows.
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/expert/frmDeckMain.h"
#include "forms/expert/frmDeckRes.h"
#include "model/Loads.h"
#include "tests/app/AppFixture.h"
#include "tests/app/ExpertFormTyping.h"
#include "tests/app/KeyPresses.h"
#include "tests/controls/ControlsTestSupport.h"

using namespace apptest;

TEST_F(MainWindowApp, AHexadecimalDroppedOntoTheDeadLoadLeavesTheBoxAndTheDesign) {
    frmDeckMain *form = openExpert();
    ASSERT_NE(form, nullptr);
    EnterOfficeSlab(*form);
    Type(form->txtDeadLd, "1.5");
    form->txtSpan->txtSingleLine()->setFocus(Qt::TabFocusReason);
    Settle();
    ASSERT_EQ(form->txtDeadLd->Text(), QStringLiteral("1.500"));
    window->SaveFile().Dirty(false);

    // Dropped before the value, while the user is in another box.
    QLineEdit *deadLoad = form->txtDeadLd->txtSingleLine();
    QMimeData hexadecimal;
    hexadecimal.setText(QStringLiteral("0x10"));
    EXPECT_FALSE(dropOnto(deadLoad, hexadecimal, QPoint(1, deadLoad->height() / 2)));
    Settle();
    EXPECT_EQ(form->txtDeadLd->Text(), QStringLiteral("1.500"));
    EXPECT_FALSE(window->SaveFile().Dirty());

    QTest::mouseClick(form->cmdSelectZeduzovez, Qt::LeftButton);
    Settle();
    for (const auto &m : messages.messages())
        ADD_FAILURE() << m.title << ": " << m.prompt;
    EXPECT_NE(window->findChild<frmDeckRes *>(), nullptr);
    EXPECT_FLOAT_EQ(loads::DeadLoad(), 1.5f);
}
