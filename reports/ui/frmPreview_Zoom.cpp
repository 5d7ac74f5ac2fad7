// The preview's zoom: the zoom boxes, Zoom In and Zoom Out, and the zoom read again after a
// resize. The preview view holds the zoom; the window always reads it back from there.
#include "reports/ui/frmPreview.h"

#include <QAction>

#include "common/clsCommon.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "platform/VbText.h"
#include "platform/printview/PreviewView.h"
#include "reports/ui/PreviewZoomRules.h"

namespace {
constexpr int kDropDownCombo = 0;
constexpr int kDropDownList = 2;
} // namespace

double frmPreview::PreviewZoom() const {
    return vspPreview_->Zoom();
}

void frmPreview::PreviewZoom(double zoom) {
    // Setting the percentage a fitted mode computed keeps the mode, so that it fits the page
    // again after a resize; any other percentage returns the view to the percentage mode.
    if (vspPreview_->ZoomMode() == vx::printview::ZoomMode::Percentage ||
        zoom != vspPreview_->Zoom())
        vspPreview_->Zoom(zoom);
    const QString text = QString::fromStdString(reports_ui::ZoomText(vspPreview_->Zoom()));
    if (cboZoomPercentage_->Text() != text)
        cboZoomPercentage_->Text(text);
    const reports_ui::ZoomButtons enabled = reports_ui::ZoomButtonsFor(vspPreview_->Zoom());
    tbrButton(1)->setEnabled(enabled.zoomIn);
    tbrButton(2)->setEnabled(enabled.zoomOut);
}

void frmPreview::cboZoomMode_Click() {
    using vx::printview::ZoomMode;
    const QString mode = cboZoomMode_->Text();
    if (mode == QLatin1String("Percentage")) {
        cboZoomPercentage_->Enabled(true);
        cboZoomPercentage_->Style(kDropDownList);
        PreviewZoom(reports_ui::NearestZoomPreset(vspPreview_->Zoom()));
        return;
    }
    cboZoomPercentage_->Enabled(false);
    cboZoomPercentage_->Style(kDropDownCombo);
    if (mode == QLatin1String("Whole Page"))
        vspPreview_->ZoomMode(ZoomMode::WholePage);
    else if (mode == QLatin1String("Page Width"))
        vspPreview_->ZoomMode(ZoomMode::PageWidth);
    else if (mode == QLatin1String("Stretch"))
        vspPreview_->ZoomMode(ZoomMode::Stretch);
    PreviewZoom(vspPreview_->Zoom());
}

void frmPreview::cboZoomPercentage_Click() {
    const int index = cboZoomPercentage_->ListIndex();
    if (index < 0)
        return;
    const vx::Variant number = clsCommon().MakeNumeric(
        vx::Variant(cboZoomPercentage_->List(index).toStdString()), int32_t{0});
    PreviewZoom(vx::RoundHalfEven(vx::ToDouble(number), 0));
}

void frmPreview::ZoomIn() {
    const int base = reports_ui::ZoomCommandBase(vspPreview_->Zoom());
    const int snapped = reports_ui::NearestZoomPreset(base);
    cboZoomMode_->Text(QStringLiteral("Percentage"));
    cboZoomPercentage_->Text(QStringLiteral("%1%").arg(snapped));
    if (!reports_ui::ZoomInStepsOn(base, snapped))
        return;
    if (cboZoomPercentage_->ListIndex() < cboZoomPercentage_->ListCount() - 1)
        cboZoomPercentage_->ListIndex(cboZoomPercentage_->ListIndex() + 1);
}

void frmPreview::ZoomOut() {
    const int base = reports_ui::ZoomCommandBase(vspPreview_->Zoom());
    const int snapped = reports_ui::NearestZoomPreset(base);
    cboZoomMode_->Text(QStringLiteral("Percentage"));
    cboZoomPercentage_->Text(QStringLiteral("%1%").arg(snapped));
    if (!reports_ui::ZoomOutStepsOn(base, snapped))
        return;
    if (cboZoomPercentage_->ListIndex() > 0)
        cboZoomPercentage_->ListIndex(cboZoomPercentage_->ListIndex() - 1);
}

void frmPreview::QSResize1_Resize() {
    PreviewZoom(vspPreview_->Zoom());
    vspPreview_->raise();
}
