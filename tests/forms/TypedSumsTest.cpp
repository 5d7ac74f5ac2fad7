// Sums and differences of typed values at their limits. A partial load that ends exactly at the
// span's end or the slab's edge, and a load make-up that adds up to its limit, pass every road
// that judges them: the partial-load form and its guides, the wizard's loading page, the expert
// form's Select chain and the design gate. One step of the finest decimal a box holds beyond the
// limit is refused on every road. Each value is typed as text, as the designer types it: in binary
// arithmetic 2.2 + 1.1 as Singles is 3.3000002, above the Single of 3.3, and 64.3 + 35.699 is
// above the Single of 99.999.

#include <QApplication>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/MinimumMesh.h"
#include "forms/common/DesignGate.h"
#include "forms/common/InputRules.h"
#include "forms/common/TypedQuantities.h"
#include "forms/expert/DetailDialog.h"
#include "forms/expert/SelectCommand.h"
#include "forms/partialloads/LoadGuideRules.h"
#include "forms/partialloads/PartialLoadRows.h"
#include "forms/wizard/DesignDefaultsChecks.h"
#include "forms/wizard/GeneralInputChecks.h"
#include "forms/wizard/LoadingChecks.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Udl.h"
#include "platform/VbText.h"
#include "tests/forms/DesignFileReopen.h"
#include "tests/forms/ExpertFixture.h"
#include "tests/forms/ExpertSelectFixture.h"
#include "tests/support/WizardSampleDesign.h"

namespace {

using forms::DesignField;
using forms::Rule;

// A decimal as typed, from a whole number of thousandths: 3300 is "3.300".
std::string Typed(int thousandths) {
    char text[32];
    std::snprintf(text, sizeof text, "%d.%03d", thousandths / 1000, thousandths % 1000);
    return text;
}

// ---- Partial loads that end at the span's end or the slab's edge ---------------------------

// What each road makes of partial load 1 as the design holds it.
struct Verdicts {
    bool form;   // the entry form's check of the slot, which wizard page 2 and the gate share
    bool guide;  // the area guide's OK on the same texts
    bool line;   // the line guide's OK
    bool chain;  // the expert form's Select, checks 17 and 18
    bool wizard; // the loading page's checks, step 6
    bool gate;   // the design gate
};

class PartialLoadEnds : public selecttest::SelectFixture {
protected:
    // The office floor with the span and slab width typed, stored as Select stores it.
    expert_select::ExpertEntries floorOf(int span, int width) {
        expert_select::ExpertEntries entries = selecttest::OfficeFloor();
        entries.span = Typed(span);
        entries.slabWidth = Typed(width);
        StoreEntries(entries);
        design_run::UseEnteredProfile();
        return entries;
    }

    // An area load of 4 kN/m² typed into row 1 and stored as the entry form stores it; each
    // road's verdict on it.
    Verdicts judge(const expert_select::ExpertEntries &entries, int x, int along, int y, int across,
                   bool transverse) {
        basPALoads::LoadRowTexts row;
        row.XStart = Typed(x);
        row.DimAlongSpan = Typed(along);
        row.YStart = Typed(y);
        row.DimAcrossSpan = Typed(across);
        row.Dead = "4";
        int16_t count = 0;
        basPALoads::StoreLoad(1, row, 0, count);
        PaIn::NumLoads(count);

        const float span = deck::qs_inp_span(), width = deck::SlabWidth();
        const basPALoads::GuideEntries guide{
            row.XStart, row.DimAlongSpan, row.YStart, row.DimAcrossSpan, "4", "", ""};
        const expert_select::ChainStop stop = RunChecks(entries, Entered(), 17);
        const auto loading = wizard::CheckLoading({true, {}});
        const auto gate = forms::CheckStoredDesign();
        return {basPALoads::ValidateLoad(1, span, width).Valid,
                basPALoads::CheckGuideEntries(guide, span, width, "kN/m²", 100000).Passed(),
                basPALoads::CheckLineGuideEntries(guide, transverse, span, width).Passed(),
                stop.check != 17 && stop.check != 18,
                !(loading && loading->step == 6),
                !(gate && gate->field == DesignField::PartialLoads)};
    }
};

// The roads whose verdict is not the one wanted.
std::string WrongRoads(const Verdicts &v, bool passWanted) {
    std::string roads;
    const std::pair<const char *, bool> all[] = {{"form", v.form},       {"area guide", v.guide},
                                                 {"line guide", v.line}, {"Select", v.chain},
                                                 {"wizard", v.wizard},   {"gate", v.gate}};
    for (const auto &[road, passed] : all)
        if (passed != passWanted)
            roads += std::string(roads.empty() ? "" : ", ") + road;
    return roads;
}

// Every span and slab width from 1.0 to 10.0 m, every start at 0.1 m steps: the load that ends
// flush with the edge passes every road, the load 0.001 m longer is refused by every road.
TEST_F(PartialLoadEnds, ALoadEndingAtTheEdgePassesEveryRoadAndOneAMillimetrePastFailsEvery) {
    std::vector<std::string> faults;
    int loads = 0;
    for (const bool alongTheSpan : {true, false}) {
        for (int edge = 1000; edge <= 10000; edge += 100) {
            // The other direction keeps a 3 m span or width, and the load 0.1 m of it.
            const expert_select::ExpertEntries entries =
                alongTheSpan ? floorOf(edge, 3000) : floorOf(3000, edge);
            for (int start = 100; start < edge; start += 100) {
                for (const int past : {0, 1}) {
                    const int extent = edge - start + past;
                    // The line guide's width (the extent across, or along when the line runs
                    // across the span) may not exceed its length.
                    const Verdicts v = alongTheSpan ? judge(entries, start, extent, 0, 100, false)
                                                    : judge(entries, 0, 100, start, extent, true);
                    ++loads;
                    if (const std::string roads = WrongRoads(v, past == 0); !roads.empty())
                        faults.push_back((alongTheSpan ? "span " : "slab width ") + Typed(edge) +
                                         ", load from " + Typed(start) + " over " + Typed(extent) +
                                         ": " + (past ? "passed by " : "refused by ") + roads);
                }
            }
        }
    }
    EXPECT_EQ(loads, 2 * 2 * 4914);
    EXPECT_TRUE(faults.empty()) << faults.size()
                                << " loads judged wrongly, the first: " << faults.front();
}

// A load accepted because it ends flush with the span's end is designed as the load a hair
// shorter: the engine takes it whole, with no jump in any check's ratio.
TEST_F(PartialLoadEnds, ALoadEndingAtTheSpansEndIsDesignedAsTheLoadAHairShorter) {
    floorOf(3300, 3300);
    auto designed = [this](float along) {
        PaIn::NumLoads(1);
        PaIn::LoadType(1, basPALoads::kAreaLoad);
        PaIn::XStart(1, 2.2f);
        PaIn::DimAlongSpan(1, along);
        PaIn::YStart(1, 1.1f);
        PaIn::DimAcrossSpan(1, 2.2f);
        PaIn::DeadLoad(1, 4.0);
        return design_run::RunDesign(design_run::FrontEnd::Expert).out;
    };
    ASSERT_FALSE(forms::CheckStoredDesign());
    const basVxDsn::DeckOut flush = designed(1.1f);
    // 1.1 m less half a millimetre, which no box can hold.
    const basVxDsn::DeckOut shorter = designed(1.0995f);
    ASSERT_TRUE(std::isfinite(flush.crit_ratio));
    EXPECT_GT(flush.crit_ratio, 0.0f);
    EXPECT_NEAR(flush.crit_ratio, shorter.crit_ratio, 0.001 * shorter.crit_ratio);
    EXPECT_EQ(flush.gauge_curr, shorter.gauge_curr);
    EXPECT_EQ(flush.Ds_curr, shorter.Ds_curr);
}

// A design file whose partial load is off the boxes' 0.001 m step gets one answer: every road
// judges the load as its boxes show it, each start and extent to the step. On a 3.3 m span and
// slab width, 2.2004 over 1.1004 m shows 2.200 and 1.100, flush, and runs; 2.1996 over 1.1006 m
// shows 2.200 and 1.101, a millimetre past the edge, and is refused with the load's message on
// every road, the partial-load form's OK on the boxes it shows among them. So is an extent of
// 0.0004 m, shown 0.000 and so not given, and one of 9.9996 m on a 10 m span, shown 10.000 and so
// not below 10 m; 0.0006 m shows 0.001 and is given.
TEST_F(PartialLoadEnds, AStoredLoadOffTheBoxesStepIsJudgedAsTheBoxesShowIt) {
    struct Case {
        const char *what;
        bool alongTheSpan;
        float start, extent;
        int edge; // span or slab width, thousandths of a metre
        const char *refused;
    };
    const char *pastTheSpan =
        "The X Start Point Plus Length of Partial Area Load 1 Exceeds the Input Slab Span!";
    const char *pastTheWidth =
        "The Y Start Point Plus Width of Partial Area Load 1 Exceeds the Input Slab Width!";
    const Case cases[] = {
        {"along the span, shown flush", true, 2.2004f, 1.1004f, 3300, ""},
        {"along the span, shown a millimetre past", true, 2.1996f, 1.1006f, 3300, pastTheSpan},
        {"across the span, shown flush", false, 2.2004f, 1.1004f, 3300, ""},
        {"across the span, shown a millimetre past", false, 2.1996f, 1.1006f, 3300, pastTheWidth},
        {"0.0004 m along the span, shown 0.000", true, 1.0f, 0.0004f, 3300,
         "Dimension along the span must be given for load 1!"},
        {"0.0004 m across the span, shown 0.000", false, 1.0f, 0.0004f, 3300,
         "Dimension across the span must be given for load 1!"},
        {"0.0006 m along the span, shown 0.001", true, 1.0f, 0.0006f, 3300, ""},
        {"9.9996 m along a 10 m span, shown 10.000", true, 0.0f, 9.9996f, 10000,
         "Dimension along the span must be less than 10 m for load 1!"},
        {"9.9996 m across a 10 m slab, shown 10.000", false, 0.0f, 9.9996f, 10000,
         "Dimension across the span must be less than 10 m for load 1!"},
        {"9.9994 m along a 10 m span, shown 9.999", true, 0.0f, 9.9994f, 10000, ""},
    };
    vxtest::TempDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const expert_select::ExpertEntries entries = floorOf(c.edge, c.edge);
        PaIn::NumLoads(1);
        PaIn::LoadType(1, basPALoads::kAreaLoad);
        PaIn::XStart(1, c.alongTheSpan ? c.start : 1.0f);
        PaIn::DimAlongSpan(1, c.alongTheSpan ? c.extent : 1.0f);
        PaIn::YStart(1, c.alongTheSpan ? 1.0f : c.start);
        PaIn::DimAcrossSpan(1, c.alongTheSpan ? 1.0f : c.extent);
        PaIn::DeadLoad(1, 4.0);
        ASSERT_EQ(
            designformtest::ReopenDesign(dir / "Stored load.VXF", profiles_, [] { PaIn::Reset(); }),
            "");
        ASSERT_EQ(c.alongTheSpan ? PaIn::DimAlongSpan(1) : PaIn::DimAcrossSpan(1), c.extent);

        const std::string refused = c.refused;
        const expert_select::ChainStop stop = RunChecks(entries, Entered(), 17);
        EXPECT_EQ(stop.check == 17 || stop.check == 18 ? stop.message : "", refused) << "Select";
        const auto gate = forms::CheckStoredDesign();
        EXPECT_EQ(gate ? gate->message : "", refused) << "gate";
        const auto loading = wizard::CheckLoading({true, {}});
        EXPECT_EQ(loading && loading->step == 6 ? loading->message : "", refused) << "wizard";
        // The form's OK stores what its boxes show, then judges it.
        basPALoads::LoadRowTexts row;
        row.XStart = vx::Format(PaIn::XStart(1), "0.000");
        row.DimAlongSpan = vx::Format(PaIn::DimAlongSpan(1), "0.000");
        row.YStart = vx::Format(PaIn::YStart(1), "0.000");
        row.DimAcrossSpan = vx::Format(PaIn::DimAcrossSpan(1), "0.000");
        row.Dead = "4";
        int16_t count = 0;
        basPALoads::StoreLoad(1, row, 0, count);
        EXPECT_EQ(basPALoads::ValidateLoad(1, deck::qs_inp_span(), deck::SlabWidth()).Message,
                  refused)
            << "the form's OK";
    }
}

// The comparison the roads share, at its extremes: no number never fits; a load past the edge
// by less than half the finest step is the typed end.
TEST(TypedQuantities, ASumIsJudgedInTheDecimalsABoxHolds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(forms::LoadEndsWithin(2.2f, 1.1f, 3.3f));
    EXPECT_FALSE(forms::LoadEndsWithin(2.2f, 1.101f, 3.3f));
    EXPECT_FALSE(forms::LoadEndsWithin(nan, 1.0, 3.3));
    EXPECT_FALSE(forms::LoadEndsWithin(1.0, 1.0, nan));
    EXPECT_FALSE(forms::LoadEndsWithin(inf, 1.0, 3.3));
    EXPECT_TRUE(forms::TypedAtMost(64.3f + 35.699f, 99.999));
    EXPECT_FALSE(forms::TypedAtMost(100.0, 99.999));
    EXPECT_TRUE(forms::TypedAtLeast(-inf, -inf));
    EXPECT_FALSE(forms::TypedAbove(2400.0f - 2400.0f, 0.0));
    EXPECT_TRUE(forms::TypedAbove(2401.0f - 2400.0f, 0.0));
    EXPECT_TRUE(forms::TypedBelow(9.999f, 10.0));
    EXPECT_FALSE(forms::TypedBelow(9.9996f, 10.0));
    EXPECT_FALSE(forms::TypedBelow(nan, 10.0));
    EXPECT_FALSE(forms::TypedBelow(-inf, nan));
}

// ---- The other quantities of two fields ----------------------------------------------------

// The rules of a difference of fields, on their limit and a step beyond it, judged by the expert
// form's chain on the boxes' texts, by the wizard's page that holds them and by the gate on the
// stored values: all three agree.
TEST_F(PartialLoadEnds, EachDifferenceRuleGivesOneAnswerOnEveryRoad) {
    struct Case {
        const char *what;
        Rule rule;
        int check; // of the expert chain
        std::function<void(expert_select::ExpertEntries &)> type;
        bool passes;
    };
    auto bars = [](expert_select::ExpertEntries &e, const char *centres, const char *height,
                   const char *diameter) {
        e = selecttest::FireHours(e);
        e.bars = expert_select::Bars::Two;
        e.barCentres = centres;
        e.barHeight = height;
        e.barDiameter = diameter;
    };
    const Case cases[] = {
        {"maximum depth equal to the depth", Rule::MaxSlabDepthNotBelowSlabDepth, 10,
         [](auto &e) { e.maxSlabDepth = "130"; }, true},
        {"maximum depth 1 mm under the depth", Rule::MaxSlabDepthNotBelowSlabDepth, 10,
         [](auto &e) { e.maxSlabDepth = "129"; }, false},
        // 10 mm bars at 30 mm centres stand 20 mm apart.
        {"bars 20 mm apart", Rule::BarsClearOfEachOther, 20,
         [&](auto &e) { bars(e, "30", "40", "10"); }, true},
        {"bars 19 mm apart", Rule::BarsClearOfEachOther, 20,
         [&](auto &e) { bars(e, "29", "40", "10"); }, false},
        // 25 mm and half a 10 mm bar: 30 mm.
        {"bar height 30 mm", Rule::BarHeightOverDiameter, 22,
         [&](auto &e) { bars(e, "100", "30", "10"); }, true},
        {"bar height 29 mm", Rule::BarHeightOverDiameter, 22,
         [&](auto &e) { bars(e, "100", "29", "10"); }, false},
        {"wet 1 kg/m³ above dry", Rule::WetDensityAboveDry, 31,
         [](auto &e) { e.wetDensity = "2351"; }, true},
        {"wet as heavy as dry", Rule::WetDensityAboveDry, 31,
         [](auto &e) { e.wetDensity = "2350"; }, false},
    };
    const bool general[] = {true, true, true, true, true, true, false, false};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.what);
        expert_select::ExpertEntries entries = selecttest::OfficeFloor();
        c.type(entries);
        const std::string message = forms::MessageOf(c.rule);
        const expert_select::ChainStop stop = Select(entries, c.check);
        const bool chain = !(stop.check == c.check && stop.message == message);
        std::optional<wizard::CheckFailure> page;
        if (general[i])
            page = wizard::CheckGeneralInput({true, {}, {}});
        else if (auto failure = wizard::CheckDesignDefaults({true, {}, 0}))
            page = *failure;
        const bool wizard = !(page && page->message == message);
        const auto gate = forms::CheckStoredDesign();
        const bool gated = !(gate && gate->message == message);
        EXPECT_EQ(chain, c.passes);
        EXPECT_EQ(wizard, c.passes);
        EXPECT_EQ(gated, c.passes);
    }
}

// ---- A mesh of exactly the area the slab needs ---------------------------------------------

// A single span needs 0.1 % of the concrete over the deck in mesh: A142 (142 mm²/m) is exactly
// enough for 142 mm over VX50, VX60 and VX80, and the design run takes it for the slab, so the
// expert form's Select and the wizard's first page take it too; 143 mm needs more, and both
// refuse it.
TEST_F(PartialLoadEnds, AMeshOfExactlyTheAreaTheSlabNeedsIsTakenAndDesignedWith) {
    struct Case {
        const char *profile;
        int deck, over; // mm
        bool taken;
    };
    const Case cases[] = {{"VX50", 50, 142, true},  {"VX60", 60, 142, true},
                          {"VX80", 80, 142, true},  {"VX50", 50, 143, false},
                          {"VX60", 60, 143, false}, {"VX80", 80, 143, false}};
    const std::string refusal = "Input mesh size gives insufficient mesh area for input slab.\r"
                                "Check both slab depth and mesh size for current profile.";
    for (const Case &c : cases) {
        const std::string slab = std::to_string(c.deck + c.over);
        SCOPED_TRACE(std::string(c.profile) + " " + slab + " mm");
        // A mesh is chosen for a fire rating above half an hour.
        expert_select::ExpertEntries entries = selecttest::FireHours(selecttest::OfficeFloor());
        entries.profile = c.profile;
        entries.gauges = {"0.90 mm"};
        entries.slabDepth = slab;
        entries.maxSlabDepth = slab;
        entries.mesh = "A142";
        const expert_select::ChainStop stop = Select(entries, 25);
        EXPECT_EQ(stop.check == 25 ? stop.message : "", c.taken ? "" : refusal) << "Select";
        const auto page = wizard::CheckGeneralInput({true, {}, {}});
        EXPECT_EQ(page && page->step == 13 ? page->message : "", c.taken ? "" : refusal)
            << "wizard";
        // The design run's own choice for the slab: the designer's mesh when it is enough, else
        // the lightest that is.
        basVxDsn::FillMeshTables();
        basVxDsn::deckout.Ds_curr = static_cast<int16_t>(c.deck + c.over);
        basVxDsn::MinimumMesh();
        EXPECT_EQ(basVxDsn::mesh_size.str(), c.taken ? "A142" : "A193");
    }
}

// ---- Load make-ups that sum to their limit -------------------------------------------------

class MakeUpSums : public expertformtest::ExpertFormTest {
protected:
    void SetUp() override {
        ExpertFormTest::SetUp();
        forms::UsePartialLoadCheck(&basPALoads::PartialLoadRefusal);
        vxtest::PutWizardSampleDesignWithLoads();
        open();
    }
    void TearDown() override {
        forms::UsePartialLoadCheck({});
        ExpertFormTest::TearDown();
    }

    // The dialog of a make-up as its button opens it, kept for one case after another.
    forms::DetailDialog *dialogOf(QPushButton *button) {
        button->click();
        QApplication::processEvents();
        forms::DetailDialog *dialog = form->OpenDialog();
        if (dialog)
            dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        return dialog;
    }
};

struct MakeUp {
    int parts[3]; // thousandths of kN/m²
};

// A few thousand make-ups that add up to 99.999 kN/m², spread over the range: pairs from a part
// of 0 upwards in steps of 0.037, and triples placed by two steady strides.
std::vector<MakeUp> MakeUpsAtTheLimit() {
    std::vector<MakeUp> makeUps;
    for (int first = 0; first <= 99999; first += 37)
        makeUps.push_back({{first, 99999 - first, 0}});
    for (int i = 0; i < 1000; ++i) {
        const int first = (i * 7919) % 99999;
        const int second = (i * 104729) % (99999 - first + 1);
        makeUps.push_back({{first, second, 99999 - first - second}});
    }
    return makeUps;
}

struct MakeUpDialog {
    const char *boxes[3];
    void (*store[3])(float);
    const char *message;
};

// Each make-up typed into its dialog, and the same values stored as the dialog stores them and
// judged by the gate and by the wizard's loading page: the three agree on every one.
TEST_F(MakeUpSums, AMakeUpAtItsLimitPassesTheDialogTheWizardAndTheGateAndOneAStepAboveNone) {
    const std::pair<QPushButton *, MakeUpDialog> dialogs[] = {
        {form->cmdUDLDeadLoad,
         {{"txtFinishes", "txtServices", "txtCeilings"},
          {UDL::Finishes, UDL::Services, UDL::Ceilings},
          "The Sum of the UDL Dead Loads Must be Less Than 100 kN/m²!"}},
        {form->cmdUDLSuperLoad,
         {{"txtSuperLoadPermanent", "txtSuperLoadTemporary", "txtPartitions"},
          {UDL::Permanent, UDL::Temporary, UDL::Partitions},
          "The Sum of the UDL Super Loads Must be Less Than 100 kN/m²!"}},
    };
    std::vector<MakeUp> atTheLimit = MakeUpsAtTheLimit();
    // The two of the designer's report.
    atTheLimit.push_back({{64300, 35699, 0}});
    atTheLimit.push_back({{67800, 32199, 0}});
    // 100.000 and 100.001 kN/m², however they are made up.
    const std::vector<MakeUp> above = {{{64300, 35700, 0}}, {{50000, 50000, 0}},
                                       {{99999, 1, 0}},     {{33334, 33333, 33333}},
                                       {{64300, 35701, 0}}, {{0, 99999, 2}}};
    for (const auto &[button, d] : dialogs) {
        SCOPED_TRACE(d.boxes[0]);
        forms::DetailDialog *dialog = dialogOf(button);
        ASSERT_NE(dialog, nullptr);
        std::vector<std::string> faults;
        auto judge = [&](const MakeUp &m, bool passes) {
            for (int k = 0; k < 3; ++k)
                dialog->Box(d.boxes[k])->Text(QString::fromStdString(Typed(m.parts[k])));
            const std::size_t before = messages.count();
            const bool dialogTook = dialog->OK();
            const bool dialogSaid = messages.count() > before && messages.last().text == d.message;
            for (int k = 0; k < 3; ++k)
                d.store[k](static_cast<float>(m.parts[k] / 1000.0));
            const auto gate = forms::CheckStoredDesign();
            const auto page = wizard::CheckLoading({true, {}});
            const bool gateTook = !gate, pageTook = !page;
            if (dialogTook != passes || gateTook != passes || pageTook != passes ||
                (!passes &&
                 (!dialogSaid || gate->message != d.message || page->message != d.message)))
                faults.push_back(Typed(m.parts[0]) + " + " + Typed(m.parts[1]) + " + " +
                                 Typed(m.parts[2]) + ": dialog " +
                                 (dialogTook ? "took" : "refused") + ", gate " +
                                 (gateTook ? "took" : gate->message) + ", page " +
                                 (pageTook ? "took" : page->message));
        };
        for (const MakeUp &m : atTheLimit)
            judge(m, true);
        for (const MakeUp &m : above)
            judge(m, false);
        EXPECT_TRUE(faults.empty())
            << faults.size() << " make-ups judged wrongly, the first: " << faults.front();
        for (int k = 0; k < 3; ++k)
            d.store[k](0.0f);
        delete dialog;
        QApplication::processEvents();
    }
}

// A design saved by the previous version with a dead load made up to 99.999 kN/m², which it
// designed, opens and runs.
TEST_F(MakeUpSums, ADesignFileWithAMakeUpAtItsLimitOpensAndRuns) {
    loads::DeadLoad(99.999f);
    UDL::Finishes(64.3f);
    UDL::Services(35.699f);
    UDL::Ceilings(0.0f);
    ASSERT_EQ(designformtest::ReopenDesign(dir.path() / "Heavy finishes.VXF", host.profiles,
                                           [this] {
                                               vxtest::PutWizardSampleDesignWithLoads();
                                               form->close();
                                               QApplication::processEvents();
                                           }),
              "");
    ASSERT_EQ(UDL::Services(), 35.699f);
    open();
    expert_select::ConnectSelect(*form, host);
    QTest::mouseClick(form->cmdSelectZeduzovez, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(messages.count(), 0u) << messages.last().text;
    EXPECT_TRUE(host.lastResults);
    EXPECT_NE(form->ResultsForm(), nullptr);
}

} // namespace
