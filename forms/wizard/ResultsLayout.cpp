#include "ResultsLayout.h"

#include <stdexcept>
#include <type_traits>

#include "CheckRatioDisplay.h"
#include "engine/DesignProcedure.h"
#include "engine/DesignVerdict.h"
#include "engine/EngineData.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/StrovaneFireTable.h"
#include "platform/VbText.h"

namespace wizard {

namespace {

using Align = ResultsLabel::Align;
using Style = ResultsLabel::Style;
using basVxDsn::deckout;

constexpr std::array<const char *, 9> kUnitSuffixes{"_m",  "_kNmm", "_kNm",  "_kNm", "_kN",
                                                    "_mm", "_mm",   "_kNmm", "_mm"};

// A fire rating at or below half an hour is no fire design.
constexpr float kNoFireDesign_h = 0.5f;

// An input line of a group: caption and value label, both sized to their text.
struct InputLine {
    const char *stem;
    const char *caption;
    int captionLeft, valueLeft, top;
};
constexpr InputLine kInputLines[] = {
    // Slab details.
    {"Span", "Span:", 300, 1380, 1620},
    {"SpanType", "Type:", 300, 1380, 1860},
    {"Props", "Props:", 300, 1380, 2100},
    {"Width", "Width:", 300, 1380, 2340},
    {"SlabDepth", "Slab Depth:", 300, 1380, 2580},
    {"ScreedDepth", "Screed Depth:", 300, 1380, 2820},
    // Deck details.
    {"Profile", "Profile:", 2310, 2910, 1620},
    {"Gauge", "Gauge:", 2310, 2910, 1800},
    {"Yield", "Yield:", 2310, 2910, 1980},
    // End anchors.
    {"EndAnchorNumber", "Number/m:", 2310, 3570, 2580},
    {"EndAnchorStrength", "Anchor Strength:", 2310, 3570, 2820},
    // Concrete details.
    {"ConcreteType", "Type:", 4560, 5700, 1620},
    {"WetDensity", "Wet Density:", 4560, 5700, 1920},
    {"DryDensity", "Dry Density:", 4560, 5700, 2220},
    {"ConcreteGrade", "Grade:", 4560, 5700, 2520},
    {"ModRatio", "Modular Ratio:", 4560, 5700, 2820},
    // Reinforcement and fire.
    {"Mesh", "Mesh:", 7050, 8100, 1380},
    {"BarsTrough", "Bars/Trough:", 7050, 8100, 1620},
    {"BarDiameter", "Bar Diameter:", 7050, 8100, 1860},
    {"BarCentres", "Bar Centres:", 7050, 8100, 2100},
    {"BarHeight", "Bar Height:", 7050, 8100, 2340},
    {"BarYield", "Bar Yield:", 7050, 8100, 2580},
    {"FireRating", "Fire Rating:", 7050, 8100, 2820},
};

// The check rows' designed captions and units.
constexpr std::array<std::pair<const char *, const char *>, 9> kRowTexts{{
    {"Construction Stage Span:", "(m)"},
    {"Ultimate Moment:", "(kNm/m)"},
    {"Shear Bond:", "(kN/m)"},
    {"Vertical Shear:", "(kN/m)"},
    {"Punching Shear:", "(kN)"},
    {"Imposed Deflection:", "(mm)"},
    {"Total Deflection:", "(mm)"},
    {"Fire Effective Span:", "(m)"},
    {"Fire Insulation:", "(mm)"},
}};

int HomeTop(int row) {
    return kFirstRowTop_tw + kRowStep_tw * (row - 1);
}

// The work of one call: the layout being filled and the helpers its steps share.
class Filler {
public:
    explicit Filler(ResultsLayout &layout) : l_(layout) {}

    void text(const std::string &name, const std::string &value) { l_[name].text = value; }
    void hide(const std::string &name) { l_[name].visible = false; }
    // An input line: its value, or both labels hidden.
    void line(const std::string &stem, bool shown, const std::string &value = {}) {
        if (shown)
            text("lbl" + stem, value);
        else
            hideLine(stem);
    }
    void hideLine(const std::string &stem) {
        hide("lbl" + stem);
        hide("lblCap" + stem);
    }
    void hideRow(int row) {
        for (const std::string &name : ResultsLayout::RowLabels(row))
            hide(name);
    }
    // Moves the five labels of a row to the tops of another row's labels.
    void rowTo(int row, int place) {
        const auto from = ResultsLayout::RowLabels(row);
        const auto to = ResultsLayout::RowLabels(place);
        for (std::size_t i = 0; i < from.size(); ++i)
            l_[from[i]].top_tw = l_[to[i]].top_tw;
    }
    void caption(int row, const std::string &caption, const std::string &unit) {
        const auto names = ResultsLayout::RowLabels(row);
        text(names[0], caption);
        text(names[1], unit);
    }
    // A row's critical value and capacity in their pattern, and the verdict's ratio.
    void fill(int row, float value, float capacity, float ratio, const char *pattern = "#0.000") {
        const auto names = ResultsLayout::RowLabels(row);
        text(names[2], vx::Format(value, pattern));
        text(names[3], vx::Format(capacity, pattern));
        basMain::ShowCheckRatio(deckout.crit_check, static_cast<int16_t>(row), ratio, l_[names[4]],
                                l_[names[2]], l_[names[3]]);
    }

private:
    ResultsLayout &l_;
};

// Single-precision values keep their own rounding; whole numbers format as whole numbers.
template <class Number> std::string Fmt(Number value, const char *pattern) {
    if constexpr (std::is_integral_v<Number>)
        return vx::Format(static_cast<int>(value), pattern);
    else
        return vx::Format(value, pattern);
}

} // namespace

std::array<std::string, 5> ResultsLayout::RowLabels(int row) {
    const std::string stem = kCheckRowStems.at(static_cast<std::size_t>(row - 1));
    return {"lblCap" + stem, "lblCap" + stem + kUnitSuffixes.at(static_cast<std::size_t>(row - 1)),
            "lbl" + stem + "Critical", "lbl" + stem + "Capacity", "lbl" + stem + "Ratio"};
}

void ResultsLayout::add(ResultsLabel label) {
    index_.emplace(label.name, labels_.size());
    labels_.push_back(std::move(label));
}

ResultsLabel &ResultsLayout::operator[](std::string_view name) {
    const auto it = index_.find(name);
    if (it == index_.end())
        throw std::out_of_range("No results label " + std::string(name));
    return labels_[it->second];
}

const ResultsLabel &ResultsLayout::at(std::string_view name) const {
    const auto it = index_.find(name);
    if (it == index_.end())
        throw std::out_of_range("No results label " + std::string(name));
    return labels_[it->second];
}

ResultsLayout ResultsLayout::Home() {
    ResultsLayout l;
    l.lineVisible.fill(true);
    const auto label = [&l](const std::string &name, const char *text, int left, int top,
                            Style style = Style::Plain,
                            uint32_t colour = kResultsCaptionColour) -> ResultsLabel & {
        ResultsLabel r;
        r.name = name;
        r.text = text;
        r.left_tw = left;
        r.top_tw = top;
        r.style = style;
        r.colour = colour;
        l.add(std::move(r));
        return l.labels_.back();
    };
    // A label of fixed width, its text aligned within it.
    const auto fixed = [&label](const std::string &name, const char *text, int left, int top,
                                int width, Align align) -> ResultsLabel & {
        ResultsLabel &r = label(name, text, left, top, Style::Plain, kResultsBlue);
        r.width_tw = width;
        r.align = align;
        return r;
    };
    label("lblTitle", "Results", 120, 60, Style::Title);
    label("Label1", "Results for the current floordeck design.", 120, 360);
    label("lblLabel_0", "Selected Zeduzovez:", 180, 840, Style::Bold);
    label("lblSelZeduzOvez", "", 1980, 840, Style::Plain, kResultsBlue);
    label("lblSelResult", "", 3540, 840, Style::Plain, kResultsBlue);
    label("lblSelReason", "", 4740, 840, Style::Plain, kResultsBlue);

    label("lblCapSlabDetails", "Slab Details P1", 180, 1380, Style::Bold);
    label("lblCapDeckDetails", "Deck Details P1", 2310, 1380, Style::Bold);
    label("lblCapEndAnchors", "End Anchors P3", 2310, 2340, Style::Bold);
    label("lblCapConcreteDetails", "Concrete Details P3", 4560, 1380, Style::Bold);
    label("lblCapFireDetails", "Reinforcement/Fire Details P1", 7050, 1140, Style::Bold);
    label("lblCapDesignDetails", "Design Details", 180, 3240, Style::Bold);

    for (const InputLine &in : kInputLines) {
        const std::string stem = in.stem;
        label("lblCap" + stem, in.caption, in.captionLeft, in.top);
        label("lbl" + stem, "", in.valueLeft, in.top, Style::Plain, kResultsBlue);
    }

    label("lblCapCritical", "Critical Value", 3300, 3420);
    label("lblCapCapacity", "Capacity", 4800, 3420);
    label("lblCapRatio", "Ratio", 6120, 3420);
    for (int row = 1; row <= 9; ++row) {
        const auto names = RowLabels(row);
        const int top = HomeTop(row);
        const auto &[caption, unit] = kRowTexts.at(static_cast<std::size_t>(row - 1));
        label(names[0], caption, 240, top);
        label(names[1], unit, 2400, top);
        fixed(names[2], "", 3300, top, 735, Align::Right);
        fixed(names[3], "", 4620, top, 735, Align::Right);
        fixed(names[4], "", 6105, top, 525, Align::Left);
    }

    // The reinforcement message: hidden as designed, shown only with one of its two texts.
    ResultsLabel &message = fixed("lblToggleMessage", "Label", 6975, 4260, 2595, Align::Centre);
    message.height_tw = 1455;
    message.colour = kResultsCaptionColour;
    message.visible = false;
    return l;
}

ResultsLayout LayOutResults() {
    ResultsLayout l = ResultsLayout::Home();
    Filler f(l);

    // The insulation row shows no ratio.
    f.hide("lblFireInsRatio");

    // The deck reached and the verdict.
    const std::string profile = vx::Trim(deck::qs_profile());
    f.text("lblSelZeduzOvez", profile + " x " + Fmt(deckout.gauge_curr, "0.00") + " mm");
    const std::string result = modVxw::ResultText();
    const std::string reason = modVxw::FailureText();
    f.text("lblSelResult", result);
    f.text("lblSelReason", reason);
    const bool failed = vx::UCase(result + reason).find("FAILED") != std::string::npos;
    l["lblSelResult"].colour = l["lblSelReason"].colour = failed ? kResultsRed : kResultsBlue;

    // The lines of both kinds of design.
    f.text("lblSpan", Fmt(deck::qs_inp_span(), "#0.000") + " m");
    f.text("lblProfile", profile);
    f.text("lblConcreteType", deck::ConcreteType() == 0   ? "Normal Weight"
                              : deck::ConcreteType() == 1 ? "Lightweight"
                                                          : "");
    f.text("lblSpanType", deck::NumberOfSpans() == 1   ? "Single"
                          : deck::NumberOfSpans() == 2 ? "Double"
                                                       : "");
    f.text("lblGauge", Fmt(deckout.gauge_curr, "0.00") + " mm");
    f.text("lblWetDensity", Fmt(deck::qs_wc_wet(), "###0") + " kg/m³");
    f.text("lblProps", Fmt(deck::NumberOfProps(), "0"));
    f.text("lblYield", Fmt(basVxDsn::deckran.yield, "##0") + " N/mm²");
    f.text("lblWidth", Fmt(deck::SlabWidth(), "#0.000") + " m");
    f.text("lblSlabDepth", Fmt(deckout.Ds_curr, "##0") + " mm");

    // Row 1: the construction stage by deflection, or by effective span against span capacity.
    const Module3::CheckRatios ratios = Module3::CurrentCheckRatios();
    if (deckout.cons_ratio_mode != "N") {
        f.caption(1, "Construction Stage Deflection:", "(mm)");
        f.fill(1, deckout.d, deckout.allow_d, ratios.construction);
    } else {
        f.caption(1, "Construction Stage Span:", "(m)");
        f.fill(1, deckout.ConStageEffSpan, deckout.Llim, ratios.construction, "##0.000");
    }

    if (deck::CompositeDesign() == "N") {
        // The deck alone as permanent shuttering: the lines of both designs and row 1.
        f.text("lblTitle", "Permanent Shuttering Design Results");
        for (const char *stem :
             {"ScreedDepth", "EndAnchorNumber", "EndAnchorStrength", "DryDensity", "ConcreteGrade",
              "ModRatio", "Mesh", "BarsTrough", "BarDiameter", "BarCentres", "BarHeight",
              "BarYield", "FireRating"})
            f.hideLine(stem);
        f.hide("lblCapEndAnchors");
        f.hide("lblCapFireDetails");
        for (int line = 16; line <= 25; ++line)
            l.lineVisible[static_cast<std::size_t>(line - 1)] = false;
        for (int row = 2; row <= 9; ++row)
            f.hideRow(row);
        return l;
    }

    f.text("lblTitle", "Composite Slab Design Results");
    const bool fibres = fire::ReinforcementType() == 1;
    const float rating = deck::qs_fire_rate();
    const bool fireDesign = rating > kNoFireDesign_h;
    const bool meshTableUsed = basVxDsn::EngineDesignSteps().FireTable.Used();
    const std::string bars = fire::BarsPerTrough();
    const bool barLayout = fireDesign && !vx::Trim(bars).empty();
    if (fibres) {
        std::string reference;
        if (g_objStrovaneFireTable)
            reference = g_objStrovaneFireTable->FibreReference(profile, vx::CStr(rating));
        f.text("lblCapMesh", "Strovane Fibres:");
        f.text("lblMesh", Fmt(fire::FibreDosage(), "0") + " kg/m³ " + reference);
    } else {
        f.text("lblCapMesh", "Mesh:");
        f.text("lblMesh", deckout.mesh_curr.str());
    }

    f.line("BarsTrough", fireDesign, Fmt(deckout.nbars_curr, "0"));
    f.text("lblDryDensity", Fmt(deck::qs_wc_dry(), "###0") + " kg/m³");
    std::string diameter = (bars == "0" ? std::string("0") : Fmt(deckout.bar_dia_curr, "#0"));
    diameter += " mm";
    // The deep profile's mesh fire table tells anchored bars on internal spans apart.
    if (vx::Utf8Left(deck::qs_profile(), 4) == "VX14" && meshTableUsed)
        diameter += deckout.fire_internal != 0 ? " anchored" : " unanchored";
    f.line("BarDiameter", fireDesign, diameter);
    f.text("lblConcreteGrade", Fmt(deck::ConcreteGrade(), "#0") + " N/mm²");
    f.line("BarCentres", barLayout, Fmt(fire::BarCentres(), "##0") + " mm");
    // 0 lets the design work the modular ratio out.
    f.line("ModRatio", deck::ModularRatio() > 0.0f, Fmt(deck::ModularRatio(), "#0.00"));
    f.line("BarHeight", barLayout, Fmt(fire::BarHeight(), "##0") + " mm");
    f.text("lblScreedDepth", Fmt(deck::ScreedDepth(), "##0") + " mm");
    f.line("BarYield", fireDesign, Fmt(fire::BarYield(), "##0") + " N/mm²");
    f.text("lblFireRating", Fmt(rating, "0.0") + " hrs");
    f.text("lblEndAnchorNumber", Fmt(deck::EndAnchorsPerMetre(), "0.000"));
    f.text("lblEndAnchorStrength", Fmt(deck::EndAnchorStrength(), "0.0") + " kN");

    f.fill(2, deckout.Mu, deckout.Mc, ratios.moment);
    f.fill(3, deckout.sb_design_shear, deckout.sb_total_capacity, ratios.shear_bond);
    f.fill(4, deckout.vs_design_shear, deckout.vs_capacity, ratios.vertical_shear);

    if (deckout.punch_capacity > 0.0f) {
        f.fill(5, deckout.punch_design, deckout.punch_capacity, ratios.punching);
    } else {
        // No punching check: the rows below close up, from the bottom.
        f.hideRow(5);
        for (int row : {9, 8, 7, 6})
            f.rowTo(row, row - 1);
    }

    const bool imposedByRatio = deckout.sl_use_ratio != 0;
    f.caption(6, "Imposed Deflection:", imposedByRatio ? "(span/depth)" : "(mm)");
    f.fill(6, imposedByRatio ? deckout.sl_span_depth : deckout.sl_defl, deckout.sl_allow,
           ratios.super_load_deflection);
    const bool totalByRatio = deckout.tl_use_ratio != 0;
    f.caption(7, "Total Deflection:", totalByRatio ? "(span/depth)" : "(mm)");
    f.fill(7, totalByRatio ? deckout.tl_span_depth : deckout.tl_defl, deckout.tl_allow,
           ratios.total_load_deflection);

    if (!fireDesign) {
        f.hideRow(8);
        f.rowTo(9, 8);
    } else {
        if (fibres && deckout.nbars_curr == 0)
            f.caption(8, "Fire Effective Span:", "(m)");
        else if (meshTableUsed)
            f.caption(8, "Fire Span:", "(m)");
        else
            f.caption(8, "Fire Moment:", "(kNm/m)");
        f.fill(8, deckout.Mf, deckout.Mfc, ratios.fire);
    }

    if (rating > 0.0f) {
        const auto names = ResultsLayout::RowLabels(9);
        f.text(names[2], Fmt(deckout.ins_required, "#0.000"));
        f.text(names[3], Fmt(deckout.ins_provided, "#0.000"));
    } else {
        f.hideRow(9);
    }
    return l;
}

} // namespace wizard
