#pragma once
// A fresh design document on the shipped reference data, the message recorder, a scratch
// folder and a settings file of the test's own, and a main-window stand-in that records what
// the design document asks of the menus.

#include <QObject>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "enginedata/EngineData.h"
#include "model/BasWizard.h"
#include "model/DesignTraceSwitch.h"
#include "platform/ui/MessageRecorder.h"
#include "shell/MainWindowLink.h"
#include "shell/clsMain.h"
#include "shell/clsSaveFile.h"
#include "tests/support/TestEnv.h"

namespace shelltest {

class FakeMainWindow : public MainWindowLink {
public:
    bool DesignMenuVisible() const override { return designVisible; }
    void DesignMenuVisible(bool visible) override { designVisible = visible; }
    bool WindowMenuVisible() const override { return windowVisible; }
    void WindowMenuVisible(bool visible) override { windowVisible = visible; }
    void TopMenusEnabled(bool enabled) override {
        calls.push_back(enabled ? "menus on" : "menus off");
    }
    void ToolbarEnabled(bool enabled) override {
        calls.push_back(enabled ? "toolbar on" : "toolbar off");
    }
    void RunDesignCommand(int Index) override {
        calls.push_back("design " + std::to_string(Index));
    }

    bool designVisible = true;
    bool windowVisible = false;
    std::vector<std::string> calls;
};

inline std::string ReadBytes(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path &path, const std::string &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class DesignDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        basVxDsn::ResetEngineDataToStart();
        ini = (dir / "VXDesign.INI").string();
        basWizard::SetApplicationIniSource([path = ini] { return path; },
                                           "Velantrix Design Software");
        previousLink = InstallMainWindowLink(&window);
        main = std::make_unique<clsMain>();
    }
    void TearDown() override {
        InstallMainWindowLink(previousLink);
        basWizard::SetApplicationIniSource({}, "");
        SetDiagnosticsSource({});
    }

    // Replaces the open design by a new one, as New and Open do.
    void NewDesign() { main = std::make_unique<clsMain>(); }

    vxtest::TempDir dir;
    std::string ini;
    vx::ui::MessageRecorder messages;
    FakeMainWindow window;
    MainWindowLink *previousLink = nullptr;
    std::unique_ptr<clsMain> main;
};

// A document controller wired to the design document the way the main window answers its
// OpenFile and SaveFile events: a file is read and checked before the design is replaced, and a
// failed save cancels the command.
class DocumentCommandsTest : public DesignDocumentTest {
protected:
    void SetUp() override {
        DesignDocumentTest::SetUp();
        controller.PathToApplicationINI(ini);
        controller.FileExtension("VXF");
        controller.FileDescription("Design");
        controller.MenuIndexToFileExit(19);
        QObject::connect(&controller,
                         qOverload<const std::string &, bool &>(&clsSaveFile::OpenFile),
                         [this](const std::string &name, bool &cancel) {
                             auto record = main->ReadDesignFile(name);
                             if (!record) {
                                 cancel = true;
                                 return;
                             }
                             NewDesign();
                             main->OpenFile(*record);
                             controller.RecentFileAdd(name);
                         });
        QObject::connect(&controller,
                         qOverload<const std::string &, bool &>(&clsSaveFile::SaveFile),
                         [this](const std::string &name, bool &cancel) {
                             if (!main->SaveFile(name)) {
                                 cancel = true;
                                 return;
                             }
                             controller.RecentFileAdd(name);
                         });
    }

    clsSaveFile controller;
};

} // namespace shelltest
