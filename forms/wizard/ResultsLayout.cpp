/*
 * Builds what the results page shows as plain data. Home creates every label at its designed
 * place, text and colour, and LayOutResults starts from a fresh Home layout and fills it from the
 * design's result texts and check rows. A Filler wraps that layout for one call, so the steps
 * share helpers to set text, hide input lines and check rows, and move rows up. Labels sit in a
 * vector in the order they are created, with a name index beside it. Looking up a name that was
 * never added throws std::out_of_range.
 */
#include "forms/wizard/ResultsLayout.h"

#include <stdexcept>

#include "engine/DesignResultRows.h"
#include "forms/common/CheckRatioDisplay.h"
#include "model/Deck.h"
#include "platform/VbText.h"

namespace wizard {

namespace {

using Align = ResultsLabel::Align;
using Style = ResultsLabel::Style;

// The suffixes of the check rows' unit labels, top to bottom.
constexpr auto kUnitSuffixes = std::to_array<const char *>(
    {"_m", "_kNmm", "_kNm", "_kNm", "_kN", "_mm", "_mm", "_kNmm", "_mm"});
// Keeps the suffixes in step with the check rows, so RowLabels can index this array for any row
// from 1 to kCheckRowCount.
static_assert(kUnitSuffixes.size() == results::kCheckRowCount, "a unit for every check row");

// An input line of a group: caption and value label, both sized to their text.
struct InputLine {
    // Makes the caption label "lblCap" + stem and the value label "lbl" + stem, for example
    // lblCapSpan and lblSpan.
    const char *stem;
    const char *caption;
    // These are twips: the caption's left, the value's left and the shared top of both labels.
    int captionLeft, valueLeft, top;
};
// The table order is the order Home creates these labels and the order InputLines returns them.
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
constexpr auto kRowTexts = std::to_array<std::pair<const char *, const char *>>({
    {"Construction Stage Span:", "(m)"},
    {"Ultimate Moment:", "(kNm/m)"},
    {"Shear Bond:", "(kN/m)"},
    {"Vertical Shear:", "(kN/m)"},
    {"Punching Shear:", "(kN)"},
    {"Imposed Deflection:", "(mm)"},
    {"Total Deflection:", "(mm)"},
    {"Fire Effective Span:", "(m)"},
    {"Fire Insulation:", "(mm)"},
});
static_assert(kRowTexts.size() == results::kCheckRowCount, "words for every check row");

// Row is 1-based: row 1 sits at kFirstRowTop_tw (3660), and row 3 sits at 3660 + 240 * 2 = 4140.
int HomeTop(int row) {
    return kFirstRowTop_tw + kRowStep_tw * (row - 1);
}

// The work of one call: the layout being filled and the helpers its steps share.
class Filler {
public:
    // The governing check is handed to ShowCheckRatio for every filled row, so the ratio display
    // can tell the critical row apart.
    Filler(ResultsLayout &layout, int16_t governingCheck)
        : l_(layout), governingCheck_(governingCheck) {}

    // Goes through operator[], so a misspelt label name throws instead of adding a label.
    void text(const std::string &name, const std::string &value) { l_[name].text = value; }
    void hide(const std::string &name) { l_[name].visible = false; }
    // An input line: its value, or both labels hidden.
    void line(const std::string &stem, bool shown, const std::string &value = {}) {
        // When the line is not shown, the value is ignored and both its caption and value labels
        // are hidden.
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
    // A row in its words, its critical value and capacity in their pattern, and the verdict's
    // ratio; the insulation row has none.
    void fill(const results::CheckRow &row) {
        // Names are caption, unit, critical, capacity and ratio, in that order, as RowLabels
        // returns them.
        const auto names = ResultsLayout::RowLabels(row.row);
        text(names[0], row.caption);
        text(names[1], row.unit);
        text(names[2], vx::Format(row.criticalValue, row.pattern));
        text(names[3], vx::Format(row.capacity, row.pattern));
        // A row without a check leaves its ratio label at the empty text Home gave it;
        // LayOutResults hides the insulation ratio separately.
        if (row.check != results::kNoCheck)
            basMain::ShowCheckRatio(governingCheck_, static_cast<int16_t>(row.check), row.ratio,
                                    l_[names[4]], l_[names[2]], l_[names[3]]);
    }

private:
    ResultsLayout &l_;
    int16_t governingCheck_;
};

} // namespace

// Row 0 or a row past kCheckRowCount throws out_of_range from at(). For example, row 2 gives
// lblCapUltMoment, lblCapUltMoment_kNmm, lblUltMomentCritical, lblUltMomentCapacity and
// lblUltMomentRatio.
std::array<std::string, 5> ResultsLayout::RowLabels(int row) {
    const std::string stem = kCheckRowStems.at(static_cast<std::size_t>(row - 1));
    return {"lblCap" + stem, "lblCap" + stem + kUnitSuffixes.at(static_cast<std::size_t>(row - 1)),
            "lbl" + stem + "Critical", "lbl" + stem + "Capacity", "lbl" + stem + "Ratio"};
}

// Builds the names the same way Home does, in kInputLines order, so the page can pair each caption
// with its value.
std::vector<ResultsLayout::InputLineLabels> ResultsLayout::InputLines() {
    std::vector<InputLineLabels> lines;
    for (const auto &in : kInputLines)
        lines.push_back({"lblCap" + std::string(in.stem), "lbl" + std::string(in.stem)});
    return lines;
}

void ResultsLayout::add(ResultsLabel label) {
    // The index is taken before push_back, so it equals the new label's position in labels_.
    index_.emplace(label.name, labels_.size());
    labels_.push_back(std::move(label));
}

// The transparent std::less<> comparator lets a string_view be looked up without building a
// std::string.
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

// Every frame line starts drawn; LayOutResults switches lines off only for a design that is not
// composite.
ResultsLayout ResultsLayout::Home() {
    ResultsLayout l;
    l.lineVisible.fill(true);
    // Returns a reference to labels_.back(). It is valid only until the next add, because the
    // vector may reallocate, so callers adjust the label at once.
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
    // Each check row gets its caption at 240, its unit at 2400, right-aligned critical and
    // capacity fields 735 twips wide, and a left-aligned ratio field 525 twips wide, all at the
    // row's home top.
    for (int row = 1; row <= results::kCheckRowCount; ++row) {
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
    // It is given several lines of height, unlike the other labels, which use the default of one
    // line.
    message.height_tw = 1455;
    message.colour = kResultsCaptionColour;
    message.visible = false;
    return l;
}

// Because it starts from Home, nothing hidden or moved by an earlier call carries over.
ResultsLayout LayOutResults(const results::DesignResults &results) {
    ResultsLayout l = ResultsLayout::Home();
    Filler f(l, results.out.crit_check);

    // The insulation row shows no ratio.
    f.hide("lblFireInsRatio");

    // The deck reached and the verdict.
    const results::ResultTexts t = results::ResultTextsOf(results);
    f.text("lblSelZeduzOvez", t.selectedDeck);
    f.text("lblSelResult", t.result);
    f.text("lblSelReason", t.reason);
    // The verdict and its reason turn red together when the design failed, and stay blue
    // otherwise.
    l["lblSelResult"].colour = l["lblSelReason"].colour = t.failed ? kResultsRed : kResultsBlue;

    // The lines of both kinds of design.
    f.text("lblSpan", t.span);
    f.text("lblProfile", t.profile);
    f.text("lblConcreteType", t.concreteType);
    f.text("lblSpanType", t.spanType);
    f.text("lblGauge", t.gauge);
    f.text("lblWetDensity", t.wetDensity);
    f.text("lblProps", t.props);
    f.text("lblYield", t.yield);
    f.text("lblWidth", t.width);
    f.text("lblSlabDepth", t.slabDepth);

    // Row 1: the construction stage by deflection, or by effective span against span capacity.
    const auto rows = results::CheckRows(results, results::RowReader::WizardPage);
    f.fill(rows[0]);

    // A design that is not composite keeps only the common lines and row 1, then returns early.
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
        // Line16 to Line25 belong to the End Anchors frame (firstLine 16) and the Fire Details
        // frame (firstLine 21) in kResultsFrames, whose headings are hidden just above.
        for (int line = 16; line <= 25; ++line)
            l.lineVisible[static_cast<std::size_t>(line - 1)] = false;
        for (int row = 2; row <= results::kCheckRowCount; ++row)
            f.hideRow(row);
        return l;
    }

    f.text("lblTitle", "Composite Slab Design Results");
    // The same caption and value labels show either the fibre text or the mesh text.
    if (t.fibreReinforced) {
        f.text("lblCapMesh", "Strovane Fibres:");
        f.text("lblMesh", t.fibres);
    } else {
        f.text("lblCapMesh", "Mesh:");
        f.text("lblMesh", t.mesh);
    }

    // The bars-per-trough, bar diameter and bar yield lines follow fireDesign; the bar centres and
    // bar height lines follow barLayout.
    f.line("BarsTrough", t.fireDesign, t.barsPerTrough);
    f.text("lblDryDensity", t.dryDensity);
    f.line("BarDiameter", t.fireDesign, t.barDiameter);
    f.text("lblConcreteGrade", t.grade);
    f.line("BarCentres", t.barLayout, t.barCentres);
    f.line("ModRatio", t.modularRatioShown, t.modularRatio);
    f.line("BarHeight", t.barLayout, t.barHeight);
    f.text("lblScreedDepth", t.screedDepth);
    f.line("BarYield", t.fireDesign, t.barYield);
    f.text("lblFireRating", t.fireRating);
    f.text("lblEndAnchorNumber", t.anchorsPerMetre);
    f.text("lblEndAnchorStrength", t.anchorStrength);

    for (const results::CheckRow &row : rows) {
        if (row.row == 1)
            continue;
        // A shown row is filled in place and does not move any other row.
        if (row.shown) {
            f.fill(row);
            continue;
        }
        // A row not shown: the rows below close up, from the bottom.
        f.hideRow(row.row);
        for (int below = results::kCheckRowCount; below > row.row; --below)
            f.rowTo(below, below - 1);
    }
    return l;
}

} // namespace wizard
