/*
 * Checks how the item list and the shown text relate for both styles. A text picks an item only on
 * an exact, case-sensitive match after trimming; adding items chooses nothing, and removing the
 * chosen item clears the choice. Each change of choice, whether made by the program or by the
 * user, is one Click and never a Change. Find, ItemData, AddItems and the indices checked against
 * the list count are covered too, as are the DropDown and Scroll events.
 */
#include <QAbstractItemView>
#include <QScrollBar>

#include "tests/controls/ComboboxFixture.h"

using ListForm = ComboBoxForm;

TEST_F(ListForm, TextSelectsTheItemItNamesWithCaseCounting) {
    struct Case {
        int32_t style;
        QString afterLowerCase; // the text once "line" (no item) has been set
        QStringList events;     // in all
    };
    // The list loses its selection (a Click); the combo just shows the text, without Change.
    for (const Case &c : {Case{QSComboBox::StyleDropdownCombo, "line", {"Click"}},
                          Case{QSComboBox::StyleDropdownList, "", {"Click", "Click"}}}) {
        SCOPED_TRACE(c.style);
        box->Style(c.style);
        box->Clear();
        addShapes();
        events.clear();

        // The surrounding blanks are trimmed before matching, so " Line " chooses item 1.
        box->Text(" Line ");
        EXPECT_EQ(box->ListIndex(), 1);
        EXPECT_EQ(box->Text(), "Line");
        EXPECT_EQ(events, QStringList{"Click"});

        box->Text("Line"); // the same item again changes nothing
        EXPECT_EQ(events, QStringList{"Click"});

        box->Text("line");
        EXPECT_EQ(box->ListIndex(), -1);
        EXPECT_EQ(box->Text(), c.afterLowerCase);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(ListForm, AddingItemsChoosesNothing) {
    box->Text("typed");
    addShapes();
    EXPECT_EQ(box->ListIndex(), -1);
    EXPECT_EQ(box->Text(), "typed");
    // NewIndex is the index of the last item added, which here is Point at 2.
    EXPECT_EQ(box->NewIndex(), 2);

    box->AddItem("first", 0);
    EXPECT_EQ(box->List(0), "first");
    EXPECT_EQ(box->NewIndex(), 0);
    // Four items allow indices 0 to 4, so 6 throws and nothing is inserted.
    EXPECT_THROW(box->AddItem("beyond", 6), std::out_of_range);
    EXPECT_TRUE(events.isEmpty()) << events.join(u',').toStdString();
}

TEST_F(ListForm, ItemDataGoesWithTheItemAndFindSeesIt) {
    addShapes();
    // No index means the item is appended, here at 3, and it carries its data.
    box->AddItem("x", std::nullopt, vx::Variant(int16_t{12}));
    EXPECT_EQ(box->ListCount(), 4);
    EXPECT_EQ(box->List(3), "x");
    EXPECT_EQ(box->ItemData(3), 12);
    EXPECT_EQ(box->NewIndex(), 3);
    box->ItemData(1, 7);
    box->ItemData(2, 7);

    EXPECT_EQ(box->Find("Point"), 2);
    EXPECT_EQ(box->Find(" Point "), 2);
    EXPECT_EQ(box->Find("point"), -1);
    EXPECT_EQ(box->Find(), -1);
    // Only the data is given, so the first item holding 7, which is item 1, is found.
    EXPECT_EQ(box->Find(QSComboBox::MissingText, vx::Variant(int16_t{7})), 1);
    // "Area" matches item 0 by text, so it is found even though its data is not 7.
    EXPECT_EQ(box->Find("Area", vx::Variant(int16_t{7})), 0); // either one suffices

    // Item data that is no number adds nothing.
    EXPECT_THROW(box->AddItem("y", std::nullopt, vx::Variant("seven")), vx::VbError);
    EXPECT_EQ(box->ListCount(), 4);
}

TEST_F(ListForm, AddItemsAddsTheTextOfEachElement) {
    vx::VariantArray numbers;
    // Items are read from the first element on, whatever the array's lower bound, and each is
    // converted to its text.
    numbers.lowerBound = 1;
    numbers.items = {vx::Variant(int16_t{460}), vx::Variant(2.5), vx::Variant("500")};
    box->AddItems(vx::Variant(numbers));
    ASSERT_EQ(box->ListCount(), 3);
    EXPECT_EQ(box->List(0), "460");
    EXPECT_EQ(box->List(1), "2.5");
    EXPECT_EQ(box->List(2), "500");
    // A plain string is no array, so it is refused.
    EXPECT_THROW(box->AddItems(vx::Variant("460")), vx::VbError);
}

TEST_F(ListForm, RemovingTheChosenItemLeavesNoneChosen) {
    addShapes();
    box->ListIndex(1);
    events.clear();
    // Removing an item above the chosen one keeps the same item chosen at its new index.
    box->RemoveItem(0); // the chosen item moves up
    EXPECT_EQ(box->ListIndex(), 0);
    EXPECT_EQ(box->Text(), "Line");

    box->RemoveItem(0); // the chosen item itself: the typed text stays in the combo
    EXPECT_EQ(box->ListIndex(), -1);
    EXPECT_EQ(box->Text(), "Line");
    EXPECT_EQ(box->NewIndex(), -1);

    // A drop-down list cannot keep a text outside its items, so removing the chosen item empties
    // its text.
    second->Style(QSComboBox::StyleDropdownList);
    second->AddItem("VX50");
    second->AddItem("VX60");
    second->ListIndex(1);
    second->RemoveItem(1);
    EXPECT_EQ(second->ListIndex(), -1);
    EXPECT_EQ(second->Text(), "");

    box->Clear();
    EXPECT_EQ(box->ListCount(), 0);
    EXPECT_EQ(box->Text(), "");
    // Neither removing items nor Clear raises any event, even when the choice changes.
    EXPECT_TRUE(events.isEmpty()) << events.join(u',').toStdString();
}

TEST_F(ListForm, EveryChoiceIsOneClickAndNoChange) {
    for (int32_t style : {QSComboBox::StyleDropdownCombo, QSComboBox::StyleDropdownList}) {
        SCOPED_TRACE(style);
        box->Style(style);
        box->Clear();
        addShapes();
        events.clear();

        box->ListIndex(2);
        // Setting the index that is already chosen sends nothing more.
        box->ListIndex(2);
        EXPECT_EQ(events, QStringList{"Click"});

        // The user chooses from the list: one DropDown, one Click.
        events.clear();
        box->setFocus();
        // Keys are sent to the view because it holds the keyboard while the list is shown.
        box->DropDownVisible(true);
        QAbstractItemView *view = box->activeConstituent()->view();
        QTest::keyClick(view, Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Return);
        EXPECT_FALSE(box->DropDownVisible());
        EXPECT_EQ(box->ListIndex(), 1);
        EXPECT_EQ(box->Text(), "Line");
        EXPECT_EQ(events, (QStringList{"DropDown", "Click"}));

        // Choosing the item that is already chosen is a click all the same.
        events.clear();
        box->DropDownVisible(true);
        QTest::keyClick(box->activeConstituent()->view(), Qt::Key_Return);
        EXPECT_EQ(events, (QStringList{"DropDown", "Click"}));
        before->setFocus();
    }
}

TEST_F(ListForm, DroppingDownAnOpenListSendsNothing) {
    addShapes();
    box->DropDownVisible(true);
    EXPECT_TRUE(box->DropDownVisible());
    // Asking again for an open list raises no second DropDown.
    box->DropDownVisible(true);
    EXPECT_EQ(count("DropDown"), 1);
    box->DropDownVisible(false);
    EXPECT_FALSE(box->DropDownVisible());
}

TEST_F(ListForm, ATypedTextStaysAsTypedWhenTheFieldIsLeft) {
    addShapes();
    tabIntoBox();
    // The text equals an item, but typing is not choosing: there are four Changes, no Click and no
    // index.
    type("Line"); // typed, not chosen
    EXPECT_EQ(box->ListIndex(), -1);
    EXPECT_EQ(count("Change"), 4);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), second->activeConstituent());
    EXPECT_EQ(box->Text(), "Line");
    EXPECT_EQ(box->ListIndex(), -1);
    EXPECT_EQ(count("Click"), 0);
    EXPECT_EQ(count("Dirty"), 1);

    // Return without its Tab neither adds the text to the list nor chooses an item.
    box->EnableReturn(false);
    box->setFocus();
    press(Qt::Key_End);
    // Backspace removes the final "e" and x is typed, giving "Linx"; Return then adds no item and
    // chooses none.
    press(Qt::Key_Backspace);
    type("x");
    press(Qt::Key_Return);
    EXPECT_EQ(box->ListCount(), 3);
    EXPECT_EQ(box->ListIndex(), -1);
    EXPECT_EQ(count("Click"), 0);
}

TEST_F(ListForm, TypingOverAChosenItemLeavesNoneChosen) {
    addShapes();
    box->ListIndex(1);
    tabIntoBox();
    press(Qt::Key_End);
    type("s");
    EXPECT_EQ(box->Text(), "Lines");
    EXPECT_EQ(box->ListIndex(), -1);
    // The program's choice puts back "Line" and counts as a second Click: one came from the first
    // choice and one from this.
    box->ListIndex(1); // chosen again by the program: a change of choice
    EXPECT_EQ(box->Text(), "Line");
    EXPECT_EQ(count("Click"), 2);
}

TEST_F(ListForm, AShownListReportsItsScrolling) {
    for (int i = 0; i < 40; ++i)
        box->AddItem(QString::number(i));
    QScrollBar *bar = box->activeConstituent()->view()->verticalScrollBar();
    // While the list is closed, moving the scroll bar raises no Scroll.
    bar->setValue(3); // closed: no scrolling the user sees
    box->DropDownVisible(true);
    ASSERT_GT(bar->maximum(), 5);
    const int scrollsBefore = scrolls;
    bar->setValue(bar->value() + 2);
    // One move of the shown list's scroll bar brings exactly one Scroll.
    EXPECT_EQ(scrolls - scrollsBefore, 1);
    box->DropDownVisible(false);
}
