// The help window over the shipped help pages: contents, the keyword search and a missing file.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "HelpWindow.h"
#include "MessageRecorder.h"
#include "platform/Folders.h"

namespace {

std::string ShippedIndex() {
    return (vx::ProgramFolder() / "help" / "index.html").string();
}

TEST(HelpWindowTest, ContentsOpenTheIndexBesideTheProgram) {
    shell::HelpWindowViewer viewer;
    viewer.ShowContents(ShippedIndex());
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_TRUE(viewer.window()->isVisible());
    EXPECT_EQ(viewer.window()->browser()->source().toLocalFile().toStdString(), ShippedIndex());
    EXPECT_EQ(viewer.window()->browser()->documentTitle(), "Velantrix Design Software Help");
}

TEST(HelpWindowTest, EveryShippedPageIsReachableFromTheContents) {
    const QDir folder(QString::fromStdString((vx::ProgramFolder() / "help").string()));
    QFile index(folder.filePath("index.html"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QString contents = QString::fromUtf8(index.readAll());
    const QStringList pages = folder.entryList({"*.html"}, QDir::Files);
    EXPECT_GE(pages.size(), 5);
    for (const QString &page : pages) {
        if (page != "index.html") {
            EXPECT_TRUE(contents.contains("href=\"" + page + "\"")) << page.toStdString();
        }
    }
}

TEST(HelpWindowTest, SearchFocusesAnEmptyFieldAndNarrowsTheKeywordsAsTyped) {
    shell::HelpWindowViewer viewer;
    viewer.ShowSearch(ShippedIndex(), "");
    shell::HelpWindow *window = viewer.window();
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(window->searchField()->text().isEmpty());
    EXPECT_TRUE(window->searchField()->hasFocus());
    const int every = window->keywordList()->count();
    EXPECT_GT(every, 20);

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
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().prompt, "Unable to Access Help File: /nonexistent/help/index.html");
    EXPECT_EQ(messages.last().title, "Warning");
    EXPECT_TRUE(viewer.window() == nullptr || !viewer.window()->isVisible());
}

} // namespace
