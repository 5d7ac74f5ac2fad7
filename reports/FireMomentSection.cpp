// The fire moment check of a fire-rated design that no fire table decided: the critical load
// and its strip, where the maximum fire moment lies, and the moment capacities in fire against
// the design fire moment.
#include "CriticalLoadBlock.h"
#include "IndentedParagraph.h"
#include "PrintCanvas.h"
#include "ReportTable.h"
#include "ReportTableRow.h"
#include "clsReports.h"
#include "engine/EngineData.h"
#include "platform/VbText.h"

namespace {

using basVxDsn::deckout;
using reports::RowCell;

void WriteMomentRow(reports::ReportTable &table, int row, const char *caption, float kNm_m) {
    reports::WriteRow(
        table, row,
        {caption, RowCell(vx::Format(kNm_m, "#0.000")).Align(reports::kAlignRight), "kNm/m"});
}

} // namespace

void clsReports::PrintFireMomentSection(PrintCanvas &canvas) {
    reports::ReportTable heading(canvas, 20, {"5.2cm", "2.9cm", "1cm", ".5cm", "1.5cm", "1cm"});
    reports::WriteRow(heading, 1, {RowCell("Fire Moment").Bold()});
    reports::PrintCriticalLoadBlock(canvas, heading, reports::CriticalLoadCheck::FireMoment);
    canvas.PrintParagraph("\r\n");

    reports::PrintIndentedParagraph(canvas, "Maximum moment location from left hand support: " +
                                                vx::Format(deckout.fire_mom_x, "#0.000") + " m");
    canvas.PrintParagraph("\r\n");

    reports::ReportTable moments(canvas, 20, {"6cm", "2.9cm", "1.5cm"});
    WriteMomentRow(moments, 1, "Sagging moment capacity:", deckout.fire_Ms);
    WriteMomentRow(moments, 2, "Hogging moment capacity:", deckout.fire_Mh);
    reports::WriteRow(moments, 3, {});
    WriteMomentRow(moments, 4, "Design Fire Moment:", deckout.Mf);
    WriteMomentRow(moments, 5, "Fire Moment Capacity:", deckout.Mfc);
    reports::WriteRow(moments, 6, {});
    moments.TrimToRowsWritten();
    moments.End();
}
