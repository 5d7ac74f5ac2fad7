/*
 * Checks the event-hook registry by reading one shared QStringList log. A Handler attached with
 * attachEvent for one event type on a QObject gives a HookResponse. The log then shows whether its
 * handleHookedEvent ran before, after or instead of the target's own event(). Watched and every
 * Handler write into the same log, and send clears it before each dispatch, so each expectation
 * sees only one event's entries. The handlers and targets live on the stack, and the tests detach
 * what they attached while these objects are still alive.
 */
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>

#include "controls/support/EventHooks.h"

using controls::EventHookError;
using controls::HookResponse;

namespace {

// Hooks are attached for Probe. OtherProbe checks that a hook only sees the type it was registered
// for, and also gives a second type for registering one handler twice.
const auto Probe = static_cast<QEvent::Type>(QEvent::User + 7);
const auto OtherProbe = static_cast<QEvent::Type>(QEvent::User + 8);

// A widget stand-in that writes its own handling of an event into the shared log.
class Watched : public QObject {
public:
    explicit Watched(QStringList &log) : log_(log) {}
    // Logs "own" only for the two probe types, so other events Qt may deliver to the object never
    // appear in the log. The base class still handles every event.
    bool event(QEvent *e) override {
        if (e->type() == Probe || e->type() == OtherProbe)
            log_ << QStringLiteral("own");
        return QObject::event(e);
    }

private:
    // A reference, so the log must outlive the object; each test declares its log before the
    // target that writes into it.
    QStringList &log_;
};

// Gives a fixed answer for every object and event, and logs its name when its hooked handling
// runs, so the log records where the hook ran relative to "own".
class Handler : public controls::EventHookHandler {
public:
    Handler(QString name, QStringList &log, HookResponse response)
        : name_(std::move(name)), log_(log), response_(response) {}
    HookResponse hookResponse(QObject *, QEvent *) override { return response_; }
    void handleHookedEvent(QObject *, QEvent *) override { log_ << name_; }

private:
    QString name_;
    QStringList &log_;
    HookResponse response_;
};

// Delivers a stack event synchronously, so the returned copy of the log holds exactly what that
// one dispatch wrote.
QStringList send(QObject &target, QStringList &log, QEvent::Type type = Probe) {
    log.clear();
    QEvent e(type);
    QCoreApplication::sendEvent(&target, &e);
    return log;
}

} // namespace

// Preprocess expects the widget's "own" entry before A, PostProcess expects A before it, and
// Consume expects A alone. Each row builds a fresh log, target and handler, so no registration
// carries over between rows.
TEST(EventHooks, OneHandlerOrdersTheWidgetsOwnHandlingByItsAnswer) {
    struct Case {
        HookResponse response;
        QStringList expected;
    };
    const Case cases[] = {
        {HookResponse::Preprocess, {"own", "A"}},
        {HookResponse::PostProcess, {"A", "own"}},
        {HookResponse::Consume, {"A"}},
    };
    for (const Case &c : cases) {
        QStringList log;
        Watched target(log);
        Handler a("A", log, c.response);
        controls::attachEvent(&a, &target, Probe);
        // Streaming the response as an int labels which row failed.
        EXPECT_EQ(send(target, log), c.expected) << static_cast<int>(c.response);
        // Events of other types pass untouched.
        EXPECT_EQ(send(target, log, OtherProbe), QStringList{"own"});
        controls::detachEvent(&a, &target, Probe);
    }
}

TEST(EventHooks, OnlyTheFirstAnswerBeforeAndTheLastAnswerAfterCount) {
    QStringList log;
    Watched target(log);
    // First wants the widget after it, the last consumes: the widget never runs.
    Handler first("first", log, HookResponse::PostProcess);
    Handler last("last", log, HookResponse::Consume);
    controls::attachEvent(&first, &target, Probe);
    controls::attachEvent(&last, &target, Probe);
    // Both handlers log in attach order, so a PostProcess answer from the first does not stop the
    // second from running.
    EXPECT_EQ(send(target, log), (QStringList{"first", "last"}));
    controls::detachEvent(&first, &target, Probe);
    controls::detachEvent(&last, &target, Probe);
}

// A second attach of the same handler, target and type must throw EventHookError with number 13082
// and this message. FAIL only runs if no exception came.
TEST(EventHooks, RegisteringTwiceIsRefusedAndChangesNothing) {
    QStringList log;
    Watched target(log);
    Handler a("A", log, HookResponse::Consume);
    controls::attachEvent(&a, &target, Probe);
    try {
        controls::attachEvent(&a, &target, Probe);
        FAIL() << "second registration accepted";
    } catch (const EventHookError &e) {
        EXPECT_EQ(e.number(), 13082);
        EXPECT_STREQ(e.what(), "Message already handled by another class");
    }
    // The refused attempt leaves one registration on the target and one handler for Probe.
    EXPECT_EQ(controls::hookRegistrationCount(&target), 1);
    EXPECT_EQ(controls::hookHandlerCount(&target, Probe), 1);

    controls::detachEvent(&a, &target, Probe);
    EXPECT_EQ(controls::hookRegistrationCount(&target), 0);
    EXPECT_EQ(send(target, log), QStringList{"own"}); // the widget is itself again
}

// A null target is refused with number 13083; nothing is registered, so nothing is detached.
TEST(EventHooks, NoTargetIsRefused) {
    QStringList log;
    Handler a("A", log, HookResponse::Consume);
    try {
        controls::attachEvent(&a, nullptr, Probe);
        FAIL() << "null target accepted";
    } catch (const EventHookError &e) {
        EXPECT_EQ(e.number(), 13083);
    }
}

// Registrations count handler and type pairs: one handler on two types gives 2. Detaching one type
// leaves the other hooked.
TEST(EventHooks, OneHandlerOnTwoEventTypesCountsTwoRegistrations) {
    QStringList log;
    Watched target(log);
    Handler a("A", log, HookResponse::Consume);
    controls::attachEvent(&a, &target, Probe);
    controls::attachEvent(&a, &target, OtherProbe);
    EXPECT_EQ(controls::hookRegistrationCount(&target), 2);
    controls::detachEvent(&a, &target, Probe);
    EXPECT_EQ(send(target, log, OtherProbe), QStringList{"A"}); // still hooked
    controls::detachEvent(&a, &target, OtherProbe);
    EXPECT_EQ(send(target, log, OtherProbe), QStringList{"own"});
}

// Detaching a handler that was never attached, or a registered handler for a type it was not
// attached for, leaves the count at 1, and A still consumes.
TEST(EventHooks, DetachingAnUnregisteredHandlerChangesNothing) {
    QStringList log;
    Watched target(log);
    Handler a("A", log, HookResponse::Consume);
    Handler stranger("stranger", log, HookResponse::Consume);
    controls::attachEvent(&a, &target, Probe);
    controls::detachEvent(&stranger, &target, Probe);
    controls::detachEvent(&a, &target, OtherProbe);
    EXPECT_EQ(controls::hookRegistrationCount(&target), 1);
    EXPECT_EQ(send(target, log), QStringList{"A"});
    controls::detachEvent(&a, &target, Probe);
}

// All three answer Consume, yet all three log in attach order, so one handler's Consume does not
// keep later handlers from running.
TEST(EventHooks, DetachingTheMiddleHandlerKeepsTheOthersInOrder) {
    QStringList log;
    Watched target(log);
    Handler a("A", log, HookResponse::Consume);
    Handler b("B", log, HookResponse::Consume);
    Handler c("C", log, HookResponse::Consume);
    for (Handler *h : {&a, &b, &c})
        controls::attachEvent(h, &target, Probe);
    EXPECT_EQ(send(target, log), (QStringList{"A", "B", "C"}));
    // Removing B from the middle must keep A and C in their original order.
    controls::detachEvent(&b, &target, Probe);
    EXPECT_EQ(send(target, log), (QStringList{"A", "C"}));
    controls::detachEvent(&a, &target, Probe);
    controls::detachEvent(&c, &target, Probe);
}

// The handler detaches itself from inside its own handleHookedEvent. It must have run exactly
// once, and the next dispatch reaches only the widget.
TEST(EventHooks, AHandlerDetachingItselfDuringDispatchIsSafe) {
    QStringList log;
    Watched target(log);
    struct SelfDetaching : controls::EventHookHandler {
        // Set after construction at the line below the struct, since the local struct has no
        // constructor taking it.
        QObject *target = nullptr;
        int calls = 0;
        HookResponse hookResponse(QObject *, QEvent *) override { return HookResponse::Consume; }
        void handleHookedEvent(QObject *, QEvent *) override {
            ++calls;
            controls::detachEvent(this, target, Probe);
        }
    } handler;
    handler.target = &target;
    controls::attachEvent(&handler, &target, Probe);
    send(target, log);
    EXPECT_EQ(handler.calls, 1);
    EXPECT_EQ(send(target, log), QStringList{"own"});
}
