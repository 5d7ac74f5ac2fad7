#pragma once
#include "platform/ui/MessageService.h"

#include <deque>
#include <functional>

// Stands in for the message box while it lives: logs every box the program shows and answers
// from a script, so tests can check titles, texts and buttons and drive each branch.
namespace vx::ui {

struct RecordedMessage {
    std::string title;
    std::string text;   // as shown: carriage returns turned into line breaks
    std::string prompt; // as the program passed it
    MessageIcon icon = MessageIcon::None;
    std::vector<int32_t> buttons;
    int32_t defaultAnswer = 0;
    int32_t style = 0;
    std::string helpFile;
    int32_t context = 0;
    int32_t answer = 0;
    // False when the script had no answer left, or its answer is not a button of this box;
    // the box was then answered with its default button.
    bool scripted = false;
};

class MessageRecorder : public MessageService {
public:
    // Installs itself; the destructor puts back the service it replaced.
    MessageRecorder();
    ~MessageRecorder() override;
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    // Queues answers for the next boxes, in order.
    MessageRecorder &answer(int32_t code);
    // Runs while a box is "open", before it is answered (to move the focus, close a form...).
    void onShow(std::function<void(const MessageRequest &)> action);

    const std::vector<RecordedMessage> &messages() const { return messages_; }
    size_t count() const { return messages_.size(); }
    // The last box; throws std::out_of_range when none was shown.
    const RecordedMessage &last() const;
    size_t pendingAnswers() const { return script_.size(); }
    void clear();

    int32_t show(const MessageRequest &request) override;

private:
    MessageService *previous_ = nullptr;
    std::deque<int32_t> script_;
    std::function<void(const MessageRequest &)> onShow_;
    std::vector<RecordedMessage> messages_;
};

} // namespace vx::ui
