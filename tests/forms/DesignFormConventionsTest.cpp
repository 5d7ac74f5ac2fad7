// The design-input form conventions as the expert form follows them: change marking, what the
// main window allows while the form is active and after it unloads, F1, and value at focus.
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "forms/common/FormMemos.h"
#include "platform/FailureLog.h"
#include "platform/Variant.h"
#include "shell/CommandFailure.h"
#include "tests/forms/ExpertFixture.h"

using namespace expertformtest;

TEST_F(ExpertFormTest, LoadingLeavesTheDesignCleanAndTheFirstEditMarksItOnceAndClosesResults) {
    open();
    EXPECT_FALSE(host.dirty);
    EXPECT_EQ(host.dirtyStores, 0);
    EXPECT_FALSE(form->Dirty());

    auto *results = new QWidget;
    results->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> watched(results);
    area.addSubWindow(results)->show();
    form->ResultsForm(results);

    form->optPropsOne->Value(true);
    QApplication::processEvents();
    EXPECT_TRUE(host.dirty);
    EXPECT_EQ(host.dirtyStores, 1);
    EXPECT_TRUE(form->Dirty());
    EXPECT_TRUE(watched.isNull() || !watched->isVisible());

    // An already changed design is left alone.
    form->optPropsTwo->Value(true);
    EXPECT_EQ(host.dirtyStores, 1);
}

TEST_F(ExpertFormTest, ActiveFormForbidsSaveAndPrintAndOffersTheResetEntry) {
    g_objTovrin->AllowSave(true);
    g_objTovrin->AllowPrint(true);
    open();
    EXPECT_FALSE(g_objTovrin->AllowSave());
    EXPECT_FALSE(g_objTovrin->AllowPrint());
    EXPECT_TRUE(host.resetEntryEnabled);
    EXPECT_FALSE(host.mdiParentMenus);

    // Unloaded while it is the active form: the main window's own menus come back.
    form->parentWidget()->close();
    QApplication::processEvents();
    EXPECT_FALSE(host.resetEntryEnabled);
    EXPECT_TRUE(host.mdiParentMenus);
}

TEST_F(ExpertFormTest, UnloadingAnInactiveFormTouchesNothing) {
    open();
    auto *other = new QWidget;
    QMdiSubWindow *otherFrame = area.addSubWindow(other);
    otherFrame->show();
    area.setActiveSubWindow(otherFrame);
    QApplication::processEvents();
    // What the other window set.
    g_objTovrin->AllowSave(true);
    g_objTovrin->AllowPrint(true);
    host.resetEntryEnabled = true;
    host.mdiParentMenus = false;

    form->parentWidget()->close();
    QApplication::processEvents();
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(g_objTovrin->AllowSave());
    EXPECT_TRUE(g_objTovrin->AllowPrint());
    EXPECT_TRUE(host.resetEntryEnabled);
    EXPECT_FALSE(host.mdiParentMenus);
}

TEST_F(ExpertFormTest, F1ShowsHelpContentsAndGoesNoFurther) {
    open();
    focus(form->cmdSelectZeduzovez);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(form->cmdSelectZeduzovez, &press);
    EXPECT_EQ(host.helpShown, 1);
    EXPECT_TRUE(press.isAccepted());
}

// A failure inside a form's handler is no reason for a key or a button to do nothing at all: the
// user reads that the command could not be completed and where the details are, not the bare
// text of the run-time error, and the log has the failure.
TEST_F(ExpertFormTest, AFailureInAHandlerIsToldInPlainWordsAndLogged) {
    struct FailingHelp : FakeHost {
        void ShowHelpContents() override { throw vx::VbError(vx::VbErrorCode::Overflow); }
    } failingHelp;
    // The form goes before its host does, whatever the test finds.
    struct ClosedFirst {
        QPointer<frmDeckMain> &form;
        ~ClosedFirst() {
            if (form)
                form->parentWidget()->close();
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    } closedFirst{form};
    std::vector<std::string> logged;
    vx::SetFailureLogSink([&](const std::string &line) { logged.push_back(line); });
    form = ShowInArea(area, new frmDeckMain(failingHelp));
    focus(form->cmdSelectZeduzovez);
    QTest::keyClick(form->cmdSelectZeduzovez, Qt::Key_F1);
    vx::SetFailureLogSink({});

    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_EQ(messages.last().icon, vx::ui::MessageIcon::Critical);
    EXPECT_EQ(messages.last().prompt.rfind(shell::kCommandNotCompleted, 0), 0u);
    EXPECT_NE(messages.last().prompt.find("log"), std::string::npos) << messages.last().prompt;
    EXPECT_EQ(messages.last().prompt.find("Overflow"), std::string::npos);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Overflow"), std::string::npos) << logged[0];
}

TEST_F(ExpertFormTest, LeavingTheSpanReArmsTheConstructionLoadQuestionOnlyWhenChanged) {
    open(); // the stored span is 5 m
    modVxw::ConsLoadAskedB = "Y";
    type(form->txtSpan, QStringLiteral("5"), form->txtSupportWidth);
    EXPECT_EQ(modVxw::SpanOnFocus, 5.0f);
    EXPECT_EQ(modVxw::ConsLoadAskedB, "Y");
    type(form->txtSpan, QStringLiteral("6"), form->txtSupportWidth);
    EXPECT_EQ(modVxw::ConsLoadAskedB, "N");

    // The stash is the data model's value, not the box's: 6 is typed, the model still says 5.
    modVxw::ConsLoadAskedB = "Y";
    type(form->txtSpan, QStringLiteral("6"), form->txtSupportWidth);
    EXPECT_EQ(modVxw::ConsLoadAskedB, "N");
}

TEST_F(ExpertFormTest, HelpTextsGoToTheHostsHelpLine) {
    open();
    focus(form->txtSpan->txtSingleLine());
    EXPECT_EQ(host.helpLine.text, QStringLiteral("Enter the span (1 - 10 m) - if spans differ "
                                                 "the larger span must be entered"));
}
