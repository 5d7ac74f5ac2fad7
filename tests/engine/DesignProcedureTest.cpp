// The pass logic of the design procedure with scripted checks: which steps run in which pass,
// the lighter-gauge try, analysis only, the pass limit and the fire design's routes. The
// scripted checks follow the check-loop frame: a failing check in an analysis-and-design run
// asks for the next configuration, reruns the construction stage and sets runrpt; every loop
// stores its configuration in last_run on leaving.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ConfigurationStepping.h"
#include "engine/DesignProcedure.h"
#include "engine/DesignTrace.h"
#include "enginedata/EngineData.h"
#include "enginedata/VbErrors.h"
#include "tests/engine/ShippedDataFixture.h"

namespace {

using namespace basVxDsn;
using shippeddatatest::ShippedDataTest;

// A check that passes from a given gauge and depth on; below them it fails and steps.
struct Requirement {
    float gauge = 0;
    int depth = 0;
    std::string slabOnly = "N";
};

class ProcedureTest : public ShippedDataTest {
protected:
    void SetUp() override {
        ShippedDataTest::SetUp();
        steps_.ConstructionStage = [this] { RunConstruction(); };
        steps_.UdlReactions = [this] { calls_.push_back("udl"); };
        steps_.VerticalShearLoop = [this] { Loop("vs", kLastRunVerticalShear); };
        steps_.PunchingShearLoop = [this] { Loop("punch", kLastRunPunching); };
        steps_.ShearBondLoop = [this] { Loop("sb", kLastRunShearBond); };
        steps_.MomentLoop = [this] { Loop("mom", kLastRunMoment); };
        steps_.SuperLoadDeflectionLoop = [this] { Loop("sl", kLastRunSuperLoadDeflection); };
        steps_.TotalLoadDeflectionLoop = [this] { Loop("tl", kLastRunTotalLoadDeflection); };
        steps_.MinimumMesh = [this] {
            calls_.push_back("mesh");
            mesh_size = minimumMesh_;
        };
        steps_.FireMomentCapacityLoop = [this] {
            calls_.push_back("fire(" + mesh_size.str() + "," + std::to_string(deckout.nbars_curr) +
                             ")");
            deckout.Mf = fireMoment_;
            deckout.Mfc = fireCapacity_;
        };
        steps_.CheckFibreFire = [this] { calls_.push_back("fibre"); };
        steps_.FireInsulation = [this] { calls_.push_back("insulation"); };
        steps_.FireTable.Applicable = [this](int, float, const std::string &mesh,
                                             const std::string &bars, const std::string &, int,
                                             int) {
            tableMesh_ = mesh;
            tableBars_ = bars;
            return tableApplies_;
        };
        steps_.FireTable.Capacity = [this](const std::string &, const std::string &, int, int,
                                           float, const std::string &location, int,
                                           const std::string &) {
            calls_.push_back("table(" + location + ")");
            const auto it = tableSpan_.find(location);
            tableUsed_ = it != tableSpan_.end();
            return tableUsed_ ? it->second : -1.0f;
        };
        steps_.FireTable.Used = [this] { return tableUsed_; };
        steps_.FireTable.SetUsed = [this](bool used) { tableUsed_ = used; };
    }

    void RunConstruction() {
        calls_.push_back("cons@" + GaugeText(deckout.gauge_curr));
        // The deck must be at least this heavy to carry the wet concrete.
        while (deckout.gauge_curr < constructionGauge_ && deck::AnalysisAndDesign() == "Y") {
            NextConfiguration("cnst", "N");
            if (new_gauge != "Y")
                break;
            LoadCurrentGaugeRecord();
        }
    }

    void Loop(const std::string &name, int slot) {
        calls_.push_back(name + "@" + GaugeText(deckout.gauge_curr) + "/" +
                         std::to_string(deckout.Ds_curr));
        bool failed = false;
        const auto it = needs_.find(name);
        if (it != needs_.end()) {
            const Requirement &need = it->second;
            while (deckout.gauge_curr < need.gauge || deckout.Ds_curr < need.depth) {
                if (deck::AnalysisAndDesign() != "Y") {
                    failed = true;
                    break;
                }
                NextConfiguration("comp", need.slabOnly);
                if (new_gauge == "Y")
                    LoadCurrentGaugeRecord();
                if (new_gauge != "Y" && new_slab != "Y") {
                    failed = true;
                    break;
                }
                runrpt = 1;
                steps_.ConstructionStage();
            }
        }
        last_run(slot) = ConfigPair{deckout.gauge_curr, float(deckout.Ds_curr)};
        if (name == "mom" && alwaysChanging_) {
            // A broken check that moves the slab after it has recorded where it ended, so it
            // runs again in every pass.
            deckout.Ds_curr = static_cast<int16_t>(deckout.Ds_curr + 1);
            runrpt = 1;
        }
        if (failed)
            deckout.check_failed = "Y";
    }

    void Design() {
        ScopedDesignSteps scoped(steps_);
        design_run::UseEnteredProfile();
        basVxDsn::Design();
    }

    // The composite checks of one pass, in their order, without the construction stage.
    std::vector<std::string> Checks() const {
        std::vector<std::string> out;
        for (const auto &c : calls_)
            if (c.rfind("cons", 0) != 0 && c != "udl")
                out.push_back(c);
        return out;
    }

    DesignSteps steps_;
    std::vector<std::string> calls_;
    std::map<std::string, Requirement> needs_;
    float constructionGauge_ = 0;
    bool alwaysChanging_ = false;
    FixedString<4> minimumMesh_ = "A142";
    float fireMoment_ = 0, fireCapacity_ = 0;
    bool tableApplies_ = false;
    std::map<std::string, float> tableSpan_;
    bool tableUsed_ = false;
    std::string tableMesh_, tableBars_;
};

TEST_F(ProcedureTest, PermanentShutteringRunsOnlyTheConstructionStage) {
    deck::CompositeDesign("N");
    Design();
    EXPECT_EQ(calls_, (std::vector<std::string>{"cons@0.90"}));
    EXPECT_EQ(pass_count, 0);
}

TEST_F(ProcedureTest, NeitherCompositeNorShutteringRunsNoStage) {
    deck::CompositeDesign(" ");
    Design();
    EXPECT_TRUE(calls_.empty());
}

TEST_F(ProcedureTest, FirstPassRunsEveryCheckInOrderAndASettledPassEnds) {
    Design();
    EXPECT_EQ(calls_,
              (std::vector<std::string>{"cons@0.90", "udl", "vs@0.90/130", "sb@0.90/130",
                                        "mom@0.90/130", "sl@0.90/130", "tl@0.90/130", "mesh"}));
    EXPECT_EQ(pass_count, 1);
    EXPECT_EQ(deckout.mesh_curr.str(), "A142"); // no fire design: the minimum mesh
    EXPECT_EQ(deckout.gauge_curr, 0.90f);
    EXPECT_EQ(deckout.Ds_curr, 130);
}

TEST_F(ProcedureTest, PunchingRunsOnlyWithAConcentratedLoad) {
    PaIn::NumLoads(2);
    PaIn::Concentrated(1, "N");
    PaIn::Concentrated(2, "Y");
    Design();
    EXPECT_EQ(Checks()[1], "punch@0.90/130");

    // Slots are looked at only while some partial load is entered.
    calls_.clear();
    PaIn::NumLoads(0);
    Design();
    EXPECT_EQ(Checks()[1], "sb@0.90/130");
}

TEST_F(ProcedureTest, AnalysisOnlyKeepsTheConfigurationAndRecordsTheFailure) {
    deck::AnalysisAndDesign("N");
    needs_["mom"] = {1.10f, 0};
    constructionGauge_ = 1.0f;
    Design();
    EXPECT_EQ(pass_count, 1);
    EXPECT_EQ(deckout.gauge_curr, 0.90f);
    EXPECT_EQ(deckout.Ds_curr, 130);
    EXPECT_EQ(deckout.check_failed.str(), "Y");
}

TEST_F(ProcedureTest, ChecksRerunOnlyWhereTheConfigurationMoved) {
    // The moment check deepens the slab to 140 in pass 1; in pass 2 only the checks that ended
    // at 130 before it run again, and the pass changes nothing.
    needs_["mom"] = {0, 140, "Y"};
    Design();
    EXPECT_EQ(pass_count, 2);
    EXPECT_EQ(Checks(),
              (std::vector<std::string>{"vs@0.90/130", "sb@0.90/130", "mom@0.90/130", "sl@0.90/140",
                                        "tl@0.90/140", "mesh", "vs@0.90/140", "sb@0.90/140"}));
    EXPECT_EQ(deckout.Ds_curr, 140);
    // The gauge is the input gauge: nothing lighter to try.
    EXPECT_EQ(profile_idx(2), gauge_pos(1));
}

TEST_F(ProcedureTest, DepthStepStopsAtTheMaximumAndTheCheckEndsFailed) {
    deck::MaxSlabDepth(137);
    needs_["vs"] = {0, 150, "Y"};
    Design();
    EXPECT_EQ(deckout.Ds_curr, 137); // 130, 135, 137
    EXPECT_EQ(deckout.check_failed.str(), "Y");
}

TEST_F(ProcedureTest, LighterGaugeIsTriedOnceAfterAGaugeStep) {
    // Moment needs 1.00 mm; after pass 1 the 0.90 deck is tried again and kept by the
    // construction stage; pass 2 reruns everything at 0.90, the moment check steps back up, and
    // no lighter gauge is tried again.
    needs_["mom"] = {1.00f, 0};
    Design();
    EXPECT_EQ(pass_count, 3);
    EXPECT_EQ(deckout.gauge_curr, 1.00f);
    EXPECT_EQ(deckran.gauge, 1.00f);
    EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "mom@0.90/130"), 2);
    EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "cons@0.90"), 2); // start and the try
    EXPECT_EQ(gauge_pos(1), 1);
    EXPECT_EQ(gauge_pos(2), 2);
}

TEST_F(ProcedureTest, LighterGaugeRefusedByTheConstructionStageLeavesTheTryOpen) {
    // The construction stage needs 1.00 mm, so the run starts there; the moment check deepens
    // the slab. The try of 0.90 at the end of pass 1 is stepped straight back by the
    // construction stage, and pass 2 reruns only the checks that ended at 130 mm.
    constructionGauge_ = 1.00f;
    needs_["mom"] = {0, 140, "Y"};
    Design();
    EXPECT_EQ(pass_count, 2);
    EXPECT_EQ(deckout.gauge_curr, 1.00f);
    EXPECT_EQ(deckran.gauge, 1.00f);
    EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "cons@0.90"), 2); // start and the try
    EXPECT_EQ(Checks(),
              (std::vector<std::string>{"vs@1.00/130", "sb@1.00/130", "mom@1.00/130", "sl@1.00/140",
                                        "tl@1.00/140", "mesh", "vs@1.00/140", "sb@1.00/140"}));
}

TEST_F(ProcedureTest, NoLighterGaugeAfterACheckEndedFailed) {
    deck::MaxSlabDepth(130);
    needs_["mom"] = {1.00f, 0};
    needs_["vs"] = {0, 135, "Y"}; // cannot deepen: ends failed in pass 1
    Design();
    EXPECT_EQ(deckout.check_failed.str(), "Y");
    EXPECT_EQ(deckout.gauge_curr, 1.00f);
    EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "cons@0.90"), 1); // only the first
}

TEST_F(ProcedureTest, StopsAfterTwoHundredPassesAsFailed) {
    TraceOn();
    alwaysChanging_ = true;
    Design();
    EXPECT_EQ(pass_count, kMaxDesignPasses);
    EXPECT_EQ(deckout.check_failed.str(), "Y");
    EXPECT_TRUE(HasLine("QS: Design stopped after 200 passes without settling; the design is "
                        "failed"));
}

TEST_F(ProcedureTest, TraceOfThePasses) {
    TraceOn();
    needs_["mom"] = {0, 135, "Y"};
    Design();
    ASSERT_GE(trace_.size(), 3u);
    EXPECT_EQ(trace_[0], "");
    EXPECT_EQ(trace_[1], "");
    EXPECT_EQ(trace_[2].rfind("New Design ", 0), 0u);
    EXPECT_TRUE(HasLine(" Start of composite design loop , runrpt = 0"));
    EXPECT_TRUE(HasLine(" Start of composite design loop , runrpt = 1"));
}

TEST_F(ProcedureTest, AnEnteredGaugeOutsideTheProfileIsRefused) {
    deck::Gauge("0.95");
    EXPECT_THROW(design_run::UseEnteredProfile(), vxerr::DataFileError);

    // A gauge list that does not hold the entered gauge would design some other gauge.
    deck::Gauge("0.90");
    design_run::UseEnteredProfile();
    deck::Gauge("0.95");
    ScopedDesignSteps scoped(steps_);
    EXPECT_THROW(basVxDsn::Design(), vxerr::DataFileError);
    EXPECT_TRUE(calls_.empty());
}

// ---- Fire ----------------------------------------------------------------------------------

TEST_F(ProcedureTest, FireBarsFromTheEnteredArrangement) {
    struct Case {
        float rating;
        const char *profile;
        const char *gauge;
        int reinforcement;
        const char *bars;
        int16_t expected;
    };
    const Case cases[] = {
        {0.5f, "VX60", "0.90", 0, "2", 0}, // no fire moment design at half an hour
        {1.0f, "VX60", "0.90", 0, "2", 2},
        {1.0f, "VX60", "0.90", 0, "M", 0}, // mesh-only start for the design to choose
        {1.0f, "VX146", "1.00", 0, "M", 1},
        {1.0f, "VX60", "0.90", 1, "M", 1}, // with fibres
    };
    for (const Case &c : cases) {
        calls_.clear();
        deck::qs_fire_rate(c.rating);
        deck::qs_profile(c.profile);
        deck::Gauge(c.gauge);
        fire::ReinforcementType(c.reinforcement);
        fire::BarsPerTrough(c.bars);
        fire::BarDiameter(12);
        steps_.FireMomentCapacityLoop = [this] {
            calls_.push_back("fire(" + std::to_string(deckout.nbars_curr) + "," +
                             std::to_string(deckout.bar_dia_curr) + ")");
        };
        Design();
        if (c.rating > 0.5f && c.reinforcement == 0) {
            EXPECT_EQ(Checks()[6], "fire(" + std::to_string(c.expected) + ",12)") << c.profile;
        }
        EXPECT_EQ(deckout.nbars_curr, c.reinforcement == 1 ? 1 : c.expected) << c.profile;
    }
}

TEST_F(ProcedureTest, FireRoutes) {
    // Half an hour: the minimum mesh is the design's, insulation is checked, no moment design.
    deck::qs_fire_rate(0.5f);
    minimumMesh_ = "A193";
    Design();
    EXPECT_EQ(deckout.mesh_curr.str(), "A193");
    EXPECT_EQ(Checks(),
              (std::vector<std::string>{"vs@0.90/130", "sb@0.90/130", "mom@0.90/130", "sl@0.90/130",
                                        "tl@0.90/130", "mesh", "insulation"}));

    // Steel fibres without bars: the fibre check in place of the moment design.
    calls_.clear();
    deck::qs_fire_rate(1.0f);
    fire::ReinforcementType(1);
    fire::BarsPerTrough("0");
    Design();
    EXPECT_EQ(Checks(),
              (std::vector<std::string>{"vs@0.90/130", "sb@0.90/130", "mom@0.90/130", "sl@0.90/130",
                                        "tl@0.90/130", "mesh", "fibre", "insulation"}));

    // Steel fibres with two bars per trough: the moment design with A393 and two bars, then
    // the minimum mesh again; no fire table for fibres.
    calls_.clear();
    tableApplies_ = true;
    fire::BarsPerTrough("2");
    Design();
    EXPECT_EQ(Checks(), (std::vector<std::string>{"vs@0.90/130", "sb@0.90/130", "mom@0.90/130",
                                                  "sl@0.90/130", "tl@0.90/130", "mesh",
                                                  "fire(A393,2)", "mesh", "insulation"}));

    // Mesh and bars at an hour: moment design from the minimum mesh.
    calls_.clear();
    tableApplies_ = false;
    minimumMesh_ = "A142";
    fire::ReinforcementType(0);
    fire::BarsPerTrough("0");
    Design();
    EXPECT_EQ(Checks(), (std::vector<std::string>{"vs@0.90/130", "sb@0.90/130", "mom@0.90/130",
                                                  "sl@0.90/130", "tl@0.90/130", "mesh",
                                                  "fire(A142,0)", "mesh", "insulation"}));
}

TEST_F(ProcedureTest, FireTableArguments) {
    deck::qs_fire_rate(1.0f);
    tableApplies_ = false;
    struct Case {
        const char *profile;
        const char *gauge;
        const char *entered;
        const char *bars;
        const char *minimum;
        const char *mesh;
        const char *tableBars;
    };
    const Case cases[] = {
        {"VX60", "0.90", "Min", "0", "A142", "A142", "0"}, // "Min" is looked up as A142
        {"VX60", "0.90", "A193", "1", "A142", "A193", "1"},
        {"VX60", "0.90", "Min", "0", "A252", "A252", "0"}, // a heavier minimum mesh counts
        {"VX60", "0.90", "A98", "0", "A193", "A193", "0"},
        {"VX60", "0.90", "Min", "0", "A393", "A142", "0"}, // A393 only on the deep deck
        {"VX146", "1.00", "Min", "0", "A393", "A393", "0"},
        {"VX60", "0.90", "Min", "2", "A98 ", "A142", "0"}, // A98 with bars: A142, no bars
    };
    for (const Case &c : cases) {
        deck::qs_profile(c.profile);
        deck::Gauge(c.gauge);
        fire::Mesh(c.entered);
        fire::BarsPerTrough(c.bars);
        minimumMesh_ = c.minimum;
        Design();
        EXPECT_EQ(tableMesh_, c.mesh) << c.entered << " " << c.minimum;
        EXPECT_EQ(tableBars_, c.tableBars) << c.entered << " " << c.minimum;
    }
}

TEST_F(ProcedureTest, FireTableJudgedAgainstTheSpan) {
    TraceOn();
    deck::qs_fire_rate(1.0f);
    tableApplies_ = true;
    struct Case {
        float tableSpan, Mf, Mfc;
        bool taken;
    };
    const Case cases[] = {
        {3.2f, 8.0f, 10.0f, true},   // span 3.0 within the table's 3.2
        {3.0f, 8.0f, 10.0f, true},   // equal is within
        {2.8f, 8.0f, 10.0f, false},  // moment check passes: its result stands
        {2.8f, 12.0f, 10.0f, true},  // moment 1.2 short, table 3.0 / 2.8 = 1.07 short
        {2.0f, 12.0f, 10.0f, false}, // table 1.5 short is worse than the moment's 1.2
        {2.8f, 12.0f, 0.0f, true},   // no moment capacity at all
    };
    for (const Case &c : cases) {
        trace_.clear();
        tableSpan_ = {{"E", c.tableSpan}};
        fireMoment_ = c.Mf;
        fireCapacity_ = c.Mfc;
        Design();
        EXPECT_EQ(tableUsed_, c.taken) << c.tableSpan << " " << c.Mf;
        EXPECT_EQ(deckout.Mf, c.taken ? 3.0f : c.Mf) << c.tableSpan;
        EXPECT_EQ(deckout.Mfc, c.taken ? c.tableSpan : c.Mfc) << c.tableSpan;
        EXPECT_TRUE(HasLine("QS: Fire Table Lookup Applicable"));
        // The final capacity is written after the judgement and once more for the lookup.
        EXPECT_EQ(
            CountLines("QS: Final Fire Span Capacity = " + design_trace::ValueText(deckout.Mfc)),
            2);
    }

    // No row for the design: the moment results stand and the final line is written once.
    trace_.clear();
    tableSpan_.clear();
    fireMoment_ = 8.0f;
    fireCapacity_ = 10.0f;
    Design();
    EXPECT_FALSE(tableUsed_);
    EXPECT_EQ(deckout.Mf, 8.0f);
    EXPECT_EQ(CountLines("QS: Final Fire Span Capacity = 10"), 1);

    // Not applicable: nothing is looked up.
    trace_.clear();
    calls_.clear();
    tableApplies_ = false;
    Design();
    EXPECT_TRUE(HasLine("QS: Fire Table Lookup *NOT* Applicable"));
    EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "table(E)"), 0);
}

TEST_F(ProcedureTest, DeepDeckTableLooksUpTheEndSpanThenTheInternalSpan) {
    TraceOn();
    deck::qs_profile("VX146");
    deck::Gauge("1.00");
    deck::SlabDepth(210);
    deck::MaxSlabDepth(250);
    deck::qs_fire_rate(1.0f);
    fire::SpanLocation("E");
    tableApplies_ = true;
    fireMoment_ = 8.0f;
    fireCapacity_ = 10.0f;

    // The end-span value is short of the span and refused; the internal one is taken.
    tableSpan_ = {{"E", 2.5f}, {"I", 3.4f}};
    Design();
    EXPECT_EQ(deckout.fire_internal, -1);
    EXPECT_TRUE(tableUsed_);
    EXPECT_EQ(deckout.Mfc, 3.4f);
    EXPECT_TRUE(HasLine("QS: Initial Fire Span Capacity (External) = 2.5"));
    EXPECT_TRUE(HasLine("QS: Initial Fire Span Capacity (Internal) = 3.4"));
    EXPECT_EQ(CountLines("QS: Final Fire Span Capacity = 3.4"), 1);

    // An end-span value that is taken ends the lookup.
    trace_.clear();
    calls_.clear();
    tableSpan_ = {{"E", 3.1f}, {"I", 3.4f}};
    Design();
    EXPECT_EQ(deckout.fire_internal, 0);
    EXPECT_EQ(deckout.Mfc, 3.1f);
    EXPECT_EQ(std::count(calls_.begin(), calls_.end(), "table(I)"), 0);
}

} // namespace
