#pragma once
#include <QUrl>
#include <cstdint>
#include <string>
#include <vector>

// Opening a document with the program the desktop associates with it. Only two kinds of
// target are opened: an existing file that is not a program or script, and an http, https
// or mailto address. Anything else is refused with a reason on the diagnostic log; nothing
// is ever run through a shell.
namespace vx::ui {

// Result codes, numbered as the original shell call numbers them (above 32 is success).
enum ShellResult : int32_t {
    SE_ERR_FNF = 2,
    SE_ERR_PNF = 3,
    SE_ERR_ACCESSDENIED = 5,
    SE_ERR_NOASSOC = 31,
    kShellOpened = 42,
};

struct OpenTarget {
    bool allowed = false;
    QUrl url;            // what will be opened, when allowed
    int32_t refusal = 0; // the result code when refused
    std::string reason;  // why it was refused
};

// Decides whether a target may be opened. A relative file name is taken from `directory`,
// or from the current folder when that is empty.
OpenTarget CheckOpenTarget(const std::string &target, const std::string &directory = {});

// Hands an allowed address to the desktop.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    virtual bool open(const QUrl &url) = 0;
};

// The desktop's handler (QDesktopServices). On the offscreen and minimal platforms nothing is
// started unless told to.
class DesktopDocumentOpener : public DocumentOpener {
public:
    explicit DesktopDocumentOpener(bool openOnHeadlessPlatforms = false);
    bool open(const QUrl &url) override;

private:
    bool openOnHeadlessPlatforms_;
};

// For tests: records what would have been opened; installs itself while it lives.
class RecordingDocumentOpener : public DocumentOpener {
public:
    RecordingDocumentOpener();
    ~RecordingDocumentOpener() override;
    RecordingDocumentOpener(const RecordingDocumentOpener &) = delete;
    RecordingDocumentOpener &operator=(const RecordingDocumentOpener &) = delete;
    bool open(const QUrl &url) override;
    std::vector<QUrl> opened;
    bool succeed = true; // what the "desktop" answers

private:
    DocumentOpener *previous_;
};

DocumentOpener &CurrentDocumentOpener();
DocumentOpener *InstallDocumentOpener(DocumentOpener *opener);

// Checks the target and opens it through the current opener. `operation` must be empty or
// "open" (other verbs are refused); the answer is a ShellResult.
int32_t OpenDocument(const std::string &target, const std::string &operation = {},
                     const std::string &directory = {});

} // namespace vx::ui
