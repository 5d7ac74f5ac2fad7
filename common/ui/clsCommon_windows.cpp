// The members of clsCommon that need windows, the keyboard, the screen or the desktop.

#include "common/clsCommon.h"
#include "common/clsWinAPI.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <filesystem>
#include <unistd.h>

#include "common/ui/Forms.h"
#include "platform/VbText.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"
#include "platform/ui/WindowHandles.h"

using vx::VbError;
using vx::VbErrorCode;
namespace fs = std::filesystem;

namespace {

// The comparison is upper-cased on both sides, so names match whatever their case. When two loaded
// forms share a name, the first one in LoadedForms order wins.
QWidget *FormNamed(const std::string &FormName) {
    const std::string wanted = vx::UCase(FormName);
    for (QWidget *form : common_ui::LoadedForms())
        if (vx::UCase(form->objectName().toStdString()) == wanted)
            return form;
    return nullptr;
}

// The widget of a handle, or the error a missing object raises.
QWidget *Required(WindowHandle handle) {
    // A handle that names no widget raises ObjectNotSet instead of giving back null, so callers
    // never test for null.
    QWidget *widget = vx::ui::WidgetOf(handle);
    if (!widget)
        throw VbError(VbErrorCode::ObjectNotSet);
    return widget;
}

// Returns null for any other widget, which makes both scroll bar queries answer false.
QAbstractScrollArea *ScrollAreaOf(QWidget *widget) {
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        return area;
    // A form in the document area is known by its frame's handle.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(widget))
        return qobject_cast<QAbstractScrollArea *>(frame->widget());
    return nullptr;
}

int ScrollBarExtent() {
    // Without an application style the extent is 0, so both scroll bar sizes come out as 0 twips.
    return QApplication::style() ? QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                                 : 0;
}

} // namespace

bool clsCommon::IsKeyDown(int32_t vKey) const {
    return vx::ui::IsVbKeyDown(vKey);
}

bool clsCommon::FormLoaded(const std::string &FormName) const {
    return FormNamed(FormName) != nullptr;
}

bool clsCommon::FormVisible(const std::string &FormName) const {
    const QWidget *form = FormNamed(FormName);
    return form && form->isVisible();
}

std::string clsCommon::GetAssociatedExecutable(const std::string &FileExtension) const {
    // The extension becomes part of a file name in the temporary folder: one that could
    // leave that folder finds nothing.
    if (FileExtension.find_first_of("/\\") != std::string::npos ||
        FileExtension.find('\0') != std::string::npos)
        return {};
    // The lookup works on a real file: a new empty temporary file is renamed to carry the
    // extension, and the program for that file is found. With the "~" prefix, "txt" turns a name
    // like "~1A2B.TMP" into "~1A2B.txt". An empty extension drops the ".TMP" altogether.
    const clsWinAPI winAPI;
    std::string folder;
    // A handle of -1 tells API_TempFileName to leave it alone. Unique 0 makes it create the file,
    // so the link below has a file to point at.
    int32_t handle = -1;
    const std::string tempName = winAPI.API_TempFileName(folder, "~", 0, handle);
    if (tempName.empty())
        return {};
    const fs::path temp(tempName);
    fs::path named = temp;
    named.replace_extension(FileExtension.empty() ? fs::path() : fs::path("." + FileExtension));
    // Renaming never replaces a file that exists under the new name.
    if (::link(temp.c_str(), named.c_str()) != 0) {
        // The temporary file is removed before the error is raised, so a failed call leaves no
        // file behind.
        std::error_code ec;
        fs::remove(temp, ec);
        throw VbError(static_cast<VbErrorCode>(58), "File already exists");
    }
    std::error_code ec;
    fs::remove(temp, ec);
    const std::string program = winAPI.API_FindExecutable(named.string(), "");
    // The removal is checked even after a program was found; a file that cannot be removed raises
    // an error instead of returning the program.
    if (!fs::remove(named, ec))
        throw VbError(VbErrorCode::PathFileAccess);
    return program;
}

double
clsCommon::AverageFontWidth(const std::function<double(const std::string &)> &TextWidth) const {
    if (!TextWidth)
        throw VbError(VbErrorCode::ObjectNotSet);
    static const std::string kSample =
        "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz ";
    // The sample has 63 characters: 10 digits, 52 letters and a space. A measured width of 630
    // gives 10.
    return TextWidth(kSample) / static_cast<double>(kSample.size());
}

bool clsCommon::HasVerticalScrollBar(WindowHandle Window) const {
    const QAbstractScrollArea *area = ScrollAreaOf(Required(Window));
    // isVisibleTo asks whether the bar shows whenever the area shows, so a form that is hidden
    // still reports its bar.
    return area && area->verticalScrollBar()->isVisibleTo(area);
}

bool clsCommon::HasHorizontalScrollBar(WindowHandle Window) const {
    const QAbstractScrollArea *area = ScrollAreaOf(Required(Window));
    return area && area->horizontalScrollBar()->isVisibleTo(area);
}

int32_t clsCommon::HorizontalScrollBarHeight() const {
    // One style metric is used for both bars, so this and VerticalScrollBarWidth always agree.
    return vx::ui::PixelsToTwips(ScrollBarExtent());
}

int32_t clsCommon::VerticalScrollBarWidth() const {
    return vx::ui::PixelsToTwips(ScrollBarExtent());
}

int32_t clsCommon::MsgBox(const std::string &Prompt, int32_t Buttons, const std::string &Title,
                          const std::string &HelpFile, int32_t Context) const {
    vx::ui::MessageRequest request;
    request.prompt = Prompt;
    request.style = Buttons;
    request.title = Title;
    request.helpFile = HelpFile;
    request.context = Context;
    return vx::ui::ShowMessage(request);
}

WindowHandle clsCommon::MDIActiveForm(WindowHandle MDIForm) const {
    // Raises ObjectNotSet when the handle names nothing. The fallbacks, in order, are the area's
    // current child, its active child, the application's active window, and finally the MDI form's
    // own handle.
    QWidget *main = Required(MDIForm);
    if (auto *area = main->findChild<QMdiArea *>()) {
        // The current child stays current while another program has the keyboard.
        QMdiSubWindow *child = area->currentSubWindow();
        if (!child)
            child = area->activeSubWindow();
        if (child)
            return vx::ui::HandleOf(child);
    }
    if (QWidget *active = QApplication::activeWindow())
        return vx::ui::HandleOf(active);
    return MDIForm;
}

std::string clsCommon::GetFolderName(WindowHandle HandleWindow, const std::string &Prompt) const {
    try {
        // A null parent is possible when the handle names nothing. Any exception from the dialog
        // gives "".
        return vx::ui::CurrentFileDialogs().chooseFolder(Prompt, vx::ui::WidgetOf(HandleWindow));
    } catch (...) {
        return {};
    }
}
