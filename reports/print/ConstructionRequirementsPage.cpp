// The "Composite Slab Construction Requirements" page that ends every composite slab report,
// printed from the writes of its text.
#include "platform/printview/PrintCanvas.h"
#include "reports/print/clsReports.h"
#include "reports/texts/ConstructionRequirements.h"

void clsReports::PrintConstructionRequirements(PrintCanvas &canvas,
                                               const results::DesignResults &results) {
    canvas.Text("\r\n");
    PrintPageHeader(canvas, false);
    canvas.FontName("Arial");
    canvas.FontSize(10);
    canvas.Text("\r\n");
    for (const reports::TextWrite &write :
         reports::ConstructionRequirementsText(results, application_.CompanyNameLong())) {
        if (write.bold) {
            canvas.FontBold(true);
            canvas.Text(write.text);
            canvas.FontBold(false);
        } else {
            canvas.Text(write.text);
        }
    }
}
