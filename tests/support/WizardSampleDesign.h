#pragma once
// A composite VX60 slab whose general input passes the wizard's first page: two equal 5 m
// spans, 3 m wide, 130 mm deep (200 mm at most), A142 mesh with two 10 mm bars of 460 N/mm² per
// trough at 100 mm centres and 40 mm up, for an hour's fire rating.

#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/Udl.h"

namespace vxtest {

inline void PutWizardSampleDesign() {
    deck::CompositeDesign("Y");
    deck::AnalysisAndDesign("Y");
    deck::qs_profile("VX60");
    deck::Gauge("0.90");
    deck::qs_inp_span(5.0f);
    deck::SlabWidth(3.0f);
    deck::NumberOfSpans(2);
    deck::UnequalSpans("N");
    deck::SlabDepth(130);
    deck::MaxSlabDepth(200);
    deck::qs_fire_rate(1.0f);
    fire::ReinforcementType(0);
    fire::Mesh("A142");
    fire::BarsPerTrough("2");
    fire::BarCentres(100);
    fire::BarHeight(40);
    fire::BarDiameter(10);
    fire::BarYield(460);
}

// A light two-span VX50 composite slab at half an hour that passes with mesh and with steel
// fibres: the fibre tables of the tests and the shipped one have no rows for VX50, so the
// results page may offer it fibres. Its densities are the user's own, not the standard ones.
inline void PutLightVX50MeshDesign() {
    deck::CompositeDesign("Y");
    deck::AnalysisAndDesign("Y");
    deck::qs_profile("VX50");
    deck::Gauge("0.90");
    deck::NumberOfSpans(2);
    deck::NumberOfProps(0);
    deck::qs_inp_span(2.4f);
    deck::SlabWidth(3.0f);
    deck::SlabDepth(160);
    deck::MaxSlabDepth(200);
    deck::qs_fire_rate(0.5f);
    deck::ConcreteType(0);
    deck::qs_wc_wet(2450);
    deck::qs_wc_dry(2380);
    loads::ConstructionLoad(1.875f); // the code's 4.5 / L on the 2.4 m span: nothing to ask
    loads::DeadLoad(0.5f);
    UDL::Finishes(0.5f);
    loads::SuperLoad(2.5f);
    UDL::Permanent(2.5f);
    fire::ReinforcementType(0);
    fire::BarsPerTrough("0");
}

} // namespace vxtest
