// The main window's answers to the document controller: the questions before a design is
// replaced, replacing the design document, reading and writing design files, the caption and the
// recent-file entries; and the close question.
#include "shell/mdiMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <exception>
#include <utility>

#include "common/clsCommon.h"
#include "common/ui/clsMousePointer.h"
#include "model/BasWizard.h"
#include "platform/VbText.h"
#include "platform/ui/MessageService.h"
#include "shell/CommandFailure.h"
#include "shell/DesignDocumentObject.h"
#include "shell/ShellLog.h"
#include "shell/clsMain.h"

namespace {

constexpr const char *kWord = "Design";

bool Named(const clsSaveFile &controller) {
    return !vx::Trim(controller.FileName()).empty();
}

// A failure inside the controller's event stops its command: the guard reports it, and the
// controller is told to leave the document's state as it was.
template <typename F> void GuardedHandler(const char *what, bool &Cancel, F &&body) {
    if (!shell::RunWindowCommand(what, std::forward<F>(body)))
        Cancel = true;
}

// The question before the open design is replaced; true when the user goes on.
bool MayReplaceDesign(const clsSaveFile &controller, const char *command) {
    if (!controller.Dirty())
        return true;
    return clsCommon().MsgBox(std::string("Current ") + kWord +
                                  " Information Will Be Lost - Proceed?",
                              vx::ui::vbYesNo + vx::ui::vbQuestion,
                              std::string(command) + " " + kWord) == vx::ui::vbYes;
}

} // namespace

void mdiMain::onBlankUpdated(bool Blank) {
    if (g_objTovrin)
        g_objTovrin->NewEnabled(!Blank);
}

void mdiMain::onDirtyUpdated(bool Dirty) {
    if (g_objTovrin)
        g_objTovrin->SaveEnabled(!saveFile_->Blank(), Dirty);
    if (!Named(*saveFile_))
        setCaption(Dirty);
}

void mdiMain::onFileNameUpdated(const std::string &) {
    setCaption(saveFile_->Dirty());
}

bool mdiMain::unloadDesignWindows() {
    QList<QMdiSubWindow *> frames = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame)
        if (!(*frame)->close())
            return false;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window == this || !window->isVisible() || window->windowType() == Qt::Popup ||
            window->windowType() == Qt::ToolTip)
            continue;
        if (!window->close())
            return false;
    }
    expertForm_ = nullptr;
    wizardForm_ = nullptr;
    return true;
}

void mdiMain::replaceDesignDocument() {
    g_objMain.reset();
    g_objMain = std::make_unique<clsMain>();
    if (services_.designDocumentReplaced)
        services_.designDocumentReplaced();
}

void mdiMain::onNewFile(bool &Cancel) {
    GuardedHandler("New Design", Cancel, [&] {
        if (!MayReplaceDesign(*saveFile_, "New")) {
            Cancel = true;
            return;
        }
        if (!unloadDesignWindows()) {
            Cancel = true;
            return;
        }
        replaceDesignDocument();
        mnuDesign_Click(basWizard::DefaultToWizard() == "True" ? 1 : 0);
    });
}

void mdiMain::onOpenFile(const std::string &FileName, bool &Cancel) {
    GuardedHandler("Open Design", Cancel, [&] {
        if (!MayReplaceDesign(*saveFile_, "Open")) {
            Cancel = true;
            return;
        }
        clsMousePointer pointer;
        pointer.PointerType(11);
        // The file is read and checked before anything changes: a refused file leaves the open
        // design, its windows and the recent files as they were.
        const std::optional<designfile::DesignFileRecord> record =
            clsMain::ReadDesignFile(FileName);
        if (!record || !unloadDesignWindows()) {
            Cancel = true;
            return;
        }
        replaceDesignDocument();
        openNotice_ = g_objMain->OpenFile(*record);
        saveFile_->RecentFileAdd(FileName);
        saveFile_->RecentFileRefresh(*this);
    });
}

void mdiMain::openDesignFile(const std::string &FileName) {
    openNotice_.clear();
    const bool opened = saveFile_->OpenFile(FileName);
    const std::string notice = std::exchange(openNotice_, {});
    if (opened && !notice.empty())
        clsCommon().MsgBox(notice, vx::ui::vbExclamation, "Warning");
}

void mdiMain::onSaveFile(const std::string &FileName, bool &Cancel) {
    GuardedHandler("Save Design", Cancel, [&] {
        clsMousePointer pointer;
        pointer.PointerType(11);
        // A design that could not be written stays changed (the user has been told why).
        if (!g_objMain || !g_objMain->SaveFile(FileName)) {
            Cancel = true;
            return;
        }
        saveFile_->RecentFileAdd(FileName);
        saveFile_->RecentFileRefresh(*this);
    });
}

// --- Closing ------------------------------------------------------------------------------------

bool mdiMain::QueryUnload() {
    if (!saveFile_->Dirty())
        return true;
    const std::string word = kWord;
    const bool named = Named(*saveFile_);
    const std::string title = "Exit " + word;
    const clsCommon common;
    if (g_objTovrin && g_objTovrin->AllowSave()) {
        const std::string text =
            named ? word +
                        " Changes Are Not Saved Automatically - Do You Want To Save The Changes "
                        "You've Made To This " +
                        word + "?"
                  : "Entered " + word +
                        " Details Are Not Saved Automatically - Do You Want To Save This " + word +
                        "?";
        const int32_t answer =
            common.MsgBox(text, vx::ui::vbYesNoCancel + vx::ui::vbExclamation, title);
        if (answer == vx::ui::vbNo)
            return true;
        if (answer != vx::ui::vbYes)
            return false;
        // Closes only when the design was written: a cancelled dialog or a failed save keeps
        // the window open with the design still changed.
        bool saved = false;
        guarded("Save Design", [&] { saved = saveFile_->SaveFile(saveFile_->FileName()); });
        return saved && !saveFile_->Dirty();
    }
    const std::string text =
        named ? word + " Changes Are Not Saved Automatically - Are You Sure?"
              : "Entered " + word + " Details Are Not Saved Automatically - Are You Sure?";
    return common.MsgBox(text, vx::ui::vbYesNo + vx::ui::vbExclamation, title) == vx::ui::vbYes;
}

void mdiMain::closeEvent(QCloseEvent *event) {
    if (unloading_) {
        event->accept();
        return;
    }
    bool close = false;
    try {
        close = QueryUnload() && unloadDesignWindows();
    } catch (const std::exception &e) {
        shell::LogFailure(std::string("Closing the main window: ") + e.what());
    } catch (...) {
        shell::LogFailure("Closing the main window failed");
    }
    if (!close) {
        event->ignore();
        return;
    }
    unloading_ = true;
    QMainWindow::closeEvent(event);
}
