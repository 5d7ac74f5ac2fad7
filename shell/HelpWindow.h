#pragma once
// The help window: the program's HTML help pages in a browser pane, with a keyword search.
// Contents opens the help index; the search lists the keywords of every page (from each page's
// keywords line) that begin with what is typed, and opens the page of the chosen one.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "shell/clsQSCommonDialog.h"

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace shell {

class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Opens the help file (an HTML page) and the pages beside it; false when it is missing.
    bool Open(const QString &helpFile);
    void ShowContents();
    // The search field focused and holding the key; the keyword list filtered by it.
    void ShowSearch(const QString &key);
    // The page that names the window (a form's name) in its "windows" line, at the section
    // the line gives with the name ("frmDeckRes#results"); the contents when no page names it.
    void ShowWindowHelp(const QString &window);

    QTextBrowser *browser() const { return browser_; }
    QLineEdit *searchField() const { return search_; }
    QListWidget *keywordList() const { return keywords_; }

    struct Keyword {
        QString word;
        QString page;  // file name beside the index
        QString title; // the page's title
        // What the keyword list shows: the word, and the page's title after a word that more
        // than one page lists, so that the entries can be told apart.
        QString shown;
    };
    // The keywords of the pages of a folder, sorted without regard to case.
    static std::vector<Keyword> KeywordsOf(const QString &folder);
    // The page of a folder whose "windows" line names the window, with "#" and the section
    // when the line gives one ("select-checks.html#results"); empty when no page names it.
    static QString PageOfWindow(const QString &folder, const QString &window);

private:
    void filter(const QString &typed);
    void openChosen();

    QString index_;
    std::vector<Keyword> all_;
    QTextBrowser *browser_;
    QLineEdit *search_;
    QListWidget *keywords_;
};

// Shows help in one help window, made when first needed and kept while the program runs. A help
// file that does not exist gives the warning "Unable to Access Help File: " and the path.
class HelpWindowViewer : public HelpViewer {
public:
    ~HelpWindowViewer() override;
    void ShowContents(const std::string &HelpFile) override;
    void ShowSearch(const std::string &HelpFile, const std::string &HelpKey) override;
    void ShowWindowHelp(const std::string &HelpFile, const std::string &Window) override;
    HelpWindow *window() const { return window_; }

private:
    HelpWindow *open(const std::string &HelpFile);
    QPointer<HelpWindow> window_;
};

} // namespace shell
