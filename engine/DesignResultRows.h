#pragma once
// The end of a design's road: every check row (caption, unit, critical value, capacity, ratio,
// governing mark) and every result text that the results windows and the reports show, worked
// out in one place from a design's results and the design data. Each reader has its own words
// for some rows and its own rule for which rows it shows; both are arguments here, so a row's
// numbers and its ratio are the same wherever it appears.
//
// Reads only: runs no design and changes no data.

#include <array>
#include <string>
#include <vector>

#include "engine/DesignChecks.h"
#include "engine/DesignResults.h"

namespace results {

// Who shows the rows: the expert results window, the wizard's results page or a report (printed
// or word). The words of a row and the rule that shows the punching row follow the reader.
enum class RowReader { ExpertWindow, WizardPage, Report };

// The rows of the full check table, top to bottom; a row's number is its place. Each check has
// the row of its number, and the fire insulation row, which has no ratio, closes the table.
inline constexpr int kInsulationRow = kLastCheck + 1;
inline constexpr int kCheckRowCount = kInsulationRow;

struct CheckRow {
    int row = 0;          // 1 to kCheckRowCount, the row's place in the full table
    int check = kNoCheck; // kNoCheck for the fire insulation row, which has no ratio
    std::string caption;
    std::string unit;
    float criticalValue = 0;
    float capacity = 0;
    float ratio = 0;        // the verdict's ratio of this check; 0 where there is none
    bool governing = false; // the verdict's governing check
    bool shown = false;     // by the reader's rule
    // How the results windows show the critical value and the capacity.
    const char *pattern = "#0.000";
};

// Every row of the full table in the reader's words, each marked shown or not by its rule:
// the results windows show punching when it has a capacity, the reports when partial loads were
// entered and its ratio is above 0; fire above half an hour; insulation at any rating above 0.
std::array<CheckRow, kCheckRowCount> CheckRows(const DesignResults &results, RowReader reader);

// Only the rows the reader shows, in order.
std::vector<CheckRow> ShownCheckRows(const DesignResults &results, RowReader reader);

// The construction stage's row: judged on span for ratio mode "N", else on deflection.
CheckRow ConstructionCheckRow(const DesignResults &results, RowReader reader);

// A fire rating at or below half an hour is no fire design: no fire check, no bars.
bool FireDesign();

// For a VX146 deck whose fire span came from the mesh fire table: "anchored" or "unanchored",
// as the design found the bar on its span; otherwise empty.
std::string BarAnchorageText(const DesignResults &results);

// The selected bar diameter's unit: "mm", "mm anchored" or "mm unanchored".
std::string BarDiameterUnit(const DesignResults &results);

// The deck reached: "VX60 x 1.10 mm", the trimmed profile name and the gauge reached.
std::string SelectedDeckText(const DesignResults &results);

// The texts of the results windows: the verdict and every input line, with the rules that
// decide which lines stand.
struct ResultTexts {
    std::string selectedDeck;
    std::string result, reason; // the verdict's texts
    bool failed = false;        // either says "FAILED", in any case

    std::string span, spanType, props, width, slabDepth, screedDepth;
    std::string profile, gauge, yield;
    std::string anchorsPerMetre, anchorStrength;
    std::string concreteType, wetDensity, dryDensity, grade, modularRatio;
    std::string mesh;   // the mesh reached, its four characters as stored
    std::string fibres; // the dosage and the fibre product reference
    std::string barsPerTrough, barDiameter, barCentres, barHeight, barYield, fireRating;

    bool fibreReinforced = false;
    bool fireDesign = false;        // bars per trough, diameter and yield stand
    bool barLayout = false;         // bar centres and height stand too
    bool modularRatioShown = false; // 0 lets the engine work the ratio out
};

ResultTexts ResultTextsOf(const DesignResults &results);

} // namespace results
