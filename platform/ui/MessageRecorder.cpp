/*
 * Test double for the message service: it swaps itself in while alive, logs each decoded request
 * and answers with the next queued code when that code is one of the box's buttons, otherwise with
 * the box's default button.
 */
#include "platform/ui/MessageRecorder.h"

#include <algorithm>
#include <stdexcept>

namespace vx::ui {

MessageRecorder::MessageRecorder() : previous_(InstallMessageService(this)) {}

MessageRecorder::~MessageRecorder() {
    InstallMessageService(previous_);
}

MessageRecorder &MessageRecorder::answer(int32_t code) {
    script_.push_back(code);
    return *this;
}

void MessageRecorder::onShow(std::function<void(const MessageRequest &)> action) {
    onShow_ = std::move(action);
}

const RecordedMessage &MessageRecorder::last() const {
    if (messages_.empty())
        throw std::out_of_range("no message box was shown");
    return messages_.back();
}

void MessageRecorder::clear() {
    messages_.clear();
    script_.clear();
}

int32_t MessageRecorder::show(const MessageRequest &request) {
    RecordedMessage m;
    m.title = request.title;
    m.text = request.displayText();
    m.prompt = request.prompt;
    m.icon = request.icon();
    m.buttons = request.buttons();
    m.defaultAnswer = request.defaultAnswer();
    m.style = request.style;
    m.helpFile = request.helpFile;
    m.context = request.context;
    m.answer = m.defaultAnswer;
    // A queued answer is used up even when it is rejected: with vbYes queued, an OK-only box
    // answers vbOK and the queue ends empty.
    if (!script_.empty()) {
        const int32_t scripted = script_.front();
        script_.pop_front();
        if (std::find(m.buttons.begin(), m.buttons.end(), scripted) != m.buttons.end()) {
            m.answer = scripted;
            m.scripted = true;
        }
    }
    // The box is recorded before onShow runs, so the action already sees it through last().
    messages_.push_back(m);
    if (onShow_)
        onShow_(request);
    return m.answer;
}

} // namespace vx::ui
