#include <QDialog>
#include <QLabel>

#include "platform/ui/VbColor.h"
#include "tests/controls/TextboxFixture.h"

using FocusForm = TextBoxForm;

TEST_F(FocusForm, TypingAndLeavingRaisesDirtyOnceInTheDisplayForm) {
    box->Format("0.000");
    box->NumericValue(vx::Variant(1.25f));
    tabIntoBox();
    // Nothing to strip from 1.250; entered by Tab the whole text is selected.
    EXPECT_EQ(box->Text(), "1.250");
    EXPECT_EQ(box->SelLength(), 5);
    const int changesBefore = changes;
    QTest::keyClick(edit(), Qt::Key_2);
    EXPECT_EQ(changes, changesBefore + 1); // typing raises Change at once
    EXPECT_EQ(dirties, 0);                 // Dirty waits for the leaving
    QTest::keyClick(edit(), Qt::Key_Tab);
    EXPECT_EQ(box->Text(), "2.000");
    EXPECT_EQ(dirties, 1);

    // In and out again without typing: nothing changed.
    tabIntoBox();
    QTest::keyClick(edit(), Qt::Key_Tab);
    EXPECT_EQ(dirties, 1);

    // Retyping the value as it was raises no Dirty either.
    tabIntoBox();
    QTest::keyClicks(edit(), "2");
    QTest::keyClick(edit(), Qt::Key_Tab);
    EXPECT_EQ(dirties, 1);
}

TEST_F(FocusForm, AClickKeepsTheCaretWhereItWasPut) {
    box->Text("123456");
    QTest::mouseClick(edit(), Qt::LeftButton, Qt::NoModifier, QPoint(4, edit()->height() / 2));
    EXPECT_EQ(focused(), edit());
    EXPECT_EQ(box->SelLength(), 0);
    EXPECT_EQ(box->SelStart(), 0); // the click was left of the first character
}

TEST_F(FocusForm, UnitsGoWhileTheFieldIsEntered) {
    box->Format("0.000 m");
    box->NumericValue(vx::Variant(1.25));
    EXPECT_EQ(box->Text(), "1.250 m");
    tabIntoBox();
    EXPECT_EQ(box->Text(), "1.250");
    EXPECT_EQ(changes, 2); // the value, then the edit form written on entry
    QTest::keyClick(edit(), Qt::Key_Tab);
    EXPECT_EQ(box->Text(), "1.250 m");
    EXPECT_EQ(dirties, 0);
}

TEST_F(FocusForm, HelpTextGoesToTheHelpLineWhileTheFieldHasTheFocus) {
    box->HelpLine(&helpLine);
    box->HelpText("Span of the slab (m)");
    helpLine.Text(helpLine.DefaultText());
    tabIntoBox();
    EXPECT_EQ(helpLine.Text(), "Span of the slab (m)");
    box->HelpText("Clear span (m)"); // shown at once while focused
    EXPECT_EQ(helpLine.Text(), "Clear span (m)");
    QTest::keyClick(edit(), Qt::Key_Tab);
    EXPECT_EQ(helpLine.Text(), "Velantrix deck design");

    box->HelpText("Effective span (m)"); // not focused: shown on the next entry
    EXPECT_EQ(helpLine.Text(), "Velantrix deck design");
    tabIntoBox();
    EXPECT_EQ(helpLine.Text(), "Effective span (m)");
}

TEST_F(FocusForm, AHelpLineThatHasGoneIsNoLongerWritten) {
    auto *gone = new HelpLineStandIn;
    box->HelpLine(gone);
    delete gone;
    EXPECT_EQ(box->HelpLine(), nullptr);
    tabIntoBox(); // must not touch the deleted help line
    QTest::keyClick(edit(), Qt::Key_Tab);
}

TEST_F(FocusForm, AMessageBoxTakingTheFocusIsNoLeavingOfTheField) {
    box->Format("0.000");
    box->HelpLine(&helpLine);
    box->HelpText("Slab depth (mm)");
    tabIntoBox();
    QTest::keyClicks(edit(), "5");

    // A window of the program becomes active over the form, as a message box does.
    QDialog message;
    auto *ok = new QLineEdit(&message);
    message.show();
    message.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&message));
    ok->setFocus();
    EXPECT_EQ(dirties, 0);
    EXPECT_EQ(box->Text(), "5"); // still the edit form
    EXPECT_EQ(helpLine.Text(), "Slab depth (mm)");

    message.hide();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(focused(), edit());
    EXPECT_EQ(box->OldText(), ""); // the entry was not made again

    QTest::keyClick(edit(), Qt::Key_Tab);
    EXPECT_EQ(box->Text(), "5.000");
    EXPECT_EQ(dirties, 1);
}

TEST_F(FocusForm, HotKeyBoxPassesOnFocusThatCameByNavigation) {
    box->FocusBy(QSTextBox::FocusByHotKey);
    tabIntoBox();
    EXPECT_EQ(focused(), second->txtSingleLine());
    QTest::keyClick(second->txtSingleLine(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), before);

    // A click or an access key enters it.
    QTest::mouseClick(edit(), Qt::LeftButton);
    EXPECT_EQ(focused(), edit());
}

TEST_F(FocusForm, TabKeyBoxPassesOnFocusThatCameByAnAccessKey) {
    second->FocusBy(QSTextBox::FocusByTabKey);
    auto *label = new QLabel(QStringLiteral("&Depth"), &form);
    label->setBuddy(second);
    label->show();
    QTest::keyClick(before, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(focused(), after);
    // By Tab it is entered.
    box->setFocus();
    QTest::keyClick(edit(), Qt::Key_Tab);
    EXPECT_EQ(focused(), second->txtSingleLine());
}

TEST_F(FocusForm, DisabledShowsItsColourLockedKeepsItsLookButTakesNoFocus) {
    box->BackColor(vx::ui::VbRgb(255, 255, 128));
    box->DisabledBackColor(vx::ui::VbRgb(192, 192, 192));
    box->Enabled(false);
    EXPECT_FALSE(edit()->isEnabled());
    EXPECT_EQ(edit()->palette().color(QPalette::Disabled, QPalette::Base), QColor(192, 192, 192));

    box->Enabled(true);
    box->Locked(true);
    EXPECT_TRUE(edit()->isEnabled());
    EXPECT_EQ(edit()->palette().color(QPalette::Active, QPalette::Base), QColor(255, 255, 128));
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(focused(), second->txtSingleLine());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_NE(focused(), edit());

    box->Locked(false); // stays locked until the next Enabled
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_NE(focused(), edit());
    box->Enabled(true);
    QTest::mouseClick(edit(), Qt::LeftButton);
    EXPECT_EQ(focused(), edit());
}

TEST(TextBoxWindow, AFormShownAgainIsEnteredAfresh) {
    HelpLineStandIn helpLine;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new QSTextBox(&window);
    layout->addWidget(box);
    box->HelpLine(&helpLine);
    box->HelpText("Job number");
    int dirties = 0;
    QObject::connect(box, &QSTextBox::Dirty, [&] { ++dirties; });

    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QTest::keyClicks(box->txtSingleLine(), "J1");
    window.hide(); // closed without leaving the field: nothing raised
    EXPECT_EQ(dirties, 0);

    helpLine.Text(helpLine.DefaultText());
    window.show();
    // The window system gives the focus back to the field the window had.
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(box->txtSingleLine(), &back);
    EXPECT_EQ(helpLine.Text(), "Job number");
    EXPECT_EQ(box->OldText(), "J1");
}
