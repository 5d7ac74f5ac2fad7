// The four calculation pages of a composite slab's detailed report: each page starts with the
// page header and the body font, its sections follow in order under their conditions, and the
// pages end on a new page so the construction requirements begin on a page of their own.
#include "model/PaIn.h"
#include "platform/printview/PrintCanvas.h"
#include "reports/print/clsReports.h"
#include "reports/texts/CalculationTexts.h"

#include <array>

namespace {

bool HasPartialLoads(const results::DesignResults &) {
    return PaIn::NumLoads() > 0;
}

bool FireInsulationShown(const results::DesignResults &) {
    return reports::FireInsulationShown();
}

} // namespace

void clsReports::StartCalculationPage(PrintCanvas &canvas) {
    canvas.PrintParagraph("\r\n");
    PrintPageHeader(canvas, false);
    // The header leaves its own small font behind.
    canvas.FontName("Arial");
    canvas.FontSize(10);
    canvas.PrintParagraph("\r\n");
}

void clsReports::PrintCompositeDetail(PrintCanvas &canvas, const results::DesignResults &results) {
    using Results = results::DesignResults;
    struct Step {
        int page;
        void (*print)(clsReports &, PrintCanvas &, const Results &);
        bool (*printed)(const Results &); // nullptr: always
    };
    static const std::array<Step, 12> steps = {{
        {1,
         [](clsReports &r, PrintCanvas &c, const Results &d) {
             r.PrintConstructionStageSection(c, d);
         },
         nullptr},
        {1,
         [](clsReports &r, PrintCanvas &c, const Results &d) {
             r.PrintUltimateMomentSection(c, d);
         },
         nullptr},
        {2, [](clsReports &r, PrintCanvas &c, const Results &d) { r.PrintShearBondSection(c, d); },
         nullptr},
        {2,
         [](clsReports &r, PrintCanvas &c, const Results &d) { r.PrintVerticalShearSection(c, d); },
         nullptr},
        {3,
         [](clsReports &r, PrintCanvas &c, const Results &d) { r.PrintPunchingShearSection(c, d); },
         HasPartialLoads},
        {3,
         [](clsReports &r, PrintCanvas &c, const Results &d) {
             r.PrintDeflectionPropertiesSection(c, d);
         },
         nullptr},
        {3,
         [](clsReports &r, PrintCanvas &c, const Results &d) {
             r.PrintSuperLoadDeflectionSection(c, d);
         },
         nullptr},
        {4,
         [](clsReports &r, PrintCanvas &c, const Results &d) {
             r.PrintTotalLoadDeflectionSection(c, d);
         },
         nullptr},
        // The blank line after the total-load deflection belongs to the page, whatever the
        // fire rating.
        {4, [](clsReports &, PrintCanvas &c, const Results &) { c.PrintParagraph("\r\n"); },
         nullptr},
        {4,
         [](clsReports &r, PrintCanvas &c, const Results &d) {
             r.PrintFireSpanCapacitySection(c, d);
         },
         reports::FireSpanCapacityShown},
        {4, [](clsReports &r, PrintCanvas &c, const Results &d) { r.PrintFireMomentSection(c, d); },
         reports::FireMomentShown},
        {4,
         [](clsReports &r, PrintCanvas &c, const Results &d) {
             r.PrintFireInsulationSection(c, d);
         },
         FireInsulationShown},
    }};

    int page = 0;
    for (const Step &step : steps) {
        if (step.page != page) {
            if (page != 0) {
                // The page's last section leaves its last table open for the page end; a
                // section that printed nothing leaves none.
                if (canvas.IsTableOpen())
                    canvas.EndTable();
                canvas.NewPage();
            }
            page = step.page;
            StartCalculationPage(canvas);
        }
        if (step.printed == nullptr || step.printed(results))
            step.print(*this, canvas, results);
    }
    // The sections of the last page end their own tables.
    canvas.NewPage();
}
