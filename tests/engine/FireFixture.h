#pragma once
// A small, hand-checkable slab for the fire and mesh tests: a 60 mm trapezoidal deck with
// straight-sided troughs (no web slope), flat temperature profiles and the design inputs reset.

#include <cstdint>
#include <initializer_list>

#include "engine/MinimumMesh.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Udl.h"

namespace firetest {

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

} // namespace firetest

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "model/Module2.h"
#include "model/Profile.h"
#include "tests/support/TestEnv.h"

namespace firetest {

// A profile data file of the straight-trough deck (VX60 at 0.90 to 1.20) for the steps that
// load records themselves; deck weight 0.1 kN/m2 and 0.04 m3/m2 of concrete in the troughs.
class FireDesignTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetInputs();
        std::vector<DeckProfileRecord> records;
        for (const char *gauge : {"0.90", "1.00", "1.10", "1.20"}) {
            DeckProfileRecord r;
            r.ProfileName = "VX60";
            r.GaugeText = gauge;
            r.Gauge = std::stof(gauge);
            r.NominalDepth = 60;
            r.OverallDepth = 60;
            r.TotalTroughWidTopPerM = 400;
            r.TotalTroughWidBotPerM = 200;
            r.MinTroughWidthTroughTop = 100;
            r.MinTroughWidthTroughBot = 100;
            r.TroughsPerMetre = 5;
            r.NeutralAxisHt = 30;
            r.FireArea = 1000;
            r.FireRatingLimit = 1.5f;
            r.Weight = 0.1f;
            r.VolOfConcInTroughs = 0.04f;
            records.push_back(r);
        }
        // Only the fields the fire checks read are filled: the decks are the test's own, not a
        // profile data file, whose records would have to be whole decks.
        Module2::LoadProfiles(profiles_, ProfileDataFile::FromRecords(std::move(records)));
        deck::Gauge("0.90");
        deck::SlabDepth(130);
        deck::SlabWidth(1.0f);
        deck::qs_wc_dry(2350.0f);
        basVxDsn::LoadProfileRecord("0.90");
        basVxDsn::deckout.gauge_curr = 0.9f;
        basVxDsn::deckout.Ds_curr = 130;
        FlatTemperatures(250);
    }

    vxtest::TempDir dir_;
    ProfileCollection profiles_;
};

// Self weight the engine gives this deck at the fire limit state, kN/m2: deck 0.1, dry
// concrete ((Ds - 60)/1000 + 0.04) x 2350 x 0.00981, mesh 0.03.
inline double SelfWeight(int Ds) {
    return 0.1 + ((Ds - 60) / 1000.0 + 0.04) * 2350 * 0.00981 + 0.03;
}

} // namespace firetest
