/*
 * Sets up a fixture for the construction-stage and slab-load engine tests. The six deck rows are
 * encoded into a binary profile file in a temporary directory, loaded back through
 * Module2::LoadProfiles, and the deck, loads, UDL, fire and partial-load modules are reset before
 * each test. Trace lines go to trace_ for assertions. UseDeck picks a profile and gauge from the
 * loaded list, so it needs SetUp to have run first, and tracing stays off until TraceOn installs a
 * source that always answers true.
 */
#pragma once
// A small profile data file and a clean engine for the construction-stage and slab-load tests.
// The section properties are round illustrative figures chosen so that hand calculations stay
// short; they are not any manufacturer's data.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/EngineData.h"
#include "model/Deck.h"
#include "model/Diagnostics.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/Module2.h"
#include "model/PaIn.h"
#include "model/Profile.h"
#include "model/Udl.h"
#include "test_env.h"

namespace engine1test {

// One row per profile and gauge, copied field for field into a DeckProfileRecord in SetUp; only
// the VX146 rows have a nonzero support resistance.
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
    // Built once and shared by every test; UseDeck numbers gauges by their order within a profile,
    // so VX146 "1.20" is gauge position 2.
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

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        basVxDsn::ResetEngineDataToStart();
        SetDiagnosticsSource({});
        // The lambda captures this, which is why TearDown clears the sink before the fixture is
        // destroyed.
        SetTraceSink([this](const std::string &line) { trace_.push_back(line); });

        std::vector<DeckProfileRecord> records;
        for (const DeckSpec &s : Decks()) {
            DeckProfileRecord r;
            r.ProfileName = s.name;
            r.GaugeText = s.gaugeText;
            r.Gauge = s.gauge;
            r.NominalDepth = s.dp_mm;
            r.VolOfConcInTroughs = s.volconc_m3_m2;
            r.Weight = s.wsw_kN_m2;
            r.InertiaSag = s.inertia_cm4;
            r.MomentCapSag = s.Msag_kNm;
            r.MomentCapHog = s.Mhog_kNm;
            r.HogMomentShare = s.hog_share;
            r.SupportResistance = s.Rt_kN;
            records.push_back(r);
        }
        // The stream lives in its own block so it is closed and flushed before LoadProfiles reads
        // the file.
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
        basVxDsn::ResetResults(); // as every design run starts
    }

    void TearDown() override {
        SetDiagnosticsSource({});
        SetTraceSink({});
    }

    // Makes profile `name` at `gaugeText` the design's deck the way the forms do before a run:
    // gauge list, profile and gauge positions, current gauge and record.
    void UseDeck(const std::string &name, const std::string &gaugeText) {
        using namespace basVxDsn;
        deck::qs_profile(name);
        deck::Gauge(gaugeText);
        int profile = 0;
        // The name plus a space must start the entry, so "VX60" cannot match an entry such as
        // "VX600 ..."; when several slots match, the last one wins.
        for (int i = 1; i <= 5; ++i)
            if (profile_list(i).str().rfind(name + " ", 0) == 0)
                profile = i;
        // If no slot matches, the assertion fails and leaves UseDeck before any index or gauge is
        // set.
        ASSERT_GT(profile, 0);
        profile_idx(1) = static_cast<int16_t>(profile);
        // An unknown gauge text still fills gauge_list but leaves profile_idx(2), gauge_pos(1) and
        // gauge_curr as they were before LoadProfileRecord runs.
        gauge_list = {};
        int position = 0;
        for (const DeckSpec &s : Decks()) {
            if (name != s.name)
                continue;
            ++position;
            gauge_list(position) = s.gauge;
            if (gaugeText == s.gaugeText) {
                profile_idx(2) = static_cast<int16_t>(position);
                gauge_pos(1) = static_cast<int16_t>(position);
                deckout.gauge_curr = s.gauge;
            }
        }
        LoadProfileRecord(gaugeText);
    }

    void TraceOn() {
        SetDiagnosticsSource([] { return true; });
    }

    int CountLinesStartingWith(const std::string &prefix) const {
        // rfind from position 0 only finds a match at the start, so this counts lines that begin
        // with the prefix.
        return static_cast<int>(std::count_if(
            trace_.begin(), trace_.end(), [&](const auto &l) { return l.rfind(prefix, 0) == 0; }));
    }
    bool HasLine(const std::string &line) const {
        return std::find(trace_.begin(), trace_.end(), line) != trace_.end();
    }

    vxtest::TempDir dir_;
    ProfileCollection profiles_;
    std::vector<std::string> trace_;
};

} // namespace engine1test
