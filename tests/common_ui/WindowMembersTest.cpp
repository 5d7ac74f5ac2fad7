/*
 * Tests clsCommon and clsWinAPI members that work on forms, windows, message boxes, scroll bars,
 * font widths and bitmaps, using real Qt widgets. Widgets are passed as WindowHandle values from
 * HandleOf, and forms are also found by object name; depending on the member, an unknown handle
 * gives 0 or an empty value, or throws vx::VbError. Tests that need an active window show it,
 * activate it and wait with QTest::qWaitForWindowActive before checking. MsgBox goes through
 * MessageRecorder, which gives the answer and records each request.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "common/clsCommon.h"
#include "common/clsWinAPI.h"
#include "common/ui/CommonCopiesUi.h"
#include "platform/ui/BitmapDrawing.h"
#include "platform/ui/DrawingHandles.h"
#include "platform/ui/MessageRecorder.h"
#include "platform/ui/WindowHandles.h"

using namespace vx::ui;

TEST(Forms, LoadedAndVisibleByNameWithoutCase) {
    const clsCommon common;
    {
        QWidget title;
        title.setObjectName("frmTitle");
        // Names are matched against objectName regardless of case; a form counts as loaded while
        // the widget exists, even hidden.
        EXPECT_TRUE(common.FormLoaded("FRMTITLE"));
        EXPECT_FALSE(common.FormVisible("frmtitle")); // loaded but hidden
        title.show();
        EXPECT_TRUE(common.FormVisible("frmTitle"));
        EXPECT_FALSE(common.FormVisible("frmOther"));
        EXPECT_FALSE(common.FormLoaded("frmOther"));
    }
    // Destroying the widget at the end of the scope removes its name from the lookup.
    EXPECT_FALSE(common.FormLoaded("frmTitle")); // unloaded
}

TEST(Forms, ChildFormsOfTheMainWindowAndTheActiveOne) {
    const clsCommon common;
    QMainWindow main;
    main.setObjectName("mdiMain");
    auto *area = new QMdiArea;
    main.setCentralWidget(area);
    const WindowHandle hMain = HandleOf(&main);
    // No child form: the active window, here the main window itself.
    main.show();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // With no child form the member returns the active window, here the main window.
    EXPECT_EQ(common.MDIActiveForm(hMain), hMain);

    auto *expert = new QWidget;
    expert->setObjectName("frmDeckMain");
    auto *results = new QWidget;
    results->setObjectName("frmDeckRes");
    area->addSubWindow(expert)->show();
    QMdiSubWindow *resultsFrame = area->addSubWindow(results);
    resultsFrame->show();
    area->setActiveSubWindow(resultsFrame);
    EXPECT_TRUE(common.FormVisible("FRMDECKMAIN"));
    // The result is the form inside the active sub-window, not the QMdiSubWindow frame around it.
    EXPECT_EQ(common.MDIActiveForm(hMain), HandleOf(results));
    EXPECT_THROW(common.MDIActiveForm(0), vx::VbError);
}

TEST(Forms, MsgBoxGivesTheFocusBack) {
    const clsCommon common;
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *span = new QLineEdit;
    auto *width = new QLineEdit;
    layout->addWidget(span);
    layout->addWidget(width);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    span->setFocus();

    MessageRecorder recorder;
    recorder.answer(vbNo);
    // Focus is moved while the box is shown, so the check below shows that MsgBox puts it back on
    // span.
    recorder.onShow([&](const MessageRequest &) { width->setFocus(); });
    EXPECT_EQ(common.MsgBox("Current design information will be lost.\rContinue?",
                            vbYesNo | vbQuestion, "Warning"),
              vbNo);
    EXPECT_EQ(QApplication::focusWidget(), span);
    EXPECT_EQ(recorder.last().title, "Warning");
    // A carriage return in the prompt becomes a newline.
    EXPECT_EQ(recorder.last().text, "Current design information will be lost.\nContinue?");
    // Defaults: OK only, no title.
    EXPECT_EQ(common.MsgBox("Done"), vbOK);
    EXPECT_EQ(recorder.last().buttons, std::vector<int32_t>{vbOK});
    EXPECT_EQ(recorder.last().title, "");
}

TEST(Screen, ScrollBarsAndTheirSizeInTwips) {
    const clsCommon common;
    const int extent = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Fifteen twips per pixel: a 16-pixel scroll bar extent gives 240.
    EXPECT_EQ(common.VerticalScrollBarWidth(), extent * 15);
    EXPECT_EQ(common.HorizontalScrollBarHeight(), extent * 15);

    QListWidget list;
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.show();
    EXPECT_TRUE(common.HasVerticalScrollBar(HandleOf(&list)));
    EXPECT_FALSE(common.HasHorizontalScrollBar(HandleOf(&list)));
    QWidget plain;
    // A widget without scroll bars gives false, while an unknown handle throws rather than giving
    // false.
    EXPECT_FALSE(common.HasVerticalScrollBar(HandleOf(&plain)));
    EXPECT_THROW(common.HasVerticalScrollBar(12345), vx::VbError);
}

TEST(Screen, AverageFontWidthIsTheSampleWidthOverItsLength) {
    const clsCommon common;
    std::string measured;
    // A device whose text is 10 units per character measures 10 on average.
    EXPECT_DOUBLE_EQ(common.AverageFontWidth([&](const std::string &t) {
        measured = t;
        return 10.0 * static_cast<double>(t.size());
    }),
                     10.0);
    EXPECT_EQ(measured.size(), 63u);
    EXPECT_EQ(measured.back(), ' ');
    EXPECT_THROW(common.AverageFontWidth({}), vx::VbError);
}

TEST(WindowMembers, RelationsCaptionsAndSearch) {
    const clsWinAPI api;
    QWidget main;
    main.setWindowTitle("Velantrix Design Software");
    auto *chk = new QCheckBox("Fire", &main);
    main.show();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_EQ(api.Window(5, -1), HandleOf(&main)); // the first top-level window
    // A top-level window's parent is kDesktopWindow.
    EXPECT_EQ(api.API_Parent(HandleOf(&main)), kDesktopWindow);
    EXPECT_EQ(api.API_Parent(HandleOf(chk)), HandleOf(&main));
    EXPECT_EQ(api.WindowText(HandleOf(&main)), "Velantrix Design Software");
    EXPECT_EQ(api.WindowText(0), "");

    // Captions are matched as a part, regardless of case; with false the match gives an empty
    // Variant, yet an empty caption gives true.
    EXPECT_EQ(api.IsWindowOpen("DESIGN SOFT", true), vx::Variant(true));
    EXPECT_TRUE(api.IsWindowOpen("DESIGN SOFT", false).isEmpty());
    EXPECT_EQ(api.IsWindowOpen("", false), vx::Variant(true));

    QWidget other;
    other.setWindowTitle("Report Preview");
    other.show();
    // No matching caption leaves the active window as it was; a partial match regardless of case
    // ("report") activates that window.
    api.AppActivate("No window has this caption", true);
    EXPECT_EQ(QApplication::activeWindow(), &main);
    api.AppActivate("report", true);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&other));

    api.API_ChkToCmd(HandleOf(chk));
    EXPECT_TRUE(chk->property(kPushLikeProperty).toBool());
}

TEST(WindowMembers, ClientAreaOfTheMainWindow) {
    const clsWinAPI api;
    QMainWindow main;
    auto *area = new QMdiArea;
    main.setCentralWidget(area);
    EXPECT_EQ(api.API_MdiClientWindowHandle(HandleOf(&main)), HandleOf(area));
    QWidget plain;
    // A window without an MDI area, or handle 0, gives 0.
    EXPECT_EQ(api.API_MdiClientWindowHandle(HandleOf(&plain)), 0);
    EXPECT_EQ(api.API_MdiClientWindowHandle(0), 0);
}

TEST(BitmapMembers, DrawThroughHandles) {
    const clsWinAPI api;
    QImage picture(32, 16, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.setPixelColor(0, 0, QColor(255, 0, 255));
    BitmapObject bitmap(picture);
    EXPECT_EQ(api.API_BmpWidth(bitmap.handle()), 32);
    EXPECT_EQ(api.API_BmpHeight(bitmap.handle()), 16);
    // An unknown bitmap handle gives width 0.
    EXPECT_EQ(api.API_BmpWidth(999), 0);

    QImage canvas(64, 32, QImage::Format_RGB32);
    canvas.fill(Qt::green);
    {
        QPainter painter(&canvas);
        DeviceContext dc(painter);
        // &HFF00FF is magenta (red FF, blue FF): the corner shows the green beneath.
        api.API_TransBlt(dc.handle(), bitmap.handle(), 0, 0, 64, 32, 0, 0, 0xFF00FF);
        api.API_BitBlt(dc.handle(), 12345, 0, 0, 64, 32, 0, 0); // not a bitmap: nothing
    }
    EXPECT_EQ(canvas.pixelColor(1, 1), QColor(Qt::green)); // the corner pixel, doubled
    EXPECT_EQ(canvas.pixelColor(2, 0), QColor(Qt::blue));
    EXPECT_EQ(canvas.pixelColor(63, 31), QColor(Qt::blue));

    canvas.fill(Qt::green);
    {
        QPainter painter(&canvas);
        DeviceContext dc(painter);
        // This copy leaves only pixel (0,0) green, so the key colour is not spread over a scaled 2
        // by 2 block.
        common_copies::API_TransBltLabels(dc.handle(), bitmap.handle(), 0, 0, 64, 32, 0, 0,
                                          0xFF00FF);
    }
    EXPECT_EQ(canvas.pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(canvas.pixelColor(1, 1), QColor(Qt::blue)); // not doubled
}
