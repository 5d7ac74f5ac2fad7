#pragma once
// A small profile data file and a clean engine for the construction-stage and slab-load tests.
// The section properties are round illustrative figures chosen so that hand calculations stay
// short; they are not any manufacturer's data.

#include <vector>

#include "enginedata/DeckProfileRecord.h"
#include "enginedata/EngineData.h"
#include "tests/engine/EngineFixture.h"

namespace constructiontest {

struct DeckSpec {
    const char *name;
    const char *gaugeText;
    float gauge;
    float dp_mm;
    float volconc_m3_m2;
    float wsw_kN_m2;
    float inertia_cm4;
    float Msag_kNm;
    float Mhog_kNm;
    float hog_share;
    float Rt_kN;
};

// VX60 at four gauges and VX146 at two.
inline const std::vector<DeckSpec> &Decks() {
    static const std::vector<DeckSpec> decks = {
        {"VX60", "0.90", 0.90f, 60, 0.04f, 0.09f, 50, 6.0f, 4.2f, 0.5f, 0},
        {"VX60", "1.00", 1.00f, 60, 0.04f, 0.10f, 56, 6.6f, 4.6f, 0.5f, 0},
        {"VX60", "1.10", 1.10f, 60, 0.04f, 0.11f, 62, 7.2f, 5.0f, 0.5f, 0},
        {"VX60", "1.20", 1.20f, 60, 0.04f, 0.12f, 68, 7.8f, 5.4f, 0.5f, 0},
        {"VX146", "1.00", 1.00f, 146, 0.07f, 0.16f, 450, 14.0f, 9.0f, 0.5f, 30.0f},
        {"VX146", "1.20", 1.20f, 146, 0.07f, 0.19f, 560, 17.0f, 11.0f, 0.5f, 36.0f},
    };
    return decks;
}

class EngineTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        StartEngine(Decks(), [](const DeckSpec &s, DeckProfileRecord &r) {
            r.NominalDepth = s.dp_mm;
            r.VolOfConcInTroughs = s.volconc_m3_m2;
            r.Weight = s.wsw_kN_m2;
            r.InertiaSag = s.inertia_cm4;
            r.MomentCapSag = s.Msag_kNm;
            r.MomentCapHog = s.Mhog_kNm;
            r.HogMomentShare = s.hog_share;
            r.SupportResistance = s.Rt_kN;
        });
        basVxDsn::ResetResults(); // as every design run starts
    }
};

} // namespace constructiontest
