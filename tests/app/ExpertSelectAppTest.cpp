// Select in the whole program: a design entered in the expert form from the Design menu runs,
// its results window shows the verdict and, while it is active, the design may be saved; with
// Diagnostics on, the run leaves its trace in the log.
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

#include "controls/QS2Label/QS2Label.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/MainWindowDesignHost.h"
#include "forms/expert/frmDeckMain.h"
#include "forms/expert/frmDeckRes.h"
#include "model/BasWizard.h"
#include "platform/ProfileStrings.h"
#include "shell/DesignDocumentObject.h"
#include "shell/clsMain.h"
#include "tests/app/AppFixture.h"
#include "tests/app/ExpertFormTyping.h"

using namespace apptest;

namespace {

// Something is drawn: the picture holds more than one colour.
bool Drawn(const QImage &picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != picture.pixel(0, 0))
                return true;
    return false;
}

} // namespace

TEST_F(MainWindowApp, SelectRunsTheEnteredDesignAndItsResultsAllowSaving) {
    frmDeckMain *form = openExpert();
    ASSERT_NE(form, nullptr);
    mdiMain &main = *window;

    EnterOfficeSlab(*form);
    EXPECT_FALSE(file(mdiMain::FileSave)->isEnabled());

    QTest::mouseClick(form->cmdSelectZeduzovez, Qt::LeftButton);
    QApplication::processEvents();
    for (const auto &m : messages.messages())
        ADD_FAILURE() << m.title << ": " << m.prompt;
    auto *results = main.findChild<frmDeckRes *>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(main.mdiArea()->activeSubWindow()->widget(), results);
    // The window shows the results the design document keeps for printing.
    const results::DesignResults *kept = g_objMain->LastResults();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(results->lblLabel(2)->Caption().toStdString(), kept->resultText);
    EXPECT_EQ(results->lblLabel(4)->Caption().toStdString(), kept->failureText);
    EXPECT_EQ(results->windowTitle(), QStringLiteral("Composite Slab Design Results"));
    EXPECT_TRUE(file(mdiMain::FileSave)->isEnabled());

    // Pictures of both windows.
    const QImage input = form->grab().toImage();
    const QImage output = results->grab().toImage();
    EXPECT_TRUE(input.save(QString::fromStdString(path("expert-form.png"))));
    EXPECT_TRUE(output.save(QString::fromStdString(path("results-form.png"))));
    EXPECT_TRUE(Drawn(input));
    EXPECT_TRUE(Drawn(output));

    // An edit in the expert form closes the results and forbids saving again.
    main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(form->parentWidget()));
    Type(form->txtSpan, "4");
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main.findChild<frmDeckRes *>(), nullptr);
    EXPECT_EQ(designWindows(), 1);
    EXPECT_FALSE(file(mdiMain::FileSave)->isEnabled());
}

TEST_F(MainWindowApp, SelectWritesTheDesignTraceToTheLogWhileDiagnosticsIsOn) {
    g_objErrorLog->PathToErrorLog(path("VXDesign.LOG"));
    // The setting as an engineer switches it: by editing the program's settings file.
    const auto diagnostics = [](const char *value) {
        ASSERT_TRUE(vx::WritePrivateProfileString(
            basWizard::ApplicationIniSection(), std::string_view("Diagnostics"),
            std::string_view(value), basWizard::ApplicationIniPath()));
    };
    // The lines of the log a design run writes at its start and at its moment check.
    const auto traced = [this] {
        std::ifstream in(path("VXDesign.LOG"), std::ios::binary);
        int designs = 0, momentLoops = 0;
        for (std::string line; std::getline(in, line);) {
            designs += line.rfind("New Design ", 0) == 0;
            momentLoops += line.rfind("Moment loop start.", 0) == 0;
        }
        return std::pair{designs, momentLoops};
    };

    frmDeckMain *form = openExpert();
    ASSERT_NE(form, nullptr);
    EnterOfficeSlab(*form);
    const auto select = [&] {
        window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(form->parentWidget()));
        QTest::mouseClick(form->cmdSelectZeduzovez, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_NE(window->findChild<frmDeckRes *>(), nullptr);
    };

    diagnostics("True");
    select();
    EXPECT_EQ(traced(), (std::pair{1, 1}));

    diagnostics("False");
    select();
    EXPECT_EQ(traced(), (std::pair{1, 1}));
    for (const auto &m : messages.messages())
        ADD_FAILURE() << m.title << ": " << m.prompt;
}

// A yield outside what the yield box's help line states is refused at Select, with the focus on
// the box; the lowest it states designs.
TEST_F(MainWindowApp, SelectRefusesABarYieldOutsideItsRange) {
    frmDeckMain *form = openExpert();
    ASSERT_NE(form, nullptr);
    EnterOfficeSlab(*form);
    // One bar per trough at the design's hour of fire rating.
    QTest::mouseClick(form->optBarsTroughOne->optStandard(), Qt::LeftButton);
    Type(form->txtBarHeight, "40");
    const auto select = [&](const char *yield) {
        QLineEdit *line = form->cboBarYield->activeConstituent()->lineEdit();
        ASSERT_NE(line, nullptr);
        line->setFocus(Qt::TabFocusReason);
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        QTest::keyClicks(line, QString::fromLatin1(yield));
        QTest::keyClick(line, Qt::Key_Tab);
        window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(form->parentWidget()));
        messages.clear();
        QTest::mouseClick(form->cmdSelectZeduzovez, Qt::LeftButton);
        QApplication::processEvents();
    };

    select("99");
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_EQ(messages.last().prompt, "Bar Yield Must be Between 100 and 999 N/mm²!");
    EXPECT_TRUE(form->cboBarYield->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(window->findChild<frmDeckRes *>(), nullptr);

    select("100");
    for (const auto &m : messages.messages())
        ADD_FAILURE() << m.title << ": " << m.prompt;
    EXPECT_NE(window->findChild<frmDeckRes *>(), nullptr);
}
