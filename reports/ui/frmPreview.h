#pragma once
// The print preview window: one report on screen page by page, a tab per report of the
// catalogue, zoom and page boxes in the toolbar, and the toolbar's commands (pages, print,
// printer set-up, word-processor output, close). A top-level window, always shown modally.
// The printer set-up comes from the main window's printer when it loads and goes back to it
// when it closes. Every generation runs the report on a new report object.
//
// The member definitions are spread over files named after what they hold: the window, its
// load, generation, tabs and pages here in frmPreview.cpp, the zoom in frmPreview_Zoom.cpp and
// the toolbar commands and keys in frmPreview_Commands.cpp.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "reports/ui/PreviewLinks.h"

class QAction;
class QS2Label;
class QSComboBox;
class QSForm;
class QSResize;
class QToolBar;

namespace vx::printview {
class PreviewView;
class PrinterRoles;
} // namespace vx::printview

namespace reports_ui {
class ReportTabStrip;
}

class frmPreview : public QDialog {
    Q_OBJECT
public:
    explicit frmPreview(reports_ui::PreviewLinks links);
    ~frmPreview() override;

    // The procedure name of the report shown.
    const std::string &Report() const { return report_; }
    void Report(const std::string &procName) { report_ = procName; }

    // The preview's zoom percentage; setting it applies the zoom and keeps the zoom boxes and
    // buttons in step.
    double PreviewZoom() const;
    void PreviewZoom(double zoom);

    // Shows page n and brings the page box and the page buttons up to date.
    void Page(int n);

    // The load; runs once, at the latest when the window is first shown.
    void Load();

    // The toolbar's command of button n (1 to 18); other numbers do nothing.
    void tbrPreview_ButtonClick(int Button);

    // The window's key handling: F1, then the shortcuts.
    void Form_KeyDown(int16_t &KeyCode, int16_t Shift);
    // The Ctrl shortcuts of the toolbar and the scrolling keys; a key acted on is consumed
    // (KeyCode 0).
    void HandleShortcutKey(int16_t &KeyCode, int16_t Shift);

    // Controls, for the window's users and tests.
    QToolBar *tbrPreview() const { return tbrPreview_; }
    QAction *tbrButton(int Button) const;
    QSComboBox *cboZoomMode() const { return cboZoomMode_; }
    QSComboBox *cboZoomPercentage() const { return cboZoomPercentage_; }
    QSComboBox *cboPage() const { return cboPage_; }
    QS2Label *lblPage() const { return lblPage_; }
    reports_ui::ReportTabStrip *tabReports() const { return tabReports_; }
    vx::printview::PreviewView *vspPreview() const { return vspPreview_; }
    QSForm *qsfrm() const { return qsfrm_; }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolbar();
    void buildPanels();
    void setUpPersistence();
    void setToolTips();
    void addResizeRules(bool withTabs);

    void GenerateReport();
    int CurrentPage() const;
    void tabReports_Click();
    void cboPage_Click();
    void cboZoomMode_Click();
    void cboZoomPercentage_Click();
    void QSResize1_Resize();
    void ZoomIn();
    void ZoomOut();
    void Print();
    void PrinterSetup();
    void OutputToWord(bool toDocument);
    void Scroll(double horizontal_tw, double vertical_tw);
    bool WordOutputAvailable() const;
    // The Print tooltip for the preview's printer, on this window and on the main window.
    void setPrintTooltips();

    // Runs a command: a failure is logged and shown as "Cannot Proceed", never passed on.
    void guarded(const char *what, const std::function<void()> &command);

    reports_ui::PreviewLinks links_;
    std::string report_;
    int lastHandledTab_ = 0;
    bool loaded_ = false;
    bool unloaded_ = false;

    QToolBar *tbrPreview_ = nullptr;
    std::map<int, QAction *> buttons_;
    QWidget *picZoom_ = nullptr;
    QS2Label *lblZoom_ = nullptr;
    QSComboBox *cboZoomMode_ = nullptr;
    QSComboBox *cboZoomPercentage_ = nullptr;
    QWidget *picPage_ = nullptr;
    QS2Label *lblPage_ = nullptr;
    QSComboBox *cboPage_ = nullptr;
    reports_ui::ReportTabStrip *tabReports_ = nullptr;
    vx::printview::PreviewView *vspPreview_ = nullptr;
    std::unique_ptr<vx::printview::PrinterRoles> printer_;
    QSResize *QSResize1_ = nullptr;
    QSForm *qsfrm_ = nullptr;
};
