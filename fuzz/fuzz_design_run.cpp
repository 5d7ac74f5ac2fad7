// The whole design run on the shipped reference data, with every input within the ranges the
// entry forms accept and any mesh or bar text (a design file can hold any): the run ends, no
// sanitizer finding, and no result is NaN or infinite. The errors the forms turn into their
// messages (VbError and its kinds) are accepted answers.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/DesignRun.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/DesignTraceSwitch.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/ModelEnvironment.h"
#include "model/PaIn.h"
#include "model/Profile.h"
#include "model/ReferenceFiles.h"
#include "model/StrovaneFireTable.h"
#include "model/Udl.h"
#include "model/clsFireTable.h"
#include "platform/Folders.h"

namespace {

// One profile collection serves every input; ResetDesignData receives it at the start of each one,
// so nothing a run leaves in it is read by the next.
ProfileCollection g_profiles;

// Gives a float in the closed range lo to hi; once the input bytes run out, FuzzedDataProvider
// returns lo.
float In(FuzzedDataProvider &in, float lo, float hi) {
    return in.ConsumeFloatingPointInRange(lo, hi);
}

// Returns one of the listed values, chosen by the input, so only values the forms offer reach the
// design.
template <typename T> T Pick(FuzzedDataProvider &in, std::initializer_list<const T> values) {
    return in.PickValueInArray(values);
}

// Traps on NaN or an infinity, so the fuzzer records the input as a crash.
void Finite(float v) {
    if (!std::isfinite(v))
        __builtin_trap();
}

// Only the output fields named here are checked; a field left off this list may hold NaN
// unnoticed.
void CheckResults(const results::DesignResults &results) {
    const auto &o = results.out;
    for (float v : {o.ConStageEffSpan,
                    o.d,
                    o.allow_d,
                    o.Lmom,
                    o.Ldef,
                    o.Llim,
                    o.gauge_curr,
                    o.Mc,
                    o.Mu,
                    o.sb_capacity,
                    o.sb_total_capacity,
                    o.anchor_capacity,
                    o.sb_design_shear,
                    o.vs_design_shear,
                    o.vs_capacity,
                    o.punch_design,
                    o.punch_capacity,
                    o.crit_ratio,
                    o.sl_defl,
                    o.sl_allow,
                    o.tl_defl,
                    o.tl_allow,
                    o.fire_Ms,
                    o.fire_Mh,
                    o.Mf,
                    o.Mfc,
                    o.ins_provided,
                    o.ins_required,
                    o.cons_self_wt,
                    o.comp_self_wt,
                    o.beam_ld,
                    o.mom_x,
                    o.Dconc,
                    o.lever,
                    o.dp_eff,
                    o.Fc,
                    o.Lv,
                    o.vs_deck_pct,
                    o.punch_deck_pct,
                    o.vs_trough_width,
                    o.vs_vc,
                    o.punch_vc,
                    o.punch_perimeter,
                    o.punch_d,
                    o.punch_steel_area,
                    o.l_len,
                    o.r_len,
                    o.t_len,
                    o.b_len,
                    o.sl_span_depth,
                    o.sl_I_cracked,
                    o.sl_I_uncracked,
                    o.sl_I_avg,
                    o.sl_mod_ratio,
                    o.tl_span_depth,
                    o.tl_I_cracked,
                    o.tl_I_uncracked,
                    o.tl_I_avg,
                    o.tl_mod_ratio,
                    o.fire_mom_x,
                    o.mesh_supp,
                    o.mesh_trans,
                    o.conc_load_reinf})
        Finite(v);
}

// The gauges the profile data holds for a profile, as their texts.
std::vector<std::string> GaugesOf(const std::string &profile) {
    // Empty when no record carries the profile's name, which the caller must handle before
    // indexing.
    std::vector<std::string> gauges;
    // Records are numbered from 1 to RecordCount inclusive.
    for (int n = 1; n <= basVxDsn::profile_file->RecordCount(); ++n) {
        const auto &r = basVxDsn::profile_file->Record(n);
        // The name must match exactly, case included.
        if (r.ProfileName.str() == profile)
            gauges.push_back(r.GaugeText.str());
    }
    return gauges;
}

// Every value comes from the same byte stream in this order, so moving, adding or removing a line
// changes what every later value reads.
void SetInputs(FuzzedDataProvider &in) {
    const std::vector<std::string> profiles = {"VX50", "VX60", "VX80", "VX146"};
    // The index runs from 0 to 3 inclusive, one for each of the four names.
    const std::string profile = profiles[in.ConsumeIntegralInRange<std::size_t>(0, 3)];
    deck::qs_profile(profile);
    // Looks gauges up by the profile the deck holds after the set, not by the local text.
    const auto gauges = GaugesOf(deck::qs_profile());
    // Without this guard, an empty list would make gauges.size() - 1 wrap to the largest size_t.
    // When no gauge is found, the gauge stays as the reset left it.
    if (!gauges.empty())
        deck::Gauge(gauges[in.ConsumeIntegralInRange<std::size_t>(0, gauges.size() - 1)]);

    const bool composite = in.ConsumeBool();
    deck::CompositeDesign(composite ? "Y" : "N");
    deck::AnalysisAndDesign(in.ConsumeBool() ? "Y" : "N");
    deck::qs_inp_span(In(in, 1.0f, 10.0f));
    deck::NumberOfSpans(in.ConsumeIntegralInRange<int16_t>(1, 2));
    deck::UnequalSpans(in.ConsumeBool() ? "Y" : "N");
    deck::NumberOfProps(in.ConsumeIntegralInRange<int16_t>(0, 2));
    // The support width is either exactly zero or somewhere from 75 to 1000.
    deck::SupportWidth(in.ConsumeBool() ? 0.0f : In(in, 75.0f, 1000.0f));
    deck::SlabWidth(In(in, 1.0f, 10.0f));
    // At least 50 mm above the profile's nominal depth, at most 400 mm.
    const int16_t profileDepth = profile == "VX146" ? 146 : profile == "VX80" ? 80 : 60;
    deck::SlabDepth(in.ConsumeIntegralInRange<int16_t>(profileDepth + 50, 400));
    // Reads back the slab depth just set, so the maximum is never below it.
    deck::MaxSlabDepth(in.ConsumeIntegralInRange<int16_t>(deck::SlabDepth(), 400));
    deck::ScreedDepth(In(in, 0.0f, 400.0f));
    deck::qs_fire_rate(Pick(in, {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f}));
    deck::ConcreteType(in.ConsumeIntegralInRange<int16_t>(0, 1));
    deck::ConcreteGrade(Pick(in, {25.0f, 30.0f, 35.0f, 40.0f}));
    // The wet density starts at 1751 so that the dry range below, 1750 to wet - 1, is never empty;
    // with wet at 1751, dry can only be 1750.
    const float wet = In(in, 1751.0f, 5000.0f);
    deck::qs_wc_wet(wet);
    deck::qs_wc_dry(In(in, 1750.0f, wet - 1.0f));
    deck::ModularRatio(In(in, 0.0f, 99.0f));
    // Draws a whole count from 0 to 10 and stores it as a float.
    deck::EndAnchorsPerMetre(static_cast<float>(in.ConsumeIntegralInRange<int>(0, 10)));
    deck::EndAnchorStrength(In(in, 5.0f, 200.0f));
    deck::EndAnchorHeight(In(in, 75.0f, 200.0f));
    deck::ConstructionStageSpanOver(In(in, 130.0f, 999.0f));
    deck::ConstructionStageMaxDeflection(In(in, 1.0f, 30.0f));
    deck::SuperLoadSpanOver(In(in, 100.0f, 999.0f));
    deck::SuperLoadMaxDeflection(In(in, 1.0f, 30.0f));
    deck::TotalLoadSpanOver(In(in, 100.0f, 999.0f));

    loads::DeadLoad(In(in, 0.0f, 99.999f));
    loads::SuperLoad(In(in, 0.0f, 99.999f));
    loads::ConstructionLoad(In(in, 0.5f, 15.0f));
    loads::DeadLoadFactor(In(in, 1.0f, 3.0f));
    loads::SuperLoadFactor(In(in, 1.0f, 3.0f));
    loads::ConstructionLoadFactor(In(in, 1.0f, 3.0f));
    loads::FireLoadFactor(In(in, 0.0f, 1.0f));
    UDL::Finishes(In(in, 0.0f, 99.999f));
    UDL::Services(In(in, 0.0f, 99.999f));
    UDL::Ceilings(In(in, 0.0f, 99.999f));
    UDL::Permanent(In(in, 0.0f, 99.999f));
    UDL::Temporary(In(in, 0.0f, 99.999f));
    UDL::Partitions(In(in, 0.0f, 99.999f));

    fire::ReinforcementType(in.ConsumeIntegralInRange<int32_t>(0, 1));
    fire::SpanLocation(in.ConsumeBool() ? "E" : "I");
    fire::BarCentres(in.ConsumeIntegralInRange<int16_t>(0, 300));
    fire::BarHeight(in.ConsumeIntegralInRange<int16_t>(0, 150));
    fire::BarDiameter(Pick(in, {int16_t{6}, int16_t{8}, int16_t{10}, int16_t{12}, int16_t{16},
                                int16_t{20}, int16_t{25}, int16_t{32}}));
    fire::BarYield(Pick(in, {int16_t{250}, int16_t{460}, int16_t{500}}));
    fire::FibreDosage(in.ConsumeIntegralInRange<int16_t>(0, 60));

    const int16_t loadsCount = in.ConsumeIntegralInRange<int16_t>(0, 5);
    PaIn::NumLoads(loadsCount);
    // Span and width are read back from the deck, so the point loads below are placed on the slab
    // the deck holds.
    const float span = deck::qs_inp_span(), width = deck::SlabWidth();
    for (int16_t n = 1; n <= loadsCount; ++n) {
        PaIn::LoadType(n, in.ConsumeIntegralInRange<int16_t>(0, 2));
        // Each load starts inside the slab, and its size along and across the span is capped at
        // what is left. For example, a span of 4 with x at 3.5 allows at most 0.5 along it.
        const float x = In(in, 0.0f, span);
        const float y = In(in, 0.0f, width);
        PaIn::XStart(n, x);
        PaIn::YStart(n, y);
        PaIn::DimAlongSpan(n, In(in, 0.0f, span - x));
        PaIn::DimAcrossSpan(n, In(in, 0.0f, width - y));
        PaIn::DeadLoad(n, In(in, 0.0f, 100.0f));
        PaIn::SuperLoadPerm(n, In(in, 0.0f, 100.0f));
        PaIn::SuperLoadTemp(n, In(in, 0.0f, 100.0f));
        // The transverse flag is stored as -1 or 0.
        PaIn::LineLoadTransverse(n, in.ConsumeBool() ? -1 : 0);
    }
    // Any mesh and bar text, last so that the rest of the input stays in step.
    fire::Mesh(in.ConsumeRandomLengthString(8));
    fire::BarsPerTrough(in.ConsumeRandomLengthString(4));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // The template is a static char array because mkdtemp replaces the X's in place and needs
    // writable storage that outlives the call.
    static char xdg[] = "/tmp/vx_fuzz_design.XXXXXX";
    if (!::mkdtemp(xdg))
        __builtin_trap();
    ::setenv("XDG_CONFIG_HOME", xdg, 1);
    // Reference data and both fire tables are loaded once here and shared by every input; later
    // runs only read them.
    SetReferenceDataFolder(vx::ProgramFolder());
    g_objFireTable = clsFireTable::Load(vx::ProgramFolder());
    g_objStrovaneFireTable = StrovaneFireTable::Load(vx::ProgramFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider in(data, size);
    // Engine data and design data return to their start before the inputs are set, so no value
    // carries over from the previous input.
    basVxDsn::ResetEngineDataToStart();
    ResetDesignData(g_profiles);
    SetInputs(in);
    // The front end draws from whatever bytes SetInputs left.
    const auto frontEnd =
        in.ConsumeBool() ? design_run::FrontEnd::Wizard : design_run::FrontEnd::Expert;
    results::DesignResults results;
    try {
        results = design_run::RunDesign(frontEnd);
    } catch (const vx::VbError &e) {
        // The refusal is printed only when VX_FUZZ_VERBOSE is set; any other exception type is not
        // caught and reaches the fuzzer.
        if (std::getenv("VX_FUZZ_VERBOSE"))
            std::fprintf(stderr, "refused: %s\n", e.what());
        return 0; // the forms show these as their messages
    }
    // Results are checked only for a run that returned normally.
    CheckResults(results);
    return 0;
}
