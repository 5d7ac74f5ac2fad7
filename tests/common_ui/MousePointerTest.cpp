/*
 * Checks clsMousePointer, which sets the screen pointer by number and, when destroyed, puts back
 * the number it found when it was created. ScreenPointer reads the current number, and Shown
 * reports the Qt override cursor, with no override counting as the arrow. Each test starts and
 * ends with pointer 0 so that the tests do not disturb each other.
 */
#include "common/ui/clsMousePointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <memory>

#include "platform/ui/ScreenPointer.h"

using vx::ui::ScreenPointer;

namespace {
Qt::CursorShape Shown() {
    const QCursor *c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}
} // namespace

TEST(MousePointer, ReleasingWithoutSettingLeavesThePointer) {
    // Each test relies on starting from the default pointer.
    ASSERT_EQ(ScreenPointer(), 0);
    { clsMousePointer p; }
    EXPECT_EQ(ScreenPointer(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(MousePointer, NestedObjectsRestoreInReleaseOrder) {
    auto outer = std::make_unique<clsMousePointer>();
    // Pointer 11 shows as the wait cursor, and 3 as the text beam.
    outer->PointerType(11);
    EXPECT_EQ(outer->PointerType(), 11);
    EXPECT_EQ(Shown(), Qt::WaitCursor);
    // Made while the hourglass shows: it brings the hourglass back, not the default.
    auto inner = std::make_unique<clsMousePointer>();
    EXPECT_EQ(inner->PointerType(), 0);
    inner->PointerType(3);
    EXPECT_EQ(Shown(), Qt::IBeamCursor);
    inner.reset();
    // The inner object found 11, so that is what it brings back.
    EXPECT_EQ(ScreenPointer(), 11);
    EXPECT_EQ(Shown(), Qt::WaitCursor);
    outer.reset();
    EXPECT_EQ(ScreenPointer(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(MousePointer, ReleaseRestoresWhateverWasSetMeanwhile) {
    {
        clsMousePointer p;
        p.PointerType(11);
        // The pointer is changed behind the object's back; release still restores the 0 it found
        // at creation.
        vx::ui::SetScreenPointer(2); // someone else
    }
    EXPECT_EQ(ScreenPointer(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(MousePointer, ObjectsReleasedOutOfOrderRestoreWhatEachFound) {
    auto first = std::make_unique<clsMousePointer>();
    first->PointerType(11);
    auto second = std::make_unique<clsMousePointer>(); // found 11
    second->PointerType(2);
    first.reset(); // puts back 0
    EXPECT_EQ(ScreenPointer(), 0);
    second.reset(); // puts back the 11 it found
    EXPECT_EQ(ScreenPointer(), 11);
    // Puts the default back so later tests start at 0.
    vx::ui::SetScreenPointer(0);
}
