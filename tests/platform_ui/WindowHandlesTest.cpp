/*
 * Checks the mapping between Qt widgets and integer window handles, and the queries built on it.
 * These cover parents, captions, child and sibling walks by GW_ codes, caption search over the
 * program's own windows, and bringing one to front. Each test builds widgets, takes their handles
 * with HandleOf and compares what the queries return with the widget tree.
 */
#include "platform/ui/WindowHandles.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace vx::ui;

// A handle is non-zero and stable for its widget. Once the widget is deleted, the handle maps back
// to nullptr and an empty caption, and it is not given to a later widget.
TEST(WindowHandles, HandlesAreStableAndDieWithTheirWindow) {
    auto window = std::make_unique<QWidget>();
    const WindowHandle h = HandleOf(window.get());
    EXPECT_NE(h, 0);
    EXPECT_EQ(HandleOf(window.get()), h);
    EXPECT_EQ(WidgetOf(h), window.get());
    window.reset();
    EXPECT_EQ(WidgetOf(h), nullptr);
    EXPECT_EQ(WindowCaption(h), "");
    EXPECT_EQ(HandleOf(nullptr), 0);
    // A fresh window never gets a handle of a closed one.
    QWidget other;
    EXPECT_NE(HandleOf(&other), h);
}

TEST(WindowHandles, ParentsCaptionsAndChildren) {
    QWidget form;
    form.setWindowTitle("Partial Loads");
    auto *button = new QPushButton("&Close", &form);
    auto *label = new QLabel("Span", &form);
    form.show();
    const WindowHandle hForm = HandleOf(&form);
    // A top-level window, and handle 0, report kDesktopWindow as their parent.
    EXPECT_EQ(ParentWindow(hForm), kDesktopWindow);
    EXPECT_EQ(ParentWindow(HandleOf(button)), hForm);
    EXPECT_EQ(ParentWindow(0), kDesktopWindow);
    EXPECT_EQ(WindowCaption(hForm), "Partial Loads");
    // A button's caption is its text, mnemonic ampersand kept.
    EXPECT_EQ(WindowCaption(HandleOf(button)), "&Close");
    // The first child is the topmost, the one created last; the next is below it.
    EXPECT_EQ(RelatedWindow(hForm, GW_CHILD), HandleOf(label));
    EXPECT_EQ(RelatedWindow(HandleOf(label), GW_HWNDNEXT), HandleOf(button));
    // 0 ends the walk in either direction; GW_HWNDFIRST from any sibling returns the topmost.
    EXPECT_EQ(RelatedWindow(HandleOf(button), GW_HWNDNEXT), 0);
    EXPECT_EQ(RelatedWindow(HandleOf(button), GW_HWNDFIRST), HandleOf(label));
    EXPECT_EQ(RelatedWindow(HandleOf(label), GW_HWNDPREV), 0);
}

TEST(WindowHandles, DesktopChildrenAreTheProgramsTopLevelWindowsActiveFirst) {
    QWidget hidden;
    hidden.setWindowTitle("Hidden one");
    QWidget main;
    main.setWindowTitle("Main");
    main.show();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // Children of -1 are the program's top-level windows, the active one first.
    const WindowHandle first = RelatedWindow(-1, GW_CHILD);
    EXPECT_EQ(first, HandleOf(&main));
    // Walking on reaches the hidden window too.
    bool sawHidden = false;
    // Windows never shown are still in the chain, which ends at 0.
    for (WindowHandle h = first; h != 0; h = RelatedWindow(h, GW_HWNDNEXT))
        sawHidden = sawHidden || h == HandleOf(&hidden);
    EXPECT_TRUE(sawHidden);
}

TEST(WindowHandles, FormInTheDocumentAreaIsItsFrameWithTheAreaAsParent) {
    QMainWindow main;
    auto *area = new QMdiArea;
    main.setCentralWidget(area);
    auto *form = new QWidget;
    form->setWindowTitle("Expert Input");
    auto *field = new QLabel("x", form);
    QMdiSubWindow *frame = area->addSubWindow(form);
    main.show();
    // A form placed in a QMdiArea takes the handle of its QMdiSubWindow frame, whose parent is
    // reported as the area itself. The form's own children still name the form as parent.
    EXPECT_EQ(HandleOf(form), HandleOf(frame));
    EXPECT_EQ(ParentWindow(HandleOf(form)), HandleOf(area));
    EXPECT_EQ(ParentWindow(HandleOf(field)), HandleOf(form));
    EXPECT_EQ(RelatedWindow(HandleOf(area), GW_CHILD), HandleOf(frame));
    EXPECT_EQ(RelatedWindow(HandleOf(form), GW_CHILD), HandleOf(field));
    EXPECT_EQ(WindowCaption(HandleOf(form)), "Expert Input");
}

TEST(CaptionSearch, ContainsWithOrWithoutCase) {
    struct Case {
        const char *caption;
        const char *search;
        bool ignoreCase;
        bool match;
    };
    // Matching is a substring test, case-sensitive unless ignoreCase is set. An empty search
    // matches every caption but an empty one.
    const Case cases[] = {
        {"Velantrix Design Software", "Design", false, true},
        {"Velantrix Design Software", "design", false, false},
        {"Velantrix Design Software", "design", true, true},
        {"Velantrix Design Software", "", false, true},
        {"", "", true, false}, // an empty search needs a caption
        {"", "x", false, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CaptionMatches(c.caption, c.search, c.ignoreCase), c.match)
            << c.caption << " / " << c.search;
}

TEST(CaptionSearch, FindsOnlyThisProgramsWindowsHiddenIncluded) {
    QWidget report;
    report.setWindowTitle("Document1 - Report");
    // The search matches part of the caption and finds the report though it was never shown.
    EXPECT_EQ(FindWindowByCaption("DOCUMENT1", true), &report);
    EXPECT_EQ(FindWindowByCaption("DOCUMENT1", false), nullptr);
    EXPECT_EQ(FindWindowByCaption("No such window anywhere", true), nullptr);
}

TEST(CaptionSearch, BringToFrontRestoresAMinimisedWindow) {
    QWidget other;
    other.setWindowTitle("Other");
    other.show();
    QWidget target;
    target.setWindowTitle("Target");
    target.showMinimized();
    // Found with exact case; BringWindowToFront must restore, show and activate the minimised
    // window.
    BringWindowToFront(FindWindowByCaption("Target", false));
    EXPECT_TRUE(target.isVisible());
    EXPECT_FALSE(target.isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&target));
}
