#pragma once
// The printed reports: the two report procedures, called by name with the canvas they draw
// into, the page furniture every page shares (header, rule line, footer, page numbers) and the
// report bodies of the two design variants (composite slab, permanent shuttering).
//
// A report run reads the design data and the last design's results as they stand; it never
// runs the design. No member traps errors: a failing canvas call, resource or accessor ends
// the run and reaches the command that started it.
//
// The member definitions are spread over files named after what they hold: the report
// procedures here in clsReports.cpp, the catalogue of reports in clsReports_Catalogue.cpp, the
// page furniture in PageFurniture.cpp, and one file per
// report body.

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ReportSources.h"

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

    // The report procedures.
    void repSummary(PrintCanvas &canvas);
    void repDetailed(PrintCanvas &canvas);

    // Runs the report procedure of that name (any case, as the catalogue names them). Raises
    // reports::UnknownReportProcedure for a name that is none of them, before drawing anything.
    void CallReport(const std::string &procedureName, PrintCanvas &canvas);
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
    // The firm's logo of the report being run.
    const QImage &ReportLogo();

    // Report bodies.
    void PrintCompositeSummary(PrintCanvas &canvas);
    void PrintCompositeDetail(PrintCanvas &canvas);
    void PrintConstructionRequirements(PrintCanvas &canvas);
    void PrintShutteringSummary(PrintCanvas &canvas);
    void PrintShutteringDetail(PrintCanvas &canvas);

    // The sections of the composite detailed calculation pages, in page order. The last
    // section of pages 1 to 3 leaves its last table open, its row count final, for the page end.
    void PrintConstructionStageSection(PrintCanvas &canvas);
    void PrintUltimateMomentSection(PrintCanvas &canvas);
    void PrintShearBondSection(PrintCanvas &canvas);
    void PrintVerticalShearSection(PrintCanvas &canvas);
    void PrintPunchingShearSection(PrintCanvas &canvas);
    void PrintDeflectionPropertiesSection(PrintCanvas &canvas);
    void PrintSuperLoadDeflectionSection(PrintCanvas &canvas);
    void PrintTotalLoadDeflectionSection(PrintCanvas &canvas);
    void PrintFireSpanCapacitySection(PrintCanvas &canvas);
    void PrintFireMomentSection(PrintCanvas &canvas);
    void PrintFireInsulationSection(PrintCanvas &canvas);
    void StartCalculationPage(PrintCanvas &canvas);

    void SetReportTitle(bool detailed);
    // BeginReport, the bodies, EndReportAndNumberPages.
    void RunReport(PrintCanvas &canvas, const std::function<void()> &bodies);

    const reports::ReportApplication &application_;
    const reports::ReportDocument &document_;
    std::shared_ptr<const vx::Clock> clock_;
    std::string reportTitle_;
    QImage logo_;
};
