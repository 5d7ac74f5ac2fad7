#include "reports/texts/CriticalLoad.h"

#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/PaIn.h"
#include "platform/VbText.h"

#include <array>
#include <stdexcept>

namespace reports {

using basVxDsn::deckout;
using basVxDsn::PaTable;

namespace {

enum class StripSource { MomentWidth, ShearBondWidth, VerticalShearWidth };

struct CheckSources {
    CriticalLoadCheck check;
    int16_t (*index)();
    StripSource strip;
    std::vector<ContributionColumn> columns;
    // The fire moment lists the super load's permanent and temporary parts but decides on the
    // total, so a load whose super load is all temporary still gets its row.
    std::vector<const PaTable *> tested;
};

const std::array<CheckSources, 6> &Sources() {
    using namespace basVxDsn;
    static const std::array<CheckSources, 6> sources = {{
        {CriticalLoadCheck::UltimateMoment,
         [] { return deckout.mom_crit_load; },
         StripSource::MomentWidth,
         {{"Total Dead (kN)", &pa_tdm}, {"Total Super (kN)", &pa_tsm}},
         {&pa_tdm, &pa_tsm}},
        {CriticalLoadCheck::ShearBond,
         [] { return deckout.sb_crit_load; },
         StripSource::ShearBondWidth,
         {{"Total Dead (kN)", &pa_tds_a}, {"Total Super (kN)", &pa_tss_a}},
         {&pa_tds_a, &pa_tss_a}},
        {CriticalLoadCheck::VerticalShear,
         [] { return deckout.vs_crit_load; },
         StripSource::VerticalShearWidth,
         {{"Total Dead (kN)", &pa_tds_b}, {"Total Super (kN)", &pa_tss_b}},
         {&pa_tds_b, &pa_tss_b}},
        {CriticalLoadCheck::SuperLoadDeflection,
         [] { return deckout.sl_crit_load; },
         StripSource::MomentWidth,
         {{"Total Super (kN)", &pa_tsm}},
         {&pa_tsm}},
        {CriticalLoadCheck::TotalLoadDeflection,
         [] { return deckout.tl_crit_load; },
         StripSource::MomentWidth,
         {{"Total Dead (kN)", &pa_tdm}, {"Total Super (kN)", &pa_tsm}},
         {&pa_tdm, &pa_tsm}},
        {CriticalLoadCheck::FireMoment,
         [] { return deckout.fire_crit_load; },
         StripSource::MomentWidth,
         {{"Total Dead (kN)", &pa_tdm}, {"Super Perm (kN)", &pa_tpm}, {"Super Temp (kN)", &pa_ttm}},
         {&pa_tdm, &pa_tsm}},
    }};
    return sources;
}

const CheckSources &SourcesOf(CriticalLoadCheck check) {
    for (const CheckSources &sources : Sources())
        if (sources.check == check)
            return sources;
    throw std::logic_error("a critical-load check without its sources");
}

constexpr int kLoadSlots = 5;

} // namespace

bool IsPartialLoadInUse(int c) {
    return c >= 1 && c <= kLoadSlots && c <= PaIn::NumLoads();
}

CriticalLoad CriticalLoadOf(CriticalLoadCheck check) {
    const CheckSources &sources = SourcesOf(check);
    const int c = sources.index();
    CriticalLoad critical;
    if (!IsPartialLoadInUse(c)) {
        critical.to_m = deck::SlabWidth();
        return critical;
    }
    critical.uniform = false;
    critical.load = c;
    switch (sources.strip) {
    case StripSource::MomentWidth:
        critical.from_m = basVxDsn::pa_widths(c).mom_from;
        critical.to_m = basVxDsn::pa_widths(c).mom_to;
        break;
    case StripSource::ShearBondWidth:
        critical.from_m = modVxw::SBEffectiveWidthFrom();
        critical.to_m = modVxw::SBEffectiveWidthTo();
        break;
    case StripSource::VerticalShearWidth:
        critical.from_m = modVxw::VSEffectiveWidthFrom();
        critical.to_m = modVxw::VSEffectiveWidthTo();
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

std::vector<ContributionColumn> ContributionColumnsOf(CriticalLoadCheck check) {
    return SourcesOf(check).columns;
}

float Contribution(const PaTable &table, const CriticalLoad &critical, int n) {
    return table(basVxDsn::StripOf{critical.load}, basVxDsn::LoadOf{n});
}

std::vector<int> ContributingLoads(CriticalLoadCheck check, const CriticalLoad &critical) {
    std::vector<int> loads;
    if (critical.uniform)
        return loads;
    for (int n = 1; n <= kLoadSlots; ++n)
        for (const PaTable *table : SourcesOf(check).tested)
            if (Contribution(*table, critical, n) > 0.0f) {
                loads.push_back(n);
                break;
            }
    return loads;
}

} // namespace reports
