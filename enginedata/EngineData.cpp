/*
 * Copies a profile record into the engine's deckran and provides two levels of reset, plus the
 * storage behind modVxw's verdict texts and effective widths. ResetResults clears only what one
 * design run must not inherit from the last. ResetEngineDataToStart returns every module value,
 * the open reference files and the modVxw fields to their start state. Both resets clear the
 * distribution tables through one shared list.
 */
#include "enginedata/EngineData.h"

#include "enginedata/ModuleFields.h"

namespace basVxDsn {

namespace {

// A table added to EngineData.h must be listed here too, or neither reset clears it.
void ClearDistributionTables() {
    for (PaTable *t : {&pa_tdm, &pa_tsm, &pa_tpm, &pa_ttm, &pa_tds, &pa_tss, &pa_tds_a, &pa_tss_a,
                       &pa_tds_b, &pa_tss_b})
        t->Clear();
}

} // namespace

// Values are copied as stored, so inertia is still the file's cm4 per m at this point.
DeckRan DeckRan::FromRecord(const DeckProfileRecord &r) {
    DeckRan d;
    d.profile_name = r.ProfileName;
    d.gauge_text = r.GaugeText;
    d.gauge = r.Gauge;
    d.dp = r.NominalDepth;
    d.overall_depth = r.OverallDepth;
    d.trough_top_per_m = r.TotalTroughWidTopPerM;
    d.trough_bot_per_m = r.TotalTroughWidBotPerM;
    d.min_trough_top = r.MinTroughWidthTroughTop;
    d.min_trough_bot = r.MinTroughWidthTroughBot;
    d.troughs_per_m = r.TroughsPerMetre;
    d.hog_share = r.HogMomentShare;
    d.kr = r.EmpiricalParameterKr;
    d.mr = r.EmpiricalParameterMr;
    d.volconc = r.VolOfConcInTroughs;
    d.yield = r.YieldStrength;
    d.galv = r.GalvThickness;
    d.fire_rating_limit = r.FireRatingLimit;
    d.wsw = r.Weight;
    d.na_height = r.NeutralAxisHt;
    d.inertia = r.InertiaSag;
    d.area = r.Area;
    d.fire_area = r.FireArea;
    d.Msag = r.MomentCapSag;
    d.Mhog = r.MomentCapHog;
    d.reserved22 = r.Reserved22;
    d.reserved23 = r.Reserved23;
    d.Rt = r.SupportResistance;
    d.reserved25 = r.Reserved25;
    return d;
}

void ResetResults() {
    // Assigning through the base-class reference resets only the RunResults part. DeckOut's own
    // fields keep the previous run's values.
    static_cast<RunResults &>(deckout) = RunResults{};
    // The total-load pair is kept on purpose: its loop always runs on the first pass anyway.
    for (int slot = 1; slot <= kLastRunSlots; ++slot)
        if (slot != kLastRunTotalLoadDeflection)
            last_run(slot) = ConfigPair{};
    deckout.check_failed = "N";
    runrpt = 0;
    // A later design with fewer partial loads must not show entries of loads it no longer has.
    ClearDistributionTables();
}

void ResetEngineDataToStart() {
    // Unlike ResetResults, this resets the whole of deckout, including the fields DeckOut adds.
    deckout = DeckOut{};
    num_conc_treated = 0;
    design_done = FixedString<1>{};
    deckran = DeckRan{};
    profile_list = {};
    num_gauges = {};
    max_gauge = {};
    gauge_list = {};
    profile_idx = {};
    gauge_pos = {};
    input_gauge = 0;
    // reset() only drops this module's hold on the shared file. The file object survives while any
    // other owner still holds it.
    profile_file.reset();
    mindepth_file.reset();
    mindepth_rec = MinDepthRecord{};
    mindepth_rec_matched = false;
    mesh_table = {};
    mesh_wire_dia = {};
    min_mesh_area = 0;
    mesh_area = 0;
    mesh_size = FixedString<4>{};
    mesh_dia = 0;
    react = React{};
    slab_self = 0;
    Pa = {};
    pa_widths = {};
    pa_zero_perimeter = {};
    ClearDistributionTables();
    wload = {};
    wlen = {};
    wstart = {};
    start = {};
    pload = {};
    load_len = {};
    nload = 0;
    zero_shear = zs_left = zs_right = zs_x = zs_load = zs_width = 0;
    comp_I_avg = 0;
    comp_mod_ratio = 0;
    Ftm = 0;
    Ftm_hog = 0;
    new_gauge = FixedString<1>{};
    new_slab = FixedString<1>{};
    runrpt = 0;
    pass_count = 0;
    last_run = {};
    // FireLoad is declared with the engine data, so it is cleared with it.
    basStrovane::FireLoad = 0;

    // The modVxw values live in the file-local Fields struct, so they are reached through their
    // setters.
    modVxw::FailureText("");
    modVxw::ResultText("");
    modVxw::SBEffectiveWidthFrom(0);
    modVxw::SBEffectiveWidthTo(0);
    modVxw::VSEffectiveWidthFrom(0);
    modVxw::VSEffectiveWidthTo(0);
}

} // namespace basVxDsn

namespace modVxw {

namespace {
// Being file-local, these values are read and written only by the accessors below.
struct Fields {
    std::string FailureText;
    std::string ResultText;
    float SBEffectiveWidthFrom = 0;
    float SBEffectiveWidthTo = 0;
    float VSEffectiveWidthFrom = 0;
    float VSEffectiveWidthTo = 0;
};
Fields f;
} // namespace

std::string FailureText() {
    return f.FailureText;
}
void FailureText(const std::string &text) {
    f.FailureText = text;
}
std::string ResultText() {
    return f.ResultText;
}
void ResultText(const std::string &text) {
    f.ResultText = text;
}
VX_VALUE_FIELD(float, SBEffectiveWidthFrom)
VX_VALUE_FIELD(float, SBEffectiveWidthTo)
VX_VALUE_FIELD(float, VSEffectiveWidthFrom)
VX_VALUE_FIELD(float, VSEffectiveWidthTo)

} // namespace modVxw
