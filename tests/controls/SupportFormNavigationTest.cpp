#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include "controls/support/FocusArrival.h"
#include "controls/support/FormNavigation.h"

namespace {

// Records the reason of each focus arrival of the watched widget.
class ArrivalRecorder : public QObject {
public:
    QList<Qt::FocusReason> reasons;
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::FocusIn)
            reasons.append(static_cast<QFocusEvent *>(e)->reason());
        return false;
    }
};

// A form of six widgets in tab order: a plain edit, a disabled one, one that lets the focus
// arrive only by its access key (FocusBy 1), a composite that hands its focus to an inner
// edit, an edit that is no tab stop, and a label that never takes the focus.
class NavigationForm : public ::testing::Test {
protected:
    void SetUp() override {
        auto *layout = new QVBoxLayout(&form);
        e0 = new QLineEdit(&form);
        e1 = new QLineEdit(&form);
        e1->setEnabled(false);
        e2 = new QLineEdit(&form);
        e2->setProperty("FocusBy", 1);
        composite = new QWidget(&form);
        inner = new QLineEdit(composite);
        composite->setFocusProxy(inner);
        e4 = new QLineEdit(&form);
        e4->setFocusPolicy(Qt::ClickFocus);
        label = new QLabel(QStringLiteral("label"), &form);
        for (QWidget *w :
             {static_cast<QWidget *>(e0), static_cast<QWidget *>(e1), static_cast<QWidget *>(e2),
              composite, static_cast<QWidget *>(e4), static_cast<QWidget *>(label)})
            layout->addWidget(w);
        inner->installEventFilter(&recorder);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        e0->setFocus();
    }

    QWidget form;
    QLineEdit *e0, *e1, *e2, *inner, *e4;
    QWidget *composite;
    QLabel *label;
    ArrivalRecorder recorder;
};

} // namespace

TEST_F(NavigationForm, ControlsAreTheFocusTakersInTabOrderWithCompositesCountedOnce) {
    const QList<controls::FormControl> list = controls::formControls(&form);
    ASSERT_EQ(list.size(), 5);
    EXPECT_EQ(list[3].control, composite);
    EXPECT_EQ(list[3].focusWidget, inner);
    EXPECT_EQ(controls::tabIndexOf(composite), 3);
    EXPECT_EQ(controls::tabIndexOf(e2), 2);
    EXPECT_EQ(controls::tabIndexOf(label), -1);
    EXPECT_EQ(controls::formOf(inner), &form);
}

TEST_F(NavigationForm, SearchPassesOverControlsThatMayNotTakeTheFocus) {
    // From 1: disabled, then FocusBy 1, then the composite.
    EXPECT_TRUE(controls::focusNextFrom(e0, 1));
    EXPECT_EQ(QApplication::focusWidget(), inner);
    EXPECT_EQ(recorder.reasons.last(), Qt::TabFocusReason);

    // Backwards from 2 lands on 0; from 4 forwards wraps past the non-tab-stop to 0 as well.
    EXPECT_TRUE(controls::focusPreviousFrom(inner, 2));
    EXPECT_EQ(QApplication::focusWidget(), e0);
    inner->setFocus();
    EXPECT_TRUE(controls::focusNextFrom(inner, 4));
    EXPECT_EQ(QApplication::focusWidget(), e0);

    // The start index itself is tried first.
    EXPECT_TRUE(controls::focusPreviousFrom(e0, 3));
    EXPECT_EQ(QApplication::focusWidget(), inner);
    EXPECT_EQ(recorder.reasons.last(), Qt::BacktabFocusReason);
}

TEST_F(NavigationForm, OutOfRangeStartGoesOnFromTheEndItWrapsTo) {
    inner->setFocus();
    EXPECT_TRUE(controls::focusNextFrom(inner, 99));
    EXPECT_EQ(QApplication::focusWidget(), e0);
    e0->setFocus();
    EXPECT_TRUE(controls::focusPreviousFrom(e0, -5)); // wraps to the last, walks down
    EXPECT_EQ(QApplication::focusWidget(), inner);
}

TEST_F(NavigationForm, WhenNoControlQualifiesTheFocusStays) {
    e0->setFocusPolicy(Qt::ClickFocus);
    composite->setEnabled(false);
    EXPECT_FALSE(controls::focusNextFrom(e0, 0));
    EXPECT_EQ(QApplication::focusWidget(), e0);
}

TEST_F(NavigationForm, TabKeystrokeUsesTheFormsTabOrder) {
    controls::sendTabKeystroke(false);
    // Qt's own navigation knows nothing of FocusBy: the disabled edit is skipped only.
    EXPECT_EQ(QApplication::focusWidget(), e2);
    controls::sendTabKeystroke(true);
    EXPECT_EQ(QApplication::focusWidget(), e0);
}

TEST(FocusArrival, KindFollowsTheReasonOfTheFocusEvent) {
    struct Case {
        Qt::FocusReason reason;
        controls::FocusArrivalKind kind;
        bool backwards;
    };
    const Case cases[] = {
        {Qt::TabFocusReason, controls::FocusArrivalKind::Navigation, false},
        {Qt::BacktabFocusReason, controls::FocusArrivalKind::Navigation, true},
        {Qt::ShortcutFocusReason, controls::FocusArrivalKind::AccessKey, false},
        {Qt::MouseFocusReason, controls::FocusArrivalKind::Mouse, false},
        {Qt::ActiveWindowFocusReason, controls::FocusArrivalKind::WindowActivation, false},
        {Qt::PopupFocusReason, controls::FocusArrivalKind::WindowActivation, false},
        {Qt::OtherFocusReason, controls::FocusArrivalKind::Code, false},
    };
    for (const Case &c : cases) {
        const QFocusEvent in(QEvent::FocusIn, c.reason);
        const controls::FocusArrival arrival = controls::focusArrival(in);
        EXPECT_EQ(arrival.kind, c.kind) << c.reason;
        EXPECT_EQ(arrival.backwards, c.backwards) << c.reason;
    }
    EXPECT_TRUE(
        controls::isWindowDeactivation(QFocusEvent(QEvent::FocusOut, Qt::ActiveWindowFocusReason)));
    EXPECT_FALSE(controls::isWindowDeactivation(QFocusEvent(QEvent::FocusOut, Qt::TabFocusReason)));
}
