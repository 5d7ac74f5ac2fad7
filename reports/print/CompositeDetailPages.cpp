// The four calculation pages of a composite slab's detailed report: each page starts with the
// page header and the body font, its sections follow in order under their conditions, and the
// pages end on a new page so the construction requirements begin on a page of their own.
#include "model/PaIn.h"
#include "platform/printview/PrintCanvas.h"
#include "reports/print/clsReports.h"
#include "reports/texts/CalculationTexts.h"

#include <array>

namespace {

bool HasPartialLoads() {
    return PaIn::NumLoads() > 0;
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

void clsReports::PrintCompositeDetail(PrintCanvas &canvas) {
    struct Step {
        int page;
        void (*print)(clsReports &, PrintCanvas &);
        bool (*printed)(); // nullptr: always
    };
    static const std::array<Step, 12> steps = {{
        {1, [](clsReports &r, PrintCanvas &c) { r.PrintConstructionStageSection(c); }, nullptr},
        {1, [](clsReports &r, PrintCanvas &c) { r.PrintUltimateMomentSection(c); }, nullptr},
        {2, [](clsReports &r, PrintCanvas &c) { r.PrintShearBondSection(c); }, nullptr},
        {2, [](clsReports &r, PrintCanvas &c) { r.PrintVerticalShearSection(c); }, nullptr},
        {3, [](clsReports &r, PrintCanvas &c) { r.PrintPunchingShearSection(c); }, HasPartialLoads},
        {3, [](clsReports &r, PrintCanvas &c) { r.PrintDeflectionPropertiesSection(c); }, nullptr},
        {3, [](clsReports &r, PrintCanvas &c) { r.PrintSuperLoadDeflectionSection(c); }, nullptr},
        {4, [](clsReports &r, PrintCanvas &c) { r.PrintTotalLoadDeflectionSection(c); }, nullptr},
        // The blank line after the total-load deflection belongs to the page, whatever the
        // fire rating.
        {4, [](clsReports &, PrintCanvas &c) { c.PrintParagraph("\r\n"); }, nullptr},
        {4, [](clsReports &r, PrintCanvas &c) { r.PrintFireSpanCapacitySection(c); },
         reports::FireSpanCapacityShown},
        {4, [](clsReports &r, PrintCanvas &c) { r.PrintFireMomentSection(c); },
         reports::FireMomentShown},
        {4, [](clsReports &r, PrintCanvas &c) { r.PrintFireInsulationSection(c); },
         reports::FireInsulationShown},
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
        if (step.printed == nullptr || step.printed())
            step.print(*this, canvas);
    }
    // The sections of the last page end their own tables.
    canvas.NewPage();
}
