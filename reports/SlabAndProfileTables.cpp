// Page 1 of a composite slab report, first part: what the design is for, the slab's geometry
// and the deck profile with the section properties the design used.
#include "CompositeSummarySections.h"

#include "PrintCanvas.h"
#include "ReportTable.h"
#include "ReportTableRow.h"
#include "engine/EngineData.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "platform/VbText.h"

namespace reports {

using basVxDsn::deckout;
using basVxDsn::deckran;
using vx::Format;

namespace {

// The same column layout serves the slab details and the profile table, so their values line up.
const std::vector<std::string> kInputColumns = {"5.7cm", "2cm",   "1.5cm", ".3cm",
                                                "3.5cm", "3.5cm", "1.5cm"};

// The screed note sits just inside the left margin.
constexpr double kScreedNoteIndent_twips = 80.0;

// The profile data file holds the inertia in cm4/m; the engine works in mm4/m.
constexpr float kMm4PerCm4 = 1.0e4f;

// The deck steel's modulus of elasticity.
constexpr float kDeckSteelModulus_kN_mm2 = 210.0f;

// Any span count other than 2 counts as a single span in every text below.
bool IsDoubleSpan() {
    return deck::NumberOfSpans() == 2;
}

std::string SpanTypeText() {
    std::string text = IsDoubleSpan() ? "Double Span" : "Single Span";
    // Only 1 or 2 props add a suffix, so a double span with 2 props reads "Double Span - 2 Props";
    // zero or any other count leaves the bare span type.
    switch (deck::NumberOfProps()) {
    case 1:
        text += " - 1 Prop";
        break;
    case 2:
        text += " - 2 Props";
        break;
    default:
        break;
    }
    return text;
}

// A propped single span is printed as equal spans: the props divide it.
std::string SpanEqualityText() {
    // A single span has no unequal-spans flag to read, so the prop count alone decides: any
    // nonzero count gives EQUAL SPANS, and none gives an empty cell.
    if (!IsDoubleSpan())
        return deck::NumberOfProps() != 0 ? "EQUAL SPANS" : "";
    // Only "Y" and "N" are recognised; any other stored flag leaves the cell empty.
    const std::string unequal = deck::UnequalSpans();
    if (unequal == "Y")
        return "UNEQUAL SPANS";
    if (unequal == "N")
        return "EQUAL SPANS";
    return "";
}

std::string SpanLocationText() {
    // Only a double span has end and internal spans, so a single span prints no location whatever
    // the fire input holds.
    if (!IsDoubleSpan())
        return "";
    const std::string location = fire::SpanLocation();
    if (location == "E")
        return "END";
    if (location == "I")
        return "INTERNAL";
    return "";
}

// An analysis only keeps the input depth, so it has no maximum to show.
int MaxSlabDepthShown() {
    // For an analysis only, the zero goes through Whole and prints in the Max Slab Depth cell.
    return deck::AnalysisAndDesign() == "Y" ? deck::MaxSlabDepth() : 0;
}

std::string ProfileTypeText() {
    const std::string type = deck::ProfileType();
    if (type == "T")
        return "TRAPEZOIDAL";
    if (type == "R")
        return "RE-ENTRANT";
    return "";
}

// Whole values use the "##0" pattern, so a zero still prints one digit.
std::string Whole(int value) {
    return Format(value, "##0");
}

} // namespace

void PrintProductAndSlabDetails(vx::printview::PrintCanvas &canvas) {
    // The second argument matches the rows each table writes: 2 here, 6 for the slab table and 13
    // for the profile table. The product table has its own seven columns; only the slab and
    // profile tables share kInputColumns.
    ReportTable product(canvas, 2, {"3.5cm", "4cm", "1cm", "1cm", "3.5cm", "3.5cm", "1.5cm"});
    WriteRow(product, 1,
             {RowCell("Use of Product").Bold(), "Composite Slab Design", "", "",
              RowCell("Analysis Type").Bold(),
              deck::AnalysisAndDesign() == "Y" ? "Analysis & Design" : "Analysis Only"});
    // The empty second row leaves a gap between the product line and the slab details.
    WriteRow(product, 2, {});
    product.End();

    ReportTable slab(canvas, 6, kInputColumns);
    WriteRow(slab, 1, {RowCell("Slab Details").Bold()});
    // The span type here and the span equality below each span the last two columns of the layout.
    WriteRow(slab, 2,
             {"Span:", RowCell(Format(deck::qs_inp_span(), "#0.000")).Align(kAlignRight), "m", "",
              "Type:", RowCell(SpanTypeText()).Span(2)});
    WriteRow(slab, 3,
             {"Width:", RowCell(Format(deck::SlabWidth(), "#0.000")).Align(kAlignRight), "m", "",
              "", RowCell(SpanEqualityText()).Span(2)});
    // The span location goes in as a plain text cell, so unlike the numbers it keeps the default
    // alignment.
    WriteRow(slab, 4,
             {"Min Slab Depth:", RowCell(Whole(deck::SlabDepth())).Align(kAlignRight), "mm", "",
              "Span Locations:", SpanLocationText()});
    WriteRow(slab, 5,
             {"Max Slab Depth:", RowCell(Whole(MaxSlabDepthShown())).Align(kAlignRight), "mm", "",
              "Screed depth:", RowCell(Format(deck::ScreedDepth(), "##0")).Align(kAlignRight),
              "mm"});
    // The selected depth comes from the engine's current design, not from the inputs like the
    // depths above it.
    WriteRow(slab, 6,
             {"Selected Slab Depth:", RowCell(Whole(deckout.Ds_curr)).Align(kAlignRight), "mm", "",
              "Support width:", RowCell(Format(deck::SupportWidth(), "###0")).Align(kAlignRight),
              "mm"});
    slab.End();

    // The screed note is printed only when a screed depth was entered. It goes after the slab
    // table has ended, as indented plain text rather than as a table row.
    if (deck::ScreedDepth() > 0.0f) {
        canvas.CurrentX(canvas.MarginLeft() + kScreedNoteIndent_twips);
        canvas.Text("(Screed assumed to be fire resistant and supports Partial area loads)\r\n");
    }
}

void PrintProfileDetails(vx::printview::PrintCanvas &canvas) {
    // Every numeric cell of the profile table is right aligned in its own number pattern.
    auto value = [](float v, const char *pattern) {
        return RowCell(Format(v, pattern)).Align(kAlignRight);
    };

    ReportTable table(canvas, 13, kInputColumns);
    WriteRow(table, 1, {RowCell("Profile Details").Bold()});
    // The input minimum gauge is printed as stored, unformatted. The selected gauge below comes
    // from the design result and is formatted to two decimals.
    WriteRow(table, 2,
             {"Profile:", RowCell(vx::Trim(deck::qs_profile())).Align(kAlignRight), "", "",
              "Input Min. Gauge:", RowCell(deck::Gauge()).Align(kAlignRight), "mm"});
    WriteRow(table, 3,
             {"Selected Gauge:", value(deckout.gauge_curr, "##0.00"), "mm", "",
              "Yield Strength:", value(deckran.yield, "##0.0"), "N/mm²"});
    WriteRow(table, 4, {});
    WriteRow(table, 5, {RowCell("Profile Data").Bold()});
    WriteRow(table, 6,
             {"Profile Type:", RowCell(ProfileTypeText()).Span(2).Align(kAlignRight), "", "",
              "Weight:", value(deckran.wsw, "#0.000#"), "kN/m²"});
    WriteRow(table, 7,
             {"Nominal Depth:", value(deckran.dp, "##0"), "mm", "",
              "Galv Thickness:", value(deckran.galv, "#0.000"), "mm"});
    WriteRow(table, 8,
             {"Overall Depth:", value(deckran.overall_depth, "##0"), "mm", "",
              "Area:", value(deckran.area, "####0.000"), "mm²/m"});
    WriteRow(table, 9,
             {"Total Trough Wid. Top per m:", value(deckran.trough_top_per_m, "##0"), "mm", "",
              "Inertia (Sag):", value(deckran.inertia / kMm4PerCm4, "###0.000"), "cm4/m"});
    WriteRow(table, 10,
             {"Total Trough Wid. Bot per m:", value(deckran.trough_bot_per_m, "##0"), "mm", "",
              "Neutral Axis ht:", value(deckran.na_height, "#0.000#"), "mm"});
    WriteRow(table, 11,
             {"Min Trough Width-Trough Top:", value(deckran.min_trough_top, "##0"), "mm", "",
              "Moment Cap Sag:", value(deckran.Msag, "#0.000#"), "kNm/m"});
    WriteRow(table, 12,
             {"Min Trough Width-Trough Bot:", value(deckran.min_trough_bot, "##0"), "mm", "",
              "Moment Cap Hog:", value(deckran.Mhog, "#0.000#"), "kNm/m"});
    // The modulus is the constant, not a value read from the profile, and prints as 210.000.
    WriteRow(table, 13,
             {"Volume of Concrete in Troughs:", value(deckran.volconc, "0.00000"), "m³/m²", "",
              "Mod. Elasticity:", value(kDeckSteelModulus_kN_mm2, "###0.000"), "kN/mm²"});
    table.End();
}

} // namespace reports
