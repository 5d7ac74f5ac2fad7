#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QMessageBox;
class QWidget;

// Every message box of the program goes through one service, so that a test can install a
// recorder in place of the real box and no test ever waits for a user.
namespace vx::ui {

// The style code of a message box: button set + icon + default button + options.
enum MsgBoxStyle : int32_t {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbDefaultButton4 = 768,
    vbApplicationModal = 0,
    vbSystemModal = 4096,
    vbMsgBoxHelpButton = 16384,
};

// The answer: the code of the button pressed; 0 when the box could not be shown.
enum MsgBoxResult : int32_t {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

enum class MessageIcon { None, Critical, Question, Exclamation, Information };

// One message box as the program asks for it, with the style code decoded.
struct MessageRequest {
    std::string prompt;
    int32_t style = vbOKOnly;
    std::string title;
    std::string helpFile;
    int32_t context = 0;

    // The buttons from left to right, as answer codes.
    std::vector<int32_t> buttons() const;
    MessageIcon icon() const;
    // The button that Enter presses: the style's default button, the first one when the style
    // names a button the set does not have.
    int32_t defaultAnswer() const;
    // The answer of Escape or of closing the box; 0 when the box has neither an OK-only nor a
    // Cancel button, in which case Escape and closing do nothing.
    int32_t escapeAnswer() const;
    // The prompt as shown: a carriage return, alone or before a line feed, breaks the line.
    std::string displayText() const;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows the box and answers the button pressed (0 when it cannot be shown).
    virtual int32_t show(const MessageRequest &request) = 0;
};

// The service in use; the real message box unless a test installed another.
MessageService &CurrentMessageService();
// Installs a service (nullptr: back to the real message box) and answers the one it replaced.
MessageService *InstallMessageService(MessageService *service);

// The program's message routine: remembers the control that has the focus, shows the box
// through the current service and gives the focus back to that control when it still can
// take it. Catches everything: a failure answers 0.
int32_t ShowMessage(const MessageRequest &request);

// The real message box.
class QtMessageService : public MessageService {
public:
    // On the offscreen and minimal platforms there is nobody to answer a modal box, so the
    // service refuses to block there (answering 0 with a warning on the log) unless told to.
    explicit QtMessageService(bool showOnHeadlessPlatforms = false);
    int32_t show(const MessageRequest &request) override;

    // The box for a request, not yet shown; its owner is the active window.
    static std::unique_ptr<QMessageBox> build(const MessageRequest &request, QWidget *parent);
    // The answer of a box after it closed.
    static int32_t answerOf(const QMessageBox &box, const MessageRequest &request);

private:
    bool showOnHeadlessPlatforms_;
};

} // namespace vx::ui
