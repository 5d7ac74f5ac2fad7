// The clipboard in the drop-down combo under a mask: copy, cut and undo always work; a paste
// goes in only whole, when every character passes the mask as if typed; without a mask
// nothing limits it.
#include "tests/controls/ComboboxFixture.h"
#include "tests/controls/ControlsTestSupport.h"

using ClipboardForm = ComboBoxForm;

TEST_F(ClipboardForm, CopyAndPasteCarryAValueBetweenMaskedControls) {
    box->InputMask("#0.000");
    second->InputMask("#0.000");
    box->Text("1.250");
    QGuiApplication::clipboard()->setText("other");
    tabIntoBox();
    box->SelStart(0);
    box->SelLength(5);
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1.250");
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), second->activeConstituent());
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(second->Text(), "1.250");
}

TEST_F(ClipboardForm, CutAndUndoWorkUnderAMask) {
    box->InputMask("#0.000");
    box->Text("1.250");
    tabIntoBox();
    box->SelStart(0);
    box->SelLength(5);
    events.clear();
    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1.250");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), "1.250");
    EXPECT_EQ(count("Change"), 2);
}

TEST_F(ClipboardForm, APasteGoesInWholeOnlyWhenTheMaskTakesEveryCharacter) {
    const PasteCase cases[] = {
        {"#0.000", 0, "12abc", ""},    // letters under a numeric mask
        {"#0.000", 0, "123", ""},      // three whole digits where two are allowed
        {"#0.000", 3, "12.5", "12.5"}, // MaxLength limits no numeric mask, typed or pasted
        {">", 3, "abcd", ""},          // longer than MaxLength
        {">", 3, "abc", "ABC"},        // the mask's case, as for typed letters
        {"", 3, "12abc", "12abc"},     // no mask: pasted as it is
    };
    for (const PastePath path : allPastePaths) {
        for (const PasteCase &c : cases) {
            SCOPED_TRACE(std::string(pastePathName(path)) + " " + c.mask + " " + c.pasted);
            box->InputMask(c.mask);
            box->MaxLength(c.maxLength);
            box->Text("");
            QGuiApplication::clipboard()->setText(c.pasted);
            tabIntoBox();
            pasteInto(box->activeConstituent()->lineEdit(), focused(), path);
            EXPECT_EQ(box->Text(), c.expected);
            EXPECT_EQ(count("Change"), *c.expected ? 1 : 0);
            events.clear();
        }
    }
}
