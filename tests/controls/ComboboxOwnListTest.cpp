// Opening, using and closing the control's own list is not leaving the field: the field is
// left only when the focus goes to another control of the form.
#include "tests/controls/ComboboxFixture.h"

using OwnListForm = ComboBoxForm;

namespace {

struct ListVisit {
    const char *name;
    bool autoExpand;    // the list drops down on entry
    Qt::Key closingKey; // Escape closes the list, Return chooses the item it points at
    const char *leftAs; // the text after "6" is typed and the field left
};

} // namespace

TEST_F(OwnListForm, OneEntryWithTheListOpenedAndClosedIsOneDirty) {
    const ListVisit visits[] = {
        {"down arrow, escape", false, Qt::Key_Escape, "2056 mm"},
        {"down arrow, return", false, Qt::Key_Return, "6 mm"},
        {"expanded on entry, escape", true, Qt::Key_Escape, "2056 mm"},
    };
    for (const ListVisit &visit : visits) {
        SCOPED_TRACE(visit.name);
        box->Clear();
        for (const char *item : {"100 mm", "200 mm"})
            box->AddItem(item);
        box->Format("0 mm");
        box->HelpLine(&helpLine);
        box->HelpText("Depth of the slab");
        box->AutoExpandDropDown(visit.autoExpand);
        box->Text("20 mm");
        helpLine.Text(helpLine.DefaultText());
        events.clear();

        tabIntoBox();
        if (visit.autoExpand) {
            ASSERT_TRUE(box->DropDownVisible());
        }
        press(Qt::Key_End); // the edit selects its whole text when entered by Tab
        type("5");
        if (!visit.autoExpand)
            press(Qt::Key_Down);
        ASSERT_TRUE(box->DropDownVisible());
        // Still in the field: the bare number for editing, its help, no Dirty.
        EXPECT_EQ(box->Text(), "205");
        EXPECT_EQ(helpLine.Text(), "Depth of the slab");
        EXPECT_EQ(count("Dirty"), 0);

        press(visit.closingKey);
        ASSERT_FALSE(box->DropDownVisible());
        EXPECT_EQ(focused(), box->activeConstituent());
        EXPECT_EQ(helpLine.Text(), "Depth of the slab");
        if (visit.closingKey == Qt::Key_Return) {
            // The chosen item's text is typed over.
            box->SelStart(0);
            box->SelLength(box->Text().size());
        }
        type("6");
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), second->activeConstituent());
        EXPECT_EQ(box->Text(), visit.leftAs);
        EXPECT_EQ(count("Dirty"), 1);
        EXPECT_EQ(helpLine.Text(), helpLine.DefaultText());
    }
}
