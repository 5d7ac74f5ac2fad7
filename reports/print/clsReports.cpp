/*
 * Runs the two printed reports by name and frames each run with the page furniture. CallReport
 * looks the name up in a two-entry table of member-function pointers and calls the matching
 * procedure on this object. Each procedure sets the report title, then hands RunReport a body that
 * prints either the composite or the shuttering variant, chosen by the deck data. RunReport begins
 * the report, prints the body and only then ends it and numbers the pages.
 */
#include "reports/print/clsReports.h"

#include "model/Deck.h"
#include "platform/VbText.h"
#include "platform/printview/PrintCanvas.h"
#include "reports/texts/ReportErrors.h"
#include "reports/texts/ReportTitles.h"

#include <array>
#include <functional>

namespace {

// The report procedures reachable by name, as the report catalogue names them.
struct ReportProcedure {
    const char *name;
    // Pointer to a member report procedure, called on the clsReports object that dispatches it.
    void (clsReports::*procedure)(clsReports::PrintCanvas &, const results::DesignResults &);
};
constexpr std::array<ReportProcedure, 2> kReportProcedures = {{
    {"repSummary", &clsReports::repSummary},
    {"repDetailed", &clsReports::repDetailed},
}};

const ReportProcedure *FindProcedure(const std::string &name) {
    // Both sides are upper-cased, so "REPSUMMARY" and "repsummary" both find repSummary; the first
    // matching entry is returned.
    const std::string wanted = vx::UCase(name);
    for (const ReportProcedure &entry : kReportProcedures)
        if (vx::UCase(entry.name) == wanted)
            return &entry;
    return nullptr;
}

// Only "Y", exactly, is a composite slab design; anything else is the deck alone as
// permanent shuttering.
bool IsCompositeDesign() {
    return deck::CompositeDesign() == "Y";
}

} // namespace

clsReports::clsReports(const reports::ReportApplication &application,
                       const reports::ReportDocument &document,
                       std::shared_ptr<const vx::Clock> clock)
    : application_(application), document_(document), clock_(std::move(clock)) {}

bool clsReports::IsReportProcedure(const std::string &procedureName) {
    return FindProcedure(procedureName) != nullptr;
}

void clsReports::CallReport(const std::string &procedureName, PrintCanvas &canvas,
                            const results::DesignResults &results) {
    const ReportProcedure *entry = FindProcedure(procedureName);
    // An unknown name throws here, before BeginReport, so nothing reaches the canvas.
    if (entry == nullptr)
        throw reports::UnknownReportProcedure(procedureName);
    (this->*(entry->procedure))(canvas, results);
}

void clsReports::SetReportTitle(bool detailed) {
    reportTitle_ =
        "Velantrix Design Software - " + reports::ReportKindTitle(IsCompositeDesign(), detailed);
}

void clsReports::repSummary(PrintCanvas &canvas, const results::DesignResults &results) {
    SetReportTitle(false);
    RunReport(canvas, [this, &canvas, &results] {
        if (IsCompositeDesign()) {
            PrintCompositeSummary(canvas, results);
            // Construction requirements follow the composite bodies only; the shuttering variant
            // prints none.
            PrintConstructionRequirements(canvas, results);
        } else {
            PrintShutteringSummary(canvas, results);
        }
    });
}

void clsReports::repDetailed(PrintCanvas &canvas, const results::DesignResults &results) {
    SetReportTitle(true);
    RunReport(canvas, [this, &canvas, &results] {
        if (IsCompositeDesign()) {
            PrintCompositeSummary(canvas, results);
            PrintCompositeDetail(canvas, results);
            PrintConstructionRequirements(canvas, results);
        } else {
            PrintShutteringSummary(canvas, results);
            PrintShutteringDetail(canvas, results);
        }
    });
}

void clsReports::RunReport(PrintCanvas &canvas, const std::function<void()> &bodies) {
    BeginReport(canvas);
    try {
        bodies();
    } catch (...) {
        // The canvas may outlive this object: it must not keep drawing our page headers.
        canvas.OnContinuationPage(nullptr);
        throw;
    }
    // Reached only when the bodies return normally; a throw from them skips page numbering.
    EndReportAndNumberPages(canvas);
}
