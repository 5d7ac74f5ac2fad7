/*
 * Checks how the text box handles typed keys on the shared test form: the numeric mask and
 * disabled keys filtering characters, case masks, Return acting as Tab, the host's KeyDown and
 * KeyPress handlers seeing and cancelling keys, Ctrl+A and F2, and arrow keys moving the focus by
 * tab index. The fixture tests enter the box by tabbing in from the edit before it, which selects
 * the whole text, so the first key typed replaces it. The last two tests put a box alone in a
 * dialog to check that Escape and a switched-off Return still reach the dialog.
 */
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>

#include "tests/controls/TextboxFixture.h"

using KeyboardForm = TextBoxForm;

TEST_F(KeyboardForm, NumericMaskLimitsWholeDigitsAndDecimals) {
    box->InputMask("#0.000"); // two whole digits, three decimals
    QList<int16_t> seen;
    // The host's KeyPress handler gets the character by reference, so recording it shows what each
    // keystroke became after the mask judged it.
    QObject::connect(box, &QSTextBox::KeyPress, [&](int16_t &ascii) { seen << ascii; });
    tabIntoBox();
    QTest::keyClicks(edit(), "12.53");
    EXPECT_EQ(box->Text(), "12.53");

    // Clearing through the inner edit leaves the focus in the box, so the second run starts from
    // an empty text.
    edit()->clear();
    seen.clear();
    QTest::keyClicks(edit(), "123.5");
    EXPECT_EQ(box->Text(), "12.5");
    // The refused 3 reaches the host as 0.
    EXPECT_EQ(seen, (QList<int16_t>{'1', '2', 0, '.', '5'}));

    // The caret stands after 12.5 here, so the minus would land last and is refused; Home puts the
    // caret at 0, where the same minus is taken.
    QTest::keyClick(edit(), Qt::Key_Minus); // a minus that would not stand first
    EXPECT_EQ(box->Text(), "12.5");
    QTest::keyClick(edit(), Qt::Key_Home);
    QTest::keyClick(edit(), Qt::Key_Minus);
    EXPECT_EQ(box->Text(), "-12.5");
}

TEST_F(KeyboardForm, DisabledKeysNeverReachTheText) {
    // The listed keys are dropped whatever the mask, so typing 1-2 leaves 12.
    box->DisabledKeys("-");
    tabIntoBox();
    QTest::keyClicks(edit(), "1-2");
    EXPECT_EQ(box->Text(), "12");
}

TEST_F(KeyboardForm, TextMasksChangeTheCaseOfTypedLetters) {
    box->InputMask(">");
    tabIntoBox();
    QTest::keyClicks(edit(), "ab1");
    EXPECT_EQ(box->Text(), "AB1");
    // The new case mask applies only to what is typed next: AB1 keeps its case, and with the caret
    // still at the end CD is appended as cd.
    box->InputMask("<");
    QTest::keyClicks(edit(), "CD");
    EXPECT_EQ(box->Text(), "AB1cd");
}

TEST_F(KeyboardForm, ReturnActsAsTab) {
    tabIntoBox();
    QTest::keyClick(edit(), Qt::Key_Return);
    // Plain Return moves on to the second box as Tab would; Shift+Return goes back as Shift+Tab.
    EXPECT_EQ(focused(), second->txtSingleLine());

    QTest::keyClick(second->txtSingleLine(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(focused(), edit());

    // Shift together with Ctrl is no Shift+Tab.
    QTest::keyClick(edit(), Qt::Key_Return, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(focused(), second->txtSingleLine());
}

TEST_F(KeyboardForm, AHostThatClearsTheKeyCodeStopsReturn) {
    QObject::connect(box, &QSTextBox::KeyDown, [](int16_t &code, int16_t &) {
        // 13 is the Return key's code; setting the reference to 0 tells the box the host has
        // handled it, so the focus stays and KeyPress sees 0.
        if (code == 13)
            code = 0;
    });
    QList<int16_t> pressed;
    QObject::connect(box, &QSTextBox::KeyPress, [&](int16_t &ascii) { pressed << ascii; });
    tabIntoBox();
    QTest::keyClick(edit(), Qt::Key_Return);
    EXPECT_EQ(focused(), edit());
    EXPECT_EQ(pressed, QList<int16_t>{0}); // the Return character never reaches the text

    // With Return switched off and the KeyDown handler gone, Return still leaves the focus where
    // it is.
    box->EnableReturn(false);
    QObject::disconnect(box, &QSTextBox::KeyDown, nullptr, nullptr);
    QTest::keyClick(edit(), Qt::Key_Return);
    EXPECT_EQ(focused(), edit());
}

TEST_F(KeyboardForm, HostSeesTabAndMayKeepTheFocus) {
    QList<std::pair<int16_t, int16_t>> downs;
    bool keep = true;
    QObject::connect(box, &QSTextBox::KeyDown, [&](int16_t &code, int16_t &shift) {
        if (code != 9)
            return; // Shift and Ctrl come down first, as keys of their own
        // The shift argument records the modifiers of the Tab: 0 alone, 1 with Shift, 2 with Ctrl,
        // as the expected list at the end shows.
        downs << std::pair{code, shift};
        if (keep)
            code = 0;
    });
    tabIntoBox();
    QTest::keyClick(edit(), Qt::Key_Tab);
    EXPECT_EQ(focused(), edit());
    // Qt reports Shift+Tab as Backtab with the Shift modifier, which the box must still hand to
    // KeyDown as code 9.
    QTest::keyClick(edit(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), edit());
    QTest::keyClick(edit(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(downs, (QList<std::pair<int16_t, int16_t>>{{9, 0}, {9, 1}, {9, 2}}));

    keep = false;
    // Once the handler leaves the code alone, Tab moves the focus on as usual.
    QTest::keyClick(edit(), Qt::Key_Tab);
    EXPECT_EQ(focused(), second->txtSingleLine());
}

TEST_F(KeyboardForm, WithoutInterceptionTabIsTheFormsAlone) {
    // With interception off, Tab never reaches KeyDown, so a handler that would cancel it cannot
    // keep the focus.
    box->InterceptTabs(false);
    int tabsSeen = 0;
    QObject::connect(box, &QSTextBox::KeyDown, [&](int16_t &code, int16_t &) {
        if (code == 9) {
            ++tabsSeen;
            code = 0;
        }
    });
    tabIntoBox();
    QTest::keyClick(edit(), Qt::Key_Tab);
    EXPECT_EQ(tabsSeen, 0);
    EXPECT_EQ(focused(), second->txtSingleLine());
}

TEST_F(KeyboardForm, CtrlASelectsAllAndF2PutsTheCaretAtTheStart) {
    box->Text("12.5");
    tabIntoBox();
    QTest::keyClick(edit(), Qt::Key_End);
    QTest::keyClick(edit(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->SelLength(), 4);
    // F2 puts the caret at 0 and drops the selection Ctrl+A made, leaving the text untouched.
    QTest::keyClick(edit(), Qt::Key_F2);
    EXPECT_EQ(box->SelStart(), 0);
    EXPECT_EQ(box->SelLength(), 0);
    EXPECT_EQ(box->Text(), "12.5");
}

TEST_F(KeyboardForm, ArrowKeysMoveTheFocusOnlyFromTheEndsOfTheText) {
    // Tab indexes of the form: before 0, box 1, second 2, after 3.
    box->EnableArrowRight(true);
    box->ArrowRightToTabIndex(3);
    box->EnableArrowLeft(true);
    box->ArrowLeftToTabIndex(0);
    box->Text("abc");
    tabIntoBox(); // whole text selected: Right moves on
    QTest::keyClick(edit(), Qt::Key_Right);
    EXPECT_EQ(focused(), after);

    box->setFocus();
    // SelStart(1) collapses the selection, so the caret is no longer at an end of the text.
    box->SelStart(1);
    QTest::keyClick(edit(), Qt::Key_Right); // caret inside: it moves
    EXPECT_EQ(focused(), edit());
    EXPECT_EQ(box->SelStart(), 2);
    QTest::keyClick(edit(), Qt::Key_Left);
    EXPECT_EQ(box->SelStart(), 1);
    // From 1 two Lefts reach 0; only the next, pressed at the start, moves the focus.
    QTest::keyClick(edit(), Qt::Key_Left);
    QTest::keyClick(edit(), Qt::Key_Left); // at the start: moves to tab index 0
    EXPECT_EQ(focused(), before);
}

TEST_F(KeyboardForm, ArrowKeysKeepTheFocusWhenNoControlQualifies) {
    // With the edits before and after and the second box all disabled, no control can take the
    // focus, so Down leaves it in the box.
    box->EnableArrowDown(true);
    before->setEnabled(false);
    second->Enabled(false);
    after->setEnabled(false);
    box->setFocus();
    QTest::keyClick(edit(), Qt::Key_Down);
    EXPECT_EQ(focused(), edit());
}

TEST(TextBoxInDialog, EscapeReachesTheFormWhateverTheMask) {
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *box = new QSTextBox(&dialog);
    layout->addWidget(box);
    // The numeric mask is set so the test shows it does not swallow Escape: the dialog rejects and
    // hides.
    box->InputMask("#0.000");
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    box->setFocus();
    QTest::keyClick(box->txtSingleLine(), Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(TextBoxInDialog, ReturnSwitchedOffGoesToTheDefaultButtonWhateverTheMask) {
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *box = new QSTextBox(&dialog);
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    layout->addWidget(box);
    layout->addWidget(ok);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    box->InputMask("#0.000");
    // With Return switched off the box leaves Return to the dialog, which presses its default
    // button and accepts.
    box->EnableReturn(false);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    box->setFocus();
    QTest::keyClick(box->txtSingleLine(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
