#pragma once
// A small, hand-checkable slab for the fire and mesh tests: a 60 mm trapezoidal deck with
// straight-sided troughs (no web slope), flat temperature profiles and the design inputs reset.

#include <cstdint>
#include <initializer_list>

#include "engine/EngineData.h"
#include "engine/MinimumMesh.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Udl.h"

namespace engine4test {

inline void ResetInputs() {
    basVxDsn::ResetEngineDataToStart();
    loads::Reset();
    UDL::Reset();
    fire::Reset();
    PaIn::Reset();
    deck::qs_profile("VX60");
    deck::ProfileType("T");
    deck::NumberOfSpans(1);
    deck::NumberOfProps(0);
    deck::ConcreteType(0);
    deck::ConcreteGrade(30.0f);
    deck::qs_fire_rate(1.0f);
    deck::AnalysisAndDesign("Y");
    deck::qs_inp_span(3.0f);
    basVxDsn::FillMeshTables();
}

// Deck: nominal and overall depth 60 mm, troughs 400/200 mm per metre (top/bottom), single
// troughs 100 mm wide at top and bottom, 5 per metre, neutral axis 30 mm, fire area
// 1000 mm2/m, deck steel counted in fire up to 1.5 hours.
inline void StraightTroughDeck() {
    auto &d = basVxDsn::deckran;
    d.dp = 60;
    d.overall_depth = 60;
    d.trough_top_per_m = 400;
    d.trough_bot_per_m = 200;
    d.min_trough_top = 100;
    d.min_trough_bot = 100;
    d.troughs_per_m = 5;
    d.na_height = 30;
    d.fire_area = 1000;
    d.fire_rating_limit = 1.5f;
}

// The temperature record of the design's own shape, concrete and rating.
inline void Temperatures(std::initializer_list<int> tenToHundred) {
    auto &r = basVxDsn::mindepth_rec;
    r.ProfileType = deck::ProfileType();
    r.ConcreteCode = deck::ConcreteType() == 0 ? "NW" : "LW";
    r.FireRating = deck::qs_fire_rate();
    int i = 1;
    for (int t : tenToHundred)
        r.Temperatures(i++) = static_cast<int16_t>(t);
    basVxDsn::mindepth_rec_matched = true;
}

// Every temperature the same.
inline void FlatTemperatures(int t) {
    Temperatures({t, t, t, t, t, t, t, t, t, t});
}

inline void Mesh(const char *designation, float area, int16_t dia) {
    basVxDsn::mesh_size = designation;
    basVxDsn::mesh_area = area;
    basVxDsn::mesh_dia = dia;
}

} // namespace engine4test
