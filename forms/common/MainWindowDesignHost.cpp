/*
 * Adapts the design forms' host interface to the shell's main window and main object, through one
 * shared instance returned by MainWindowDesignHost. Each member looks up the main window or
 * g_objMain at the call. When that is absent, the member does nothing or returns false, null or an
 * empty collection. A form can therefore call the host whether or not the shell's objects exist.
 */
#include "forms/common/MainWindowDesignHost.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "common/clsCommon.h"
#include "controls/QS3_HelpLine/QSHelpLine.h"
#include "model/Profile.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/WindowBorder.h"
#include "shell/DesignDocumentObject.h"
#include "shell/ShellLog.h"
#include "shell/clsMain.h"
#include "shell/mdiMain.h"

namespace forms {

namespace {

class MainWindowHost : public DesignFormHost {
public:
    bool DocumentDirty() const override {
        mdiMain *window = MainWindow();
        return window && window->SaveFile().Dirty();
    }
    void DocumentDirty(bool dirty) override {
        if (mdiMain *window = MainWindow())
            window->SaveFile().Dirty(dirty);
    }
    controls::HelpLineTarget *HelpLine() const override {
        mdiMain *window = MainWindow();
        return window ? window->hlpMain() : nullptr;
    }
    void ShowHelpContents() override {
        if (mdiMain *window = MainWindow())
            window->mnuHelp_Click(0);
    }
    void ShowWindowHelp(const std::string &form) override {
        if (mdiMain *window = MainWindow())
            window->ShowWindowHelp(form);
    }
    void ResetEntryEnabled(bool enabled) override {
        if (mdiMain *window = MainWindow())
            if (QAction *entry = window->mnuOptions()(6))
                entry->setEnabled(enabled);
    }
    void MdiParentMenus(bool value) override {
        if (g_objMain)
            g_objMain->MdiParentMenus(value);
    }
    // The static empty collection lets a reference be returned even without the main object.
    const ProfileCollection &Profiles() const override {
        static const ProfileCollection none;
        return g_objMain ? g_objMain->profiles : none;
    }
    const results::DesignResults *LastResults() const override {
        return g_objMain ? g_objMain->LastResults() : nullptr;
    }
    void LastResults(results::DesignResults results) override {
        if (g_objMain)
            g_objMain->LastResults(std::move(results));
    }
    // Opens the partial-load form as an MDI child. Without a window or a registered form factory,
    // it logs, tells the designer the feature is not available and returns false.
    bool ShowPartialLoadForm() override {
        mdiMain *window = MainWindow();
        QWidget *form = window && window->Services().partialLoadForm
                            ? window->Services().partialLoadForm()
                            : nullptr;
        if (!form) {
            shell::LogFailure("The partial-load form is not available");
            clsCommon().MsgBox(mdiMain::FeatureNotAvailable, vx::ui::vbCritical, "Cannot Proceed");
            return false;
        }
        // The form is deleted when its window is closed, so the frame does not keep it afterwards.
        form->setAttribute(Qt::WA_DeleteOnClose);
        QMdiSubWindow *frame = vx::ui::AddChildWindow(window->mdiArea(), form);
        frame->show();
        window->mdiArea()->setActiveSubWindow(frame);
        return true;
    }
};

} // namespace

// Constructed on first use and shared by every caller.
DesignFormHost &MainWindowDesignHost() {
    static MainWindowHost host;
    return host;
}

} // namespace forms
