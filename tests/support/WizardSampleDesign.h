#pragma once
// The wizard's sample designs, from the shared design files.

#include "model/Loads.h"
#include "model/Udl.h"
#include "tests/designs/SampleDesigns.h"

namespace vxtest {

// A composite VX60 slab whose general input passes the wizard's first page: two equal 5 m
// spans, 3 m wide, 130 mm deep (200 mm at most), A142 mesh with two 10 mm bars of 460 N/mm² per
// trough at 100 mm centres and 40 mm up, for an hour's fire rating.
inline void PutWizardSampleDesign() {
    sampledesigns::LoadSampleDesign("TwoSpanVX60MeshAndBars.VXF");
}

// The same slab with the construction load the code recommends over its 5 m spans (so the expert
// form asks nothing) and uniform loads of 1.0 kN/m² dead, all finishes, and 3.5 kN/m² super, all
// permanent: a design every check of both modes and the design gate let run.
inline void PutWizardSampleDesignWithLoads() {
    PutWizardSampleDesign();
    loads::ConstructionLoad(1.5f);
    loads::DeadLoad(1.0f);
    loads::SuperLoad(3.5f);
    UDL::Finishes(1.0f);
    UDL::Services(0.0f);
    UDL::Ceilings(0.0f);
    UDL::Permanent(3.5f);
    UDL::Temporary(0.0f);
    UDL::Partitions(0.0f);
}

// A light two-span VX50 composite slab at half an hour that passes with mesh and with steel
// fibres: the fibre tables of the tests and the shipped one have no rows for VX50, so the
// results page may offer it fibres. Its densities are the user's own, not the standard ones.
inline void PutLightVX50MeshDesign() {
    sampledesigns::LoadSampleDesign("LightVX50Mesh.VXF");
}

} // namespace vxtest
