#include <QWidget>
#include <gtest/gtest.h>

#include "controls/support/basCommon.h"

// Pointers are set on controls, never on windows (a window keeps its own pointer attribute).
TEST(MousePointer, ExtendedValuesGiveTheHandAndTheIconPointers) {
    QWidget form;
    QWidget &w = *new QWidget(&form);
    basCommon::SetMousePointer(&w, 100);
    EXPECT_EQ(w.cursor().shape(), Qt::PointingHandCursor);
    basCommon::SetMousePointer(&w, 15);
    EXPECT_EQ(w.cursor().shape(), Qt::SizeAllCursor);
    basCommon::SetMousePointer(&w, 203); // exclamation icon
    EXPECT_EQ(w.cursor().shape(), Qt::BitmapCursor);
    basCommon::SetMousePointer(&w, 0); // back to the widget's own pointer
    EXPECT_FALSE(w.testAttribute(Qt::WA_SetCursor));
}

TEST(MousePointer, CustomNeedsAPicture) {
    QWidget form;
    QWidget &w = *new QWidget(&form);
    basCommon::SetMousePointer(&w, 99); // no picture: the normal pointer
    EXPECT_FALSE(w.testAttribute(Qt::WA_SetCursor));
    QPixmap picture(16, 16);
    picture.fill(Qt::black);
    basCommon::SetMousePointer(&w, 99, QCursor(picture));
    EXPECT_EQ(w.cursor().shape(), Qt::BitmapCursor);
    basCommon::SetMousePointer(&w, 250); // an icon number with no icon
    EXPECT_FALSE(w.testAttribute(Qt::WA_SetCursor));
}
