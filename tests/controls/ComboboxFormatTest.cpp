/*
 * Checks how the box shows its text under a display format, and what its colours, Locked, help
 * text and the focus do. The format is applied when the field is left and taken off when it is
 * entered, keeping the digits, minus sign and separators. A field that is left unchanged raises no
 * Dirty. The last test shows that neither the control's own list nor another window of the program
 * becoming active counts as leaving the field.
 */
#include <QDialog>

#include "platform/ui/VbColor.h"
#include "tests/controls/ComboboxFixture.h"

using FormatForm = ComboBoxForm;

TEST_F(FormatForm, ANumericValueSelectsTheItemThatShowsIt) {
    for (const char *item : {"1.0", "2.0", "3.0"})
        box->AddItem(item);
    box->Format("0.0");
    // With format "0.0" the value 2 is shown as "2.0", which matches item 1, so the item is chosen
    // and a Click is sent.
    box->NumericValue(vx::Variant(int16_t{2}));
    EXPECT_EQ(box->Text(), "2.0");
    EXPECT_EQ(box->ListIndex(), 1);
    EXPECT_EQ(events, QStringList{"Click"});
    // The reading is the trimmed text; the hosts convert it.
    EXPECT_EQ(box->NumericValue(), vx::Variant("2.0"));

    // With "0.0" the value 2.5 shows as "2.5", which matches no item, so the choice is cleared,
    // and setting it from code sends no Change.
    box->NumericValue(vx::Variant(2.5)); // no such item: shown as typed
    EXPECT_EQ(box->Text(), "2.5");
    EXPECT_EQ(box->ListIndex(), -1);
    EXPECT_EQ(count("Change"), 0);
}

TEST_F(FormatForm, ZeroShowsBlankAndAnUntouchedFieldIsNotDirty) {
    box->Format("0");
    // Under FormatZeroAsBlank a zero is shown as an empty text, yet the numeric reading is still
    // 0.
    box->NumericValue(vx::Variant(int16_t{0}));
    EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(box->NumericValue(), vx::Variant(int16_t{0}));
    tabIntoBox();
    press(Qt::Key_Tab);
    EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(count("Dirty"), 0);

    box->FormatZeroAsBlank(false);
    box->NumericValue(vx::Variant(int16_t{0}));
    EXPECT_EQ(box->Text(), "0");
    box->FormatZeroAsBlank(true); // blanks the zero at once
    EXPECT_EQ(box->Text(), "");
}

TEST_F(FormatForm, TheFieldShowsTheBareNumberWhileEntered) {
    box->Format("0.000 m");
    // Entering strips the unit and keeps the thousands separator, giving "1,250.5"; leaving
    // formats 1250.5 with "0.000 m" into "1250.500 m".
    box->Text("1,250.5 m");
    tabIntoBox();
    EXPECT_EQ(box->Text(), "1,250.5"); // digits, minus sign and separators stay
    press(Qt::Key_Tab);
    EXPECT_EQ(box->Text(), "1250.500 m");

    // "1.250 m" enters as "1.250" and leaves as "1.250 m", so with no edit the text is unchanged
    // and no event at all is raised.
    box->Text("1.250 m");
    events.clear();
    tabIntoBox();
    EXPECT_EQ(box->Text(), "1.250");
    press(Qt::Key_Tab);
    EXPECT_EQ(box->Text(), "1.250 m");
    EXPECT_TRUE(events.isEmpty()) << events.join(u',').toStdString();
}

TEST_F(FormatForm, ATypedValueOutsideTheListIsKeptAndDirty) {
    for (const char *item : {"460", "500"})
        box->AddItem(item);
    // The typed "250" matches neither item; LimitToList stays true, yet the text is kept rather
    // than refused.
    box->InputMask("##0");
    box->Format("0");
    tabIntoBox();
    type("250");
    press(Qt::Key_Tab);
    EXPECT_TRUE(box->LimitToList());
    EXPECT_EQ(box->Text(), "250");
    EXPECT_EQ(box->ListIndex(), -1);
    // One Change for each of the three typed digits, then a single Dirty when the field is left.
    EXPECT_EQ(events, (QStringList{"Change", "Change", "Change", "Dirty"}));
}

TEST_F(FormatForm, ChangingTheFormatShowsTheTextAnew) {
    // "1.26" is rounded to one decimal as "1.3"; the next format then starts from "1.3" and gives
    // "1.30 kN".
    box->Text("1.26");
    box->Format("0.0");
    EXPECT_EQ(box->Text(), "1.3");
    box->Format("0.00 kN");
    EXPECT_EQ(box->Text(), "1.30 kN");
    box->Format("   "); // blanks only: stored, nothing shown anew
    EXPECT_EQ(box->Text(), "1.30 kN");
    EXPECT_EQ(count("Change"), 0);
}

TEST_F(FormatForm, EnabledShowsItsColourLockedKeepsIt) {
    const QColor yellow(255, 255, 192), grey(200, 200, 200);
    box->BackColor(vx::ui::VbRgb(255, 255, 192));
    box->DisabledBackColor(vx::ui::VbRgb(200, 200, 200));
    // The colour checks read the palette of the constituent that is actually shown, not the box.
    QComboBox *face = box->activeConstituent();
    EXPECT_EQ(face->palette().color(QPalette::Active, QPalette::Base), yellow);

    box->Enabled(false);
    EXPECT_FALSE(face->isEnabled());
    EXPECT_EQ(face->palette().color(QPalette::Disabled, QPalette::Base), grey);
    tabIntoBox();
    // A disabled box is skipped by Tab, so the focus goes from before straight to the second box.
    EXPECT_EQ(focused(), second->activeConstituent());

    box->Enabled(true);
    EXPECT_EQ(face->palette().color(QPalette::Active, QPalette::Base), yellow);

    // Locked keeps the look and the focus but takes no typing and no choice.
    addShapes();
    box->ListIndex(0);
    box->Locked(true);
    EXPECT_TRUE(box->Enabled());
    EXPECT_EQ(face->palette().color(QPalette::Active, QPalette::Base), yellow);
    events.clear();
    tabIntoBox();
    // Unlike a disabled box, a locked box still takes the focus on Tab.
    EXPECT_EQ(focused(), face);
    type("x");
    // Neither the typed x nor Up changes "Area", and no event of any kind is raised.
    press(Qt::Key_Up);
    EXPECT_EQ(box->Text(), "Area");
    EXPECT_TRUE(events.isEmpty()) << events.join(u',').toStdString();
}

TEST_F(FormatForm, TheHelpTextShowsWhileTheFieldIsEntered) {
    box->HelpLine(&helpLine);
    box->HelpText("Bar yield strength (N/mm²)");
    helpLine.Text(helpLine.DefaultText());
    tabIntoBox();
    EXPECT_EQ(helpLine.Text(), "Bar yield strength (N/mm²)");
    // While the field is entered, a new help text replaces the help line at once.
    box->HelpText("Yield strength of the bars (N/mm²)"); // shown at once
    EXPECT_EQ(helpLine.Text(), "Yield strength of the bars (N/mm²)");
    press(Qt::Key_Tab);
    // Leaving the field restores the help line's default text.
    EXPECT_EQ(helpLine.Text(), "Velantrix deck design");

    box->HelpText("Yield (N/mm²)"); // not entered: shown on the next entry
    EXPECT_EQ(helpLine.Text(), "Velantrix deck design");
    tabIntoBox();
    EXPECT_EQ(helpLine.Text(), "Yield (N/mm²)");
}

TEST_F(FormatForm, TheOwnListAndAMessageBoxAreNoLeavingOfTheField) {
    addShapes();
    box->AutoExpandDropDown(true);
    box->HelpLine(&helpLine);
    box->HelpText("Load type");
    box->Format("0");
    tabIntoBox();
    EXPECT_TRUE(box->DropDownVisible()); // opened on entry
    EXPECT_EQ(count("DropDown"), 1);
    box->DropDownVisible(false);
    EXPECT_EQ(focused(), box->activeConstituent());
    type("5");

    // A window of the program becomes active over the form, as a message box does.
    QDialog message;
    auto *ok = new QLineEdit(&message);
    message.show();
    message.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&message));
    ok->setFocus();
    // The help line still shows the field's help while the other window is active.
    EXPECT_EQ(helpLine.Text(), "Load type");
    message.hide();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(focused(), box->activeConstituent());
    // Getting the activation back is not a new entry: the list does not auto-open again and no
    // Dirty has been sent.
    EXPECT_EQ(count("DropDown"), 1); // not entered again
    EXPECT_EQ(count("Dirty"), 0);

    // Turned off so that leaving the field cannot open the list on the second box.
    box->AutoExpandDropDown(false);
    press(Qt::Key_Tab);
    EXPECT_EQ(box->Text(), "5");
    // Only the actual Tab out counts as leaving, so the typed "5" brings exactly one Dirty.
    EXPECT_EQ(count("Dirty"), 1);
    EXPECT_EQ(helpLine.Text(), "Velantrix deck design");
}
