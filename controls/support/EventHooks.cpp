#include "controls/support/EventHooks.h"

#include <QHash>
#include <QList>
#include <QObject>

#include "controls/support/HandlerGuard.h"

namespace controls {

namespace {

// Child of the watched object and its event filter while any registration exists. It stays
// (idle) after the last detach so that a handler detaching itself inside a dispatch never
// destroys the object that is dispatching.
class EventHookDispatcher : public QObject {
public:
    explicit EventHookDispatcher(QObject *target) : QObject(target) {
        setObjectName(QStringLiteral("controls_event_hooks"));
    }

    QHash<int, QList<EventHookHandler *>> handlers;
    int registrations = 0;

    bool isRegistered(EventHookHandler *handler, int type) const {
        const auto it = handlers.constFind(type);
        return it != handlers.constEnd() && it->contains(handler);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != parent())
            return false;
        const auto it = handlers.constFind(event->type());
        if (it == handlers.constEnd() || it->isEmpty())
            return false;

        // Handlers attached or detached by a handler during this dispatch do not change the
        // list being walked.
        const QList<EventHookHandler *> snapshot = *it;
        const int type = event->type();
        const qsizetype n = snapshot.size();
        bool ownHandlingRan = false;
        auto runOwnHandling = [&] {
            if (ownHandlingRan)
                return;
            ownHandlingRan = true;
            // QObject::event is public; the call reaches the widget's own override.
            static_cast<QObject *>(watched)->event(event);
        };

        const bool completed = runGuarded("event hook", false, [&] {
            for (qsizetype i = 0; i < n; ++i) {
                EventHookHandler *handler = snapshot[i];
                if (!isRegistered(handler, type)) {
                    // Detached meanwhile: the widget's own handling stands in for it.
                    runOwnHandling();
                    continue;
                }
                if (i == 0 && handler->hookResponse(watched, event) == HookResponse::Preprocess)
                    runOwnHandling();
                handler->handleHookedEvent(watched, event);
                if (i == n - 1 && isRegistered(handler, type) &&
                    handler->hookResponse(watched, event) == HookResponse::PostProcess)
                    runOwnHandling();
            }
            return true;
        });
        // A handler that failed before the widget's own handling leaves that to Qt.
        return completed || ownHandlingRan;
    }
};

EventHookDispatcher *dispatcherOf(const QObject *target) {
    return target ? target->findChild<EventHookDispatcher *>(QStringLiteral("controls_event_hooks"),
                                                             Qt::FindDirectChildrenOnly)
                  : nullptr;
}

} // namespace

void attachEvent(EventHookHandler *handler, QObject *target, QEvent::Type type) {
    if (!target || !handler)
        throw EventHookError(EventHookError::InvalidTarget, "Invalid window");
    EventHookDispatcher *dispatcher = dispatcherOf(target);
    if (dispatcher && dispatcher->isRegistered(handler, type))
        throw EventHookError(EventHookError::AlreadyHandled,
                             "Message already handled by another class");
    if (!dispatcher)
        dispatcher = new EventHookDispatcher(target);
    if (dispatcher->registrations == 0)
        target->installEventFilter(dispatcher);
    ++dispatcher->registrations;
    dispatcher->handlers[type].append(handler);
}

void detachEvent(EventHookHandler *handler, QObject *target, QEvent::Type type) {
    EventHookDispatcher *dispatcher = dispatcherOf(target);
    if (!dispatcher || !dispatcher->isRegistered(handler, type))
        return;
    dispatcher->handlers[type].removeOne(handler);
    if (--dispatcher->registrations == 0)
        target->removeEventFilter(dispatcher);
}

int hookRegistrationCount(const QObject *target) {
    const EventHookDispatcher *dispatcher = dispatcherOf(target);
    return dispatcher ? dispatcher->registrations : 0;
}

int hookHandlerCount(const QObject *target, QEvent::Type type) {
    const EventHookDispatcher *dispatcher = dispatcherOf(target);
    if (!dispatcher)
        return 0;
    const auto it = dispatcher->handlers.constFind(type);
    return it == dispatcher->handlers.constEnd() ? 0 : static_cast<int>(it->size());
}

} // namespace controls
