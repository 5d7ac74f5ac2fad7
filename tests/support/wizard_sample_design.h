#pragma once
// A composite VX60 slab whose general input passes the wizard's first page: two equal 5 m
// spans, 3 m wide, 130 mm deep (200 mm at most), A142 mesh with two 10 mm bars of 460 N/mm² per
// trough at 100 mm centres and 40 mm up, for an hour's fire rating.

#include "model/Deck.h"
#include "model/Fire.h"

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

} // namespace vxtest
