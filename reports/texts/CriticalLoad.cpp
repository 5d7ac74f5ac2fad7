/*
 * Maps each of the six critical-load checks, through one static table, to the DeckOut field
 * holding its critical load index, the source of its strip edges, the result tables shown as
 * contribution columns and the tables tested for contributions. CriticalLoadOf reads the index and
 * strip; the CriticalLoad it returns then feeds CriticalLoadCaption, Contribution and
 * ContributingLoads, which read table entries at the critical load's strip. ContributionColumnsOf
 * hands out pointers into the given results, so those columns hold only while that DesignResults
 * lives.
 */
#include "reports/texts/CriticalLoad.h"

#include "model/Deck.h"
#include "model/PaIn.h"
#include "platform/VbText.h"

#include <array>
#include <stdexcept>

namespace reports {

using basVxDsn::PaTable;
using results::DesignResults;

namespace {

// Where a check's strip edges come from: per load for the moment width, or the single strip stored
// in the results for each shear check.
enum class StripSource { MomentWidth, ShearBondWidth, VerticalShearWidth };

using Table = PaTable DesignResults::*;

// A shown column pairs its heading with a pointer-to-member selecting one PaTable of
// DesignResults.
struct Column {
    const char *heading;
    Table table;
};

struct CheckSources {
    CriticalLoadCheck check;
    int16_t basVxDsn::DeckOut::*index;
    StripSource strip;
    std::vector<Column> columns;
    // The fire moment lists the super load's permanent and temporary parts but decides on the
    // total, so a load whose super load is all temporary still gets its row.
    std::vector<Table> tested;
};

const std::array<CheckSources, 6> &Sources() {
    using R = DesignResults;
    using O = basVxDsn::DeckOut;
    // A function-local static, built once on first use; each entry's index member names the
    // DeckOut field that holds that check's critical load number.
    static const std::array<CheckSources, 6> sources = {{
        {CriticalLoadCheck::UltimateMoment,
         &O::mom_crit_load,
         StripSource::MomentWidth,
         {{"Total Dead (kN)", &R::pa_tdm}, {"Total Super (kN)", &R::pa_tsm}},
         {&R::pa_tdm, &R::pa_tsm}},
        {CriticalLoadCheck::ShearBond,
         &O::sb_crit_load,
         StripSource::ShearBondWidth,
         {{"Total Dead (kN)", &R::pa_tds_a}, {"Total Super (kN)", &R::pa_tss_a}},
         {&R::pa_tds_a, &R::pa_tss_a}},
        {CriticalLoadCheck::VerticalShear,
         &O::vs_crit_load,
         StripSource::VerticalShearWidth,
         {{"Total Dead (kN)", &R::pa_tds_b}, {"Total Super (kN)", &R::pa_tss_b}},
         {&R::pa_tds_b, &R::pa_tss_b}},
        {CriticalLoadCheck::SuperLoadDeflection,
         &O::sl_crit_load,
         StripSource::MomentWidth,
         {{"Total Super (kN)", &R::pa_tsm}},
         {&R::pa_tsm}},
        {CriticalLoadCheck::TotalLoadDeflection,
         &O::tl_crit_load,
         StripSource::MomentWidth,
         {{"Total Dead (kN)", &R::pa_tdm}, {"Total Super (kN)", &R::pa_tsm}},
         {&R::pa_tdm, &R::pa_tsm}},
        {CriticalLoadCheck::FireMoment,
         &O::fire_crit_load,
         StripSource::MomentWidth,
         {{"Total Dead (kN)", &R::pa_tdm},
          {"Super Perm (kN)", &R::pa_tpm},
          {"Super Temp (kN)", &R::pa_ttm}},
         {&R::pa_tdm, &R::pa_tsm}},
    }};
    return sources;
}

// A linear search over the six entries; every enumerator has one, so the throw is reached only by
// a value outside the enumeration.
const CheckSources &SourcesOf(CriticalLoadCheck check) {
    for (const CheckSources &sources : Sources())
        if (sources.check == check)
            return sources;
    throw std::logic_error("a critical-load check without its sources");
}

// The report tables hold five partial-load slots whatever the design's load count.
constexpr int kLoadSlots = 5;

} // namespace

bool IsPartialLoadInUse(int c) {
    // A number in use must be within both the slots and the design's loads: with NumLoads 2, c = 3
    // is not in use.
    return c >= 1 && c <= kLoadSlots && c <= PaIn::NumLoads();
}

CriticalLoad CriticalLoadOf(const DesignResults &results, CriticalLoadCheck check) {
    const CheckSources &sources = SourcesOf(check);
    const int c = results.out.*sources.index;
    CriticalLoad critical;
    if (!IsPartialLoadInUse(c)) {
        // The uniform strip runs from the default 0 to the slab width.
        critical.to_m = deck::SlabWidth();
        return critical;
    }
    critical.uniform = false;
    critical.load = c;
    switch (sources.strip) {
    case StripSource::MomentWidth:
        // The moment strip is looked up per load, so each critical load gives its own edges.
        critical.from_m = results.pa_widths(c).mom_from;
        critical.to_m = results.pa_widths(c).mom_to;
        break;
    case StripSource::ShearBondWidth:
        // Both shear strips are single pairs in the results, the same whichever load is critical.
        critical.from_m = results.sbEffectiveWidthFrom_m;
        critical.to_m = results.sbEffectiveWidthTo_m;
        break;
    case StripSource::VerticalShearWidth:
        critical.from_m = results.vsEffectiveWidthFrom_m;
        critical.to_m = results.vsEffectiveWidthTo_m;
        break;
    }
    return critical;
}

std::string LoadNumberText(int n) {
    return "Load " + vx::Format(n, "#");
}

std::string CriticalLoadCaption(const CriticalLoad &critical) {
    return "Critical Load: " +
           (critical.uniform ? std::string("UDL") : LoadNumberText(critical.load));
}

std::string CriticalLoadWidthText(float m) {
    return vx::Format(m, "#0.000");
}

std::vector<ContributionColumn> ContributionColumnsOf(const DesignResults &results,
                                                      CriticalLoadCheck check) {
    std::vector<ContributionColumn> columns;
    for (const Column &column : SourcesOf(check).columns)
        columns.push_back({column.heading, &(results.*column.table)});
    return columns;
}

float Contribution(const PaTable &table, const CriticalLoad &critical, int n) {
    // The row is the critical load's strip and the column is load n, so this reads load n's share
    // within the critical strip.
    return table(basVxDsn::StripOf{critical.load}, basVxDsn::LoadOf{n});
}

std::vector<int> ContributingLoads(const DesignResults &results, CriticalLoadCheck check,
                                   const CriticalLoad &critical) {
    std::vector<int> loads;
    if (critical.uniform)
        return loads;
    // Checks slots, not the design's loads; the break stops at the first positive table, so each
    // slot enters once and the list stays ascending.
    for (int n = 1; n <= kLoadSlots; ++n)
        for (const Table table : SourcesOf(check).tested)
            if (Contribution(results.*table, critical, n) > 0.0f) {
                loads.push_back(n);
                break;
            }
    return loads;
}

} // namespace reports
