#pragma once
// The wizard's sample designs, from the shared design files.

#include "tests/designs/SampleDesigns.h"

namespace vxtest {

// A composite VX60 slab whose general input passes the wizard's first page: two equal 5 m
// spans, 3 m wide, 130 mm deep (200 mm at most), A142 mesh with two 10 mm bars of 460 N/mm² per
// trough at 100 mm centres and 40 mm up, for an hour's fire rating.
inline void PutWizardSampleDesign() {
    sampledesigns::LoadSampleDesign("TwoSpanVX60MeshAndBars.VXF");
}

// A light two-span VX50 composite slab at half an hour that passes with mesh and with steel
// fibres: the fibre tables of the tests and the shipped one have no rows for VX50, so the
// results page may offer it fibres. Its densities are the user's own, not the standard ones.
inline void PutLightVX50MeshDesign() {
    sampledesigns::LoadSampleDesign("LightVX50Mesh.VXF");
}

} // namespace vxtest
