#pragma once
// Lets an object take part in the handling of chosen events of a widget it does not own:
// before the widget's own handling, after it, or in its place. Several handlers may watch one
// event type of one widget and one handler several event types; they run in the order they
// were attached. The bookkeeping lives in a small dispatcher object owned by the watched
// widget, so it disappears with the widget, and handlers are held without ownership: a
// handler must detach every registration before it is destroyed.

#include <QEvent>
#include <stdexcept>
#include <string>

class QObject;

namespace controls {

// How a handler wants the widget's own handling of an event ordered against it.
enum class HookResponse {
    Consume = 0,     // the widget never sees the event
    PostProcess = 1, // the widget handles the event after the handler
    Preprocess = 2,  // the widget handles the event before the handler
};

class EventHookHandler {
public:
    virtual ~EventHookHandler() = default;
    // Asked of the first handler of an event before it runs and of the last handler after it
    // ran; the answers of handlers in between are never asked. A handler may answer by the
    // event and so decide per event.
    virtual HookResponse hookResponse(QObject *target, QEvent *event) = 0;
    virtual void handleHookedEvent(QObject *target, QEvent *event) = 0;
};

// Refused registrations. The numbers are those the controls have always reported.
class EventHookError : public std::runtime_error {
public:
    static constexpr int AlreadyHandled = 13082; // "Message already handled by another class"
    static constexpr int InvalidTarget = 13083;  // "Invalid window"
    EventHookError(int number, const std::string &description)
        : std::runtime_error(description), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

// Registers handler for events of one type of target. Throws EventHookError when target is
// null or handler is already registered for that type of that target; a refused request
// changes nothing.
void attachEvent(EventHookHandler *handler, QObject *target, QEvent::Type type);

// Removes that registration; the others keep their relative order. Unknown registrations are
// ignored.
void detachEvent(EventHookHandler *handler, QObject *target, QEvent::Type type);

// Registrations on target over all event types (0 when none); and handlers of one type.
int hookRegistrationCount(const QObject *target);
int hookHandlerCount(const QObject *target, QEvent::Type type);

} // namespace controls
