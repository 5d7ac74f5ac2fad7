/*
 * Checks what typing and special keys do in the box, and what the host sees of them through
 * KeyDown, KeyPress and KeyUp. Completion from the list, LimitToList, masks, MaxLength and
 * DisabledKeys act on the drop-down combo's edit, while the drop-down list keeps its own search by
 * key. A host can rewrite a key code or character through the reference it receives, and a cleared
 * code keeps the focus where it is. A key that the box swallows shows up in keyPresses as 0.
 */
#include <QDialog>
#include <QPushButton>

#include "tests/controls/ComboboxFixture.h"

using KeyboardForm = ComboBoxForm;

TEST_F(KeyboardForm, TypingCompletesFromTheList) {
    addShapes();
    box->AutoComplete(true);
    tabIntoBox();
    // "l" begins "Line", so the text becomes "Line" with the cursor after the typed "L" and the
    // suggested "ine" selected.
    type("l");
    EXPECT_EQ(box->Text(), "Line");
    EXPECT_EQ(box->ListIndex(), 1);
    EXPECT_EQ(box->SelStart(), 1);
    EXPECT_EQ(box->SelText(), "ine");
    EXPECT_EQ(keyPresses, QList<int16_t>{0}); // the completion took the character
    EXPECT_EQ(events, QStringList{"Click"});

    // Under LimitToList a character that begins no item is dropped.
    type("x");
    EXPECT_EQ(box->Text(), "Line");
    EXPECT_EQ(box->SelText(), "ine");
    EXPECT_EQ(keyPresses, (QList<int16_t>{0, 0}));

    // Without the limit it goes into the text as typed.
    box->LimitToList(false);
    type("x");
    // The typed x replaces the selected "ine", giving "Lx", which names no item, so the choice is
    // cleared and a Change is sent.
    EXPECT_EQ(box->Text(), "Lx");
    EXPECT_EQ(keyPresses, (QList<int16_t>{0, 0, 'x'}));
    EXPECT_EQ(box->ListIndex(), -1);
    EXPECT_EQ(events, (QStringList{"Click", "Change"}));
}

TEST_F(KeyboardForm, BackspaceTakesTheSuggestionAndTheLastTypedCharacter) {
    addShapes();
    box->AutoComplete(true);
    box->Text("Line");
    tabIntoBox();
    // This selects "ne"; Backspace removes the selection and the typed "i" before it, so the
    // completion starts again from "L".
    box->SelStart(2);
    box->SelLength(2);
    press(Qt::Key_Backspace); // candidate "L"
    EXPECT_EQ(box->Text(), "Line");
    EXPECT_EQ(box->ListIndex(), 1);
    EXPECT_EQ(box->SelStart(), 1);
    EXPECT_EQ(box->SelText(), "ine");
    EXPECT_EQ(count("Change"), 0);
}

TEST_F(KeyboardForm, DeleteCompletesEvenWithoutAutoComplete) {
    addShapes();
    box->Text("Poin");
    tabIntoBox();
    // A cursor at 2 with nothing selected makes Delete remove the "i".
    box->SelStart(2);
    box->SelLength(0);
    press(Qt::Key_Delete); // candidate "Pon" begins nothing, "Po" begins Point
    EXPECT_EQ(box->Text(), "Point");
    EXPECT_EQ(box->ListIndex(), 2);
    EXPECT_EQ(box->SelStart(), 2);
    EXPECT_EQ(box->SelText(), "int");
    EXPECT_EQ(keyDowns, QList<int16_t>{46}); // the host saw the key before the completion

    // Without the limit a candidate that begins nothing leaves Delete its normal course.
    box->LimitToList(false);
    box->Text("Poix");
    box->SelStart(2);
    box->SelLength(0);
    press(Qt::Key_Delete);
    // Without the limit, Delete simply removes the "i" of "Poix", leaving "Pox".
    EXPECT_EQ(box->Text(), "Pox");
}

TEST_F(KeyboardForm, TheDownArrowOpensAClosedList) {
    addShapes();
    for (int32_t style : {QSComboBox::StyleDropdownCombo, QSComboBox::StyleDropdownList}) {
        SCOPED_TRACE(style);
        box->Style(style);
        // After the style switch the drop-down list has its own, empty item list, so the shapes
        // are added to it once.
        if (box->ListCount() == 0)
            addShapes();
        tabIntoBox();
        keyDowns.clear();
        events.clear();
        press(Qt::Key_Down);
        EXPECT_TRUE(box->DropDownVisible());
        // The host's KeyDown gets 0 for the Down press, and opening the list chooses no item.
        EXPECT_EQ(keyDowns, QList<int16_t>{0});
        EXPECT_EQ(events, QStringList{"DropDown"});
        EXPECT_EQ(box->ListIndex(), -1);
        box->DropDownVisible(false);
    }
}

TEST_F(KeyboardForm, ReturnMovesOnLikeTab) {
    tabIntoBox();
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), second->activeConstituent());
    EXPECT_EQ(keyPresses, QList<int16_t>{0}); // the Return character never arrives

    box->setFocus();
    // Shift+Return moves back to before, like Shift+Tab.
    press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(focused(), before);

    box->setFocus();
    // With Control also held, Return moves forward again, to the second box.
    press(Qt::Key_Return, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(focused(), second->activeConstituent());

    // A host that clears the key code keeps the focus.
    QObject::connect(box, &QSComboBox::KeyDown, [](int16_t &code, int16_t &) {
        if (code == 13)
            code = 0;
    });
    box->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), box->activeConstituent());
}

TEST_F(KeyboardForm, TheHostSeesTabAndMayKeepTheFocus) {
    QList<std::pair<int16_t, int16_t>> downs;
    QList<int16_t> ups;
    bool keep = true;
    // Clearing a Tab code to 0 here keeps the focus in the box; the shift argument is recorded
    // along with it.
    QObject::connect(box, &QSComboBox::KeyDown, [&](int16_t &code, int16_t &shift) {
        if (code == 9) {
            downs.append({code, shift});
            if (keep)
                code = 0;
        }
    });
    QObject::connect(box, &QSComboBox::KeyUp, [&](int16_t &code, int16_t &) { ups << code; });
    box->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), box->activeConstituent());
    // KeyUp still gets the Tab code even though its KeyDown was cleared.
    EXPECT_EQ(ups, QList<int16_t>{9});
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(focused(), box->activeConstituent());

    keep = false;
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), second->activeConstituent());
    // Shift values 0, 1, 2 and 0 belong to plain Tab, Shift+Backtab, Control+Tab and the final
    // plain Tab.
    EXPECT_EQ(downs, (QList<std::pair<int16_t, int16_t>>{{9, 0}, {9, 1}, {9, 2}, {9, 0}}));

    // Without interception Tab is the form's alone.
    downs.clear();
    // With InterceptTabs off, KeyDown never sees Tab and the form moves the focus.
    box->InterceptTabs(false);
    keep = true;
    box->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), second->activeConstituent());
    EXPECT_TRUE(downs.isEmpty());
}

TEST_F(KeyboardForm, AnUpperCaseMaskWithMaxLengthTakesThreeLetters) {
    box->InputMask(">");
    box->MaxLength(3);
    tabIntoBox();
    type("abcd");
    EXPECT_EQ(box->Text(), "ABC");
    // ">" upper-cases each letter; the fourth goes beyond MaxLength 3 and is reported as 0 with no
    // Change.
    EXPECT_EQ(keyPresses, (QList<int16_t>{'A', 'B', 'C', 0})); // the d was refused
    EXPECT_EQ(count("Change"), 3);

    // MaxLength limits only a mask that is neither empty nor numeric.
    box->InputMask("");
    box->Text("");
    type("abcd");
    EXPECT_EQ(box->Text(), "abcd");
    box->InputMask("##0");
    box->Text("");
    type("1234");
    // "##0" allows three digits, so the fourth digit is refused by the mask whatever MaxLength
    // says.
    EXPECT_EQ(box->Text(), "123"); // the mask's three digits, not MaxLength
}

TEST_F(KeyboardForm, DisabledKeysAndNumericMasksFilterTheDropDownCombo) {
    box->DisabledKeys("-");
    box->InputMask("##0");
    tabIntoBox();
    type("4-6a0");
    EXPECT_EQ(box->Text(), "460");
    // The "-" is refused as a disabled key and the "a" as a non-digit, and both are reported to
    // KeyPress as 0.
    EXPECT_EQ(keyPresses, (QList<int16_t>{'4', 0, '6', 0, '0'}));
}

TEST_F(KeyboardForm, TheDropDownListIgnoresTheMasks) {
    box->Style(QSComboBox::StyleDropdownList);
    addShapes();
    box->InputMask("#0");
    box->DisabledKeys("l");
    box->MaxLength(1);
    tabIntoBox();
    // The "l" is neither refused nor changed by the mask or DisabledKeys, and it reaches KeyPress
    // unchanged.
    type("l"); // the list's own search by key
    EXPECT_EQ(box->ListIndex(), 1);
    EXPECT_EQ(box->Text(), "Line");
    EXPECT_EQ(keyPresses, QList<int16_t>{'l'});
    EXPECT_EQ(events, QStringList{"Click"});
    EXPECT_EQ(box->SelLength(), 0);
    EXPECT_EQ(box->SelText(), "");
}

TEST_F(KeyboardForm, AHostMayChangeTheTypedCharacter) {
    // The character arrives by reference, so the host can replace it; each of the three typed keys
    // then brings one Change.
    QObject::connect(box, &QSComboBox::KeyPress, [](int16_t &ascii) {
        if (ascii == ',')
            ascii = '.';
    });
    tabIntoBox();
    type("2,5");
    EXPECT_EQ(box->Text(), "2.5");
    EXPECT_EQ(count("Change"), 3);
}

TEST_F(KeyboardForm, TypingGoesOnWhileTheListIsShown) {
    addShapes();
    box->AutoComplete(true);
    box->AutoExpandDropDown(true);
    tabIntoBox();
    ASSERT_TRUE(box->DropDownVisible());
    type("p"); // the shown list has the keyboard
    EXPECT_EQ(box->Text(), "Point");
    EXPECT_EQ(box->SelText(), "oint");
    EXPECT_EQ(keyPresses, QList<int16_t>{0});
    EXPECT_TRUE(box->DropDownVisible());

    // Keys of the list still act on the list.
    press(Qt::Key_Up);
    // Up moves from Point to Line in the shown list, and Return takes that item and closes the
    // list.
    press(Qt::Key_Return);
    EXPECT_FALSE(box->DropDownVisible());
    EXPECT_EQ(box->Text(), "Line");
}

TEST_F(KeyboardForm, ALockedTextIsNeitherTypedNorCompleted) {
    addShapes();
    box->AutoComplete(true);
    box->Text("Area");
    box->Locked(true);
    tabIntoBox();
    type("p");
    press(Qt::Key_Delete);
    press(Qt::Key_Down);
    EXPECT_EQ(box->Text(), "Area");
    EXPECT_EQ(box->ListIndex(), 0);
    EXPECT_FALSE(box->DropDownVisible());
    // The host still sees the keys.
    EXPECT_EQ(keyDowns, (QList<int16_t>{80, 46, 40}));
    EXPECT_EQ(keyPresses, QList<int16_t>{'p'});
}

// A stand-alone dialog without the fixture, so that Escape and Return can reach its default and
// cancel handling.
TEST(ComboBoxInDialog, EscapeAndAReturnWithoutItsTabReachTheDialog) {
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *box = new QSComboBox(&dialog);
        auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
        layout->addWidget(box);
        layout->addWidget(ok);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        box->ReadProperties(controls::PropertyBag());
        box->InputMask(">");
        box->AutoComplete(true);
        box->AddItem("Area");
        // With EnableReturn off, the box does not take Return itself, so the dialog's default
        // button accepts.
        box->EnableReturn(false);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        box->setFocus();
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), key == Qt::Key_Escape ? QDialog::Rejected : QDialog::Accepted);
        // The box's text is still empty in either case: the key neither typed nor completed
        // anything.
        EXPECT_EQ(box->Text(), "");
    }
}
