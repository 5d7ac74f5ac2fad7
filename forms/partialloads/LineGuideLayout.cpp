#include "forms/partialloads/LineGuideLayout.h"

namespace basPALoads {

namespace {

// One-letter aliases for the arrow directions keep each arrowhead row of the tables short; each
// arrow is written as left, top, direction.
constexpr ArrowPoint R = ArrowPoint::Right, L = ArrowPoint::Left, U = ArrowPoint::Up,
                     D = ArrowPoint::Down;

// The load runs along the span: the bar lies flat, its length dimension below it and its width
// dimension on its left.
constexpr LineGuideLayout kLongitudinal{{3105, 1320, 1335, 345},
                                        {5250, 1860},
                                        {3675, 840},
                                        {2085, 2610},
                                        {570, 1935},
                                        {{{3135, 840},
                                          {4650, 1860},
                                          {1530, 2610},
                                          {25, 1935},
                                          {4395, 840},
                                          {1260, 1935},
                                          {2785, 2580},
                                          {5970, 1860}}},
                                        {{{0, 3105, 1710, 3105, 3100, true},
                                          {1, 4425, 1710, 4425, 2400, true},
                                          {2, 3045, 1320, 2145, 1320, true},
                                          {3, 3045, 1650, 255, 1650, true},
                                          {4, 1470, 2550, 1470, 3420, true},
                                          {5, 3100, 2970, 1470, 2970, false},
                                          {7, 6210, 2550, 6210, 3420, true},
                                          {8, 3320, 3315, 1470, 3315, false},
                                          {9, 6200, 3315, 4350, 3315, false},
                                          {10, 1400, 2505, 255, 2505, true},
                                          {11, 3090, 2100, 2835, 2100, false},
                                          {12, 5155, 2100, 4425, 2100, false},
                                          {13, 2655, 1650, 2655, 1920, false},
                                          {14, 2655, 1080, 2655, 1320, false},
                                          {15, 3585, 1080, 2655, 1080, false},
                                          {16, 870, 1650, 870, 1890, false},
                                          {17, 870, 2280, 870, 2520, false},
                                          {18, 1470, 270, 1470, 450, true},
                                          {19, 6210, 270, 6210, 450, true}}},
                                        {{{2970, 2940, R},
                                          {1470, 2940, L},
                                          {1470, 3285, L},
                                          {6075, 3285, R},
                                          {2970, 2070, R},
                                          {4425, 2070, L},
                                          {2625, 1650, U},
                                          {2625, 1185, D},
                                          {840, 1650, U},
                                          {840, 2370, D}}}};

// The load runs across the span: the bar stands upright, the extents' arrowheads sit outside
// the distances they measure and each caption stays beside the box it names.
constexpr LineGuideLayout kTransverse{{3600, 1020, 375, 1035},
                                      {4980, 2130},
                                      {4170, 540},
                                      {2275, 2610},
                                      {570, 1455},
                                      {{{4455, 2130},
                                        {3560, 540},
                                        {1730, 2610},
                                        {25, 1455},
                                        {4890, 540},
                                        {1260, 1455},
                                        {2985, 2580},
                                        {5700, 2130}}},
                                      {{{0, 3600, 2100, 3600, 3100, true},
                                        {1, 3960, 2100, 3960, 2790, true},
                                        {2, 3540, 1020, 2640, 1020, true},
                                        {3, 3545, 2040, 255, 2040, true},
                                        {4, 1470, 2550, 1470, 3420, true},
                                        {5, 3600, 2970, 1470, 2970, false},
                                        {7, 6210, 2550, 6210, 3420, true},
                                        {8, 3320, 3315, 1470, 3315, false},
                                        {9, 6200, 3315, 4350, 3315, false},
                                        {10, 1400, 2505, 255, 2505, true},
                                        {11, 3585, 2370, 3330, 2370, false},
                                        {12, 4890, 2370, 3960, 2370, false},
                                        {13, 3150, 2040, 3150, 2310, false},
                                        {14, 3150, 780, 3150, 1020, false},
                                        {15, 4080, 780, 3150, 780, false},
                                        {16, 870, 2550, 870, 2790, false},
                                        {17, 870, 1800, 870, 2040, false},
                                        {18, 1470, 270, 1470, 450, true},
                                        {19, 6210, 270, 6210, 450, true}}},
                                      {{{3465, 2940, R},
                                        {1470, 2940, L},
                                        {1470, 3285, L},
                                        {6075, 3285, R},
                                        {3465, 2340, R},
                                        {3960, 2340, L},
                                        {3120, 2040, U},
                                        {3120, 885, D},
                                        {840, 2505, U},
                                        {840, 1905, D}}}};

} // namespace

// The returned reference is to a namespace-scope constexpr table, so it stays valid for the whole
// run and every caller with the same direction sees the same object. The line tables carry Index
// values 0 to 5 and 7 to 19 (nineteen entries, no 6), and callers must go by Index rather than by
// array position.
const LineGuideLayout &LineGuideLayoutFor(bool Transverse) {
    // Only two cases: true gives the upright bar and its moved dimensions, false gives the form's
    // design layout.
    return Transverse ? kTransverse : kLongitudinal;
}

} // namespace basPALoads
