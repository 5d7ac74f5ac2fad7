#pragma once
// The slab design engine's module data: one set per process, not tied to a design document.
// Design steps read the inputs through the data-model accessors and write only this data; a
// design run hands its results on as a value (engine/DesignResults.h), so the windows and
// reports that show them never read this data.
//
// Arrays are numbered as the design numbers them (partial loads 1 to 5, gauges 1 to 8, ...) and
// every access is checked. The ten partial-load distribution tables take their two indices as
// distinct types, StripOf{lc} then LoadOf{lcl}, so they cannot be swapped by accident.

#include <cstdint>
#include <memory>
#include <string>

#include "enginedata/DeckProfileRecord.h"
#include "enginedata/FixedString.h"
#include "enginedata/MinDepthRecord.h"
#include "enginedata/VbArray.h"

// The two binary reference files, as the data model's loaders read them (model/ReferenceFiles.h).
template <typename R> class RecordFile;
using ProfileDataFile = RecordFile<DeckProfileRecord>;
using MinDepthFile = RecordFile<MinDepthRecord>;

namespace basVxDsn {

// ---- Results of the current design ---------------------------------------------------------
// The results a run starts from zero: the design value and capacity of each check that a run may
// skip (no concentrated load, no fire design), which such a run must show as zero, never as the
// previous run's. ResetResults clears this part whole at the start of every run, so a field
// added here is cleared with it. A field added to DeckOut itself keeps the previous run's value
// until a step of the new run sets it: the largest bars that fit the trough, which the front end
// works out before the run, and the governing check, which a verdict over ratios all 0 leaves.
struct RunResults {
    // The checks' design values and capacities, per metre width.
    float Mc = 0;                // kNm/m, ultimate moment capacity
    float Mu = 0;                // kNm/m, design ultimate moment
    float sb_capacity = 0;       // kN/m, shear-bond capacity
    float sb_total_capacity = 0; // kN/m, shear bond and end anchors together
    float sb_design_shear = 0;   // kN/m, design longitudinal shear
    float vs_design_shear = 0;   // kN/m
    float vs_capacity = 0;       // kN/m
    float punch_design = 0;      // kN, design punching load of the critical concentrated load
    float punch_capacity = 0;    // kN; 0 when no punching check ran
    float sl_defl = 0;           // mm
    float tl_defl = 0;           // mm
    float Mf = 0;  // kNm/m, design fire moment; m, the span, when the fire table result is used
    float Mfc = 0; // kNm/m, fire moment capacity; m, the table's span capacity, likewise
    float ins_provided = 0; // mm, slab and screed depth that insulate
    float ins_required = 0; // mm, slab depth the fire rating needs for insulation
};

struct DeckOut : RunResults {
    // Construction stage (the deck alone carries the wet concrete): the effective span, the
    // deflection against its limit, and the span capacities from moment, from deflection and
    // the smaller of the two.
    float ConStageEffSpan = 0; // m
    float d = 0;               // mm, construction-stage deflection (2 decimals)
    float allow_d = 0;         // mm, its allowable deflection (2 decimals)
    float Lmom = 0;            // m, span capacity from moment (3 decimals)
    float Ldef = 0;            // m, span capacity from deflection
    float Llim = 0;            // m, span capacity, the smaller of Lmom and Ldef (3 decimals)
    // The configuration the design reached, and the fire reinforcement.
    float gauge_curr = 0;     // mm
    int16_t Ds_curr = 0;      // mm, slab depth
    FixedString<4> mesh_curr; // "A98 " ... "A393"
    int16_t nbars_curr = 0;   // fire bars per trough
    int16_t bar_dia_curr = 0; // mm, fire bar diameter
    int16_t max_bar_dia1 = 0; // mm, largest bar that fits the trough, one bar per trough
    int16_t max_bar_dia2 = 0; // mm, the same with two bars per trough
    // The checks' other values and the verdict, per metre width, kept until this run sets them.
    float anchor_capacity = 0;  // kN/m, end anchors
    float crit_ratio = 0;       // the largest check ratio
    int16_t crit_check = 0;     // the governing check: 0 none, 1 construction ... 8 fire
    float sl_allow = 0;         // mm, or span/depth ratio when sl_use_ratio is 1
    float tl_allow = 0;         // mm, or span/depth ratio when tl_use_ratio is 1
    float fire_Ms = 0;          // kNm/m, sagging capacity at the fire limit state
    float fire_Mh = 0;          // kNm/m, hogging capacity at the fire limit state
    float cons_self_wt = 0;     // kN/m2, wet slab and deck weight, ponding included
    float comp_self_wt = 0;     // kN/m2, composite slab's own weight, unfactored
    int16_t fire_internal = 0;  // True (-1): the VX146 fire table capacity is the internal span's
    float beam_ld = 0;          // kN/m2, VX146 construction load above 1.5 carried as beam load
    int16_t cons_defl_mode = 0; // 1 when the construction deflection took ponding in
    FixedString<1> cons_ratio_mode; // "Y": construction ratio d/allow_d, "N": span/Llim
    FixedString<1> check_failed;    // "Y" once a check loop of this run ended failed
    // Critical loads (*_crit_load): the partial load, 1 to 5, whose strip governs the check (1
    // when the design has none); in the deflection checks 6 is the uniform load alone.
    int16_t mom_crit_load = 0;
    float mom_x = 0; // m from the left support, the point of the largest moment
    int16_t sb_crit_load = 0;
    FixedString<1> sb_crit_side; // "L" / "R", the support of the critical shear bond
    int16_t vs_crit_load = 0;
    FixedString<1> vs_crit_side; // "L" / "R"
    float Dconc = 0;             // mm, depth of the concrete stress block
    float lever = 0;             // mm, lever arm
    float dp_eff = 0;         // mm, effective depth: slab depth less the deck's neutral-axis height
    float Fc = 0;             // N per m width, force in the stress block
    float Lv = 0;             // m, shear span of the shear-bond check
    float vs_deck_pct = 0;    // %, deck area over the concrete section, at most 3
    float punch_deck_pct = 0; // %, deck area over the punching section, at most 3
    float vs_trough_width = 0; // mm/m, effective trough width per metre
    float vs_vc = 0;           // N/mm2, concrete shear stress
    int16_t punch_crit_load = 0;
    float punch_vc = 0;                               // N/mm2, concrete shear stress
    float punch_perimeter = 0;                        // m, critical perimeter
    float punch_d = 0;                                // mm, effective depth
    float punch_steel_area = 0;                       // mm2, deck steel within the perimeter
    float l_len = 0, r_len = 0, t_len = 0, b_len = 0; // m, the perimeter's four sides
    // Deflection under super load (sl_) and total load (tl_): the actual span/depth ratio, 1
    // when the deflection is judged by that ratio, the critical load, the section's inertias
    // and its modular ratio.
    float sl_span_depth = 0;
    int16_t sl_use_ratio = 0;
    int16_t sl_crit_load = 0;
    float sl_I_cracked = 0, sl_I_uncracked = 0, sl_I_avg = 0; // mm4/m
    float sl_mod_ratio = 0;
    float tl_span_depth = 0;
    int16_t tl_use_ratio = 0;
    float tl_I_cracked = 0, tl_I_uncracked = 0, tl_I_avg = 0; // mm4/m
    float tl_mod_ratio = 0;
    int16_t tl_crit_load = 0;
    float fire_mom_x = 0; // m from the left support, the point of the largest fire moment
    int16_t fire_crit_load = 0;
    int16_t min_depth = 0;     // mm, minimum slab depth for the fire rating (the table's)
    float mesh_supp = 0;       // mm2/m, anti-crack reinforcement over intermediate supports
    float mesh_trans = 0;      // mm2/m, minimum transverse reinforcement
    float conc_load_reinf = 0; // mm2/m, transverse, under concentrated and line loads
};
inline DeckOut deckout;

inline int16_t num_conc_treated = 0; // nothing sets or reads it but the resets
inline FixedString<1> design_done;   // "Y" once a form has run the design on this document

// ---- The current profile record, under the engine's names ----------------------------------
// Held field by field in the order of the profile data file; inertia in mm4 per m (10^4 times
// the file's cm4 per m) once LoadProfileRecord has taken it.
struct DeckRan {
    FixedString<9> profile_name;
    FixedString<4> gauge_text;
    float gauge = 0;             // 0  mm
    float dp = 0;                // 1  mm, nominal profile depth
    float overall_depth = 0;     // 2  mm
    float trough_top_per_m = 0;  // 3  mm per m, trough widths at the top, summed over a metre
    float trough_bot_per_m = 0;  // 4  mm per m, the same at the bottom
    float min_trough_top = 0;    // 5  mm, narrowest trough width at the top
    float min_trough_bot = 0;    // 6  mm, the same at the bottom
    float troughs_per_m = 0;     // 7  per m
    float hog_share = 0;         // 8  factor on Mhog in the construction stage's moment capacity
    float kr = 0;                // 9  shear-bond empirical parameter k-r
    float mr = 0;                // 10 shear-bond empirical parameter m-r
    float volconc = 0;           // 11 m3 per m2, concrete in the troughs
    float yield = 0;             // 12 N/mm2, the deck steel's yield strength
    float galv = 0;              // 13 mm, galvanising, which the gauge includes
    float fire_rating_limit = 0; // 14 hours, highest rating at which the deck steel counts in fire
    float wsw = 0;               // 15 kN/m2, the deck's own weight
    float na_height = 0;         // 16 mm, the deck's neutral axis above its underside
    float inertia = 0;           // 17 mm4 per m (after LoadProfileRecord), sagging
    float area = 0;              // 18 mm2 per m, steel area
    float fire_area = 0;         // 19 mm2 per m, steel area that counts in fire
    float Msag = 0;              // 20 kNm/m, sagging moment capacity
    float Mhog = 0;              // 21 kNm/m, hogging moment capacity
    float reserved22 = 0;        // 22
    float reserved23 = 0;        // 23
    float Rt = 0;                // 24 kN/m, support resistance (VX146 construction stage)
    float reserved25 = 0;        // 25

    // The record as it stands in the file (no scaling).
    static DeckRan FromRecord(const DeckProfileRecord &r);
};
inline DeckRan deckran;

// ---- Profile and gauge tables --------------------------------------------------------------
inline VbArray<FixedString<9>, 1, 5> profile_list;
inline VbArray<int16_t, 1, 5> num_gauges;
inline VbArray<float, 1, 5> max_gauge;
inline VbArray<float, 1, 8> gauge_list;
// profile_idx(1): current profile's position in profile_list; profile_idx(2): position of
// deckout.gauge_curr in gauge_list.
inline VbArray<int16_t, 1, 2> profile_idx;
// gauge_pos(1): position of the input gauge in gauge_list; gauge_pos(2): position held while a
// lighter gauge is tried.
inline VbArray<int16_t, 1, 2> gauge_pos;
inline float input_gauge = 0; // mm, the gauge entered

// The open profile data file of the current design document (read once, held in memory).
inline std::shared_ptr<const ProfileDataFile> profile_file;

// ---- Minimum depths ------------------------------------------------------------------------
inline std::shared_ptr<const MinDepthFile> mindepth_file;
inline MinDepthRecord mindepth_rec;
// True only while mindepth_rec is the record that the last minimum-depth lookup matched. After
// a lookup that found nothing it is False and mindepth_rec is cleared, so no step can take the
// temperatures of some other rating, shape or concrete for the design's.
inline bool mindepth_rec_matched = false;

// ---- Meshes --------------------------------------------------------------------------------
inline VbArray<FixedString<4>, 1, 5> mesh_table;
inline VbArray<int16_t, 1, 5> mesh_wire_dia;
inline float min_mesh_area = 0; // mm2/m
inline float mesh_area = 0;     // mm2/m
inline FixedString<4> mesh_size;
inline int16_t mesh_dia = 0; // mm

// ---- End reactions and self weight ---------------------------------------------------------
struct React {
    float UDL_tot = 0;   // kN/m, factored dead and super uniform loads
    float UDL_fire = 0;  // kN/m, uniform loads at the fire limit state
    float mom_slab = 0;  // kN/m, own weight, factored for moment
    float shr_slab = 0;  // kN/m, own weight, factored for shear
    float fire_slab = 0; // kN/m, own weight at the fire limit state
};
inline React react;
inline float slab_self = 0; // kN/m2

// ---- Partial loads -------------------------------------------------------------------------
struct PaRecord {
    float be = 0;      // effective width for moment, m
    float br = 0;      // effective width for shear, m
    float dead_m = 0;  // kN/m2 of moment width
    float dead_s = 0;  // kN/m2 of shear width
    float perm_m = 0;  // kN/m2 of moment width, permanent super load
    float temp_m = 0;  // kN/m2 of moment width, temporary super load
    float super_m = 0; // perm_m + temp_m
    float super_s = 0; // kN/m2 of shear width, super load
    // kN, reactions of the whole strip: the left one for moment, left and right for shear, the
    // left one for the super-load and total-load deflections and at the fire limit state.
    float mom_l = 0;
    float shr_l = 0;
    float shr_r = 0;
    float sdef_l = 0;
    float tdef_l = 0;
    float fire_l = 0;
};
inline VbArray<PaRecord, 1, 5> Pa;

// The edges of a partial load's effective widths across the slab, m from Y = 0, in the order
// moment to, moment from, shear to, shear from.
struct PaWidths {
    float mom_to = 0;
    float mom_from = 0;
    float shr_to = 0;
    float shr_from = 0;
};
inline VbArray<PaWidths, 1, 5> pa_widths;

// Entry i is i when partial load i has no punching perimeter, 0 when it has one.
inline VbArray<int16_t, 1, 5> pa_zero_perimeter;

// The load whose effective width defines the strip (lc) ...
struct StripOf {
    int lc;
};
// ... and the load that contributes to it (lcl).
struct LoadOf {
    int lcl;
};

// Unfactored load (kN) of load lcl that lies inside the strip of load lc, lc and lcl 1 to 5.
class PaTable {
public:
    float &operator()(StripOf strip, LoadOf load) { return cells_(Cell(strip, load)); }
    float operator()(StripOf strip, LoadOf load) const { return cells_(Cell(strip, load)); }
    void Clear() { cells_.Fill(0.0f); }

private:
    static int Cell(StripOf strip, LoadOf load) {
        if (strip.lc < 1 || strip.lc > 5 || load.lcl < 1 || load.lcl > 5)
            throw vxerr::SubscriptOutOfRange();
        return (strip.lc - 1) * 5 + load.lcl;
    }
    VbArray<float, 1, 25> cells_;
};
inline PaTable pa_tdm;   // dead, moment width
inline PaTable pa_tsm;   // permanent + temporary super, moment width
inline PaTable pa_tpm;   // permanent super, moment width
inline PaTable pa_ttm;   // temporary super, moment width
inline PaTable pa_tds;   // dead, shear width (shear check computed last)
inline PaTable pa_tss;   // super, shear width (shear check computed last)
inline PaTable pa_tds_a; // shear-bond copies for the reports
inline PaTable pa_tss_a;
inline PaTable pa_tds_b; // vertical-shear copies for the reports
inline PaTable pa_tss_b;

// Beam-analysis load slots 1 to 6 (slot 0 unused): wload kN/mm over wlen mm from wstart mm.
inline VbArray<float, 0, 6> wload;
inline VbArray<float, 0, 6> wlen;
inline VbArray<float, 0, 6> wstart;

// Partial-load moment data of the moment and fire moment checks, filled for every strip.
inline VbArray<float, 1, 5> start;    // m
inline VbArray<float, 1, 5> pload;    // kN
inline VbArray<float, 1, 5> load_len; // m
inline int16_t nload = 0;

// Point of zero shear: the last result and the search state that callers set before a search.
// The search halves the interval zs_left to zs_right, m from the left support, until the load left
// of zs_x balances the left reaction.
inline float zero_shear = 0; // m
inline float zs_left = 0;    // m
inline float zs_right = 0;   // m
inline float zs_x = 0;       // m, the point tried
inline float zs_load = 0;    // kN, the load left of zs_x
inline float zs_width = 0;   // m, zs_right - zs_left

// Composite section values last computed (average inertia mm4/m in steel units, modular ratio).
inline float comp_I_avg = 0;
inline float comp_mod_ratio = 0;

// Mesh forces of the fire section capacities, N per m width.
inline float Ftm = 0;
inline float Ftm_hog = 0;

// ---- Design-loop bookkeeping ---------------------------------------------------------------
// What the last configuration step changed ("Y"/"N"), whether a check loop changed the
// configuration in this pass (1), and the pass's number.
inline FixedString<1> new_gauge;
inline FixedString<1> new_slab;
inline int16_t runrpt = 0;
inline int16_t pass_count = 0;

struct ConfigPair {
    float gauge = 0;
    float depth = 0;
    friend bool operator==(const ConfigPair &, const ConfigPair &) = default;
};
// The composite check loops that step the configuration, each by its slot of last_run. A new
// loop takes the slot before kLastRunEnd; last_run, the slots ResetResults clears and the checks
// of a design pass (DesignProcedure.cpp, which fails to build until it runs the new loop) follow.
enum LastRunSlot : int {
    kLastRunMoment = 1,
    kLastRunShearBond,
    kLastRunVerticalShear,
    kLastRunPunching,
    kLastRunSuperLoadDeflection,
    kLastRunTotalLoadDeflection,
    kLastRunEnd, // one past the last slot
};
inline constexpr int kLastRunSlots = kLastRunEnd - 1;
// The configuration at which each composite check loop last ended.
inline VbArray<ConfigPair, 1, kLastRunSlots> last_run;

// ---- Operations ----------------------------------------------------------------------------

// Clears what a new run must not inherit from the previous one: deckout's RunResults part, the
// check loops' last configurations but the total-load loop's, deckout.check_failed ("N"),
// runrpt and the partial-load distribution tables.
void ResetResults();

// Makes the record of the current profile (deck.qs_profile) at the given gauge text ("0.00"
// form, cut or padded to 4 characters) the current deckran, inertia in mm4 per m.
void LoadProfileRecord(const std::string &gaugeText);

// Puts every value of this module and the verdict texts and shear strips of modVxw back to zero
// and empty text, as at process start (used between independent test cases and benchmarks).
void ResetEngineDataToStart();

} // namespace basVxDsn

namespace basStrovane {
// Effective total ultimate applied fire load, kN/m2.
inline float FireLoad = 0;
} // namespace basStrovane

namespace modVxw {

std::string FailureText();
void FailureText(const std::string &text);
std::string ResultText();
void ResultText(const std::string &text);

float SBEffectiveWidthFrom();
void SBEffectiveWidthFrom(float m);
float SBEffectiveWidthTo();
void SBEffectiveWidthTo(float m);
float VSEffectiveWidthFrom();
void VSEffectiveWidthFrom(float m);
float VSEffectiveWidthTo();
void VSEffectiveWidthTo(float m);

} // namespace modVxw
