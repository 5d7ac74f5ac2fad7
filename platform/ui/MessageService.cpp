/*
 * Decodes a message-box style code into buttons, icon, default and escape answers, and routes each
 * box through a replaceable service. ShowMessage calls the installed service, or else a
 * QtMessageService made on first use, and then restores the keyboard focus. The Qt service builds
 * a QMessageBox, runs it modally and maps the clicked standard button back to an answer code.
 */
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace vx::ui {

namespace {

// Codes outside the seven answers give NoButton.
QMessageBox::StandardButton StandardButtonOf(int32_t answer) {
    switch (answer) {
    case vbOK:
        return QMessageBox::Ok;
    case vbCancel:
        return QMessageBox::Cancel;
    case vbAbort:
        return QMessageBox::Abort;
    case vbRetry:
        return QMessageBox::Retry;
    case vbIgnore:
        return QMessageBox::Ignore;
    case vbYes:
        return QMessageBox::Yes;
    case vbNo:
        return QMessageBox::No;
    default:
        return QMessageBox::NoButton;
    }
}

// Any other Qt button answers 0, the code for no answer.
int32_t AnswerOf(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Ok:
        return vbOK;
    case QMessageBox::Cancel:
        return vbCancel;
    case QMessageBox::Abort:
        return vbAbort;
    case QMessageBox::Retry:
        return vbRetry;
    case QMessageBox::Ignore:
        return vbIgnore;
    case QMessageBox::Yes:
        return vbYes;
    case QMessageBox::No:
        return vbNo;
    default:
        return 0;
    }
}

// A Yes/No or Abort/Retry/Ignore box can only be answered with one of its buttons: Escape and
// the window's close button do nothing there, where Qt would otherwise pick "No" or "Abort".
class NoEscapeFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            return true;
        // Only spontaneous closes, such as the window manager's close button, are refused; a
        // close() from code still closes the box.
        if (event->type() == QEvent::Close && event->spontaneous()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Created on first use and lives until the program exits; used only while nothing is installed.
QtMessageService &RealService() {
    static QtMessageService service;
    return service;
}

// Returns a reference to the slot so InstallMessageService can overwrite it; null means the real
// box.
MessageService *&Installed() {
    static MessageService *service = nullptr;
    return service;
}

} // namespace

std::vector<int32_t> MessageRequest::buttons() const {
    // The low four bits pick the set; codes 6 to 15 fall to the default and show OK alone.
    switch (style & 0xF) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    default:
        return {vbOK};
    }
}

MessageIcon MessageRequest::icon() const {
    // Bits 4 to 7 pick the icon; a value such as 80, which names none, shows no icon.
    switch (style & 0xF0) {
    case vbCritical:
        return MessageIcon::Critical;
    case vbQuestion:
        return MessageIcon::Question;
    case vbExclamation:
        return MessageIcon::Exclamation;
    case vbInformation:
        return MessageIcon::Information;
    default:
        return MessageIcon::None;
    }
}

int32_t MessageRequest::defaultAnswer() const {
    const auto set = buttons();
    // Bits 8 and 9 give a zero-based index: vbYesNo | vbDefaultButton3 is 516, index 2, which is
    // beyond the two buttons, so Enter answers vbYes.
    const size_t index = static_cast<size_t>((style >> 8) & 0x3);
    return index < set.size() ? set[index] : set.front();
}

int32_t MessageRequest::escapeAnswer() const {
    const auto set = buttons();
    // An OK-only box answers OK to Escape; otherwise the answer is Cancel when the set has it,
    // else 0, as for Yes/No and Abort/Retry/Ignore.
    if (set.size() == 1)
        return set.front();
    for (int32_t b : set)
        if (b == vbCancel)
            return vbCancel;
    return 0;
}

std::string MessageRequest::displayText() const {
    std::string text;
    text.reserve(prompt.size());
    for (size_t i = 0; i < prompt.size(); ++i) {
        // A CR LF pair and a lone CR each become one line feed: "a\r\nb" and "a\rb" both show as
        // "a\nb".
        if (prompt[i] == '\r') {
            text += '\n';
            if (i + 1 < prompt.size() && prompt[i + 1] == '\n')
                ++i;
        } else {
            text += prompt[i];
        }
    }
    return text;
}

MessageService &CurrentMessageService() {
    MessageService *service = Installed();
    return service ? *service : RealService();
}

MessageService *InstallMessageService(MessageService *service) {
    MessageService *previous = Installed();
    Installed() = service;
    return previous;
}

int32_t ShowMessage(const MessageRequest &request) {
    try {
        // QPointer turns null if the widget is deleted while the box is up; without an application
        // there is no focus to remember.
        QPointer<QWidget> focused = qApp ? QApplication::focusWidget() : nullptr;
        int32_t answer = 0;
        // The inner catch keeps the focus restore running when a service throws; the outer one
        // covers the Qt calls themselves.
        try {
            answer = CurrentMessageService().show(request);
        } catch (...) {
            answer = 0;
        }
        // The control may have been deleted, hidden or disabled while the box was up; then
        // the focus stays where it is.
        if (focused && focused->isVisible() && focused->isEnabled() &&
            focused->focusPolicy() != Qt::NoFocus && QApplication::focusWidget() != focused)
            focused->setFocus(Qt::OtherFocusReason);
        return answer;
    } catch (...) {
        return 0;
    }
}

QtMessageService::QtMessageService(bool showOnHeadlessPlatforms)
    : showOnHeadlessPlatforms_(showOnHeadlessPlatforms) {}

std::unique_ptr<QMessageBox> QtMessageService::build(const MessageRequest &request,
                                                     QWidget *parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(QString::fromStdString(request.title));
    // Plain text: a prompt that happens to look like markup is shown as written.
    box->setTextFormat(Qt::PlainText);
    box->setText(QString::fromStdString(request.displayText()));
    switch (request.icon()) {
    case MessageIcon::Critical:
        box->setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Question:
        box->setIcon(QMessageBox::Question);
        break;
    case MessageIcon::Exclamation:
        box->setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Information:
        box->setIcon(QMessageBox::Information);
        break;
    case MessageIcon::None:
        box->setIcon(QMessageBox::NoIcon);
        break;
    }
    // Buttons are added in the order of buttons(), and the one equal to defaultAnswer() becomes
    // the Enter button.
    for (int32_t answer : request.buttons()) {
        QPushButton *button = box->addButton(StandardButtonOf(answer));
        if (answer == request.defaultAnswer())
            box->setDefaultButton(button);
    }
    // Escape and closing press the escape answer's button; when there is none, the filter, owned
    // by the box, blocks both.
    if (const int32_t escape = request.escapeAnswer())
        box->setEscapeButton(box->button(StandardButtonOf(escape)));
    else
        box->installEventFilter(new NoEscapeFilter(box.get()));
    return box;
}

int32_t QtMessageService::answerOf(const QMessageBox &box, const MessageRequest &request) {
    // With no clicked button the box was closed another way and takes the escape answer, which is
    // 0 when it has none.
    QAbstractButton *clicked = box.clickedButton();
    if (!clicked)
        return request.escapeAnswer();
    return AnswerOf(box.standardButton(clicked));
}

int32_t QtMessageService::show(const MessageRequest &request) {
    if (!qApp)
        return 0;
    const QString platform = QGuiApplication::platformName();
    if (!showOnHeadlessPlatforms_ && (platform == "offscreen" || platform == "minimal")) {
        qWarning("message box not shown on the %s platform: %s: %s", qPrintable(platform),
                 request.title.c_str(), request.prompt.c_str());
        return 0;
    }
    // exec() blocks until the box closes; a null active window leaves the box without a parent.
    auto box = build(request, QApplication::activeWindow());
    box->exec();
    return answerOf(*box, request);
}

} // namespace vx::ui
