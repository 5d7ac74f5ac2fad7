#pragma once
// The line load guide's diagram in its two directions, as data (twips): the load bar, the
// boxes and labels that move, every line and every arrowhead. Longitudinal is the form's
// design layout; Transverse stands the bar across the span and moves the dimensions with it.

#include <array>
#include <cstdint>

namespace basPALoads {

struct TwipPoint {
    int X, Y;
};
struct TwipRect {
    int Left, Top, Width, Height;
};
struct TwipLine {
    int Index; // linLine(Index); there is no linLine(6)
    int X1, Y1, X2, Y2;
    bool Dotted;
};
enum class ArrowPoint { Right, Left, Up, Down };
struct TwipArrow {
    int Left, Top;
    ArrowPoint Points;
};

struct LineGuideLayout {
    TwipRect Bar;
    // The extent along the span txtTextBox(6) and across it txtTextBox(5); the X start box moves
    // only left, the Y start box only up and down.
    TwipPoint AlongBox, AcrossBox, XStartBox, YStartBox;
    // lblLabel(4) to lblLabel(11) by index - 4.
    std::array<TwipPoint, 8> Labels;
    std::array<TwipLine, 19> Lines;
    std::array<TwipArrow, 10> Arrows; // imgImage(0) to imgImage(9)
};

const LineGuideLayout &LineGuideLayoutFor(bool Transverse);

// The arrowheads' pixel rows, each row's filled length: a horizontal head's five rows from its
// blunt end, a vertical head's ten rows from its tip (centred).
inline constexpr std::array<int, 5> kHorizontalArrowRows{3, 7, 10, 7, 3};
inline constexpr std::array<int, 10> kVerticalArrowRows{1, 1, 1, 3, 3, 3, 3, 5, 5, 5};

} // namespace basPALoads
