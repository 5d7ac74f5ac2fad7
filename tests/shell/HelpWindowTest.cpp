// The help window over the shipped help pages: contents, the keyword search and a missing file.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "platform/Folders.h"
#include "platform/ui/MessageRecorder.h"
#include "shell/HelpWindow.h"

namespace {

// Joins the program folder, its help folder and index.html; tests compare the browser's local-file
// source with this same string, so both sides must be built the same way.
std::string ShippedIndex() {
    return (vx::ProgramFolder() / "help" / "index.html").string();
}

TEST(HelpWindowTest, ContentsOpenTheIndexBesideTheProgram) {
    shell::HelpWindowViewer viewer;
    viewer.ShowContents(ShippedIndex());
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_TRUE(viewer.window()->isVisible());
    // The viewer is expected to open the given path unchanged: the source URL, turned back into a
    // local path, must equal it.
    EXPECT_EQ(viewer.window()->browser()->source().toLocalFile().toStdString(), ShippedIndex());
    EXPECT_EQ(viewer.window()->browser()->documentTitle(), "Velantrix Design Software Help");
}

TEST(HelpWindowTest, EveryShippedPageIsReachableFromTheContents) {
    const QDir folder(QString::fromStdString((vx::ProgramFolder() / "help").string()));
    QFile index(folder.filePath("index.html"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QString contents = QString::fromUtf8(index.readAll());
    // Lists only regular .html files; each one other than the index must appear in it as an exact
    // href="name" attribute, so a link written with a folder or other quoting fails, and requiring
    // at least five pages keeps an empty folder from passing.
    const QStringList pages = folder.entryList({"*.html"}, QDir::Files);
    EXPECT_GE(pages.size(), 5);
    for (const QString &page : pages) {
        if (page != "index.html") {
            EXPECT_TRUE(contents.contains("href=\"" + page + "\"")) << page.toStdString();
        }
    }
}

TEST(HelpWindowTest, EveryWindowHasItsOwnPageAndTheRestOpenTheContents) {
    // F1 names the window in front; each finds the page written for it.
    const struct {
        const char *window;
        const char *page;
    } windows[] = {
        {"frmFDWizard1", "wizard-general-input.html"},
        {"frmFDWizard2", "wizard-loading.html"},
        {"frmFDWizard3", "wizard-design-defaults.html"},
        {"frmFDWizard4", "wizard-results.html"},
        {"frmDeckMain", "expert-form.html"},
        {"frmDeadDtl", "dead-load-detail.html"},
        {"frmSuperDtl", "super-load-detail.html"},
        {"frmDefLimit", "deflection-limits.html"},
        {"frmLoadFact", "load-factors.html"},
        {"frmClient", "client-details.html"},
        {"frmJobDetails", "job-details.html"},
        {"frmDisclaimer", "disclaimer.html"},
        {"mdiMain", "main-window.html"},
        {"frmDeckRes", "select-checks.html#results"},
        {"frmPaLoads", "partial-loads.html"},
        {"frmALdGuide", "area-load-guide.html"},
        {"frmLLdGuide", "line-load-guide.html"},
        {"frmPLdGuide", "point-load-guide.html"},
        {"frmPaLdPrev", "plan-preview.html"},
        {"frmReport", "report-chooser.html"},
        {"frmPreview", "print-preview.html"},
    };
    const QString folder = QString::fromStdString((vx::ProgramFolder() / "help").string());
    // PageOfWindow maps a window name to a page name relative to the help folder; the frmDeckRes
    // row shows the result may end in a #section fragment.
    for (const auto &w : windows)
        EXPECT_EQ(shell::HelpWindow::PageOfWindow(folder, w.window).toStdString(), w.page)
            << w.window;

    shell::HelpWindowViewer viewer;
    viewer.ShowWindowHelp(ShippedIndex(), "frmALdGuide");
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_TRUE(viewer.window()->isVisible());
    // The page's title, not its file name, shows that the window's own page actually loaded.
    EXPECT_EQ(viewer.window()->browser()->documentTitle(), "Area load guide");
    // A window described in a section of a page: the page at that section.
    viewer.ShowWindowHelp(ShippedIndex(), "frmDeckRes");
    // The fragment stays in the browser's URL, apart from the file name.
    const QUrl results = viewer.window()->browser()->source();
    EXPECT_EQ(results.fileName(), "select-checks.html");
    EXPECT_EQ(results.fragment(), "results");
    // A window without a page of its own: the contents.
    viewer.ShowWindowHelp(ShippedIndex(), "frmNoSuchWindow");
    // An unknown window name opens the same index that ShowContents would.
    EXPECT_EQ(viewer.window()->browser()->source().toLocalFile().toStdString(), ShippedIndex());
}

TEST(HelpWindowTest, WordOutputIsFoundByKeyword) {
    shell::HelpWindowViewer viewer;
    viewer.ShowSearch(ShippedIndex(), "");
    shell::HelpWindow *window = viewer.window();
    ASSERT_NE(window, nullptr);
    // keyClicks types one character at a time, so the keyword list is filtered on each keystroke;
    // Return in the field then opens the page of a keyword still listed.
    QTest::keyClicks(window->searchField(), "output to word");
    ASSERT_GE(window->keywordList()->count(), 1);
    QTest::keyClick(window->searchField(), Qt::Key_Return);
    EXPECT_TRUE(window->browser()->source().toLocalFile().endsWith("word-output.html"));
}

// A keyword that several pages list is shown with each page's title, so that no two entries of
// the list read alike.
TEST(HelpWindowTest, KeywordsOfSeveralPagesNameTheirPage) {
    shell::HelpWindowViewer viewer;
    viewer.ShowSearch(ShippedIndex(), "");
    const QListWidget *list = viewer.window()->keywordList();
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown << list->item(row)->text();
    // removeDuplicates returns how many entries it removed, so zero means every entry's text
    // differs; on failure the whole list is printed, joined with bars.
    EXPECT_EQ(shown.removeDuplicates(), 0) << shown.join(" | ").toStdString();
    // An en dash separates the keyword from the title of the page that lists it.
    EXPECT_TRUE(shown.contains(QString::fromUtf8("area load \u2013 Area load guide")));
    EXPECT_TRUE(shown.contains(QString::fromUtf8("area load \u2013 Partial area loads")));
    EXPECT_TRUE(shown.contains("Select")); // a word one page lists stands alone
}

TEST(HelpWindowTest, SearchFocusesAnEmptyFieldAndNarrowsTheKeywordsAsTyped) {
    shell::HelpWindowViewer viewer;
    viewer.ShowSearch(ShippedIndex(), "");
    shell::HelpWindow *window = viewer.window();
    ASSERT_NE(window, nullptr);
    // The window must be active for hasFocus to report true, so it is activated before the focus
    // is checked.
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(window->searchField()->text().isEmpty());
    EXPECT_TRUE(window->searchField()->hasFocus());
    const int every = window->keywordList()->count();
    EXPECT_GT(every, 20);

    // Three letters cut more than twenty keywords down to the single entry Select.
    QTest::keyClicks(window->searchField(), "sel");
    ASSERT_EQ(window->keywordList()->count(), 1);
    EXPECT_EQ(window->keywordList()->item(0)->text(), "Select");
    QTest::keyClick(window->searchField(), Qt::Key_Return);
    EXPECT_TRUE(window->browser()->source().toLocalFile().endsWith("select-checks.html"));
}

TEST(HelpWindowTest, AMissingHelpFileWarnsAndOpensNothing) {
    vx::ui::MessageRecorder messages;
    shell::HelpWindowViewer viewer;
    viewer.ShowContents("/nonexistent/help/index.html");
    // Exactly one warning, naming the full path, and either no window was made or it stays hidden.
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().prompt, "Unable to Access Help File: /nonexistent/help/index.html");
    EXPECT_EQ(messages.last().title, "Warning");
    EXPECT_TRUE(viewer.window() == nullptr || !viewer.window()->isVisible());
}

} // namespace
