// The File-menu switches of the application object.
#include "tests/shell/TovrinFixture.h"

#include <QAction>

namespace {

// Document implements DocumentFlags with plain fields that the tests set directly, starting blank
// and clean.
class Document : public shell::DocumentFlags {
public:
    bool Blank() const override { return blank; }
    bool Dirty() const override { return dirty; }
    bool blank = true;
    bool dirty = false;
};

class PermissionsTest : public TovrinTest {
protected:
    // Every action starts disabled, so any enabled one was switched on by tovrin. FileMenu hands
    // over the actions and SaveFile hands over the flags source.
    PermissionsTest() {
        for (QAction *a : all())
            a->setEnabled(false);
        shell::FileMenuActions actions;
        actions.newDesign = &newDesign;
        actions.saveDesign = &save;
        actions.saveDesignAs = &saveAs;
        actions.print = &print;
        actions.printPreview = &preview;
        actions.outputToWord = &word;
        actions.outputToWordDocument = &wordDocument;
        tovrin.FileMenu(actions);
        tovrin.SaveFile(&document);
    }
    std::vector<QAction *> all() {
        return {&newDesign, &save, &saveAs, &print, &preview, &word, &wordDocument};
    }

    QAction newDesign, save, saveAs, print, preview, word, wordDocument;
    Document document;
};

// For example, a document that is not blank and is clean gets only Save As, while a blank, clean
// one gets neither.
TEST_F(PermissionsTest, AllowSaveFollowsTheDocumentFlags) {
    struct Case {
        bool blank, dirty, save, saveAs;
    };
    // "Save" follows Dirty; "Save As" is possible for any document that is not blank or dirty.
    const Case cases[] = {
        {true, false, false, false},
        {false, false, false, true},
        {false, true, true, true},
        {true, true, true, true},
    };
    for (const Case &c : cases) {
        document.blank = c.blank;
        document.dirty = c.dirty;
        tovrin.AllowSave(false);
        EXPECT_FALSE(save.isEnabled());
        EXPECT_FALSE(saveAs.isEnabled());
        tovrin.AllowSave(true);
        EXPECT_EQ(save.isEnabled(), c.save) << c.blank << c.dirty;
        EXPECT_EQ(saveAs.isEnabled(), c.saveAs) << c.blank << c.dirty;
        EXPECT_EQ(tovrin.SaveEnabled(), c.save);
    }
}

TEST_F(PermissionsTest, SwitchesAreOverruledWhileNotAllowed) {
    tovrin.AllowSave(false);
    // While saving is not allowed, an explicit request to enable is overruled.
    tovrin.SaveEnabled(true, true);
    EXPECT_FALSE(save.isEnabled());
    EXPECT_FALSE(saveAs.isEnabled());

    tovrin.AllowPrint(false);
    tovrin.PrintEnabled(true);
    EXPECT_FALSE(print.isEnabled());
    EXPECT_FALSE(preview.isEnabled());

    // New is not gated by the save or print allowances.
    tovrin.NewEnabled(true);
    EXPECT_TRUE(newDesign.isEnabled());
    EXPECT_TRUE(tovrin.NewEnabled());
}

TEST_F(PermissionsTest, WordCommandsNeedTheWordOutputObject) {
    // No word output object: print and preview only.
    tovrin.PrintEnabled(true);
    EXPECT_TRUE(print.isEnabled());
    EXPECT_TRUE(preview.isEnabled());
    EXPECT_FALSE(word.isEnabled());
    EXPECT_FALSE(wordDocument.isEnabled());

    bool ready = false;
    // ready is captured by reference, so the callable reports later changes whenever the print
    // switches are reapplied.
    tovrin.WordOutputReady([&ready] { return ready; });
    // Cycling the allowance reapplies the print switches, and the Word entries stay off while
    // ready is false.
    tovrin.AllowPrint(false);
    tovrin.AllowPrint(true);
    EXPECT_TRUE(print.isEnabled());
    EXPECT_FALSE(word.isEnabled());

    ready = true;
    tovrin.PrintEnabled(true);
    EXPECT_TRUE(word.isEnabled());
    EXPECT_TRUE(wordDocument.isEnabled());
    tovrin.PrintEnabled(false);
    EXPECT_FALSE(word.isEnabled());
    EXPECT_FALSE(print.isEnabled());
}

TEST_F(PermissionsTest, WritingTheSameAllowanceTouchesNoMenu) {
    tovrin.AllowPrint(false);
    EXPECT_FALSE(print.isEnabled());
    // Someone else enables printing; a second False leaves it alone.
    print.setEnabled(true);
    tovrin.AllowPrint(false);
    EXPECT_TRUE(print.isEnabled());

    // The flags start True: a first True does nothing either.
    tovrin.AllowSave(true);
    EXPECT_FALSE(saveAs.isEnabled());
}

TEST_F(PermissionsTest, AllowNewFollowsBlankAlone) {
    document.blank = false;
    tovrin.AllowNew(false);
    EXPECT_FALSE(newDesign.isEnabled());
    // Only Blank is consulted: a non-blank document gets New when allowed.
    tovrin.AllowNew(true);
    EXPECT_TRUE(newDesign.isEnabled());
}

} // namespace
