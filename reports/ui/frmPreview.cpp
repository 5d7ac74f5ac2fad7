/*
 * Builds and runs the print preview window. The constructor makes eighteen numbered toolbar
 * actions, the zoom and page panels, the report tab strip, the preview view and its printer, and
 * routes each control's event through guarded. Load runs once, on the first show. It copies the
 * main printer's set-up in, generates the report named by report_, fills one tab per catalogue
 * report, picks the tab whose procedure matches report_, sets the resize rules and fills the zoom
 * and page boxes. Page keeps the page box and page buttons in step with the view, and done copies
 * the set-up back the first time the window closes.
 */
#include "reports/ui/frmPreview.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QToolBar>
#include <exception>

#include "common/clsCommon.h"
#include "common/ui/HostedControlFocus.h"
#include "common/ui/clsMousePointer.h"
#include "controls/QS2Label/QS2Label.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_Form/QSForm.h"
#include "controls/QS3_Resize/QSResize.h"
#include "platform/UserMessage.h"
#include "platform/VbText.h"
#include "platform/printview/PreviewView.h"
#include "platform/printview/PrintCanvas.h"
#include "platform/printview/PrinterRoles.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Twips.h"
#include "reports/ui/PreviewToolbarIcons.h"
#include "reports/ui/ReportTabStrip.h"
#include "shell/CommandFailure.h"
#include "shell/ShellDialog.h"
#include "shell/ShellDialogFields.h"
#include "shell/ShellLog.h"

namespace {

using vx::printview::PrintCanvas;

// The window's size in twips, used both for the first resize and as the placement control's
// defaults.
constexpr int kWidth_tw = 10080;
constexpr int kHeight_tw = 4140;
constexpr int kHourglass = 11;
constexpr int kDropDownList = 2;
// Buttons are numbered 1 to kButtonCount. Numbers 3, 4, 5, 8, 11, 14 and 17 get actions but are
// never put on the toolbar.
constexpr int kButtonCount = 18;

int Twips(int pixels) {
    return vx::ui::PixelsToTwips(pixels);
}

// Copies the printer set-up from one canvas to another, setting by setting: a setting that
// cannot be read or written is passed over and the rest are still copied.
void CopyPrinterSetup(const PrintCanvas &from, PrintCanvas &to) {
    // Each setting runs in its own try, so one that throws a std::exception is logged and the
    // later settings are still copied.
    const auto copy = [](const std::function<void()> &setting) {
        try {
            setting();
        } catch (const std::exception &e) {
            shell::LogFailure(std::string("printer setting not copied: ") + e.what());
        }
    };
    copy([&] { to.DeviceName(from.DeviceName()); });
    copy([&] { to.Orientation(from.Orientation()); });
    copy([&] { to.PaperSize(from.PaperSize()); });
    copy([&] { to.MarginLeft(from.MarginLeft()); });
    copy([&] { to.MarginRight(from.MarginRight()); });
    copy([&] { to.MarginTop(from.MarginTop()); });
    copy([&] { to.MarginBottom(from.MarginBottom()); });
    copy([&] { to.Copies(from.Copies()); });
    copy([&] { to.Duplex(from.Duplex()); });
    copy([&] { to.Collate(from.Collate()); });
}

// Makes a drop-down list box on a panel, placed in twips at the panel's top, 315 high like the
// panels themselves, and coloured while it has the focus.
QSComboBox *AddPanelBox(QWidget *panel, const char *name, int left, int width) {
    auto *box = new QSComboBox(panel);
    box->setObjectName(QString::fromLatin1(name));
    box->Style(kDropDownList);
    box->Font(shell::DialogFont());
    shell::PlaceTwips(box, left, 0, width, 315);
    common_ui::ShowFocusColour(box);
    return box;
}

// The label is 585 twips wide and right-justified, so its caption ends next to the box that the
// caller places after it.
QS2Label *AddPanelLabel(QWidget *panel, const char *name, const QString &caption, int left) {
    auto *label = new QS2Label(panel);
    label->setObjectName(QString::fromLatin1(name));
    label->Font(shell::DialogFont());
    label->BackStyle(QS2Label::BackTransparent);
    label->Alignment(QS2Label::AlignRightJustify);
    label->Caption(caption);
    shell::PlaceTwips(label, left, 60, 585, 255);
    return label;
}

} // namespace

// The base class takes its owner from links before links_ is built from it, because base classes
// are initialised before members.
frmPreview::frmPreview(reports_ui::PreviewLinks links)
    : QDialog(links.window.owner,
              Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      links_(std::move(links)) {
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setModal(true);
    resize(vx::ui::TwipsToPixels(kWidth_tw), vx::ui::TwipsToPixels(kHeight_tw));

    buildToolbar();
    buildPanels();
    tabReports_ = new reports_ui::ReportTabStrip(this);
    tabReports_->setObjectName(QStringLiteral("tabReports"));
    vspPreview_ = new vx::printview::PreviewView(this);
    vspPreview_->setObjectName(QStringLiteral("vspPreview"));
    // The caller may supply the printer that serves the preview canvas. Otherwise a CanvasPrinter
    // is made over that same canvas. Print and PrinterSetup work through printer_.
    printer_ = links_.printerFor
                   ? links_.printerFor(vspPreview_->Canvas())
                   : std::make_unique<vx::printview::CanvasPrinter>(vspPreview_->Canvas());
    // The placement control takes the window's events for itself once it has handled them, so
    // the resize control, which must see every resize, watches the window after it.
    qsfrm_ = new QSForm(this);
    qsfrm_->setObjectName(QStringLiteral("qsfrm"));
    qsfrm_->SectionName(QStringLiteral("frmPreview"));
    QSResize1_ = new QSResize(this);
    QSResize1_->setObjectName(QStringLiteral("QSResize1"));

    // Every handler runs through guarded, so a failing control event is logged and shown rather
    // than passed to Qt.
    connect(tabReports_, &reports_ui::ReportTabStrip::Clicked, this,
            [this] { guarded("Report tab", [this] { tabReports_Click(); }); });
    connect(cboPage_, &QSComboBox::Click, this,
            [this] { guarded("Page box", [this] { cboPage_Click(); }); });
    connect(cboZoomMode_, &QSComboBox::Click, this,
            [this] { guarded("Zoom mode", [this] { cboZoomMode_Click(); }); });
    connect(cboZoomPercentage_, &QSComboBox::Click, this,
            [this] { guarded("Zoom", [this] { cboZoomPercentage_Click(); }); });
    connect(QSResize1_, &QSResize::Resized, this,
            [this] { guarded("Resize", [this] { QSResize1_Resize(); }); });
    // The window sees the keys typed into it before its controls do.
    qApp->installEventFilter(this);
}

frmPreview::~frmPreview() {
    // Takes back the application-wide filter the constructor installed, so no more key presses
    // reach this window's filter.
    qApp->removeEventFilter(this);
}

void frmPreview::buildToolbar() {
    tbrPreview_ = new QToolBar(this);
    tbrPreview_->setObjectName(QStringLiteral("tbrPreview"));
    tbrPreview_->setMovable(false);
    tbrPreview_->setFloatable(false);
    tbrPreview_->setIconSize(QSize(16, 16));
    for (int button = 1; button <= kButtonCount; ++button) {
        auto *action = new QAction(reports_ui::PreviewToolbarIcon(button), QString(), tbrPreview_);
        action->setObjectName(QStringLiteral("tbrButton%1").arg(button));
        buttons_[button] = action;
        // button is captured by value, so each action keeps its own number for
        // tbrPreview_ButtonClick.
        connect(action, &QAction::triggered, this, [this, button] {
            guarded("Preview command", [this, button] { tbrPreview_ButtonClick(button); });
        });
    }
}

void frmPreview::buildPanels() {
    picZoom_ = new QWidget(tbrPreview_);
    picZoom_->setObjectName(QStringLiteral("picZoom"));
    // The zoom panel is 3150 twips wide. That holds the mode box from 600 to 2025 and the
    // percentage box from 2085 to 3120.
    picZoom_->setFixedSize(vx::ui::TwipsToPixels(3150), vx::ui::TwipsToPixels(315));
    // A left of -60 and a width of 585 put the label's right edge at 525, before the mode box at
    // 600.
    lblZoom_ = AddPanelLabel(picZoom_, "lblZoom", QStringLiteral("&Zoom:"), -60);
    cboZoomMode_ = AddPanelBox(picZoom_, "cboZoomMode", 600, 1425);
    cboZoomPercentage_ = AddPanelBox(picZoom_, "cboZoomPercentage", 2085, 1035);

    picPage_ = new QWidget(tbrPreview_);
    picPage_->setObjectName(QStringLiteral("picPage"));
    picPage_->setFixedSize(vx::ui::TwipsToPixels(1675), vx::ui::TwipsToPixels(315));
    // The label ends at 465 (-120 + 585), before the page box at 540.
    lblPage_ = AddPanelLabel(picPage_, "lblPage", QStringLiteral("P&age:"), -120);
    cboPage_ = AddPanelBox(picPage_, "cboPage", 540, 1140);

    // The buttons without a command separate the groups and make room for the two panels: the
    // zoom panel where buttons 3 to 5 stand, the page panel after button 7.
    const auto gap = [this] { tbrPreview_->addSeparator(); };
    tbrPreview_->addAction(buttons_[1]);
    tbrPreview_->addAction(buttons_[2]);
    gap();
    tbrPreview_->addWidget(picZoom_);
    gap();
    tbrPreview_->addAction(buttons_[6]);
    tbrPreview_->addAction(buttons_[7]);
    tbrPreview_->addWidget(picPage_);
    tbrPreview_->addAction(buttons_[9]);
    tbrPreview_->addAction(buttons_[10]);
    gap();
    tbrPreview_->addAction(buttons_[12]);
    tbrPreview_->addAction(buttons_[13]);
    gap();
    tbrPreview_->addAction(buttons_[15]);
    tbrPreview_->addAction(buttons_[16]);
    gap();
    tbrPreview_->addAction(buttons_[18]);
}

// Looks the number up without inserting it, so an unknown number gives nullptr. buttons_[n] would
// add an empty entry instead.
QAction *frmPreview::tbrButton(int Button) const {
    const auto found = buttons_.find(Button);
    return found == buttons_.end() ? nullptr : found->second;
}

void frmPreview::guarded(const char *what, const std::function<void()> &command) {
    shell::RunWindowCommand(what, command);
}

void frmPreview::showEvent(QShowEvent *event) {
    // Load runs before the base handler, so the controls are filled before the window first
    // paints. Later shows return from Load at once.
    Load();
    QDialog::showEvent(event);
}

void frmPreview::setUpPersistence() {
    qsfrm_->DefaultHeight(kHeight_tw);
    qsfrm_->DefaultWidth(kWidth_tw);
    qsfrm_->DefaultPosition(QSForm::CentreOverParent);
    qsfrm_->DefaultWindowState(QSForm::Maximized);
    qsfrm_->EnableEscape(true);
    // Without a help line from the caller, the placement control keeps its own.
    if (links_.window.helpLine)
        qsfrm_->HelpLine(links_.window.helpLine);
    qsfrm_->MoveCursorToDefault(false);
    qsfrm_->PathToWindowPositionsINI(QString::fromStdString(links_.pathToWindowPositionsINI));
    // Saved size and position are used only when the caller asks for saved window positions.
    qsfrm_->StartAtLastSize(links_.saveWindowPositions);
    qsfrm_->StartAtLastPosition(links_.saveWindowPositions);
}

void frmPreview::Load() {
    // loaded_ is set first, so a call made while loading does not start a second load.
    if (loaded_)
        return;
    loaded_ = true;
    clsMousePointer pointer;
    pointer.PointerType(kHourglass);
    setUpPersistence();

    setTabOrder(lblZoom_, cboZoomMode_);
    setTabOrder(cboZoomMode_, cboZoomPercentage_);
    setTabOrder(cboZoomPercentage_, lblPage_);
    setTabOrder(lblPage_, cboPage_);

    // The preview starts from the main window's printer set-up when there is one. done copies it
    // back.
    if (links_.mainPrinter)
        CopyPrinterSetup(*links_.mainPrinter, vspPreview_->Canvas());
    vspPreview_->ScrollSteps(150, 600, 150, 600);
    setToolTips();

    // A failing report is shown by guarded, and the load goes on: the tabs and boxes are still
    // built.
    guarded("Report", [this] { GenerateReport(); });

    int32_t count = 0;
    try {
        // A catalogue that throws is logged and counted as empty, so the window shows no tabs.
        count = links_.catalogue ? links_.catalogue->ReportCount() : 0;
    } catch (const std::exception &e) {
        shell::LogFailure(std::string("report catalogue: ") + e.what());
        count = 0;
    }
    // top is the first y below the toolbar, where the tab strip or the bare preview begins.
    const int top = tbrPreview_->y() + tbrPreview_->sizeHint().height();
    tbrPreview_->setGeometry(0, 0, width(), tbrPreview_->sizeHint().height());
    if (count > 0) {
        tabReports_->RemoveAll();
        for (int32_t i = 1; i <= count; ++i)
            tabReports_->Add(QStringLiteral("&") +
                             QString::fromStdString(links_.catalogue->ReportName(i - 1)));
        tabReports_->setGeometry(0, top, width(), height() - top);
        // The view sits 3 pixels inside the strip's frame.
        vspPreview_->move(tabReports_->x() + 3, tabReports_->y() + 3);
        addResizeRules(true);
        // Only the first two catalogue reports are compared with report_. SelectTab(1) or
        // SelectTab(2) raises Clicked, so tabReports_Click records the tab and runs the report the
        // catalogue chooses. SelectTab(0) raises nothing and leaves no tab selected.
        if (links_.catalogue->ReportProcName(0) == report_)
            tabReports_->SelectTab(1);
        else if (links_.catalogue->ReportProcName(1) == report_)
            tabReports_->SelectTab(2);
        else
            tabReports_->SelectTab(0);
    } else {
        tabReports_->hide();
        vspPreview_->move(0, top);
        addResizeRules(false);
    }
    // Applies the rules just added once, so the controls fit the window before it is first seen.
    QSResize1_->Resize();

    cboZoomMode_->AddItem(QStringLiteral("Percentage"));
    cboZoomMode_->AddItem(QStringLiteral("Whole Page"));
    cboZoomMode_->AddItem(QStringLiteral("Page Width"));
    cboZoomMode_->AddItem(QStringLiteral("Stretch"));
    cboZoomMode_->Text(QStringLiteral("Percentage"));
    // The preset percentages of the zoom box. Other values can come from PreviewZoom.
    for (const char *preset : {"25%", "50%", "100%", "150%", "200%", "400%"})
        cboZoomPercentage_->AddItem(QString::fromLatin1(preset));
    cboZoomPercentage_->Text(QStringLiteral("100%"));
    // Shows the first page and sets the page box and page buttons for the report just generated.
    Page(1);
    const bool landscape =
        vspPreview_->Canvas().Orientation() == vx::printview::Orientation::Landscape;
    // A landscape page is fitted whole; any other orientation is fitted to its width.
    cboZoomMode_->Text(landscape ? QStringLiteral("Whole Page") : QStringLiteral("Page Width"));
}

// Rules are added only once, since Load runs once. Their offsets are pixels turned into twips.
void frmPreview::addResizeRules(bool withTabs) {
    // The toolbar keeps to the window's width.
    QSResize1_->AddControlRule(tbrPreview_, QSResize::SizeTo_Right, this, 0);
    if (withTabs) {
        QSResize1_->AddControlRule(tabReports_, QSResize::SizeTo_Right, this, 0);
        QSResize1_->AddControlRule(tabReports_, QSResize::SizeTo_Bottom, this, Twips(2));
        QSResize1_->AddControlRule(vspPreview_, QSResize::SizeTo_Right, tabReports_, Twips(3));
        // The view's bottom stays above the tab row, with a 5 pixel margin.
        QSResize1_->AddControlRule(vspPreview_, QSResize::SizeTo_Bottom, tabReports_,
                                   Twips(tabReports_->TabHeight() + 5));
    } else {
        QSResize1_->AddControlRule(vspPreview_, QSResize::SizeTo_Right, this, 0);
        QSResize1_->AddControlRule(vspPreview_, QSResize::SizeTo_Bottom, this, 0);
    }
}

void frmPreview::setToolTips() {
    buttons_[1]->setToolTip(QStringLiteral("Zoom In (Ctrl+Plus)"));
    buttons_[2]->setToolTip(QStringLiteral("Zoom Out (Ctrl+Minus)"));
    buttons_[6]->setToolTip(QStringLiteral("First Page (Ctrl+Home)"));
    buttons_[7]->setToolTip(QStringLiteral("Previous Page (Ctrl+LeftArrow)"));
    buttons_[9]->setToolTip(QStringLiteral("Next Page (Ctrl+RightArrow)"));
    buttons_[10]->setToolTip(QStringLiteral("Last Page (Ctrl+End)"));
    setPrintTooltips();
    buttons_[13]->setToolTip(QStringLiteral("Printer Setup (Ctrl+U)"));
    buttons_[15]->setToolTip(QStringLiteral("Output to Word (Ctrl+W)"));
    buttons_[16]->setToolTip(QStringLiteral("Output to Word Document File (Ctrl+D)"));
    buttons_[18]->setToolTip(QStringLiteral("Close Preview (Escape)"));
    // Word output is checked once at load: both word buttons stay disabled when there is no word
    // output service or the word processor is not installed.
    const bool word = WordOutputAvailable();
    buttons_[15]->setEnabled(word);
    buttons_[16]->setEnabled(word);
}

void frmPreview::setPrintTooltips() {
    const QString tooltip = QStringLiteral("Print (Ctrl+P) [") +
                            QString::fromStdString(vspPreview_->Canvas().DeviceName()) +
                            QStringLiteral("]");
    buttons_[12]->setToolTip(tooltip);
    // The main window's Print tooltip is given the same text, so it names the preview's printer
    // too.
    if (links_.mainPrintTooltip)
        links_.mainPrintTooltip(tooltip);
}

void frmPreview::GenerateReport() {
    clsMousePointer pointer;
    pointer.PointerType(kHourglass);
    // The title names the printer the pages are laid out for. It is set again on each generation,
    // because Print and PrinterSetup may change the printer.
    setWindowTitle(QStringLiteral("Print Preview [") +
                   QString::fromStdString(vspPreview_->Canvas().DeviceName()) +
                   QStringLiteral("]"));
    setPrintTooltips();
    try {
        if (!links_.runReport)
            throw vx::UserMessage("The reports are not available");
        links_.runReport(report_, vspPreview_->Canvas());
    } catch (...) {
        // Whatever the run left is shown as it stands; the command reports the failure.
        vspPreview_->Refresh();
        throw;
    }
    vspPreview_->Refresh();
    const int n = vspPreview_->Canvas().PageCount();
    cboPage_->Clear();
    // The page box is rebuilt for the new page count: three pages give "1 of 3", "2 of 3" and "3
    // of 3".
    for (int i = 1; i <= n; ++i)
        cboPage_->AddItem(QStringLiteral("%1 of %2").arg(i).arg(n));
    // Shows again the page the view reports as current, so the box and page buttons match the new
    // page count.
    Page(CurrentPage());
}

int frmPreview::CurrentPage() const {
    return vspPreview_->PreviewPage();
}

void frmPreview::tabReports_Click() {
    const int i = tabReports_->SelectedTab();
    // i is at least 1 here, since the strip raises Clicked only once a tab is selected. Repeat
    // clicks on the handled tab are ignored.
    if (i == lastHandledTab_)
        return;
    // The tab is handled even when its report fails: clicking it again does not rerun it.
    lastHandledTab_ = i;
    // The catalogue counts from 0, the strip from 1.
    links_.catalogue->ChosenReport(i - 1);
    report_ = links_.catalogue->ChosenReportProcName();
    GenerateReport();
}

void frmPreview::Page(int n) {
    vspPreview_->PreviewPage(n);
    const int c = CurrentPage();
    const int m = vspPreview_->Canvas().PageCount();
    const QString text = QStringLiteral("%1 of %2").arg(c).arg(m);
    if (cboPage_->Text() != text)
        cboPage_->Text(text);
    // With one page, the box, its label and all four page buttons are disabled. With page 1 of 3,
    // First and Previous are disabled and Next and Last are enabled.
    const bool several = m >= 2;
    cboPage_->Enabled(several);
    lblPage_->Enabled(several);
    buttons_[6]->setEnabled(several && c > 1);
    buttons_[7]->setEnabled(several && c > 1);
    buttons_[9]->setEnabled(several && c < m);
    buttons_[10]->setEnabled(several && c < m);
}

void frmPreview::cboPage_Click() {
    const std::string t = cboPage_->Text().toStdString();
    const std::size_t of = t.find(" of ");
    const std::size_t p = of == std::string::npos ? 0 : of + 1;
    // The number is the text up to and including the space before "of": "2 of 5" gives "2 " and
    // page 2.
    const vx::Variant number = clsCommon().MakeNumeric(vx::Variant(t.substr(0, p)), int32_t{0});
    Page(static_cast<int>(vx::RoundHalfEven(vx::ToDouble(number), 0)));
}

void frmPreview::done(int result) {
    // unloaded_ makes the set-up go back to the main printer only once, even if done is called
    // again.
    if (!unloaded_) {
        unloaded_ = true;
        if (links_.mainPrinter)
            CopyPrinterSetup(vspPreview_->Canvas(), *links_.mainPrinter);
    }
    QDialog::done(result);
}
