// The preview's toolbar commands and its keys.
#include "reports/ui/frmPreview.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include "common/ui/clsMousePointer.h"
#include "platform/UserMessage.h"
#include "platform/printview/PreviewView.h"
#include "platform/printview/PrintCanvas.h"
#include "platform/printview/PrinterRoles.h"
#include "platform/ui/VbKeys.h"
#include "shell/MainWindowServices.h"
#include "shell/PrintCopies.h"
#include "shell/ShellLog.h"

namespace {

constexpr int16_t kHourglass = 11;

// Not yet part of the program: said as the main window says it.
class FeatureNotAvailable : public vx::UserMessage {
public:
    // Thrown when the caller gave no service for a command. guarded shows its text to the user.
    FeatureNotAvailable()
        : vx::UserMessage("This feature is not available in this version of the program.") {}
};

} // namespace

bool frmPreview::WordOutputAvailable() const {
    try {
        return links_.wordOutput != nullptr && links_.wordOutput->WordInstalled();
    } catch (const std::exception &e) {
        shell::LogFailure(std::string("word output: ") + e.what());
        return false;
    }
}

void frmPreview::tbrPreview_ButtonClick(int Button) {
    // The page count is read once, before any command runs.
    const int pages = vspPreview_->Canvas().PageCount();
    switch (Button) {
    case 1:
        ZoomIn();
        return;
    case 2:
        ZoomOut();
        return;
    case 6:
        Page(1);
        return;
    case 7:
        // Previous and Next move only within 1 to the page count. First and Last go straight to
        // page 1 and page pages.
        if (CurrentPage() > 1)
            Page(CurrentPage() - 1);
        return;
    case 9:
        if (CurrentPage() < pages)
            Page(CurrentPage() + 1);
        return;
    case 10:
        Page(pages);
        return;
    case 12:
        Print();
        return;
    case 13:
        PrinterSetup();
        return;
    case 15:
        OutputToWord(false);
        return;
    case 16:
        OutputToWord(true);
        return;
    case 18:
        close();
        return;
    // Numbers without a command, such as the unplaced 3, 4 and 5, do nothing.
    default:
        return;
    }
}

void frmPreview::Print() {
    // Without an installed printer the report is saved as a PDF file, named in a file dialog.
    if (printer_->Device() == vx::printview::kPdfDeviceName) {
        clsMousePointer pointer;
        pointer.PointerType(kHourglass);
        printer_->PreviewMode(true);
        printer_->PrintPages(1, printer_->PageCount());
        return;
    }
    // Printing through a real printer needs the print dialog service.
    if (!links_.printDialog)
        throw FeatureNotAvailable();
    shell::PrintDialogService &dialog = *links_.printDialog;
    dialog.VSPrinter(printer_.get());
    dialog.Parent(this);
    dialog.Flags(shell::kPrintDialogFlags);
    // A cancelled dialog neither regenerates nor prints.
    if (!dialog.ShowPrinter())
        return;
    clsMousePointer pointer;
    pointer.PointerType(kHourglass);
    // The printer, paper and orientation chosen in the dialog shape the pages.
    GenerateReport();
    // Applies the current zoom again to the regenerated pages and brings the zoom boxes back in
    // step.
    PreviewZoom(PreviewZoom());
    printer_->PreviewMode(true);
    shell::PrintChosenPages(*printer_, dialog);
}

void frmPreview::PrinterSetup() {
    // When the set-up does not return true, the report stays as it was laid out.
    if (!printer_->PrinterSetup(this))
        return;
    GenerateReport();
    PreviewZoom(PreviewZoom());
}

void frmPreview::OutputToWord(bool toDocument) {
    if (!links_.wordOutput)
        throw FeatureNotAvailable();
    // The service is told the report's procedure before it writes, so the output matches the
    // report on screen.
    links_.wordOutput->Report(report_);
    if (toDocument)
        links_.wordOutput->OutputToWordDocument();
    else
        links_.wordOutput->OutputToWord();
}

void frmPreview::Scroll(double horizontal_tw, double vertical_tw) {
    // Offsets are in twips and added to the current position. An axis with zero offset is not
    // touched.
    if (horizontal_tw != 0.0)
        vspPreview_->ScrollLeft(vspPreview_->ScrollLeft() + horizontal_tw);
    if (vertical_tw != 0.0)
        vspPreview_->ScrollTop(vspPreview_->ScrollTop() + vertical_tw);
}

void frmPreview::Form_KeyDown(int16_t &KeyCode, int16_t Shift) {
    // F1 asks for this window's help by its object name, or else the help contents. The key is
    // consumed even when neither is available.
    if (KeyCode == vx::ui::vbKeyF1) {
        if (links_.window.showWindowHelp)
            links_.window.showWindowHelp(objectName().toStdString());
        else if (links_.window.showHelpContents)
            links_.window.showHelpContents();
        KeyCode = 0;
    }
    HandleShortcutKey(KeyCode, Shift);
}

void frmPreview::HandleShortcutKey(int16_t &KeyCode, int16_t Shift) {
    using namespace vx::ui;
    // A KeyCode of 0 means the key was already consumed.
    if (KeyCode == 0)
        return;
    // With Ctrl, the arrow keys and Home or End act as page buttons: Ctrl+Right runs button 9,
    // Next Page. Right alone falls through and scrolls by the horizontal small step.
    if (Shift & vbCtrlMask) {
        int button = 0;
        switch (KeyCode) {
        case vbKeyAdd:
        case vbKeyOemPlus:
            button = 1;
            break;
        case vbKeySubtract:
        case vbKeyOemMinus:
            button = 2;
            break;
        case vbKeyHome:
            button = 6;
            break;
        case vbKeyLeft:
            button = 7;
            break;
        case vbKeyRight:
            button = 9;
            break;
        case vbKeyEnd:
            button = 10;
            break;
        case 'P':
            button = 12;
            break;
        case 'U':
            button = 13;
            break;
        case 'W':
        case 'D': {
            const int word = KeyCode == 'W' ? 15 : 16;
            // Ctrl+W and Ctrl+D act only while their button is enabled and visible. Otherwise the
            // key is left unconsumed.
            if (buttons_[word]->isEnabled() && buttons_[word]->isVisible())
                button = word;
            break;
        }
        default:
            break;
        }
        // A Ctrl key with no command is passed on unconsumed.
        if (button == 0)
            return;
        KeyCode = 0;
        tbrPreview_ButtonClick(button);
        return;
    }
    switch (KeyCode) {
    case vbKeyPageUp:
        // Page Up and Page Down scroll by the view's large vertical step, and the arrows by its
        // small steps.
        Scroll(0, -vspPreview_->VerticalLargeStep());
        break;
    case vbKeyPageDown:
        Scroll(0, vspPreview_->VerticalLargeStep());
        break;
    case vbKeyUp:
        Scroll(0, -vspPreview_->VerticalSmallStep());
        break;
    case vbKeyDown:
        Scroll(0, vspPreview_->VerticalSmallStep());
        break;
    case vbKeyLeft:
        Scroll(-vspPreview_->HorizontalSmallStep(), 0);
        break;
    case vbKeyRight:
        Scroll(vspPreview_->HorizontalSmallStep(), 0);
        break;
    default:
        // Any other key is passed on unconsumed.
        return;
    }
    KeyCode = 0;
}

bool frmPreview::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    // A key is seen once, where Qt first delivers it: at the focused control of this window
    // (the window itself when none has the focus). A dropped-down list is a window of its own,
    // so the keys typed into it are not handed on.
    auto *target = qobject_cast<QWidget *>(watched);
    // Widgets of other windows, such as a dropped-down list, are not handled here.
    if (!target || target->window() != this)
        return QDialog::eventFilter(watched, event);
    QWidget *focus = QApplication::focusWidget();
    // With a focused control, only the press delivered to that control counts. Without one, only
    // the press delivered to the window counts.
    if (focus ? target != focus : target != this)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    int16_t code = static_cast<int16_t>(vx::ui::VbKeyCode(*key));
    const int16_t shift = static_cast<int16_t>(vx::ui::VbShiftState(key->modifiers()));
    // Keys with no key code are left to Qt.
    if (code == 0)
        return QDialog::eventFilter(watched, event);
    // The key code is cleared before its command runs, so a failing command still consumes it.
    guarded("Preview key", [&] { Form_KeyDown(code, shift); });
    // Returning true stops Qt from delivering the key further. A key no command consumed goes on
    // to the base filter.
    return code == 0 || QDialog::eventFilter(watched, event);
}
