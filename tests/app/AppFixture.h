#pragma once
// The real main window over a fresh per-user folder: common objects, the application object
// with its files in a temporary folder, the first design document on the shipped reference
// data, message boxes answered by a recorder and file dialogs by a script.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "common/Globals.h"
#include "enginedata/EngineData.h"
#include "forms/common/FormMemos.h"
#include "forms/expert/ExpertFormsApp.h"
#include "forms/expert/frmDeckMain.h"
#include "forms/wizard/WizardWindow.h"
#include "model/Deck.h"
#include "model/Loads.h"
#include "model/StrovaneFireTable.h"
#include "model/clsFireTable.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageRecorder.h"
#include "shell/DesignDocumentObject.h"
#include "shell/basMain.h"
#include "shell/clsMain.h"
#include "shell/clsTovrin.h"
#include "shell/mdiMain.h"
#include "tests/support/TestEnv.h"

namespace apptest {

// A 3 m span, a 130 mm slab that may deepen to 200 mm, loads on the slab and no fire rating:
// the wizard's first two pages pass on to the design defaults.
inline void PutSlabForDesignDefaults() {
    deck::qs_inp_span(3.0f);
    deck::SlabWidth(3.0f);
    deck::SlabDepth(130);
    deck::MaxSlabDepth(200);
    deck::qs_fire_rate(0.0f);
    loads::ConstructionLoad(1.5f);
    loads::DeadLoad(1.0f);
    loads::SuperLoad(3.5f);
}

// A design input form: it marks the design changed as the forms do.
class FakeDesignForm : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    Q_INVOKABLE void ResetFields() { ++ownResets; }
    int ownResets = 0;
};

class MainWindowApp : public ::testing::Test {
protected:
    void SetUp() override {
        basVxDsn::ResetEngineDataToStart();
        modVxw::ResetFormMemos();
        CreateGlobalObjects();
        g_objTovrin = std::make_unique<clsTovrin>();
        g_objTovrin->AssignStartupPaths();
        g_objTovrin->PathToApplicationINI((dir / "VXDesign.INI").string());
        g_objTovrin->PathToClient((dir / "Client.DAT").string());
        g_objTovrin->PathToWindowPositionsINI((dir / "WindowPositions.INI").string());
        g_objMain = std::make_unique<clsMain>();
        // Both fire tables from the program folder, as start-up loads them, so that the dosage
        // lists and the fire checks are the ones a user meets.
        const basMain::StartupServices startup = basMain::DefaultStartupServices();
        startup.fireTable();
        startup.strovaneFireTable();
    }
    void TearDown() override {
        if (window)
            delete window.data();
        g_objMain.reset();
        g_objTovrin.reset();
        g_objFireTable.reset();
        g_objStrovaneFireTable.reset();
    }

    // The window with the given services; the expert form and the wizard are plain input forms
    // unless given.
    mdiMain &open(shell::MainWindowServices services = {}) {
        if (!services.expertForm)
            services.expertForm = [this] {
                auto *form = new QWidget;
                form->setObjectName("frmDeckMain");
                form->setWindowTitle("Velantrix Expert Mode");
                ++expertShown;
                return form;
            };
        if (!services.wizard)
            services.wizard = [this] {
                auto *form = new QWidget;
                form->setObjectName("frmFDWizard1");
                form->setWindowTitle("Velantrix Design Wizard - Page 1 of 4");
                ++wizardShown;
                return form;
            };
        window = new mdiMain(std::move(services));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }
    QString caption() const { return window->windowTitle(); }
    // The window with the given services, active, and the Design menu's entry `item` chosen as
    // a user chooses it.
    mdiMain &openFromDesignMenu(int item, shell::MainWindowServices services) {
        mdiMain &main = open(std::move(services));
        main.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        main.mnuDesign()(item)->trigger();
        QApplication::processEvents();
        return main;
    }
    // The program with the real wizard, its first page opened from the Design menu.
    mdiMain &openWizard() {
        shell::MainWindowServices services;
        services.wizard = &wizard::CreateWizard;
        return openFromDesignMenu(1, std::move(services));
    }
    // The program with the real expert form (and the other services given), the form opened
    // from the Design menu; nullptr when no expert form opened.
    frmDeckMain *openExpert(shell::MainWindowServices services = {}) {
        services.expertForm = &forms::CreateExpertForm;
        return openFromDesignMenu(0, std::move(services)).findChild<frmDeckMain *>();
    }

    QAction *file(int index) const { return window->mnuFile()(index); }
    int designWindows() const {
        int open = 0;
        for (QMdiSubWindow *frame : window->mdiArea()->subWindowList())
            if (frame->isVisible())
                ++open;
        return open;
    }
    std::string path(const std::string &name) const { return (dir / name).string(); }

    vxtest::TempDir dir;
    vx::ui::MessageRecorder messages;
    vx::ui::ScriptedFileDialogs dialogs;
    QPointer<mdiMain> window;
    int expertShown = 0;
    int wizardShown = 0;
};

} // namespace apptest
