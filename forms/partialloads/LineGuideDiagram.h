#pragma once
// The line load guide's diagram drawn from its layout: the slab on plan, the dotted extension
// lines, the solid dimension lines and support marks, and the stepped arrowheads.

#include <QImage>
#include <QRect>

#include "forms/partialloads/LineGuideLayout.h"

class QPainter;

namespace basPALoads {

// One arrowhead: solid black on light grey (192, 192, 192), 10 x 5 pixels pointing left or
// right, 5 x 10 pixels pointing up or down, built row by row from the fixed pixel rows.
QImage ArrowheadImage(ArrowPoint points);

// The diagram of one direction over the slab's outline (twips), in the guide's pixels; the load
// bar is a control of its own.
void PaintLineGuideDiagram(QPainter &painter, const LineGuideLayout &layout, const QRect &Slab_tw);

} // namespace basPALoads
