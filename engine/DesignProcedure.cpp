#include "engine/DesignProcedure.h"

#include <utility>

#include "engine/ConfigurationStepping.h"
#include "engine/DesignTrace.h"
#include "engine/NumericRules.h"
#include "enginedata/EngineData.h"
#include "enginedata/VbErrors.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/PaIn.h"
#include "platform/VbDate.h"
#include "platform/VbText.h"

namespace basVxDsn {

using design_trace::EmptyLine;
using design_trace::Line;

namespace {

const DesignSteps *g_steps = nullptr;

const DesignSteps &Steps() {
    return g_steps ? *g_steps : EngineDesignSteps();
}

// Ratings up to half an hour need no fire moment design.
constexpr float kFireDesignRating_h = 0.5f;

// The 146 mm deck is recognised by "14" at the third and fourth characters of its name.
bool ProfileHas14() {
    const std::string name = deck::qs_profile();
    return name.size() >= 4 && name.compare(2, 2, "14") == 0;
}

bool UsesSteelFibres() {
    return fire::ReinforcementType() == 1;
}

// Whether the loop whose last configuration is held in last_run(slot) has to run again.
bool ConfigurationChangedSince(int slot) {
    const ConfigPair &pair = last_run(slot);
    return deckout.gauge_curr != pair.gauge || static_cast<float>(deckout.Ds_curr) != pair.depth;
}

bool AnyConcentratedLoad() {
    if (PaIn::NumLoads() <= 0)
        return false;
    for (int16_t n = 1; n <= 5; ++n)
        if (PaIn::Concentrated(n) == "Y")
            return true;
    return false;
}

// The bars per trough of the fire design from the entered arrangement; "M" lets the design
// choose, starting with one bar where the deck or the fibres need bars at all.
void SetFireBars() {
    if (deck::qs_fire_rate() <= kFireDesignRating_h) {
        deckout.nbars_curr = 0;
        return;
    }
    deckout.bar_dia_curr = fire::BarDiameter();
    const std::string bars = fire::BarsPerTrough();
    if (bars == "M")
        deckout.nbars_curr = (deck::IsVX146() || UsesSteelFibres()) ? 1 : 0;
    else
        deckout.nbars_curr = ToInteger(vx::Val(bars));
}

// A fire table span capacity C is taken in place of the moment check when the span is within
// it, or when the moment check failed by at least as much as the span exceeds C.
void JudgeFireTableCapacity(float C, const MeshFireTableSteps &table) {
    const float S = deck::qs_inp_span();
    bool take = S <= C;
    if (!take && deckout.Mf > deckout.Mfc)
        take = CheckRatio(deckout.Mf, deckout.Mfc) >= CheckRatio(S, C);
    if (take) {
        deckout.Mf = S;
        deckout.Mfc = C;
    } else {
        table.SetUsed(false);
    }
}

// The mesh and bars under which the fire table is looked up.
void FireTableArguments(std::string &mesh, std::string &bars) {
    const std::string entered = vx::Trim(fire::Mesh());
    mesh = entered == "Min" ? std::string("A142") : fire::Mesh();
    bars = fire::BarsPerTrough();
    const std::string chosen = vx::Trim(mesh_size.str());
    if (chosen == "A98" && deckout.nbars_curr > 0) {
        mesh = "A142";
        bars = "0";
    }
    if (entered == "Min" || entered == "A98") {
        const std::string m = mesh_size.str();
        if (m == "A142" || m == "A193" || m == "A252" || (m == "A393" && ProfileHas14()))
            mesh = m;
    }
}

void ConsultFireTable(const std::string &mesh) {
    const MeshFireTableSteps &table = Steps().FireTable;
    const std::string cycle = deck::AnalysisAndDesign();
    const std::string profile = deck::qs_profile();
    const int concrete = deck::ConcreteType();
    const int props = deck::NumberOfProps();
    const float rating = deck::qs_fire_rate();
    const int depth = deck::SlabDepth();

    if (!ProfileHas14()) {
        const float C = table.Capacity(cycle, profile, concrete, props, rating,
                                       fire::SpanLocation(), depth, mesh);
        if (table.Used()) {
            EmptyLine();
            Line("QS: Initial Fire Span Capacity = ", C);
            JudgeFireTableCapacity(C, table);
            EmptyLine();
            Line("QS: Final Fire Span Capacity = ", deckout.Mfc);
        }
    } else {
        // The deep deck is looked up as an end span first, then as an internal span.
        deckout.fire_internal = 0;
        float C = table.Capacity(cycle, profile, concrete, props, rating, "E", depth, mesh);
        EmptyLine();
        Line("QS: Initial Fire Span Capacity (External) = ", C);
        if (table.Used())
            JudgeFireTableCapacity(C, table);
        if (!table.Used()) {
            deckout.fire_internal = -1;
            C = table.Capacity(cycle, profile, concrete, props, rating, "I", depth, mesh);
            EmptyLine();
            Line("QS: Initial Fire Span Capacity (Internal) = ", C);
            if (table.Used())
                JudgeFireTableCapacity(C, table);
        }
    }
    EmptyLine();
    Line("QS: Final Fire Span Capacity = ", deckout.Mfc);
}

// The fire design of the total-load block. Returns after the moment, fibre or table route.
void FireDesign() {
    const DesignSteps &steps = Steps();
    if (deck::qs_fire_rate() <= kFireDesignRating_h) {
        deckout.mesh_curr = mesh_size;
        return;
    }
    if (UsesSteelFibres()) {
        if (fire::BarsPerTrough() == "0") {
            steps.CheckFibreFire();
            return;
        }
        const std::string bars = fire::BarsPerTrough();
        deckout.nbars_curr = bars == "M" ? int16_t{1} : ToInteger(vx::Val(bars));
        mesh_size = "A393";
    }
    steps.FireMomentCapacityLoop();
    steps.MinimumMesh();

    std::string mesh, bars;
    FireTableArguments(mesh, bars);
    const MeshFireTableSteps &table = steps.FireTable;
    const bool applicable =
        !UsesSteelFibres() && table.Applicable &&
        table.Applicable(deck::NumberOfSpans(), deck::qs_fire_rate(), mesh, bars,
                         deck::qs_profile(), deck::ConcreteType(), deck::SlabDepth());
    EmptyLine();
    if (!applicable) {
        Line("QS: Fire Table Lookup *NOT* Applicable");
        return;
    }
    Line("QS: Fire Table Lookup Applicable");
    ConsultFireTable(mesh);
}

// The check loops of a pass that run before the total-load block, in the order they run, each
// with its slot of last_run: every slot but the total-load loop's, which heads the block.
struct PassLoop {
    LastRunSlot slot;
    std::function<void()> DesignSteps::*step;
};
constexpr PassLoop kPassLoops[] = {
    {kLastRunVerticalShear, &DesignSteps::VerticalShearLoop},
    {kLastRunPunching, &DesignSteps::PunchingShearLoop},
    {kLastRunShearBond, &DesignSteps::ShearBondLoop},
    {kLastRunMoment, &DesignSteps::MomentLoop},
    {kLastRunSuperLoadDeflection, &DesignSteps::SuperLoadDeflectionLoop},
};

constexpr bool PassRunsEveryLoopOnce() {
    for (int slot = 1; slot <= kLastRunSlots; ++slot) {
        int listed = 0;
        for (const PassLoop &loop : kPassLoops)
            listed += loop.slot == slot ? 1 : 0;
        if (listed != (slot == kLastRunTotalLoadDeflection ? 0 : 1))
            return false;
    }
    return true;
}
static_assert(PassRunsEveryLoopOnce(), "a pass runs each check loop of last_run once");

enum class LighterGauge { NotYet, No, Kept };

// One composite pass; the checks run on the first pass and again only where the configuration
// moved since they last ended.
void Pass(const DesignSteps &steps) {
    ++pass_count;
    EmptyLine();
    Line(" Start of composite design loop , runrpt = ", runrpt);
    runrpt = 0;
    const bool first = pass_count == 1;

    for (const PassLoop &loop : kPassLoops) {
        // Punching is checked only under a concentrated load.
        if (loop.slot == kLastRunPunching && !AnyConcentratedLoad())
            continue;
        if (first || ConfigurationChangedSince(loop.slot))
            (steps.*loop.step)();
    }

    if (first || ConfigurationChangedSince(kLastRunTotalLoadDeflection)) {
        steps.TotalLoadDeflectionLoop();
        steps.MinimumMesh();
        FireDesign();
        if (deck::qs_fire_rate() > 0.0f)
            steps.FireInsulation();
    }
}

// After a pass that changed the configuration while the gauge is above the entered one, the
// next lighter gauge is tried once: the checks that stepped the gauge may have done so for a
// slab that has since been deepened.
void TryLighterGauge(const DesignSteps &steps, LighterGauge &state) {
    if (state == LighterGauge::Kept)
        return;
    state = LighterGauge::No;
    if (deck::AnalysisAndDesign() != "Y" || deckout.check_failed == "Y" ||
        profile_idx(2) <= gauge_pos(1))
        return;

    gauge_pos(2) = profile_idx(2);
    profile_idx(2) = static_cast<int16_t>(profile_idx(2) - 1);
    deckout.gauge_curr = gauge_list(profile_idx(2));
    LoadCurrentGaugeRecord();
    steps.ConstructionStage();
    if (profile_idx(2) != gauge_pos(2))
        state = LighterGauge::Kept;
}

} // namespace

void Design() {
    const DesignSteps &steps = Steps();

    mesh_table(1) = "A98 ";
    mesh_table(2) = "A142";
    mesh_table(3) = "A193";
    mesh_table(4) = "A252";
    mesh_table(5) = "A393";
    mesh_wire_dia(1) = 5;
    mesh_wire_dia(2) = 6;
    mesh_wire_dia(3) = 7;
    mesh_wire_dia(4) = 8;
    mesh_wire_dia(5) = 10;

    EmptyLine();
    EmptyLine();
    if (Diagnostics())
        Line("New Design ", vx::GeneralDate(vx::Date::FromLocal(vx::Now())));

    ResetResults();

    deckout.Ds_curr = deck::SlabDepth();
    input_gauge = static_cast<float>(vx::Val(deck::Gauge()));
    deckout.gauge_curr = input_gauge;

    // The entered gauge must be one of the profile's: every later step moves along gauge_list
    // from its position, and a stale position would design some other gauge.
    int16_t position = 0;
    const int16_t profile = profile_idx(1);
    const int16_t gauges = (profile >= 1 && profile <= 5) ? num_gauges(profile) : int16_t{0};
    for (int16_t i = 1; i <= gauges && i <= 8; ++i) {
        if (gauge_list(i) == deckout.gauge_curr) {
            position = i;
            break;
        }
    }
    if (position == 0)
        throw vxerr::DataFileError("basVxDsn", "The gauge " + deck::Gauge() +
                                                   " is not one of the gauges of profile " +
                                                   vx::Trim(deck::qs_profile()) + ".");
    profile_idx(2) = position;
    gauge_pos(1) = position;

    SetFireBars();

    const std::string composite = deck::CompositeDesign();
    if (composite == "N") {
        steps.ConstructionStage();
        return;
    }
    if (composite != "Y")
        return;

    steps.ConstructionStage();
    steps.UdlReactions();
    pass_count = 0;
    LighterGauge lighter = LighterGauge::NotYet;

    for (;;) {
        Pass(steps);
        if (runrpt == 0)
            return;
        if (pass_count >= kMaxDesignPasses) {
            // A design that keeps changing cannot be trusted, whatever its last ratios say. It
            // stops before any lighter gauge is tried, so the results belong to the
            // configuration reported.
            deckout.check_failed = "Y";
            EmptyLine();
            Line("QS: Design stopped after ", pass_count,
                 " passes without settling; the design is failed");
            return;
        }
        TryLighterGauge(steps, lighter);
    }
}

ScopedDesignSteps::ScopedDesignSteps(DesignSteps steps)
    : previous_(g_steps), steps_(std::move(steps)) {
    g_steps = &steps_;
}

ScopedDesignSteps::~ScopedDesignSteps() {
    g_steps = previous_;
}

} // namespace basVxDsn
