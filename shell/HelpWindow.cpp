/*
 * Implements a help browser over a folder of HTML pages and the viewer that keeps one such window.
 * Open records the index page and scans its folder's keyword lines into all_. filter rebuilds the
 * visible keyword list from all_ whenever the search text changes, and openChosen loads the
 * selected entry's page. PageOfWindow scans the same folder for a page that names a given window.
 * HelpWindowViewer creates the window on first use, opens the help file in it and forwards each
 * request.
 */
#include "shell/HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "common/clsCommon.h"
#include "platform/ui/MessageService.h"
#include "shell/ProgramIdentity.h"
#include "shell/mdiMain.h"

namespace shell {

// Qt::Window makes this a top-level window even though it has a parent, so the parent owns it
// without embedding it.
HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)), search_(new QLineEdit(this)),
      keywords_(new QListWidget(this)) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QString::fromUtf8(kProgramTitle) + QStringLiteral(" Help"));
    browser_->setObjectName(QStringLiteral("txtPage"));
    // Links are not passed to the desktop's browser; the pane follows them itself.
    browser_->setOpenExternalLinks(false);
    search_->setObjectName(QStringLiteral("txtSearch"));
    search_->setPlaceholderText(QStringLiteral("Type a keyword"));
    keywords_->setObjectName(QStringLiteral("lstKeywords"));

    auto *side = new QWidget(this);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(search_);
    sideLayout->addWidget(keywords_);
    auto *split = new QSplitter(this);
    split->addWidget(side);
    split->addWidget(browser_);
    // The browser pane, at index 1, takes the extra width; the search side keeps its stretch of 0.
    split->setStretchFactor(1, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(split);
    resize(820, 560);

    // Every edit of the search text refilters the list; Return, or activating an entry, opens the
    // current entry's page.
    connect(search_, &QLineEdit::textChanged, this, &HelpWindow::filter);
    connect(search_, &QLineEdit::returnPressed, this, &HelpWindow::openChosen);
    connect(keywords_, &QListWidget::itemActivated, this, [this] { openChosen(); });
}

std::vector<HelpWindow::Keyword> HelpWindow::KeywordsOf(const QString &folder) {
    // The pattern wants name before content, both in double quotes, and only the first keywords
    // line of a page is read.
    static const QRegularExpression keywordLine(
        QStringLiteral("<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression titleLine(QStringLiteral("<title>([^<]*)</title>"),
                                              QRegularExpression::CaseInsensitiveOption);
    std::vector<Keyword> found;
    const QDir dir(folder);
    // Pages come in QDir's name order; a page that cannot be read or has no keywords line adds
    // nothing.
    for (const QString &name : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        QFile page(dir.filePath(name));
        if (!page.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(page.readAll());
        const QRegularExpressionMatch match = keywordLine.match(text);
        if (!match.hasMatch())
            continue;
        QString title = titleLine.match(text).captured(1).trimmed();
        // A page with a missing or empty title is listed under its file name.
        if (title.isEmpty())
            title = name;
        // Keywords are split at semicolons and trimmed, entries left empty are dropped, and each
        // keyword starts out shown as the bare word.
        for (const QString &word : match.captured(1).split(';', Qt::SkipEmptyParts)) {
            const QString trimmed = word.trimmed();
            if (!trimmed.isEmpty())
                found.push_back({trimmed, name, title, trimmed});
        }
    }
    // The stable sort keeps the pages of equal words in file-name order.
    std::stable_sort(found.begin(), found.end(), [](const Keyword &a, const Keyword &b) {
        return a.word.compare(b.word, Qt::CaseInsensitive) < 0;
    });
    // Sorted, the pages of one word stand together.
    for (std::size_t i = 0; i < found.size(); ++i) {
        const auto same = [&](std::size_t j) {
            return j < found.size() &&
                   found[j].word.compare(found[i].word, Qt::CaseInsensitive) == 0;
        };
        // Because sorting puts equal words side by side, comparing with the neighbours is enough.
        // For example, "Loads" on a.html and b.html shows as "Loads – " plus each page's title,
        // while a word found on one page only stays bare.
        if (same(i + 1) || (i > 0 && same(i - 1)))
            found[i].shown = found[i].word + QStringLiteral(" \u2013 ") + found[i].title;
    }
    return found;
}

QString HelpWindow::PageOfWindow(const QString &folder, const QString &window) {
    static const QRegularExpression windowsLine(
        QStringLiteral("<meta\\s+name=\"windows\"\\s+content=\"([^\"]*)\""),
        QRegularExpression::CaseInsensitiveOption);
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        QFile page(dir.filePath(name));
        if (!page.open(QIODevice::ReadOnly))
            continue;
        const QRegularExpressionMatch match = windowsLine.match(QString::fromUtf8(page.readAll()));
        if (!match.hasMatch())
            continue;
        for (const QString &named : match.captured(1).split(';', Qt::SkipEmptyParts)) {
            // A window whose help is a section of the page names it after "#".
            const QString entry = named.trimmed();
            // Example: "frmDeckRes#results" gives a hash position of 10, the name "frmDeckRes" and
            // the answer "page.html#results". Without "#" the position is -1, left keeps the whole
            // entry, and the bare file name is answered. Names are compared case-sensitively, and
            // the first page in name order wins.
            const qsizetype hash = entry.indexOf('#');
            if (entry.left(hash) == window)
                return hash < 0 ? name : name + entry.mid(hash);
        }
    }
    return {};
}

bool HelpWindow::Open(const QString &helpFile) {
    // A missing path or a directory answers false and leaves the current index and keywords as
    // they were.
    if (!QFileInfo(helpFile).isFile())
        return false;
    // Opening the same file again keeps the keywords already scanned; a new file rescans its
    // folder and refilters with the text already typed.
    if (helpFile != index_) {
        index_ = helpFile;
        const QString folder = QFileInfo(helpFile).absolutePath();
        browser_->setSearchPaths({folder});
        all_ = KeywordsOf(folder);
        filter(search_->text());
    }
    return true;
}

void HelpWindow::ShowContents() {
    browser_->setSource(QUrl::fromLocalFile(index_));
    show();
    raise();
    activateWindow();
}

void HelpWindow::ShowSearch(const QString &key) {
    // The index is loaded only when nothing is shown yet, so a search keeps the page being read.
    if (browser_->source().isEmpty())
        browser_->setSource(QUrl::fromLocalFile(index_));
    // Setting the text refilters through textChanged as well.
    search_->setText(key);
    filter(key);
    show();
    raise();
    activateWindow();
    search_->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::ShowWindowHelp(const QString &window) {
    const QString folder = QFileInfo(index_).absolutePath();
    const QString page = PageOfWindow(folder, window);
    // With no page naming the window, the contents are shown instead.
    if (page.isEmpty()) {
        ShowContents();
        return;
    }
    const qsizetype hash = page.indexOf('#');
    // The part before "#" is the file and the part after it the fragment; with no "#", left(-1)
    // keeps the whole name and no fragment is set.
    QUrl url = QUrl::fromLocalFile(QDir(folder).filePath(page.left(hash)));
    if (hash >= 0)
        url.setFragment(page.mid(hash + 1));
    browser_->setSource(url);
    show();
    raise();
    activateWindow();
}

void HelpWindow::filter(const QString &typed) {
    keywords_->clear();
    // An empty or all-space search matches every keyword, since every word starts with the empty
    // string.
    const QString wanted = typed.trimmed();
    for (const Keyword &k : all_) {
        if (!k.word.startsWith(wanted, Qt::CaseInsensitive))
            continue;
        auto *item = new QListWidgetItem(k.shown, keywords_);
        // The page's file name is stored in the item's user role for openChosen to resolve.
        item->setData(Qt::UserRole, k.page);
    }
    // The first match is made current so that Return opens it at once.
    if (keywords_->count() > 0)
        keywords_->setCurrentRow(0);
}

void HelpWindow::openChosen() {
    const QListWidgetItem *item = keywords_->currentItem();
    if (!item)
        return;
    // The page is resolved against the index's folder, the same folder its keywords were read
    // from.
    const QString folder = QFileInfo(index_).absolutePath();
    browser_->setSource(
        QUrl::fromLocalFile(QDir(folder).filePath(item->data(Qt::UserRole).toString())));
}

HelpWindowViewer::~HelpWindowViewer() {
    // QPointer becomes null once the main window has deleted the help window, and deleting null
    // does nothing, so this ends only a window that is still alive.
    delete window_.data();
}

HelpWindow *HelpWindowViewer::open(const std::string &HelpFile) {
    // Owned by the main window, so that it goes when the program's last window closes.
    if (!window_)
        window_ = new HelpWindow(MainWindow());
    // The window is made on first use and again after Qt has destroyed it. A missing file shows
    // the warning and answers nullptr, so the three callers below do nothing.
    if (!window_->Open(QString::fromStdString(HelpFile))) {
        clsCommon().MsgBox("Unable to Access Help File: " + HelpFile, vx::ui::vbCritical,
                           "Warning");
        return nullptr;
    }
    return window_;
}

void HelpWindowViewer::ShowContents(const std::string &HelpFile) {
    if (HelpWindow *window = open(HelpFile))
        window->ShowContents();
}

void HelpWindowViewer::ShowSearch(const std::string &HelpFile, const std::string &HelpKey) {
    if (HelpWindow *window = open(HelpFile))
        window->ShowSearch(QString::fromStdString(HelpKey));
}

void HelpWindowViewer::ShowWindowHelp(const std::string &HelpFile, const std::string &Window) {
    if (HelpWindow *window = open(HelpFile))
        window->ShowWindowHelp(QString::fromStdString(Window));
}

} // namespace shell
