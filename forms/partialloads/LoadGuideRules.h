#pragma once
// What the area and point load guides decide without a window: the checks of their OK in
// order (the first failing step, its message and the box to focus), where the focus goes on
// the host after OK, and the colour of each load.

#include <cstdint>
#include <string>

namespace basPALoads {

// The colour of load n (1 to 5) as a form colour value (&H00BBGGRR): red, yellow, green, cyan,
// blue; the swatches, the guides' load squares and the plan preview share it. 0 (black) for
// any other n.
uint32_t LoadColour(int16_t n);

// The guide's seven boxes, in the order a guide reads and writes a row.
enum class GuideBox : int16_t {
    XStart,
    Length,
    YStart,
    Width,
    DeadLoad,
    SuperLoadPerm,
    SuperLoadTemp,
};

// What the guide's boxes show.
struct GuideEntries {
    std::string XStart, Length, YStart, Width;
    std::string Dead, Perm, Temp;
};

// The first failing step of a guide's OK: 0 when every check passed.
struct GuideCheck {
    int Step = 0;
    std::string Message;
    GuideBox Focus = GuideBox::XStart;
    bool Passed() const { return Step == 0; }
};

// The checks of a guide's OK over its entries and the host's span and slab width (m); the
// loads must stay below Limit in Unit ("kN/m²" 100000 for the area guide, "kN" 1000 for the
// point guide).
GuideCheck CheckGuideEntries(const GuideEntries &entries, float Span_m, float SlabWidth_m,
                             const std::string &Unit, double Limit);

// The checks of the line load guide's OK. Its entries hold the extent along the span in Length
// and the extent across in Width whatever the direction; the messages name each extent by the
// caption its box carries (Transverse: the extent along the span is the width), and the width
// may not exceed the length. Loads in kN/m below 1000.
GuideCheck CheckLineGuideEntries(const GuideEntries &entries, bool Transverse, float Span_m,
                                 float SlabWidth_m);

// Where a guide's OK puts the focus on the host.
enum class GuideFocusTarget {
    NextTypeBox,     // the type box of the next row
    NextGuideButton, // the guide button of the next row (steel fibres: only area loads)
    ConfirmButton,   // after row 5: the entry form's OK or the wizard page's Next
};
struct GuideFocus {
    GuideFocusTarget Target = GuideFocusTarget::NextTypeBox;
    int16_t Row = 0; // the row of the type box or guide button
};
// FibreCase: a design with steel fibres whose type boxes offer only area loads; only the area
// guide applies it.
GuideFocus FocusAfterGuideOk(int16_t LoadNumber, bool FibreCase);

} // namespace basPALoads
