// F1 pressed in the real main window opens the help window on the page of the window in front,
// at the section that describes it.
#include <QApplication>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>

#include "forms/expert/frmDeckMain.h"
#include "forms/expert/frmDeckRes.h"
#include "shell/HelpWindow.h"
#include "tests/app/AppFixture.h"
#include "tests/app/ExpertFormTyping.h"
#include "tests/app/KeyPresses.h"

using namespace apptest;

namespace {

// The program's help window behind the main window's help service.
class HelpWindowService : public shell::HelpService {
public:
    explicit HelpWindowService(shell::HelpWindowViewer &viewer) : viewer_(viewer) {}
    void ShowHelp(const std::string &HelpFile, int32_t) override { viewer_.ShowContents(HelpFile); }
    void ShowWindowHelp(const std::string &HelpFile, const std::string &Window) override {
        viewer_.ShowWindowHelp(HelpFile, Window);
    }

private:
    shell::HelpWindowViewer &viewer_;
};

class HelpKeys : public MainWindowApp {
protected:
    shell::MainWindowServices withHelp() {
        shell::MainWindowServices services;
        services.help = [this] { return std::make_unique<HelpWindowService>(viewer); };
        return services;
    }
    // The page the help window shows, with "#" and its section when it was opened at one.
    std::string shown() const {
        if (!viewer.window() || !viewer.window()->isVisible())
            return {};
        const QUrl source = viewer.window()->browser()->source();
        const QString page = source.fileName();
        return (source.hasFragment() ? page + "#" + source.fragment() : page).toStdString();
    }
    void pressF1(QWidget *at) {
        QTest::keyClick(at, Qt::Key_F1);
        Settle();
    }

    shell::HelpWindowViewer viewer;
};

} // namespace

TEST_F(HelpKeys, F1WithNoDesignWindowOpensTheMainWindowsPage) {
    mdiMain &main = open(withHelp());
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    ASSERT_EQ(designWindows(), 0);
    pressF1(&main);
    EXPECT_EQ(shown(), "main-window.html");
    // Help, Contents chosen from the menu still opens the contents.
    main.mnuHelp()(0)->trigger();
    EXPECT_EQ(shown(), "index.html");
}

TEST_F(HelpKeys, F1InTheResultsWindowOpensTheSelectPageAtItsResults) {
    frmDeckMain *form = openExpert(withHelp());
    ASSERT_NE(form, nullptr);
    EnterOfficeSlab(*form);
    QTest::mouseClick(form->cmdSelectZeduzovez, Qt::LeftButton);
    Settle();
    auto *results = window->findChild<frmDeckRes *>();
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(window->mdiArea()->activeSubWindow()->widget(), results);
    pressF1(QApplication::focusWidget() ? QApplication::focusWidget() : results);
    EXPECT_EQ(shown(), "select-checks.html#results");
    // The section is at the foot of the page: the page is shown scrolled down to it.
    EXPECT_GT(viewer.window()->browser()->verticalScrollBar()->value(), 0);
}
