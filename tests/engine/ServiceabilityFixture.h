#pragma once
// A clean engine and data model for the deflection and punching-shear tests, with a small
// profile data file of round illustrative section properties (not any manufacturer's data),
// chosen so that the hand calculations in the tests stay short. The decks are stiff and strong
// at the construction stage, so that stage never steps a gauge on its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "enginedata/DeckProfileRecord.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "tests/engine/EngineFixture.h"

namespace serviceabilitytest {

struct Deck {
    const char *name;
    const char *gaugeText;
    float gauge;      // mm
    float dp;         // nominal depth, mm
    float na;         // neutral axis above the soffit, mm
    float troughTop;  // mm per m
    float troughBot;  // mm per m
    float area;       // mm2 per m
    float inertiaCm4; // cm4 per m, as the file holds it
};

// VX60: trapezoidal troughs (500 top, 400 bottom per metre) at four gauges whose steel area
// grows with the gauge; VX80: troughs as wide at the bottom as at the top. Galvanising
// 0.04 mm, no deck weight, no concrete in the troughs, Msag 20 and Mhog 15 kNm/m.
inline const std::vector<Deck> &Decks() {
    static const std::vector<Deck> decks = {
        {"VX60", "0.90", 0.90f, 60, 30, 500, 400, 1350, 600},
        {"VX60", "1.00", 1.00f, 60, 30, 500, 400, 1500, 600},
        {"VX60", "1.10", 1.10f, 60, 30, 500, 400, 1650, 600},
        {"VX60", "1.20", 1.20f, 60, 30, 500, 400, 1800, 600},
        {"VX80", "1.00", 1.00f, 80, 40, 450, 450, 1500, 1000},
        {"VX80", "1.20", 1.20f, 80, 40, 450, 450, 1800, 1000},
    };
    return decks;
}

class EngineTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        StartEngine(Decks(), [](const Deck &d, DeckProfileRecord &r) {
            r.NominalDepth = d.dp;
            r.TotalTroughWidTopPerM = d.troughTop;
            r.TotalTroughWidBotPerM = d.troughBot;
            r.HogMomentShare = 0.5f;
            r.YieldStrength = 350;
            r.GalvThickness = 0.04f;
            r.NeutralAxisHt = d.na;
            r.InertiaSag = d.inertiaCm4;
            r.Area = d.area;
            r.MomentCapSag = 20;
            r.MomentCapHog = 15;
        });

        // One 3.5 m span, unpropped, 130 mm slab that may grow to 150 mm, 10 m wide, grade 30
        // normal-weight concrete, no fire rating; analysis only unless a test asks for design.
        deck::NumberOfSpans(1);
        deck::NumberOfProps(0);
        deck::qs_inp_span(3.5f);
        deck::SlabWidth(10.0f);
        deck::SlabDepth(130);
        deck::MaxSlabDepth(150);
        deck::ScreedDepth(0.0f);
        deck::ConcreteType(0);
        deck::ConcreteGrade(30.0f);
        deck::qs_fire_rate(0.0f);
        deck::AnalysisAndDesign("N");
        loads::DeadLoad(0.0f);
        loads::SuperLoad(0.0f);
        loads::ConstructionLoad(1.5f);
        UseDeck("VX60", "1.00");
        basVxDsn::deckout.Ds_curr = 130;
        basVxDsn::ResetResults(); // as a design run starts
    }

    // Partial load slot n as an area load (kN/m2) on a rectangle of the slab, concentrated or
    // not as `concentrated` says.
    static void AreaLoad(int16_t n, float x0, float along, float y0, float across, double dead,
                         double perm = 0, double temp = 0, const std::string &concentrated = "N") {
        EngineFixture::AreaLoad(n, x0, along, y0, across, dead, perm, temp);
        PaIn::Concentrated(n, concentrated);
    }
};

// Relative closeness for values the engine holds in single precision.
inline ::testing::AssertionResult Near(double actual, double expected, double relative = 1e-5) {
    const double tolerance = std::max(std::abs(expected) * relative, 1e-6);
    if (std::abs(actual - expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual << " is not within " << tolerance << " of " << expected;
}

} // namespace serviceabilitytest
