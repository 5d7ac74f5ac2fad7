#include "DesignSummaryTable.h"

#include "ReportTable.h"
#include "engine/DesignVerdict.h"
#include "engine/EngineData.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/PaIn.h"
#include "model/clsFireTable.h"
#include "platform/VbText.h"

namespace reports {

using basVxDsn::deckout;

namespace {

// Fire is checked by its own row only above half an hour; any rating above 0 has an insulation
// depth to show.
constexpr float kFireCheckRating_h = 0.5f;

DesignSummaryRow CheckRow(int check, const char *caption, const char *unit, float criticalValue,
                          float capacity, float ratio) {
    DesignSummaryRow row;
    row.check = check;
    row.caption = caption;
    row.unit = unit;
    row.criticalValue = criticalValue;
    row.capacity = capacity;
    row.ratio = ratio;
    row.governing = deckout.crit_check == check;
    return row;
}

// The fire row's caption and unit: what deckout.Mf and deckout.Mfc hold depends on whether a
// fire table decided the check (spans in m) or the fire moment did (kNm/m).
std::pair<const char *, const char *> FireCaption() {
    if (fire::ReinforcementType() == 1 && deckout.nbars_curr == 0)
        return {"Fire Effective Span", "(m)"};
    // Without the mesh fire table no span can have come from it.
    const bool tableUsed = g_objFireTable && g_objFireTable->Used();
    return tableUsed ? std::pair{"Fire Span", "(m)"} : std::pair{"Fire Moment", "(kNm/m)"};
}

} // namespace

std::string DesignSummaryText() {
    return vx::Trim(deck::qs_profile()) + " x " + vx::Format(deckout.gauge_curr, "##0.00") +
           " mm for " + vx::Format(static_cast<int>(deckout.Ds_curr), "##0") + " mm slab";
}

std::string FailedDesignVerdict() {
    // A failed composite design has no result text and says which stage failed; a failed
    // shuttering design says "Failed Design" and gives its ratios beside it.
    for (const std::string &text : {modVxw::ResultText(), modVxw::FailureText()})
        if (text.rfind("Failed", 0) == 0)
            return text;
    return {};
}

std::string DesignSummaryHeading() {
    const std::string verdict = FailedDesignVerdict();
    return verdict.empty() ? DesignSummaryText() : DesignSummaryText() + " - " + verdict;
}

std::string DesignSummaryTitle() {
    return "Design Summary: " + DesignSummaryHeading();
}

DesignSummaryRow ConstructionCheckRow() {
    const float ratio = Module3::CurrentCheckRatios().construction;
    if (deckout.cons_ratio_mode == "N")
        return CheckRow(kConstructionCheck, "Construction Effective Span", "(m)",
                        deckout.ConStageEffSpan, deckout.Llim, ratio);
    return CheckRow(kConstructionCheck, "Construction Effective Deflec", "(mm)", deckout.d,
                    deckout.allow_d, ratio);
}

std::vector<DesignSummaryRow> DesignSummaryRows() {
    // The ratios the verdict compared when it chose the governing check, so a printed ratio
    // always agrees with the verdict: a check with no capacity under a load prints 999.999.
    const Module3::CheckRatios ratios = Module3::CurrentCheckRatios();
    std::vector<DesignSummaryRow> rows;

    rows.push_back(ConstructionCheckRow());
    rows.push_back(CheckRow(kMomentCheck, "Ultimate Moment", "(kNm/m)", deckout.Mu, deckout.Mc,
                            ratios.moment));
    rows.push_back(CheckRow(kShearBondCheck, "Shear Bond", "(kN/m)", deckout.sb_design_shear,
                            deckout.sb_total_capacity, ratios.shear_bond));
    rows.push_back(CheckRow(kVerticalShearCheck, "Vertical Shear", "(kN/m)",
                            deckout.vs_design_shear, deckout.vs_capacity, ratios.vertical_shear));
    if (PaIn::NumLoads() > 0 && ratios.punching > 0.0f)
        rows.push_back(CheckRow(kPunchingCheck, "Punching Shear", "(kN)", deckout.punch_design,
                                deckout.punch_capacity, ratios.punching));
    if (deckout.sl_use_ratio != 0)
        rows.push_back(CheckRow(kSuperLoadDeflectionCheck, "Super load deflection", "(span/depth)",
                                deckout.sl_span_depth, deckout.sl_allow,
                                ratios.super_load_deflection));
    else
        rows.push_back(CheckRow(kSuperLoadDeflectionCheck, "Super load deflection", "(mm)",
                                deckout.sl_defl, deckout.sl_allow, ratios.super_load_deflection));
    if (deckout.tl_use_ratio != 0)
        rows.push_back(CheckRow(kTotalLoadDeflectionCheck, "Total load deflection", "(span/depth)",
                                deckout.tl_span_depth, deckout.tl_allow,
                                ratios.total_load_deflection));
    else
        rows.push_back(CheckRow(kTotalLoadDeflectionCheck, "Total load deflection", "(mm)",
                                deckout.tl_defl, deckout.tl_allow, ratios.total_load_deflection));
    const float rating_h = deck::qs_fire_rate();
    if (rating_h > kFireCheckRating_h) {
        const auto [caption, unit] = FireCaption();
        rows.push_back(CheckRow(kFireCheck, caption, unit, deckout.Mf, deckout.Mfc, ratios.fire));
    }
    if (rating_h > 0.0f) {
        DesignSummaryRow insulation;
        insulation.caption = "Fire Insulation";
        insulation.unit = "(mm)";
        insulation.criticalValue = deckout.ins_required;
        insulation.capacity = deckout.ins_provided;
        rows.push_back(insulation);
    }
    return rows;
}

void PrintDesignSummaryTable(vx::printview::PrintCanvas &canvas) {
    ReportTable table(canvas, 12, {"5.5cm", "2.5cm", "3cm", "3.5cm", "3cm", ".25cm"});
    table.Text(1, 1, DesignSummaryTitle()).Span(4).Bold();
    for (int column = 2; column <= 6; ++column)
        table.Text(1, column, "");

    table.Text(2, 1, "");
    table.Text(2, 2, "");
    table.Text(2, 3, "Critical Value").Align(kAlignRight);
    table.Text(2, 4, "Capacity").Align(kAlignRight);
    table.Text(2, 5, "Ratio").Align(kAlignRight);
    table.Text(2, 6, "");

    int row = 3;
    for (const DesignSummaryRow &check : DesignSummaryRows()) {
        table.Text(row, 1, check.caption);
        table.Text(row, 2, check.unit).Align(kAlignRight);
        table.Text(row, 3, vx::Format(check.criticalValue, "#####0.000")).Align(kAlignRight);
        table.Text(row, 4, vx::Format(check.capacity, "###0.000")).Align(kAlignRight);
        if (check.check == kNoCheck) {
            table.Text(row, 5, "");
            table.Text(row, 6, "");
        } else {
            table.Text(row, 5, vx::Format(check.ratio, "####0.000")).Align(kAlignRight);
            table.Text(row, 6, check.governing ? "*" : "").Align(kAlignRight);
        }
        ++row;
    }
    table.TrimToRowsWritten();
    table.End();
}

} // namespace reports
