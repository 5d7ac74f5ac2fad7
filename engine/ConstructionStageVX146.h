#pragma once
// The construction stage of a VX146 deck on one unpropped span longer than 3 m. Four
// deflection cases (deck and wet concrete, then with ponding, each without and with the beam
// load carried by the deck) of which the one nearest its limit governs, and the factored
// mid-span moment and end reaction under the construction load patterned as half over the
// whole span plus half over a 3 m length.

namespace basVxDsn {

void ConstructionStageCheckVX146();

namespace vx146_detail {

// Mid-span deflection, mm, of a uniform load p (kN/m2) over the simply supported span L (m) of
// a one-metre strip of inertia I (mm4/m): 5 p L^4 / 384 E I with E = 210 kN/mm2.
double Deflection(double p, double L, double I);

// The strength quantities of a span L under the uniform factored load qf plus Cl2f over the
// whole span and a further Cl2f over a 3 m length (kN/m2, kNm/m).
struct Strength {
    float Raf = 0;            // end reaction, 3 m patch at mid-span (kN/m)
    float Ramf = 0;           // end reaction, 3 m patch against the support (kN/m)
    float Bmaxf = 0;          // mid-span moment, 3 m patch centred at mid-span (kNm/m)
    float LMax = 0;           // span at which Bmaxf equals Ms (m)
    bool LMaxDefined = false; // false (LMax 0) when there is no load to find it from
};
Strength StrengthOf(double qf, double Cl2f, double L, double Ms);

} // namespace vx146_detail

} // namespace basVxDsn
