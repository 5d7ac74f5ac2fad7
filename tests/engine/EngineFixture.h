#pragma once
// What every engine test starts from: a clean engine and data model reading a small profile
// data file of the test's own decks, with the trace collected and diagnostics off.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "enginedata/DeckProfileRecord.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/DesignTraceSwitch.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/Module2.h"
#include "model/PaIn.h"
#include "model/Profile.h"
#include "model/Udl.h"
#include "tests/support/TestEnv.h"

namespace enginetest {

class EngineFixture : public ::testing::Test {
protected:
    // Resets the engine and the data model over a profile data file holding one record per
    // deck, in the order given. Each deck names its profile, gauge text and gauge (`name`,
    // `gaugeText`, `gauge`); `fill` sets the rest of its record.
    template <typename Deck, typename Fill>
    void StartEngine(const std::vector<Deck> &decks, Fill fill) {
        basVxDsn::ResetEngineDataToStart();
        SetDiagnosticsSource({});
        SetTraceSink([this](const std::string &line) { trace_.push_back(line); });

        gauges_.clear();
        std::vector<DeckProfileRecord> records;
        for (const Deck &d : decks) {
            DeckProfileRecord r;
            r.ProfileName = d.name;
            r.GaugeText = d.gaugeText;
            r.Gauge = d.gauge;
            fill(d, r);
            records.push_back(r);
            gauges_.push_back({d.name, d.gaugeText, d.gauge});
        }
        // Only the fields a test's check reads are filled: the decks are the test's own, not a
        // profile data file, whose records would have to be whole decks.
        Module2::LoadProfiles(profiles_, ProfileDataFile::FromRecords(std::move(records)));
        deck::Reset(profiles_);
        loads::Reset();
        UDL::Reset();
        fire::Reset();
        PaIn::Reset();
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
        for (int i = 1; i <= 5; ++i)
            if (profile_list(i).str().rfind(name + " ", 0) == 0)
                profile = i;
        ASSERT_GT(profile, 0);
        profile_idx(1) = static_cast<int16_t>(profile);
        gauge_list = {};
        int position = 0;
        for (const DeckGauge &g : gauges_) {
            if (name != g.name)
                continue;
            ++position;
            gauge_list(position) = g.gauge;
            if (gaugeText == g.gaugeText) {
                profile_idx(2) = static_cast<int16_t>(position);
                gauge_pos(1) = static_cast<int16_t>(position);
                deckout.gauge_curr = g.gauge;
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

    int CountLinesStartingWith(const std::string &prefix) const {
        return static_cast<int>(std::count_if(
            trace_.begin(), trace_.end(), [&](const auto &l) { return l.rfind(prefix, 0) == 0; }));
    }
    bool HasLine(const std::string &line) const {
        return std::find(trace_.begin(), trace_.end(), line) != trace_.end();
    }

    vxtest::TempDir dir_;
    ProfileCollection profiles_;
    std::vector<std::string> trace_;

private:
    struct DeckGauge {
        std::string name;
        std::string gaugeText;
        float gauge;
    };
    std::vector<DeckGauge> gauges_;
};

} // namespace enginetest
