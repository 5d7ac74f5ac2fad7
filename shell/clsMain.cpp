/*
 * Implements the design document: construction installs a trace switch that rereads the
 * Diagnostics option from the application settings file, then resets the design data and fills
 * profiles. Options are parsed from, or written to, that file on every call rather than cached.
 * Menu and toolbar changes go through one process-wide MainWindowLink pointer; while it is null
 * they do nothing. Design files are read and written through the designfile functions, and
 * failures reach the user as a "Cannot Proceed" message box.
 */
#include "shell/clsMain.h"

#include "common/clsCommon.h"
#include "common/clsWinAPI.h"
#include "model/BasWizard.h"
#include "model/DesignDocumentData.h"
#include "model/DesignTraceSwitch.h"
#include "platform/ui/MessageService.h"
#include "shell/MainWindowLink.h"
#include "shell/designfile/DesignFileModel.h"
#include "shell/designfile/DesignFileStorage.h"

namespace {

// A function-local static starts as null before any link is installed; returning a reference lets
// InstallMainWindowLink assign through it.
MainWindowLink *&Link() {
    static MainWindowLink *link = nullptr;
    return link;
}

// The default "False" answers for a missing key, and any value MakeBoolean rejects by throwing
// also reads as false.
bool ReadOption(const char *key) {
    const std::string text = clsWinAPI().API_PrivateProfileString(
        basWizard::ApplicationIniPath().string(), basWizard::ApplicationIniSection(), key, "False");
    try {
        return clsCommon().MakeBoolean(vx::Variant(text), vx::Variant(false));
    } catch (...) {
        return false;
    }
}

// Writes the text "True" or "False", the same spellings ReadOption parses back.
void WriteOption(const char *key, bool value) {
    clsWinAPI().API_PrivateProfileString(basWizard::ApplicationIniPath().string(),
                                         basWizard::ApplicationIniSection(), key, "",
                                         value ? "True" : "False");
}

void CannotProceed(const std::string &text) {
    clsCommon().MsgBox(text, vx::ui::vbCritical, "Cannot Proceed");
}

} // namespace

MainWindowLink *CurrentMainWindowLink() {
    return Link();
}

// Handing back the previous link lets a caller such as a test restore it; installing null turns
// the menu methods into no-ops.
MainWindowLink *InstallMainWindowLink(MainWindowLink *link) {
    MainWindowLink *previous = Link();
    Link() = link;
    return previous;
}

clsMain::clsMain() {
    // Read afresh whenever the trace asks, so editing the settings file takes effect at once; a
    // design run asks once, at its start.
    SetDiagnosticsSource([] { return ReadOption("Diagnostics"); });
    ResetDesignData(profiles);
}

const results::DesignResults *clsMain::LastResults() const {
    // Points into the stored optional, so the pointer stays valid only until the next
    // LastResults(value) or the document's destruction.
    return lastResults_ ? &*lastResults_ : nullptr;
}

void clsMain::LastResults(results::DesignResults results) {
    lastResults_ = std::move(results);
}

bool clsMain::MdiParentMenus() const {
    const MainWindowLink *link = CurrentMainWindowLink();
    // Without a link this answers false.
    return link && link->DesignMenuVisible() && !link->WindowMenuVisible();
}

void clsMain::MdiParentMenus(bool value) {
    if (MainWindowLink *link = CurrentMainWindowLink()) {
        link->DesignMenuVisible(value);
        link->WindowMenuVisible(!value);
    }
}

void clsMain::MenusAndToolbarEnabled(bool value) {
    if (MainWindowLink *link = CurrentMainWindowLink()) {
        link->TopMenusEnabled(value);
        link->ToolbarEnabled(value);
    }
}

bool clsMain::Diagnostics() const {
    return ReadOption("Diagnostics");
}

void clsMain::Diagnostics(bool value) {
    WriteOption("Diagnostics", value);
}

bool clsMain::AllowStrovanePointAndLineLoads() const {
    return ReadOption("AllowStrovanePointAndLineLoads");
}

void clsMain::AllowStrovanePointAndLineLoads(bool value) {
    WriteOption("AllowStrovanePointAndLineLoads", value);
}

std::optional<designfile::DesignFileRecord> clsMain::ReadDesignFile(const std::string &FileName) {
    designfile::DecodeResult read = designfile::ReadDesignFile(FileName);
    if (!read) {
        // The "\r" splits the message into the file name and, below it, the reason from the
        // decoder.
        CannotProceed("Unable to Open Design File: " + FileName + "\r" + read.error);
        return std::nullopt;
    }
    return read.record;
}

std::string clsMain::OpenFile(const designfile::DesignFileRecord &record) {
    // Judged before the record is applied: the notice names the deck as the file stores it.
    std::string notice = designfile::UnheldDeck(record, profiles);
    designfile::ApplyDesign(record, profiles);
    if (MainWindowLink *link = CurrentMainWindowLink())
        link->RunDesignCommand(basWizard::DefaultToWizard() == "True" ? 1 : 0);
    return notice;
}

bool clsMain::SaveFile(const std::string &FileName) {
    const std::string error = designfile::WriteDesignFile(FileName, designfile::CaptureDesign());
    // An empty error string from WriteDesignFile means the file was written.
    if (error.empty())
        return true;
    CannotProceed("Unable to Save Design File: " + FileName + "\r" + error);
    return false;
}
