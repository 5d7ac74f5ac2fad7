/*
 * Checks the message-box layer: how a MessageRequest turns a style code into buttons, icon,
 * default and escape answers, and its prompt into display text. It also checks how
 * QtMessageService builds and runs a real QMessageBox, and how ShowMessage routes through
 * whichever service is current. MessageRecorder installs itself as the current service for its
 * lifetime, logs each request and answers from a script, falling back to the default button.
 * Nested recorders restore the previous service in turn. The focus fixture checks that ShowMessage
 * returns the keyboard focus to the control that had it, unless that control is gone or disabled.
 */
#include "platform/ui/MessageService.h"
#include "platform/ui/MessageRecorder.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace vx::ui;

namespace {
// Builds a request with only prompt, style and title set; the defaults let tests that care only
// about the buttons pass just a style.
MessageRequest Request(int32_t style, std::string prompt = "p", std::string title = "t") {
    MessageRequest r;
    r.prompt = std::move(prompt);
    r.style = style;
    r.title = std::move(title);
    return r;
}
} // namespace

TEST(MessageRequest, StyleCodeGivesButtonsIconDefaultAndEscape) {
    struct Case {
        int32_t style;
        std::vector<int32_t> buttons;
        int32_t defaultAnswer;
        int32_t escapeAnswer;
        MessageIcon icon;
    };
    // The style combines a button set, an icon and a default-button choice by OR. The escape
    // answer is Cancel where the set has it and OK for a lone OK. Yes/No and Abort/Retry/Ignore
    // have no button to take Escape, so their escape answer is 0.
    const Case cases[] = {
        {vbOKOnly, {vbOK}, vbOK, vbOK, MessageIcon::None},
        {vbOKOnly | vbCritical, {vbOK}, vbOK, vbOK, MessageIcon::Critical},
        {vbOKCancel | vbInformation, {vbOK, vbCancel}, vbOK, vbCancel, MessageIcon::Information},
        {vbYesNo | vbQuestion, {vbYes, vbNo}, vbYes, 0, MessageIcon::Question},
        {vbYesNo | vbQuestion | vbDefaultButton2, {vbYes, vbNo}, vbNo, 0, MessageIcon::Question},
        {vbYesNoCancel | vbExclamation | vbDefaultButton3,
         {vbYes, vbNo, vbCancel},
         vbCancel,
         vbCancel,
         MessageIcon::Exclamation},
        {vbAbortRetryIgnore, {vbAbort, vbRetry, vbIgnore}, vbAbort, 0, MessageIcon::None},
        {vbRetryCancel | vbDefaultButton2,
         {vbRetry, vbCancel},
         vbCancel,
         vbCancel,
         MessageIcon::None},
        // A default button the set does not have falls back to the first button.
        {vbYesNo | vbDefaultButton3, {vbYes, vbNo}, vbYes, 0, MessageIcon::None},
    };
    for (const auto &c : cases) {
        const MessageRequest r = Request(c.style);
        EXPECT_EQ(r.buttons(), c.buttons) << c.style;
        EXPECT_EQ(r.defaultAnswer(), c.defaultAnswer) << c.style;
        EXPECT_EQ(r.escapeAnswer(), c.escapeAnswer) << c.style;
        EXPECT_EQ(r.icon(), c.icon) << c.style;
    }
}

TEST(MessageRequest, CarriageReturnsBreakLines) {
    // A lone \r, a \r\n and a \n each become one \n, while two \r in a row stay two line breaks,
    // as x\r\ry shows.
    EXPECT_EQ(Request(0, "a\rb\r\nc\nd").displayText(), "a\nb\nc\nd");
    EXPECT_EQ(Request(0, "x\r\ry").displayText(), "x\n\ny");
    EXPECT_EQ(Request(0, "").displayText(), "");
}

TEST(QtMessageService, BuildsThePlainTextBoxTheStyleAsksFor) {
    const MessageRequest r = Request(vbYesNoCancel | vbQuestion | vbDefaultButton2,
                                     "Save changes to <b>Design</b>?\rNow", "Save");
    // build returns the box without showing it, so its properties can be read with no event loop;
    // the <b> stays literal because the text format is set to plain text.
    auto box = QtMessageService::build(r, nullptr);
    EXPECT_EQ(box->windowTitle(), "Save");
    EXPECT_EQ(box->text(), "Save changes to <b>Design</b>?\nNow");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
}

TEST(QtMessageService, AnswersTheButtonClicked) {
    const MessageRequest r = Request(vbYesNo | vbExclamation);
    // Passing true lets the box show on the headless test platform, where a default-built service
    // refuses and answers 0.
    QtMessageService service(/*showOnHeadlessPlatforms=*/true);
    // Clicks "No" once the box is up; a second timer closes any box left open so that a
    // fault here fails the test instead of hanging it.
    QTimer::singleShot(0, [] {
        // The zero-delay timer fires once the event loop runs inside show, which is when the box
        // is the active modal widget.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::No)->click();
    });
    QTimer::singleShot(5000, [] {
        if (auto *w = QApplication::activeModalWidget())
            w->close();
    });
    EXPECT_EQ(service.show(r), vbNo);
}

TEST(QtMessageService, YesNoBoxIgnoresEscape) {
    const MessageRequest r = Request(vbYesNo);
    QtMessageService service(true);
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Escape is sent to the box itself; had it closed the box, Yes would never be clicked and
        // show would not return vbYes.
        QTest::keyClick(box, Qt::Key_Escape);
        // Still open: Escape did nothing, so answer Yes.
        if (box->isVisible())
            box->button(QMessageBox::Yes)->click();
    });
    QTimer::singleShot(5000, [] {
        if (auto *w = QApplication::activeModalWidget())
            w->close();
    });
    EXPECT_EQ(service.show(r), vbYes);
}

TEST(QtMessageService, RefusesToBlockOnTheOffscreenPlatform) {
    // The suite runs on the offscreen platform, where a default-built service returns 0 at once
    // instead of waiting for a click no one can make.
    ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
    QtMessageService service;
    EXPECT_EQ(service.show(Request(vbOKOnly)), 0);
}

TEST(MessageRecorder, LogsEveryBoxAndAnswersFromTheScript) {
    MessageRecorder recorder;
    // answer returns the recorder, so answers chain; they are used in order, one per box shown.
    recorder.answer(vbNo).answer(vbYes);
    EXPECT_EQ(ShowMessage(Request(vbYesNo | vbQuestion, "Lose it?\rSure", "Warning")), vbNo);
    EXPECT_EQ(ShowMessage(Request(vbYesNo)), vbYes);
    // Script exhausted: the default button answers, and the record says so.
    EXPECT_EQ(ShowMessage(Request(vbYesNo | vbDefaultButton2)), vbNo);
    // A scripted answer the box does not have is not used.
    recorder.answer(vbCancel);
    // Cancel is not among the OK-only buttons, so the box answers OK, its default, and the record
    // marks it unscripted.
    EXPECT_EQ(ShowMessage(Request(vbOKOnly | vbCritical, "Bad", "Cannot Proceed")), vbOK);

    // All four boxes were logged, scripted or not; each record keeps both the raw prompt and the
    // display text, in which \r has become \n.
    ASSERT_EQ(recorder.count(), 4u);
    const RecordedMessage &first = recorder.messages()[0];
    EXPECT_EQ(first.title, "Warning");
    EXPECT_EQ(first.text, "Lose it?\nSure");
    EXPECT_EQ(first.prompt, "Lose it?\rSure");
    EXPECT_EQ(first.icon, MessageIcon::Question);
    EXPECT_EQ(first.buttons, (std::vector<int32_t>{vbYes, vbNo}));
    EXPECT_EQ(first.defaultAnswer, vbYes);
    EXPECT_TRUE(first.scripted);
    EXPECT_FALSE(recorder.messages()[2].scripted);
    EXPECT_FALSE(recorder.last().scripted);
    EXPECT_EQ(recorder.last().title, "Cannot Proceed");
    EXPECT_EQ(recorder.last().icon, MessageIcon::Critical);
}

TEST(MessageRecorder, NestedRecordersRestoreInTurn) {
    MessageRecorder outer;
    {
        // Each recorder installs itself on construction and puts back the previous service on
        // destruction, so once inner is gone outer is current again and saw none of inner's boxes.
        MessageRecorder inner;
        EXPECT_EQ(&CurrentMessageService(), &inner);
        ShowMessage(Request(vbOKOnly));
        EXPECT_EQ(inner.count(), 1u);
    }
    EXPECT_EQ(&CurrentMessageService(), &outer);
    EXPECT_EQ(outer.count(), 0u);
}

// The fixture shows and activates a form holding two line edits with the focus on the first, plus
// a recorder so no real box appears; it waits for the window to become active so the focus can
// settle on the first edit.
class MessageFocus : public ::testing::Test {
protected:
    void SetUp() override {
        auto *layout = new QVBoxLayout(&form);
        first = new QLineEdit(&form);
        second = new QLineEdit(&form);
        layout->addWidget(first);
        layout->addWidget(second);
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        first->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), first);
    }
    QWidget form;
    QLineEdit *first = nullptr;
    QLineEdit *second = nullptr;
    MessageRecorder recorder;
};

TEST_F(MessageFocus, FocusReturnsToTheControlThatHadIt) {
    // While the box is up the focus goes elsewhere, as it does to a real box.
    recorder.onShow([this](const MessageRequest &) { second->setFocus(); });
    recorder.answer(vbOK);
    EXPECT_EQ(ShowMessage(Request(vbOKOnly | vbCritical, "Span must be positive")), vbOK);
    // ShowMessage noted the first edit before the box and gave it the focus back afterwards,
    // undoing the move made in onShow.
    EXPECT_EQ(QApplication::focusWidget(), first);
}

TEST_F(MessageFocus, ControlGoneMeanwhileLeavesTheFocusAlone) {
    recorder.onShow([this](const MessageRequest &) {
        second->setFocus();
        // first is set to null after the delete so the fixture keeps no dangling pointer; as a
        // child, the widget leaves the form when destroyed, and ShowMessage must leave the focus
        // where it is.
        delete first;
        first = nullptr;
    });
    EXPECT_EQ(ShowMessage(Request(vbOKOnly)), vbOK);
    EXPECT_EQ(QApplication::focusWidget(), second);
}

TEST_F(MessageFocus, DisabledControlDoesNotTakeTheFocusBack) {
    recorder.onShow([this](const MessageRequest &) {
        second->setFocus();
        // A disabled control cannot take the focus, so the focus stays on second, where the box
        // left it.
        first->setEnabled(false);
    });
    EXPECT_EQ(ShowMessage(Request(vbOKOnly)), vbOK);
    EXPECT_EQ(QApplication::focusWidget(), second);
}

TEST(MessageRoutine, NoFocusedControlIsFine) {
    MessageRecorder recorder;
    // With no active window there is no focus widget, so ShowMessage has nothing to note or
    // restore and still returns the scripted answer.
    QApplication::setActiveWindow(nullptr);
    recorder.answer(vbCancel);
    EXPECT_EQ(ShowMessage(Request(vbOKCancel)), vbCancel);
}

TEST(MessageRoutine, AFailingServiceAnswersZero) {
    struct Throwing : MessageService {
        int32_t show(const MessageRequest &) override { throw std::runtime_error("no box"); }
    } throwing;
    // InstallMessageService returns the service it replaced so the test can put it back;
    // ShowMessage turns the exception from the throwing service into an answer of 0.
    MessageService *previous = InstallMessageService(&throwing);
    EXPECT_EQ(ShowMessage(Request(vbOKOnly)), 0);
    InstallMessageService(previous);
}
