// A host's GotFocus and LostFocus of a hosted control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "common/ui/HostedControlFocus.h"

namespace {

// A control whose focus sits on an inner edit box, as the text entry controls do.
struct Form {
    Form() {
        auto *layout = new QVBoxLayout(&window);
        control = new QWidget(&window);
        inner = new QLineEdit(control);
        second = new QLineEdit(control);
        // Focus given to control passes to inner, so the focused widget is always a child; the
        // watcher must treat any child as inside the control.
        control->setFocusProxy(inner);
        other = new QLineEdit(&window);
        layout->addWidget(control);
        layout->addWidget(other);
        // The two lambdas record each got and lost call in the order they come.
        common_ui::WatchHostedFocus(
            control, [this] { events += "got "; }, [this] { events += "lost "; });
        window.show();
        // Focus events only reach widgets in the active window, so the checks wait for activation
        // first.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
    QWidget *control;
    QLineEdit *inner;
    QLineEdit *second;
    QLineEdit *other;
    std::string events;
};

TEST(HostedControlFocusTest, OneEntryAndOneLeavingPerVisit) {
    Form form;
    form.control->setFocus(Qt::TabFocusReason);
    // The proxy forwards tab focus to the inner edit box.
    EXPECT_TRUE(form.inner->hasFocus());
    // Moving inside the control is no leaving.
    form.second->setFocus(Qt::MouseFocusReason);
    form.inner->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(form.events, "got ");
    form.other->setFocus(Qt::TabFocusReason);
    // Focus going to a widget outside the control gives exactly one leaving.
    EXPECT_EQ(form.events, "got lost ");
}

TEST(HostedControlFocusTest, AnotherWindowTakingTheFocusIsNoLeaving) {
    Form form;
    form.inner->setFocus(Qt::MouseFocusReason);
    // A second top-level window takes the activation and then gives it back; this loss and return
    // must not count as a new visit.
    QWidget box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.close();
    form.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.window));
    EXPECT_EQ(form.events, "got ");
    form.other->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(form.events, "got lost ");
}

TEST(HostedControlFocusTest, HandlerExceptionsStayInside) {
    QWidget window;
    // Without a focus proxy, the control itself takes the focus.
    auto *control = new QLineEdit(&window);
    auto *other = new QLineEdit(&window);
    common_ui::WatchHostedFocus(
        control, [] { throw std::runtime_error("boom"); }, [] {});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    control->setFocus(Qt::MouseFocusReason);
    other->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(other->hasFocus());
}

} // namespace
