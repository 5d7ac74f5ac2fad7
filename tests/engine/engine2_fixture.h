#pragma once
// A clean engine and data model for the composite strength checks, with a small profile data
// file whose section properties are round illustrative figures chosen so that the hand
// calculations in the tests stay short. The decks are stiff and strong at the construction
// stage, so that stage never steps a gauge unless a test asks it to.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/EngineData.h"
#include "model/Deck.h"
#include "model/DeckProfileRecord.h"
#include "model/Diagnostics.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/Module2.h"
#include "model/PaIn.h"
#include "model/Profile.h"
#include "model/Udl.h"
#include "test_env.h"

namespace engine2test {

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

class CompositeTest : public ::testing::Test {
protected:
    void SetUp() override {
        basVxDsn::ResetEngineDataToStart();
        SetDiagnosticsSource({});
        SetTraceSink([this](const std::string &line) { trace_.push_back(line); });

        std::vector<DeckProfileRecord> records;
        for (const Deck &d : Decks()) {
            DeckProfileRecord r;
            r.ProfileName = d.name;
            r.GaugeText = d.gaugeText;
            r.Gauge = d.gauge;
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
            records.push_back(r);
        }
        const auto path = dir_ / "DECKPROP.BIN";
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            for (const auto &r : records) {
                const auto bytes = r.Encode();
                out.write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
            }
        }
        Module2::LoadProfiles(profiles_, path);
        deck::Reset(profiles_);
        loads::Reset();
        UDL::Reset();
        fire::Reset();
        PaIn::Reset();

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

    void TearDown() override {
        SetDiagnosticsSource({});
        SetTraceSink({});
    }

    // Makes profile `name` at `gaugeText` the design's deck as the forms do before a run.
    void UseDeck(const std::string &name, const std::string &gaugeText) {
        using namespace basVxDsn;
        deck::qs_profile(name);
        deck::Gauge(gaugeText);
        int profile = 0;
        for (int i = 1; i <= 5; ++i)
            if (profile_list(i).str().rfind(name + " ", 0) == 0)
                profile = i;
        ASSERT_GT(profile, 0);
        profile_idx(1) = static_cast<int16_t>(profile);
        gauge_list = {};
        int position = 0;
        for (const Deck &d : Decks()) {
            if (name != d.name)
                continue;
            ++position;
            gauge_list(position) = d.gauge;
            if (gaugeText == d.gaugeText) {
                profile_idx(2) = static_cast<int16_t>(position);
                gauge_pos(1) = static_cast<int16_t>(position);
                deckout.gauge_curr = d.gauge;
            }
        }
        LoadProfileRecord(gaugeText);
    }

    // Partial load slot n as an area load (kN/m2) on a rectangle of the slab.
    static void AreaLoad(int16_t n, float x0, float along, float y0, float across, double dead,
                         double perm = 0, double temp = 0) {
        PaIn::XStart(n, x0);
        PaIn::DimAlongSpan(n, along);
        PaIn::YStart(n, y0);
        PaIn::DimAcrossSpan(n, across);
        PaIn::DeadLoad(n, dead);
        PaIn::SuperLoadPerm(n, perm);
        PaIn::SuperLoadTemp(n, temp);
    }

    void TraceOn() {
        SetDiagnosticsSource([] { return true; });
    }
    bool HasLine(const std::string &line) const {
        return std::find(trace_.begin(), trace_.end(), line) != trace_.end();
    }

    vxtest::TempDir dir_;
    ProfileCollection profiles_;
    std::vector<std::string> trace_;
};

} // namespace engine2test
