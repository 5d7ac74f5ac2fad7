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
struct DeckOut {
    float ConStageEffSpan = 0; // m
    float d = 0;               // mm, construction-stage deflection (2 decimals)
    float allow_d = 0;         // mm (2 decimals)
    float Lmom = 0;            // m (3 decimals)
    float Ldef = 0;            // m
    float Llim = 0;            // m (3 decimals)
    float gauge_curr = 0;      // mm
    int16_t Ds_curr = 0;       // mm
    FixedString<4> mesh_curr;  // "A98 " ... "A393"
    int16_t nbars_curr = 0;
    int16_t bar_dia_curr = 0; // mm
    int16_t max_bar_dia1 = 0; // mm
    int16_t max_bar_dia2 = 0; // mm
    float Mc = 0;             // kNm/m
    float Mu = 0;             // kNm/m
    float sb_capacity = 0;    // kN/m
    float sb_total_capacity = 0;
    float anchor_capacity = 0;
    float sb_design_shear = 0;
    float vs_design_shear = 0;
    float vs_capacity = 0;
    float punch_design = 0;   // kN
    float punch_capacity = 0; // kN; 0 when no punching check ran
    float crit_ratio = 0;
    int16_t crit_check = 0; // 0 none, 1 construction ... 8 fire
    float sl_defl = 0;      // mm
    float sl_allow = 0;     // mm, or span/depth ratio when sl_use_ratio is 1
    float tl_defl = 0;
    float tl_allow = 0;
    float fire_Ms = 0; // kNm/m
    float fire_Mh = 0;
    float Mf = 0; // kNm/m, or m when the fire table result is used
    float Mfc = 0;
    float ins_provided = 0;    // mm
    float ins_required = 0;    // mm
    float cons_self_wt = 0;    // kN/m2
    float comp_self_wt = 0;    // kN/m2
    int16_t fire_internal = 0; // True (-1) / False (0)
    float beam_ld = 0;         // kN/m2
    int16_t cons_defl_mode = 0;
    FixedString<1> cons_ratio_mode;
    FixedString<1> check_failed;
    int16_t mom_crit_load = 0;
    float mom_x = 0; // m
    int16_t sb_crit_load = 0;
    FixedString<1> sb_crit_side; // "L" / "R"
    int16_t vs_crit_load = 0;
    FixedString<1> vs_crit_side;
    float Dconc = 0;           // mm
    float lever = 0;           // mm
    float dp_eff = 0;          // mm
    float Fc = 0;              // N per m width
    float Lv = 0;              // m
    float vs_deck_pct = 0;     // %
    float punch_deck_pct = 0;  // %
    float vs_trough_width = 0; // mm/m
    float vs_vc = 0;           // N/mm2
    int16_t punch_crit_load = 0;
    float punch_vc = 0;                               // N/mm2
    float punch_perimeter = 0;                        // m
    float punch_d = 0;                                // mm
    float punch_steel_area = 0;                       // mm2
    float l_len = 0, r_len = 0, t_len = 0, b_len = 0; // m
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
    float fire_mom_x = 0; // m
    int16_t fire_crit_load = 0;
    int16_t min_depth = 0;     // mm
    float mesh_supp = 0;       // mm2/m
    float mesh_trans = 0;      // mm2/m
    float conc_load_reinf = 0; // mm2/m
};
inline DeckOut deckout;

inline int16_t num_conc_treated = 0;
inline FixedString<1> design_done; // "Y" once a form has run the design on this document

// ---- The current profile record, under the engine's names ----------------------------------
// Held field by field in the order of the profile data file; inertia in mm4 per m (10^4 times
// the file's cm4 per m) once LoadProfileRecord has taken it.
struct DeckRan {
    FixedString<9> profile_name;
    FixedString<4> gauge_text;
    float gauge = 0;             // 0  mm
    float dp = 0;                // 1  mm, nominal profile depth
    float overall_depth = 0;     // 2  mm
    float trough_top_per_m = 0;  // 3  mm per m
    float trough_bot_per_m = 0;  // 4  mm per m
    float min_trough_top = 0;    // 5  mm
    float min_trough_bot = 0;    // 6  mm
    float troughs_per_m = 0;     // 7  per m
    float hog_share = 0;         // 8
    float kr = 0;                // 9
    float mr = 0;                // 10
    float volconc = 0;           // 11 m3 per m2
    float yield = 0;             // 12 N/mm2
    float galv = 0;              // 13 mm
    float fire_rating_limit = 0; // 14 hours
    float wsw = 0;               // 15 kN/m2
    float na_height = 0;         // 16 mm
    float inertia = 0;           // 17 mm4 per m (after LoadProfileRecord)
    float area = 0;              // 18 mm2 per m
    float fire_area = 0;         // 19 mm2 per m
    float Msag = 0;              // 20 kNm/m
    float Mhog = 0;              // 21 kNm/m
    float reserved22 = 0;        // 22
    float reserved23 = 0;        // 23
    float Rt = 0;                // 24 kN/m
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
inline float input_gauge = 0;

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
    float UDL_tot = 0; // kN/m
    float UDL_fire = 0;
    float mom_slab = 0;
    float shr_slab = 0;
    float fire_slab = 0;
};
inline React react;
inline float slab_self = 0; // kN/m2

// ---- Partial loads -------------------------------------------------------------------------
struct PaRecord {
    float be = 0;     // effective width for moment, m
    float br = 0;     // effective width for shear, m
    float dead_m = 0; // kN/m2 of moment width
    float dead_s = 0; // kN/m2 of shear width
    float perm_m = 0;
    float temp_m = 0;
    float super_m = 0; // perm_m + temp_m
    float super_s = 0;
    float mom_l = 0; // kN, reactions of the whole strip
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
inline float zero_shear = 0; // m
inline float zs_left = 0;
inline float zs_right = 0;
inline float zs_x = 0;
inline float zs_load = 0;
inline float zs_width = 0;

// Composite section values last computed (average inertia mm4/m in steel units, modular ratio).
inline float comp_I_avg = 0;
inline float comp_mod_ratio = 0;

// Mesh forces of the fire section capacities, N per m width.
inline float Ftm = 0;
inline float Ftm_hog = 0;

// ---- Design-loop bookkeeping ---------------------------------------------------------------
inline FixedString<1> new_gauge;
inline FixedString<1> new_slab;
inline int16_t runrpt = 0;
inline int16_t pass_count = 0;

struct ConfigPair {
    float gauge = 0;
    float depth = 0;
    friend bool operator==(const ConfigPair &, const ConfigPair &) = default;
};
// The configuration at which each composite check loop last ended.
inline VbArray<ConfigPair, 1, 6> last_run;
inline constexpr int kLastRunMoment = 1;
inline constexpr int kLastRunShearBond = 2;
inline constexpr int kLastRunVerticalShear = 3;
inline constexpr int kLastRunPunching = 4;
inline constexpr int kLastRunSuperLoadDeflection = 5;
inline constexpr int kLastRunTotalLoadDeflection = 6;

// ---- Operations ----------------------------------------------------------------------------

// Clears the results of the previous run that a new run must not inherit (see EngineData.cpp).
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
