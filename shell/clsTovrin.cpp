// The application object: paths, settings, product look-ups, window positions and the generic
// field reset.
#include "shell/clsTovrin.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaProperty>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/clsCommon.h"
#include "common/clsWinAPI.h"
#include "common/ui/Forms.h"
#include "common/ui/cls2000Registry.h"
#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS3_Form/QSForm.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "model/BasWizard.h"
#include "platform/Drives.h"
#include "platform/Folders.h"
#include "platform/RegistryStore.h"
#include "platform/VbText.h"
#include "platform/ui/DocumentOpener.h"
#include "platform/ui/MessageService.h"
#include "shell/ProgramIdentity.h"
#include "shell/ShellLog.h"

namespace fs = std::filesystem;

// Keeps the program's settings in the settings file under the program title, finds product install
// folders in the registry, finds the handbook on a CD drive, puts forms back to their standard
// places and clears a form's fields. The settings getters read the file named by
// pathToApplicationINI_, which AssignStartupPaths fills in. The living object also supplies the
// settings path to the wizard code through g_iniOwner, so the two read the same file.
std::unique_ptr<clsTovrin> g_objTovrin;

namespace {

// The object whose settings file the start mode setting follows.
const clsTovrin *g_iniOwner = nullptr;

struct ProductKey {
    // GetPath upper-cases its argument before comparing, so an entry written in lower case could
    // never match.
    const char *product; // upper case
    const char *key;
};

// Lookups compare whole names, so two entries where one name is a prefix of the other stay
// distinct; the first equal row wins.
constexpr ProductKey kProducts[] = {
    {"SARVIX", "SOFTWARE\\Tovrin Building Components\\Sarvix"},
    {"QUENDAL", "SOFTWARE\\Tovrin Building Components\\Quendal"},
    {"VELANTRIX", "SOFTWARE\\Tovrin Building Components\\Velantrix"},
    {"ONDREL", "SOFTWARE\\Tovrin Building Components\\Ondrel"},
    {"K401", "SOFTWARE\\Tovrin Building Components\\K401"},
    {"K401A", "SOFTWARE\\Tovrin Building Components\\K401a"},
    {"K733", "SOFTWARE\\Tovrin Building Components\\K733"},
};

// The handbook's file name is appended after the trailing slash, and the result is tried under
// each CD drive root.
constexpr const char *kHandbookFolderOnCd =
    "K733/Program Files/Tovrin Building Systems/K733 Velantrix Handbook/";

// Appends '/' unless one is already there: "/media/cd" becomes "/media/cd/", "/media/cd/" stays,
// and an empty path becomes "/".
std::string WithSlash(const fs::path &folder) {
    std::string text = folder.string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

// The active form: the current document window of the main window, else the active window.
QWidget *ActiveForm() {
    // With no active window this returns nullptr. A main window without a document area, or with
    // no current document, is returned as it is.
    QWidget *active = QApplication::activeWindow();
    if (auto *main = qobject_cast<QMainWindow *>(active))
        if (auto *area = main->findChild<QMdiArea *>())
            if (QMdiSubWindow *child = area->currentSubWindow(); child && child->widget())
                return child->widget();
    return active;
}

// Whether a widget's class is, or derives from, the named class.
bool Inherits(const QWidget *widget, const char *className) {
    // Checks by class name, so types whose headers are not included here, such as QSComboBox, can
    // still be recognised.
    return widget->inherits(className);
}

// Walks the children recursively, and the first matching type decides each one. Numeric
// QSTextBoxes get 0 and other text boxes are emptied. Line edits are cleared and both kinds of
// check box are unchecked. Combo and spin boxes are left as they are and not entered. Every other
// widget is treated as a container and descended into.
void ResetControls(QWidget *parent) {
    for (QObject *object : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(object);
        // Child windows are forms of their own, so they are not cleared with this one.
        if (!widget || widget->isWindow())
            continue;
        if (auto *box = qobject_cast<QSTextBox *>(widget)) {
            if (box->NumericFormat())
                box->NumericValue(vx::Variant(int16_t{0}));
            else
                box->Text(QString());
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            edit->clear();
        } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
            check->setChecked(false);
        } else if (auto *choice = qobject_cast<QS2CheckBox *>(widget)) {
            choice->Value(QS2CheckBox::Unchecked);
        } else if (qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractSpinBox *>(widget) ||
                   Inherits(widget, "QSComboBox")) {
            // Their inner edit boxes are part of them, not fields of the form.
        } else {
            ResetControls(widget);
        }
    }
}

} // namespace

// The lambda works out the path on each call, falling back to the per-user file that
// AssignStartupPaths would choose. Because it captures this, the destructor has to withdraw it.
clsTovrin::clsTovrin() {
    g_iniOwner = this;
    basWizard::SetApplicationIniSource(
        [this] {
            return pathToApplicationINI_.empty()
                       ? vx::PerUserFolder() / (std::string(kProgramName) + ".INI")
                       : fs::path(pathToApplicationINI_);
        },
        kProgramTitle);
}

clsTovrin::~clsTovrin() {
    // Only the latest registered object withdraws the source. An older object destroyed later
    // leaves the newer registration in place.
    if (g_iniOwner == this) {
        basWizard::SetApplicationIniSource({}, {});
        g_iniOwner = nullptr;
    }
}

std::string clsTovrin::iniRead(const char *key, const char *defaultValue) const {
    return clsWinAPI().API_PrivateProfileString(pathToApplicationINI_, kProgramTitle, key,
                                                defaultValue);
}

void clsTovrin::iniWrite(const char *key, const std::string &value) const {
    clsWinAPI().API_PrivateProfileString(pathToApplicationINI_, kProgramTitle, key, "", value);
}

bool clsTovrin::SaveWindowPositions() const {
    // The default text "True" keeps window positions saved while the key is absent.
    return clsCommon().MakeBoolean(vx::Variant(iniRead("SaveWindowPositions", "True")),
                                   vx::Variant(false));
}

void clsTovrin::SaveWindowPositions(bool value) {
    iniWrite("SaveWindowPositions", value ? "True" : "False");
}

namespace {
// Removes CR and LF so a value cannot split into a second settings line: "12\r\n34" becomes
// "1234".
std::string WithoutLineBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}
} // namespace

std::string clsTovrin::JobNumber() const {
    return iniRead("JobNumber", "");
}

void clsTovrin::JobNumber(const std::string &value) {
    iniWrite("JobNumber", WithoutLineBreaks(value));
}

std::string clsTovrin::JobDescription() const {
    return iniRead("JobDescription", "");
}

void clsTovrin::JobDescription(const std::string &value) {
    iniWrite("JobDescription", WithoutLineBreaks(value));
}

std::string clsTovrin::Company() const {
    return iniRead("Company", "T");
}

std::string clsTovrin::PathToPDFFiles() const {
    return iniRead("PathToPDFFiles", "");
}

void clsTovrin::PathToPDFFiles(const std::string &folder) {
    // A line break would break the settings file, and the folder without it is another one: such
    // a folder is not kept. The file is rewritten only for a new folder.
    if (folder.find_first_of("\r\n") != std::string::npos || folder == PathToPDFFiles())
        return;
    iniWrite("PathToPDFFiles", folder);
}

// Product names match without regard to case. An unknown name shows a system-modal error and
// returns "". A known product with no Path value returns "NA", so callers must tell these two
// apart.
std::string clsTovrin::GetPath(const std::string &Product) {
    const std::string wanted = vx::UCase(Product);
    const auto row = std::find_if(std::begin(kProducts), std::end(kProducts),
                                  [&](const ProductKey &p) { return wanted == p.product; });
    if (row == std::end(kProducts)) {
        clsCommon().MsgBox("Program error: Product name " + Product + " does not exist",
                           vx::ui::vbOKOnly | vx::ui::vbSystemModal, "");
        return {};
    }
    cls2000Registry registry;
    registry.RootKey(vx::HKEY_LOCAL_MACHINE);
    registry.SubKey(row->key);
    registry.ValueName("Path");
    if (!registry.ValueNameExists(0, "", ""))
        return "NA";
    return vx::ToString(registry.Value());
}

// An injected cdDrives_ source replaces the system query. A zero result from GetCDDrives counts as
// failure, and any partial list is discarded.
std::vector<std::string> clsTovrin::cdDrives() const {
    if (cdDrives_)
        return cdDrives_();
    std::vector<std::string> drives;
    if (clsCommon().GetCDDrives(drives) == 0)
        drives.clear();
    return drives;
}

// Backslashes become slashes so Windows-style relative names work. Drives are tried in order and
// the first existing file wins: "a\\b.pdf" on "/media/cd" gives "/media/cd/a/b.pdf". The result is
// "" when no drive has the file.
std::string clsTovrin::CDFilePath(const std::string &FileName) const {
    std::string relative = FileName;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    const clsCommon common;
    for (const std::string &root : cdDrives()) {
        const std::string candidate = WithSlash(root) + relative;
        if (common.FileExists(candidate))
            return candidate;
    }
    return {};
}

// Files the user writes go in the per-user folder, and read-only ones come from the program
// folder. The handbook is the registry path when GetPath finds one, and INTRO.EXE in the program
// folder on "NA". An unknown name would return "" and be kept as is.
void clsTovrin::AssignStartupPaths() {
    const clsCommon common;
    const std::string programFolder = common.AppPathWithSlash();
    const std::string userFolder = WithSlash(vx::PerUserFolder());
    PathToApplicationINI(userFolder + kProgramName + ".INI");
    PathToClient(userFolder + "Client.DAT");
    PathToHelp(programFolder + "help/index.html");
    const std::string handbook = GetPath("k733");
    PathToTechnicalHandbook(handbook != "NA" ? handbook : programFolder + "INTRO.EXE");
    PathToLogoBMP(programFolder + "Logo.BMP");
    PathToWindowPositionsINI(userFolder + "WindowPositions.INI");
}

// Uses the configured file when it exists, otherwise the same file name in the CD handbook folder.
// A target that CheckOpenTarget refuses is logged, and "" means there is nothing to offer.
std::string clsTovrin::TechnicalHandbookToOffer() const {
    const clsCommon common;
    std::string found;
    if (!pathToTechnicalHandbook_.empty() && common.FileExists(pathToTechnicalHandbook_))
        found = pathToTechnicalHandbook_;
    else if (const std::string name = common.ExtractFileName(pathToTechnicalHandbook_);
             !name.empty())
        found = CDFilePath(kHandbookFolderOnCd + name);
    if (found.empty())
        return {};
    // A handbook that is a program (the Windows introduction program) cannot run here.
    const vx::ui::OpenTarget target = vx::ui::CheckOpenTarget(found);
    if (!target.allowed) {
        shell::LogFailure("technical handbook not offered: " + target.reason);
        return {};
    }
    return found;
}

void clsTovrin::ResetWinPos() {
    if (clsCommon().MsgBox("Reset Standard Window Positions?", vx::ui::vbYesNo + vx::ui::vbQuestion,
                           "Reset Window Positions") != vx::ui::vbYes)
        return;
    // A QPointer turns null if the window is destroyed meanwhile, so the final activation is
    // skipped instead of using a dead widget.
    QPointer<QWidget> remembered = QApplication::activeWindow();

    std::error_code ec;
    // The error_code forms make a missing or unreadable file quiet rather than throwing.
    if (!pathToWindowPositionsINI_.empty() && fs::exists(pathToWindowPositionsINI_, ec)) {
        fs::remove(pathToWindowPositionsINI_, ec);
        // The forms are still put back; their places would simply come back at the next start.
        if (ec)
            shell::LogFailure("cannot delete " + pathToWindowPositionsINI_ + ": " + ec.message());
    }

    // Only loaded forms with a direct child QSForm named "qsfrm" are reset, and the main window is
    // skipped.
    for (QWidget *form : common_ui::LoadedForms()) {
        if (qobject_cast<QMainWindow *>(form))
            continue;
        auto *qsfrm =
            form->findChild<QSForm *>(QStringLiteral("qsfrm"), Qt::FindDirectChildrenOnly);
        if (!qsfrm)
            continue;
        // A form that is not itself a window takes its window state from its parent.
        QWidget *window = form->isWindow() ? form : form->parentWidget();
        if (window)
            window->setWindowState(window->windowState() &
                                   ~(Qt::WindowMinimized | Qt::WindowMaximized));
        // Minimised and maximised states are cleared first so the size and position apply to the
        // normal geometry. The default position is set before LoadPosition, so any stored position
        // wins.
        if (qsfrm->StartAtLastSize())
            qsfrm->LoadSize(form);
        qsfrm->SetDefaultPosition(form);
        if (qsfrm->StartAtLastPosition())
            qsfrm->LoadPosition(form);
    }

    if (remembered)
        remembered->activateWindow();
}

void clsTovrin::ResetFields(QWidget *Form) {
    // A null Form means the active form. With no active form nothing is cleared.
    QWidget *form = Form ? Form : ActiveForm();
    if (form)
        ResetControls(form);
}
