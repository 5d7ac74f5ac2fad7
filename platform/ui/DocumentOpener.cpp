/*
 * Decides whether a target may be opened and hands allowed ones to a replaceable opener.
 * CheckOpenTarget treats a target with a scheme of two or more characters before a colon as an
 * address, and anything else as a file. It then runs CheckAddress or CheckFile, each giving an
 * OpenTarget that holds either a URL or a refusal code with a reason. OpenDocument checks the
 * verb, runs that check and logs any refusal. It passes allowed URLs to CurrentDocumentOpener: the
 * installed opener when there is one, otherwise a process-wide DesktopDocumentOpener.
 */
#include "platform/ui/DocumentOpener.h"

#include "platform/FailureLog.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QMimeType>
#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace vx::ui {

namespace {

// Types that run code when "opened": programs, libraries, scripts, launchers, installers.
constexpr const char *kRunnableTypes[] = {
    "application/x-executable",
    "application/x-pie-executable",
    "application/x-sharedlib",
    "application/x-shellscript",
    "application/x-desktop",
    "application/x-ms-dos-executable",
    "application/x-msdownload",
    "application/vnd.microsoft.portable-executable",
    "application/x-msi",
    "application/x-ms-shortcut",
    "application/x-bat",
    "application/x-java-archive",
    "application/x-perl",
    "application/x-ruby",
    "text/x-python",
    "text/x-python3",
    "application/x-appimage",
    "application/x-executable-script",
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

OpenTarget Refuse(int32_t code, std::string reason) {
    OpenTarget t;
    t.refusal = code;
    t.reason = std::move(reason);
    return t;
}

// "scheme:" with a scheme of two letters or more (a single letter would be a drive).
std::string SchemeOf(const std::string &target) {
    const auto colon = target.find(':');
    if (colon == std::string::npos || colon < 2)
        return {};
    for (size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(target[i]);
        if (!(std::isalnum(c) || c == '+' || c == '-' || c == '.'))
            return {};
    }
    return Lower(target.substr(0, colon));
}

OpenTarget CheckAddress(const std::string &target, const std::string &scheme) {
    // Any other scheme, such as file: or ftp:, is refused here and never falls through to the file
    // checks.
    if (scheme != "http" && scheme != "https" && scheme != "mailto")
        return Refuse(SE_ERR_NOASSOC,
                      "only http, https and mailto addresses are opened: " + target);
    // StrictMode marks malformed addresses invalid instead of repairing them; mailto needs no
    // host, but http and https do.
    const QUrl url(QString::fromStdString(target), QUrl::StrictMode);
    if (!url.isValid())
        return Refuse(SE_ERR_NOASSOC, "not a valid address: " + target);
    if (scheme != "mailto" && url.host().isEmpty())
        return Refuse(SE_ERR_NOASSOC, "address without a host: " + target);
    OpenTarget t;
    t.allowed = true;
    t.url = url;
    return t;
}

OpenTarget CheckFile(const std::string &target, const std::string &directory) {
    std::error_code ec;
    fs::path path(target);
    if (path.is_relative())
        path = (directory.empty() ? fs::current_path(ec) : fs::path(directory)) / path;
    // fs::status follows symbolic links, so a link is judged by what it points to.
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) {
        // FNF when the folder exists but the file does not, PNF when the folder itself is missing.
        const bool folderExists = fs::is_directory(path.parent_path(), ec);
        return Refuse(folderExists ? SE_ERR_FNF : SE_ERR_PNF, "no such file: " + path.string());
    }
    if (!fs::is_regular_file(status))
        return Refuse(SE_ERR_ACCESSDENIED, "not a document file: " + path.string());
    const auto perms = status.permissions();
    // Any execute bit for owner, group or others refuses the file, before its content is examined.
    constexpr auto anyExec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    if ((perms & anyExec) != fs::perms::none)
        return Refuse(SE_ERR_ACCESSDENIED, "refused to open an executable file: " + path.string());
    // Resolving links and dots makes the MIME check and the URL both name the real file.
    const fs::path canonical = fs::canonical(path, ec);
    if (ec)
        return Refuse(SE_ERR_FNF, "cannot resolve: " + path.string());
    QMimeDatabase db;
    const QMimeType type = db.mimeTypeForFile(QString::fromStdString(canonical.string()));
    // inherits also matches more specific types derived from a listed one, so those are refused as
    // well.
    for (const char *runnable : kRunnableTypes) {
        if (type.inherits(QString::fromLatin1(runnable)))
            return Refuse(SE_ERR_ACCESSDENIED, "refused to open a program or script (" +
                                                   type.name().toStdString() +
                                                   "): " + canonical.string());
    }
    OpenTarget t;
    t.allowed = true;
    t.url = QUrl::fromLocalFile(QString::fromStdString(canonical.string()));
    return t;
}

// The pointer is not owned; InstallDocumentOpener swaps it and hands back the previous one.
DocumentOpener *&Installed() {
    static DocumentOpener *opener = nullptr;
    return opener;
}

} // namespace

OpenTarget CheckOpenTarget(const std::string &target, const std::string &directory) {
    // Empty and all-blank targets, and names holding a NUL byte, are refused before any parsing.
    if (target.find_first_not_of(" \t") == std::string::npos)
        return Refuse(SE_ERR_FNF, "nothing to open");
    if (target.find('\0') != std::string::npos)
        return Refuse(SE_ERR_FNF, "invalid name");
    if (const std::string scheme = SchemeOf(target); !scheme.empty())
        return CheckAddress(target, scheme);
    return CheckFile(target, directory);
}

DesktopDocumentOpener::DesktopDocumentOpener(bool openOnHeadlessPlatforms)
    : openOnHeadlessPlatforms_(openOnHeadlessPlatforms) {}

bool DesktopDocumentOpener::open(const QUrl &url) {
    // With no QGuiApplication there is no desktop to ask; the false answer becomes SE_ERR_NOASSOC
    // in OpenDocument.
    if (!qGuiApp)
        return false;
    const QString platform = QGuiApplication::platformName();
    if (!openOnHeadlessPlatforms_ && (platform == "offscreen" || platform == "minimal")) {
        vx::LogPlatformFailure("not opened on the " + platform.toStdString() +
                               " platform: " + url.toString().toStdString());
        return false;
    }
    return QDesktopServices::openUrl(url);
}

// Restores the previous opener in the destructor, so nested recorders must be destroyed in reverse
// order of creation.
RecordingDocumentOpener::RecordingDocumentOpener() : previous_(InstallDocumentOpener(this)) {}

RecordingDocumentOpener::~RecordingDocumentOpener() {
    InstallDocumentOpener(previous_);
}

// Every URL is recorded, whatever succeed says.
bool RecordingDocumentOpener::open(const QUrl &url) {
    opened.push_back(url);
    return succeed;
}

// The fallback is built on first use and, with its default setting, never opens anything on
// headless platforms.
DocumentOpener &CurrentDocumentOpener() {
    static DesktopDocumentOpener desktop;
    DocumentOpener *opener = Installed();
    return opener ? *opener : desktop;
}

DocumentOpener *InstallDocumentOpener(DocumentOpener *opener) {
    DocumentOpener *previous = Installed();
    Installed() = opener;
    return previous;
}

int32_t OpenDocument(const std::string &target, const std::string &operation,
                     const std::string &directory) {
    // The verb is compared case-insensitively, so "Open" passes, while "print" or "edit" is
    // refused before the target is looked at.
    const std::string verb = Lower(operation);
    if (!verb.empty() && verb != "open") {
        vx::LogPlatformFailure("refused the shell operation \"" + operation + "\" on " + target);
        return SE_ERR_NOASSOC;
    }
    const OpenTarget t = CheckOpenTarget(target, directory);
    if (!t.allowed) {
        vx::LogPlatformFailure("not opened: " + t.reason);
        return t.refusal;
    }
    // An opener that answers false also gives SE_ERR_NOASSOC.
    if (!CurrentDocumentOpener().open(t.url)) {
        vx::LogPlatformFailure("the desktop could not open " + t.url.toString().toStdString());
        return SE_ERR_NOASSOC;
    }
    return kShellOpened;
}

} // namespace vx::ui
