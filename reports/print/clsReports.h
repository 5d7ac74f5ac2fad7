#pragma once
// The printed reports: the two report procedures, called by name with the canvas they draw
// into, the page furniture every page shares (header, rule line, footer, page numbers) and the
// report bodies of the two design variants (composite slab, permanent shuttering).
//
// A report run reads the design data as they stand and the design results it is given; it
// never runs the design. No member traps errors: a failing canvas call, resource or accessor ends
// the run and reaches the command that started it.
//
// The member definitions are spread over files named after what they hold: the report
// procedures here in clsReports.cpp, the catalogue of reports in clsReports_Catalogue.cpp, the
// page furniture in PageFurniture.cpp, and one file per
// report body.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/DesignResults.h"
#include "reports/texts/ReportSources.h"

namespace vx {
class Clock;
}
namespace vx::printview {
class PrintCanvas;
}

class clsReports {
public:
    using PrintCanvas = vx::printview::PrintCanvas;

    // application and document must outlive the object. Without a clock the program's clock
    // (vx::Now) dates the reports.
    clsReports(const reports::ReportApplication &application,
               const reports::ReportDocument &document,
               std::shared_ptr<const vx::Clock> clock = nullptr);

    // The catalogue: two reports, 0 "Summary Report" (repSummary) and 1 "Detailed Report"
    // (repDetailed). The chosen report lives in the application settings file, never in the
    // object, so every catalogue object sees the same choice; any index but 0 and 1 has empty
    // names. An Index of -1 stands for the chosen report.
    int32_t ChosenReport() const;
    void ChosenReport(int32_t NewValue);
    static int32_t ReportCount() { return 2; }
    std::string ChosenReportName(int32_t Index) const;
    static std::string ReportName(int32_t Index);
    std::string ChosenReportProcName(int32_t Index = -1) const;
    static std::string ReportProcName(int32_t Index);

    // The report procedures, on the results of a design run of the design in the data model.
    void repSummary(PrintCanvas &canvas, const results::DesignResults &results);
    void repDetailed(PrintCanvas &canvas, const results::DesignResults &results);

    // Runs the report procedure of that name (any case, as the catalogue names them). Raises
    // reports::UnknownReportProcedure for a name that is none of them, before drawing anything.
    void CallReport(const std::string &procedureName, PrintCanvas &canvas,
                    const results::DesignResults &results);
    // Whether CallReport knows the name.
    static bool IsReportProcedure(const std::string &procedureName);

    // The title of the last report run ("" before the first).
    const std::string &ReportTitle() const { return reportTitle_; }

private:
    // Page furniture.
    void PrintPageHeader(PrintCanvas &canvas, bool FirstPage);
    void PrintRuleLine(PrintCanvas &canvas);
    void BeginReport(PrintCanvas &canvas);
    void EndReportAndNumberPages(PrintCanvas &canvas);

    // Report bodies.
    void PrintCompositeSummary(PrintCanvas &canvas, const results::DesignResults &results);
    void PrintCompositeDetail(PrintCanvas &canvas, const results::DesignResults &results);
    void PrintConstructionRequirements(PrintCanvas &canvas, const results::DesignResults &results);
    void PrintShutteringSummary(PrintCanvas &canvas, const results::DesignResults &results);
    void PrintShutteringDetail(PrintCanvas &canvas, const results::DesignResults &results);

    // The sections of the composite detailed calculation pages, in page order. The last
    // section of pages 1 to 3 leaves its last table open, its row count final, for the page end.
    void PrintConstructionStageSection(PrintCanvas &canvas, const results::DesignResults &results);
    void PrintUltimateMomentSection(PrintCanvas &canvas, const results::DesignResults &results);
    void PrintShearBondSection(PrintCanvas &canvas, const results::DesignResults &results);
    void PrintVerticalShearSection(PrintCanvas &canvas, const results::DesignResults &results);
    void PrintPunchingShearSection(PrintCanvas &canvas, const results::DesignResults &results);
    void PrintDeflectionPropertiesSection(PrintCanvas &canvas,
                                          const results::DesignResults &results);
    void PrintSuperLoadDeflectionSection(PrintCanvas &canvas,
                                         const results::DesignResults &results);
    void PrintTotalLoadDeflectionSection(PrintCanvas &canvas,
                                         const results::DesignResults &results);
    void PrintFireSpanCapacitySection(PrintCanvas &canvas, const results::DesignResults &results);
    void PrintFireMomentSection(PrintCanvas &canvas, const results::DesignResults &results);
    void PrintFireInsulationSection(PrintCanvas &canvas, const results::DesignResults &results);
    void StartCalculationPage(PrintCanvas &canvas);

    void SetReportTitle(bool detailed);
    // BeginReport, the bodies, EndReportAndNumberPages.
    void RunReport(PrintCanvas &canvas, const std::function<void()> &bodies);

    const reports::ReportApplication &application_;
    const reports::ReportDocument &document_;
    std::shared_ptr<const vx::Clock> clock_;
    std::string reportTitle_;
};
