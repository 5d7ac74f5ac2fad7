// The clipboard under a mask: copy, cut and undo always work; a paste goes in only whole, when
// every character passes the mask and the text fits MaxLength; without a mask nothing limits
// it.
#include "tests/controls/ControlsTestSupport.h"
#include "tests/controls/TextboxFixture.h"

using ClipboardForm = TextBoxForm;

TEST_F(ClipboardForm, CopyAndPasteCarryAValueBetweenMaskedBoxes) {
    box->InputMask("#0.000");
    second->InputMask("#0.000");
    box->Text("1.250");
    QGuiApplication::clipboard()->setText("other");
    tabIntoBox(); // the whole text selected
    QTest::keyClick(edit(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1.250");
    QTest::keyClick(edit(), Qt::Key_Tab);
    QTest::keyClick(second->txtSingleLine(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(second->Text(), "1.250");
}

TEST_F(ClipboardForm, CutAndUndoWorkUnderAMask) {
    box->InputMask("#0.000");
    box->Text("1.250");
    tabIntoBox();
    changes = 0;
    QTest::keyClick(edit(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1.250");
    QTest::keyClick(edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), "1.250");
    EXPECT_EQ(changes, 2);
}

TEST_F(ClipboardForm, APasteGoesInWholeOnlyWhenTheMaskTakesEveryCharacter) {
    const PasteCase cases[] = {
        {"#0.000", 0, "12abc", ""},      // letters under a numeric mask
        {"#0.000", 0, "123", ""},        // three whole digits where two are allowed
        {"#0.000", 0, "1.2.3", ""},      // a second decimal separator
        {"#0.000", 0, "-1.25", "-1.25"}, // a minus that stands first
        {"#0.000", 0, "12.5", "12.5"},   // every character as it would be typed
        {">", 3, "abcd", ""},            // longer than MaxLength
        {">", 3, "abc", "ABC"},          // the mask's case, as for typed letters
        {"", 0, "12abc", "12abc"},       // no mask: pasted as it is
        {"", 3, "12abc", "12a"},         // no mask: the edit box's own limit, as before
    };
    for (const PastePath path : allPastePaths) {
        for (const PasteCase &c : cases) {
            SCOPED_TRACE(std::string(pastePathName(path)) + " " + c.mask + " " + c.pasted);
            box->InputMask(c.mask);
            box->MaxLength(c.maxLength);
            box->Text("");
            QGuiApplication::clipboard()->setText(c.pasted);
            tabIntoBox();
            pasteInto(edit(), edit(), path);
            EXPECT_EQ(box->Text(), c.expected);
        }
    }
}
