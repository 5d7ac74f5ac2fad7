/*
 * Checks the box's defaults, its two styles and how properties are stored in and read from a
 * property bag. The box holds two constituents, cboDropdownCombo and cboDropdownList, and only the
 * one for the current style is shown and active. A style switch carries the look to the other one
 * but not the items, since each keeps its own list. Writing stores only the properties that differ
 * from their defaults; reading a bag never restores the list index. PropertyChanged is sent for
 * some setters and not for others.
 */
#include <QSignalSpy>

#include "controls/support/Ambient.h"
#include "platform/ui/VbColor.h"
#include "tests/controls/ComboboxFixture.h"

using PropertiesForm = ComboBoxForm;

TEST_F(PropertiesForm, AnEmptyBagGivesTheDropDownComboWithItsDefaults) {
    EXPECT_EQ(box->Style(), QSComboBox::StyleDropdownCombo);
    EXPECT_EQ(box->activeConstituent(), box->cboDropdownCombo());
    EXPECT_TRUE(box->cboDropdownCombo()->isVisible());
    EXPECT_FALSE(box->cboDropdownList()->isVisible());
    EXPECT_TRUE(box->LimitToList());
    EXPECT_TRUE(box->Enabled());
    EXPECT_TRUE(box->EnableReturn());
    EXPECT_TRUE(box->FormatZeroAsBlank());
    EXPECT_TRUE(box->InterceptTabs());
    EXPECT_FALSE(box->AutoComplete());
    EXPECT_FALSE(box->AutoExpandDropDown());
    EXPECT_FALSE(box->Locked());
    EXPECT_FALSE(box->Sorted());
    EXPECT_EQ(box->Appearance(), QSComboBox::Appearance3D);
    // The expected colours are the box's plain default values as the getters return them.
    EXPECT_EQ(box->BackColor(), 0x80000005u);
    EXPECT_EQ(box->ForeColor(), 0x80000008u);
    EXPECT_EQ(box->DisabledBackColor(), controls::ambientBackColor(box));
    EXPECT_EQ(box->MaxLength(), 0);
    EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(box->ListIndex(), -1);
    EXPECT_EQ(box->HelpLine(), nullptr);

    // Saved again, an instance with its defaults stores only its list index, which has item 0
    // for its default while nothing is chosen.
    controls::PropertyBag saved;
    box->WriteProperties(saved);
    // The default of ListIndex is item 0, so an index of -1 differs from it and is the only
    // property written.
    EXPECT_EQ(saved.names(), QStringList{"ListIndex"});
    EXPECT_EQ(saved.ReadProperty("ListIndex").toInt(), -1);
}

TEST_F(PropertiesForm, ANewInstanceShowsItsNameAsText) {
    box->setObjectName(QStringLiteral("cboLoadType"));
    // InitProperties sets the text to the object name.
    box->InitProperties();
    EXPECT_EQ(box->Text(), "cboLoadType");
    EXPECT_EQ(box->Style(), QSComboBox::StyleDropdownCombo);
}

TEST_F(PropertiesForm, AStoredDropDownListTakesTheItemsAddedLater) {
    controls::PropertyBag bag;
    bag.WriteProperty("style", 2); // the stored forms hold names in lower case
    second->ReadProperties(bag);
    EXPECT_EQ(second->Style(), QSComboBox::StyleDropdownList);
    EXPECT_EQ(second->activeConstituent(), second->cboDropdownList());
    EXPECT_TRUE(second->cboDropdownList()->isVisible());
    EXPECT_FALSE(second->cboDropdownCombo()->isVisible());

    second->AddItem("VX50");
    second->AddItem("VX60");
    EXPECT_EQ(second->ListCount(), 2);
    // Items go only to the active drop-down list; the hidden combo stays empty.
    EXPECT_EQ(second->cboDropdownCombo()->count(), 0);
    EXPECT_EQ(second->ListIndex(), -1); // adding chooses nothing
    EXPECT_EQ(second->Text(), "");
}

TEST_F(PropertiesForm, AStyleSwitchCarriesTheLookButNotTheItems) {
    addShapes();
    const QFont font(QStringLiteral("Liberation Sans"), 13);
    box->Font(font);
    box->ForeColor(vx::ui::VbRgb(0, 0, 128));
    box->BackColor(vx::ui::VbRgb(255, 255, 192));
    box->DisabledBackColor(vx::ui::VbRgb(200, 200, 200));
    box->Enabled(false);
    box->Locked(true);
    box->MousePointer(2);
    box->Appearance(QSComboBox::AppearanceFlat);

    box->Style(QSComboBox::StyleDropdownList);
    EXPECT_EQ(box->activeConstituent(), box->cboDropdownList());
    EXPECT_EQ(box->ListCount(), 0);
    EXPECT_EQ(box->Font(), font);
    EXPECT_EQ(box->ForeColor(), vx::ui::VbRgb(0, 0, 128));
    EXPECT_FALSE(box->Enabled());
    EXPECT_TRUE(box->Locked());
    EXPECT_EQ(box->Appearance(), QSComboBox::AppearanceFlat);
    // MousePointer 2 comes out as the cross cursor on the constituent switched to.
    EXPECT_EQ(box->cboDropdownList()->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(box->cboDropdownList()->palette().color(QPalette::Disabled, QPalette::Base),
              QColor(200, 200, 200));

    box->Enabled(true);
    EXPECT_EQ(box->cboDropdownList()->palette().color(QPalette::Active, QPalette::Base),
              QColor(255, 255, 192));
    box->AddItem("Only here");

    // The combo gets back its own three items, and the list keeps its one item, "Only here".
    box->Style(QSComboBox::StyleDropdownCombo);
    EXPECT_EQ(box->ListCount(), 3); // its own items again
    EXPECT_EQ(box->List(2), "Point");
    EXPECT_TRUE(box->Enabled());
    EXPECT_EQ(box->cboDropdownList()->count(), 1);
    EXPECT_TRUE(events.isEmpty()) << events.join(u',').toStdString();
}

TEST_F(PropertiesForm, OnlyTheTwoKnownConstituentsCanBeChosen) {
    QSignalSpy notified(box, &QSComboBox::PropertyChanged);
    // Sorted is refused for the drop-down combo, and style 1 matches neither known constituent, so
    // neither request changes anything.
    box->Sorted(true); // no sorted drop-down combo: nothing is stored
    EXPECT_FALSE(box->Sorted());
    EXPECT_EQ(box->Style(), QSComboBox::StyleDropdownCombo);
    box->Style(1); // no such style
    EXPECT_EQ(box->Style(), QSComboBox::StyleDropdownCombo);
    EXPECT_EQ(box->activeConstituent(), box->cboDropdownCombo());

    box->Style(QSComboBox::StyleDropdownList);
    box->Sorted(true); // the list of Style 2 already is the target
    EXPECT_FALSE(box->Sorted());
    // Each request is notified all the same.
    ASSERT_EQ(notified.count(), 4);
    EXPECT_EQ(notified.at(0).at(0).toString(), "Sorted");
    EXPECT_EQ(notified.at(1).at(0).toString(), "Style");
}

TEST_F(PropertiesForm, PropertiesOtherThanTheirDefaultsAreStoredAndReadBack) {
    box->Style(QSComboBox::StyleDropdownList);
    box->AutoComplete(true);
    box->LimitToList(false);
    box->Format("0.0");
    box->FormatZeroAsBlank(false);
    box->MaxLength(3);
    box->InputMask(">");
    box->DisabledKeys("-");
    box->HelpText("Fire rating");
    box->HelpLine(&helpLine);
    box->AddItem("2.0");
    box->ListIndex(0);

    controls::PropertyBag bag;
    box->WriteProperties(bag);
    // Item 0 is ListIndex's default, so it is left out of the bag while the text "2.0" is stored.
    EXPECT_FALSE(bag.contains("ListIndex")); // item 0 is the default
    EXPECT_EQ(bag.ReadProperty("Text").toString(), "2.0");

    second->ReadProperties(bag);
    EXPECT_EQ(second->Style(), QSComboBox::StyleDropdownList);
    EXPECT_TRUE(second->AutoComplete());
    EXPECT_FALSE(second->LimitToList());
    EXPECT_EQ(second->Format(), "0.0");
    EXPECT_FALSE(second->FormatZeroAsBlank());
    EXPECT_EQ(second->MaxLength(), 3);
    EXPECT_EQ(second->InputMask(), ">");
    EXPECT_EQ(second->DisabledKeys(), "-");
    EXPECT_EQ(second->HelpText(), "Fire rating");
    EXPECT_EQ(second->HelpLine(), &helpLine);
    // The stored text meets a still empty list, which takes no text that is not an item.
    EXPECT_EQ(second->Text(), "");
    EXPECT_EQ(second->ListIndex(), -1);
}

TEST_F(PropertiesForm, TheListIndexIsStoredButNeverReadBack) {
    addShapes();
    box->ListIndex(2);
    controls::PropertyBag bag;
    box->WriteProperties(bag);
    // The bag stores "ListIndex" but finds it under "listindex", so its names are matched
    // regardless of case.
    EXPECT_EQ(bag.ReadProperty("listindex").toInt(), 2);
    second->AddItem("Area");
    second->ReadProperties(bag);
    // The second box has an item at index 0, yet reading the bag still leaves nothing chosen.
    EXPECT_EQ(second->ListIndex(), -1);
}

TEST_F(PropertiesForm, WhatNotifiesAChange) {
    addShapes();
    QSignalSpy notified(box, &QSComboBox::PropertyChanged);
    // None of these setters sends PropertyChanged.
    box->SelStart(1);
    box->SelLength(1);
    box->TopIndex(1);
    box->OldText("x");
    box->InterceptTabs(false);
    EXPECT_EQ(notified.count(), 0);

    // NumericValue changes the text, so the notification names Text.
    box->NumericValue(vx::Variant(2.5)); // through Text
    box->ListIndex(0);
    box->List(0, "Area load");
    box->ItemData(0, 4);
    QStringList names;
    for (const QList<QVariant> &args : notified)
        names << args.at(0).toString();
    EXPECT_EQ(names, (QStringList{"Text", "ListIndex", "List", "ItemData"}));
}

TEST_F(PropertiesForm, OutOfRangeValuesAreRefused) {
    addShapes();
    // Three items allow indices 0 to 2, so 3 and -1 are out of range; the failed calls leave the
    // index and count as they were.
    EXPECT_THROW(box->ListIndex(3), std::out_of_range);
    EXPECT_THROW(box->List(-1), std::out_of_range);
    EXPECT_THROW(box->ItemData(3), std::out_of_range);
    EXPECT_THROW(box->RemoveItem(3), std::out_of_range);
    // These values are refused with the exception types shown, and nothing is stored.
    EXPECT_THROW(box->MaxLength(40000), vx::VbError);
    EXPECT_THROW(box->Appearance(2), std::invalid_argument);
    EXPECT_EQ(box->ListIndex(), -1);
    EXPECT_EQ(box->ListCount(), 3);
}

TEST_F(PropertiesForm, ABoxMadeAsADropDownListTakesTypingOnceSwitchedToTheDropDownCombo) {
    // Made with its style, as the forms make their lists, and given its colours while the list
    // is active: the drop-down combo shows them, and takes typing, once switched to.
    auto *made = new QSComboBox(QSComboBox::StyleDropdownList, &form);
    made->setGeometry(0, 0, 200, 30);
    made->show();
    EXPECT_EQ(made->Style(), QSComboBox::StyleDropdownList);
    EXPECT_EQ(made->activeConstituent(), made->cboDropdownList());
    made->ForeColor(vx::ui::VbRgb(0, 0, 128));
    made->BackColor(vx::ui::VbRgb(255, 255, 192));
    int changes = 0;
    QObject::connect(made, &QSComboBox::Change, [&changes] { ++changes; });

    // Colours set while the list was active reach the combo's edit once the style is switched.
    made->Style(QSComboBox::StyleDropdownCombo);
    QLineEdit *edit = made->cboDropdownCombo()->lineEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 128));
    EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Base), QColor(255, 255, 192));
    made->setFocus();
    EXPECT_EQ(focused(), made->cboDropdownCombo());
    type("12");
    EXPECT_EQ(made->Text(), "12");
    EXPECT_EQ(made->ListIndex(), -1);
    // Each of the two typed digits gives one Change, and "12" names no item, so nothing is chosen.
    EXPECT_EQ(changes, 2);
}
