#pragma once
// A clean engine and data model for the composite strength checks, with a small profile data
// file whose section properties are round illustrative figures chosen so that the hand
// calculations in the tests stay short. The decks are stiff and strong at the construction
// stage, so that stage never steps a gauge unless a test asks it to.

#include <vector>

#include "enginedata/DeckProfileRecord.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "tests/engine/EngineFixture.h"

namespace compositetest {

struct Deck {
    const char *name;
    const char *gaugeText;
    float gauge;
    float area_mm2;
};

// Every deck: nominal depth 60 mm, neutral axis 30 mm up, yield 350 N/mm2, trough widths 500
// (top) and 400 (bottom) mm per m, mr 150, kr 0.02, inertia 600 cm4/m, no self weight and no
// concrete in the troughs (so the self weight is the concrete above the profile alone).
inline const std::vector<Deck> &Decks() {
    static const std::vector<Deck> decks = {
        {"VX60", "0.90", 0.90f, 1350}, {"VX60", "1.00", 1.00f, 1500}, {"VX60", "1.10", 1.10f, 1650},
        {"VX60", "1.20", 1.20f, 1800}, {"VX80", "1.00", 1.00f, 1500}, {"VX80", "1.20", 1.20f, 1800},
        {"VX50", "0.90", 0.90f, 1350}, {"VX50", "1.00", 1.00f, 1500},
    };
    return decks;
}

class CompositeTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        StartEngine(Decks(), [](const Deck &d, DeckProfileRecord &r) {
            r.NominalDepth = 60;
            r.TotalTroughWidTopPerM = 500;
            r.TotalTroughWidBotPerM = 400;
            r.HogMomentShare = 0.5f;
            r.EmpiricalParameterKr = 0.02f;
            r.EmpiricalParameterMr = 150;
            r.YieldStrength = 350;
            r.NeutralAxisHt = 30;
            r.InertiaSag = 600;
            r.Area = d.area_mm2;
            r.MomentCapSag = 20;
            r.MomentCapHog = 15;
        });

        // One 4 m span, unpropped, 130 mm slab that may grow to 150 mm, grade 30 concrete.
        deck::NumberOfSpans(1);
        deck::qs_inp_span(4.0f);
        deck::SlabWidth(10.0f);
        deck::SlabDepth(130);
        deck::MaxSlabDepth(150);
        deck::ConcreteGrade(30.0f);
        deck::EndAnchorsPerMetre(0.0f);
        UseDeck("VX60", "1.00");
        basVxDsn::deckout.Ds_curr = 130;
        basVxDsn::ResetResults(); // as a design run starts
    }
};

} // namespace compositetest
