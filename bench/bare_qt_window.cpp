// The yardsticks of the start-up benchmark: the least a Qt desktop program does before its main
// window is on the screen. Without arguments an empty QMainWindow; with --menus a main window
// built as a desktop program's is, the way VXDesign's is: a menu bar of five menus with their
// entries and keys, a toolbar of eight pictures from the icon theme, an MDI area and a status
// line. The benchmark's driver, loaded into it as into VXDesign (StartupDriver.cpp), reports its
// first paint and ends it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <cstring>

namespace {

struct Entry {
    const char *caption;
    const char *keys;
    const char *themeIcon; // on the toolbar too when given
};

struct Menu {
    const char *title;
    std::initializer_list<Entry> entries;
};

void BuildLikeADesktopProgram(QMainWindow &window) {
    const Menu menus[] = {
        {"&File",
         {{"&New", "Ctrl+N", "document-new"},
          {"&Open...", "Ctrl+O", "document-open"},
          {nullptr, nullptr, nullptr},
          {"&Save", "Ctrl+S", "document-save"},
          {"Save &As...", "Ctrl+A", nullptr},
          {nullptr, nullptr, nullptr},
          {"Print Set&up...", "Ctrl+U", "document-page-setup"},
          {"&Print...", "Ctrl+P", "document-print"},
          {"Print Pre&view", "Ctrl+V", "document-print-preview"},
          {nullptr, nullptr, nullptr},
          {"&Export", "Ctrl+W", "x-office-document"},
          {"Export to &File", "Ctrl+D", "document-export"},
          {nullptr, nullptr, nullptr},
          {"E&xit", "", nullptr}}},
        {"&Design", {{"&Expert...", "", nullptr}, {"&Wizard...", "", nullptr}}},
        {"O&ptions",
         {{"&Save Window Positions", "", nullptr},
          {"&Reset Window Positions", "", nullptr},
          {nullptr, nullptr, nullptr},
          {"Modify &Details...", "", nullptr},
          {"Reset &Entry", "", nullptr}}},
        {"&Window", {{"&Cascade", "", nullptr}, {"&Tile", "", nullptr}}},
        {"&Help",
         {{"&Contents", "F1", nullptr},
          {"&Search...", "", nullptr},
          {nullptr, nullptr, nullptr},
          {"&About...", "", nullptr}}},
    };
    QToolBar *toolbar = window.addToolBar(QStringLiteral("toolbar"));
    toolbar->setMovable(false);
    const QIcon fallback = window.style()->standardIcon(QStyle::SP_FileIcon);
    for (const Menu &menu : menus) {
        QMenu *shown = window.menuBar()->addMenu(QString::fromLatin1(menu.title));
        for (const Entry &entry : menu.entries) {
            if (!entry.caption) {
                shown->addSeparator();
                continue;
            }
            QAction *action = shown->addAction(QString::fromLatin1(entry.caption));
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.keys)));
            if (entry.themeIcon) {
                action->setIcon(QIcon::fromTheme(QString::fromLatin1(entry.themeIcon), fallback));
                toolbar->addAction(action);
            }
        }
    }
    window.setCentralWidget(new QMdiArea(&window));
    window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("Ready")), 1);
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    if (argc > 1 && std::strcmp(argv[1], "--menus") == 0)
        BuildLikeADesktopProgram(window);
    window.show();
    return QApplication::exec();
}
