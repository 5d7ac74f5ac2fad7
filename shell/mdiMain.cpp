// The main window's load: menus, toolbar, help line, persistence control, document controller,
// the caption rule and what the design document and the document controller ask of the window.
#include "shell/mdiMain.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "common/clsCommon.h"
#include "controls/QS3_Form/QSForm.h"
#include "controls/QS3_HelpLine/QSHelpLine.h"
#include "pictures/ProgramPictures.h"
#include "platform/VbText.h"
#include "platform/printview/PrinterRoles.h"
#include "platform/ui/Twips.h"
#include "shell/ProgramIdentity.h"
#include "shell/ShellLog.h"

namespace {

// Set by the constructor and cleared by the destructor only while it still points at that window;
// MainWindow() returns it.
mdiMain *g_mainWindow = nullptr;

// Used in the File captions, the window caption and the controller's file description, so changing
// it renames all of them.
constexpr const char *kDocumentWord = "Design";

// The File entry each toolbar position runs; -1 marks the two gaps.
constexpr int kToolbarEntries[11] = {-1,
                                     mdiMain::FileNew,
                                     mdiMain::FileOpen,
                                     mdiMain::FileSave,
                                     -1,
                                     mdiMain::FilePrint,
                                     mdiMain::FilePrintPreview,
                                     mdiMain::FilePrintSetup,
                                     -1,
                                     mdiMain::FileOutputToWord,
                                     mdiMain::FileOutputToWordDocument};

// A toolbar picture: the desktop's icon theme by its standard name, else our own drawing of
// the same thing, so the toolbar shows pictures on a machine without a theme too.
QIcon ToolbarIcon(const char *themeName, const char *ownPicture) {
    // QIcon::fromTheme returns the fallback icon built from the resource file when the theme has
    // no icon of that name.
    return QIcon::fromTheme(QString::fromLatin1(themeName),
                            QIcon(QStringLiteral(":/toolbar/") + QString::fromLatin1(ownPicture)));
}

// Rounds the twip value half to even to a whole number; for example, 1012.5 twips becomes 1012.
int32_t WholeTwips(double pixels) {
    return static_cast<int32_t>(vx::RoundHalfEven(vx::ui::PixelsToTwips(pixels), 0));
}

} // namespace

mdiMain *MainWindow() {
    return g_mainWindow;
}

// Indices never set, such as File indices 14 to 18 at start, give nullptr, so callers must check.
// Separators count as entries.
QAction *MenuArray::operator()(int Index) const {
    const auto found = entries_.find(Index);
    return found == entries_.end() ? nullptr : found->second;
}

mdiMain::mdiMain(shell::MainWindowServices services, QWidget *parent)
    : QMainWindow(parent), services_(std::move(services)) {
    setObjectName(QStringLiteral("mdiMain"));
    // Closing the window deletes it, which runs the destructor that unhooks everything below.
    setAttribute(Qt::WA_DeleteOnClose);
    // Every window in the document area and every dialog over this one shows it too.
    setWindowIcon(pictures::ProgramIcon());
    g_mainWindow = this;
    // The previous link is kept so the destructor can restore it.
    previousLink_ = InstallMainWindowLink(this);

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(mdiArea_);

    hlpMain_ = new QSHelpLine(this);
    hlpMain_->setObjectName(QStringLiteral("hlpMain"));
    auto *foot = new QStatusBar(this);
    foot->setSizeGripEnabled(false);
    foot->setContentsMargins(0, 0, 0, 0);
    foot->addPermanentWidget(hlpMain_, 1);
    setStatusBar(foot);

    // The services' printer factory is used when it is set and returns a printer; otherwise a
    // CanvasPrinter is used.
    vspMain_ = services_.printer ? services_.printer() : nullptr;
    if (!vspMain_)
        vspMain_ = std::make_unique<vx::printview::CanvasPrinter>();

    // Must come before buildToolbar, because the toolbar reuses the File actions that buildMenus
    // stores.
    buildMenus();
    buildToolbar();
    qsfrm_ = new QSForm(this);
    qsfrm_->setObjectName(QStringLiteral("qsfrm"));
    qsfrm_->SectionName(QStringLiteral("mdiMain"));
    qsfrm_->DefaultPosition(QSForm::CentreOverParent);

    // Gives the application object the help line and the two help commands, so dialogs built by it
    // can show help through this window.
    if (g_objTovrin) {
        shell::ShellWindowLinks links;
        links.owner = this;
        links.helpLine = hlpMain_;
        links.showHelpContents = [this] { mnuHelp_Click(0); };
        links.showWindowHelp = [this](const std::string &window) { ShowWindowHelp(window); };
        g_objTovrin->WindowLinks(links);
    }
    // The factories run before load, so their failures are logged while the window is still being
    // built.
    createStartupObjects();
    load();
}

mdiMain::~mdiMain() {
    // The application object must not reach a window or controller that has gone.
    if (g_objTovrin) {
        // The controller pointer is reset only when it is this window's own controller, so one set
        // by another owner is left alone.
        if (g_objTovrin->SaveFile() == saveFile_.get())
            g_objTovrin->SaveFile(nullptr);
        g_objTovrin->FileMenu({});
        g_objTovrin->WindowLinks({});
        g_objTovrin->WordOutputReady({});
    }
    // Stops signals the controller emits while it is being destroyed, after this body has run,
    // from reaching this window's slots.
    if (saveFile_)
        saveFile_->disconnect(this);
    // The previous link is restored only while this window's link is the current one.
    if (CurrentMainWindowLink() == this)
        InstallMainWindowLink(previousLink_);
    if (g_mainWindow == this)
        g_mainWindow = nullptr;
}

QAction *mdiMain::addEntry(QMenu *menu, MenuArray &array, int Index, const QString &caption,
                           const QKeySequence &shortcut, std::function<void()> command) {
    QAction *entry = menu->addAction(caption);
    entry->setShortcut(shortcut);
    // A shortcut fires even when its top menu is disabled, which is why the menu's state is
    // checked inside the handler.
    connect(entry, &QAction::triggered, this, [menu, entry, command = std::move(command)] {
        // A disabled top menu runs none of its entries, shortcuts included.
        if (!menu->menuAction()->isEnabled())
            return;
        // The command itself sets a check mark.
        if (entry->isCheckable())
            entry->setChecked(!entry->isChecked());
        command();
    });
    // Stored under its fixed index, so gaps stay gaps in the array.
    array.Set(Index, entry);
    return entry;
}

void mdiMain::addSeparator(QMenu *menu, MenuArray &array, int Index) {
    // Separators take an index too, which is how FileMenuCaption can report them as "-".
    array.Set(Index, menu->addSeparator());
}

void mdiMain::buildMenus() {
    QMenuBar *bar = menuBar();
    // Each factory captures the index, so every entry calls its menu's click handler with its own
    // position.
    const auto file = [this](int i) { return [this, i] { mnuFile_Click(i); }; };
    const auto design = [this](int i) { return [this, i] { mnuDesign_Click(i); }; };
    const auto options = [this](int i) { return [this, i] { mnuOptions_Click(i); }; };
    const auto help = [this](int i) { return [this, i] { mnuHelp_Click(i); }; };
    const QKeySequence none;

    fileMenu_ = bar->addMenu(QStringLiteral("&File"));
    addEntry(fileMenu_, mnuFile_, 0, QStringLiteral("&New Design"), QKeySequence("Ctrl+N"),
             file(0));
    addEntry(fileMenu_, mnuFile_, 1, QStringLiteral("&Open Design..."), QKeySequence("Ctrl+O"),
             file(1));
    addSeparator(fileMenu_, mnuFile_, 2);
    addEntry(fileMenu_, mnuFile_, 3, QStringLiteral("&Save Design"), QKeySequence("Ctrl+S"),
             file(3));
    addEntry(fileMenu_, mnuFile_, 4, QStringLiteral("Save Design &As..."), QKeySequence("Ctrl+A"),
             file(4));
    addSeparator(fileMenu_, mnuFile_, 5);
    addEntry(fileMenu_, mnuFile_, 6, QStringLiteral("Print Set&up..."), QKeySequence("Ctrl+U"),
             file(6));
    addEntry(fileMenu_, mnuFile_, 7, QStringLiteral("&Print..."), QKeySequence("Ctrl+P"), file(7));
    addEntry(fileMenu_, mnuFile_, 8, QStringLiteral("Print Pre&view"), QKeySequence("Ctrl+V"),
             file(8));
    // Print File stays at index 9 but is hidden.
    addEntry(fileMenu_, mnuFile_, 9, QStringLiteral("Print &File..."), none, file(9))
        ->setVisible(false);
    addSeparator(fileMenu_, mnuFile_, 10);
    addEntry(fileMenu_, mnuFile_, 11, QStringLiteral("Output to &Word"), QKeySequence("Ctrl+W"),
             file(11));
    addEntry(fileMenu_, mnuFile_, 12, QStringLiteral("Output to Word &Document File"),
             QKeySequence("Ctrl+D"), file(12));
    addSeparator(fileMenu_, mnuFile_, 13);
    // Exit sits at FileExitFirst (19), so indices 14 to 18 start empty; createController tells the
    // controller this index.
    addEntry(fileMenu_, mnuFile_, FileExitFirst, QStringLiteral("E&xit"), none,
             file(FileExitFirst));
    mnuMain_.Set(TopFile, fileMenu_->menuAction());

    QMenu *designMenu = bar->addMenu(QStringLiteral("&Design"));
    addEntry(designMenu, mnuDesign_, 0, QStringLiteral("&Velantrix (Expert Mode)..."), none,
             design(0));
    addEntry(designMenu, mnuDesign_, 1, QStringLiteral("Velantrix (Wizard Mode)..."), none,
             design(1));
    mnuMain_.Set(TopDesign, designMenu->menuAction());

    QMenu *optionsMenu = bar->addMenu(QStringLiteral("O&ptions"));
    addEntry(optionsMenu, mnuOptions_, 0, QStringLiteral("&Save Window Positions"), none,
             options(0))
        ->setCheckable(true);
    addEntry(optionsMenu, mnuOptions_, 1, QStringLiteral("&Reset Standard Window Positions"), none,
             options(1));
    addSeparator(optionsMenu, mnuOptions_, 2);
    addEntry(optionsMenu, mnuOptions_, 3, QStringLiteral("Modify &Client Details..."), none,
             options(3));
    addEntry(optionsMenu, mnuOptions_, 4, QStringLiteral("Modify &Job Details..."), none,
             options(4));
    addSeparator(optionsMenu, mnuOptions_, 5);
    addEntry(optionsMenu, mnuOptions_, 6, QStringLiteral("Reset Current Window &Entry"), none,
             options(6));
    mnuMain_.Set(TopOptions, optionsMenu->menuAction());
    // Opening the Options or Help menu runs mnuMain_Click with its top index before the menu is
    // shown.
    connect(optionsMenu, &QMenu::aboutToShow, this, [this] { mnuMain_Click(TopOptions); });

    windowMenu_ = bar->addMenu(QStringLiteral("&Window"));
    mnuMain_.Set(TopWindow, windowMenu_->menuAction());
    // The Window menu starts hidden, and showTopMenu also removes its access key while it is
    // hidden.
    showTopMenu(TopWindow, false);
    // The Window entries are rebuilt from the document area each time the menu opens.
    connect(windowMenu_, &QMenu::aboutToShow, this, [this] { refreshWindowMenu(); });

    QMenu *helpMenu = bar->addMenu(QStringLiteral("&Help"));
    addEntry(helpMenu, mnuHelp_, 0, QStringLiteral("&Contents"), QKeySequence(Qt::Key_F1), help(0));
    // The entry chosen shows the contents; its key F1 pressed in a window shows that window's
    // page.
    mnuHelp_(0)->installEventFilter(this);
    addEntry(helpMenu, mnuHelp_, 1, QStringLiteral("&Search For Help On..."), none, help(1));
    addEntry(helpMenu, mnuHelp_, 2, QStringLiteral("Velantrix &Technical Handbook..."), none,
             help(2));
    // Help index 3 is never set, so mnuHelp_(3) is nullptr.
    addSeparator(helpMenu, mnuHelp_, 4);
    addEntry(helpMenu, mnuHelp_, 5, QStringLiteral("&Disclaimer..."), none, help(5));
    addSeparator(helpMenu, mnuHelp_, 6);
    addEntry(helpMenu, mnuHelp_, 7, QStringLiteral("About..."), none, help(7));
    mnuMain_.Set(TopHelp, helpMenu->menuAction());
    connect(helpMenu, &QMenu::aboutToShow, this, [this] { mnuMain_Click(TopHelp); });
}

void mdiMain::buildToolbar() {
    tbrMain_ = addToolBar(QStringLiteral("tbrMain"));
    tbrMain_->setObjectName(QStringLiteral("tbrMain"));
    tbrMain_->setMovable(false);
    tbrMain_->setFloatable(false);
    tbrMain_->setContextMenuPolicy(Qt::PreventContextMenu);
    const struct {
        int entry;
        const char *themeName;
        const char *ownPicture;
    } pictures[] = {
        {FileNew, "document-new", "document-new.png"},
        {FileOpen, "document-open", "document-open.png"},
        {FileSave, "document-save", "document-save.png"},
        {FilePrint, "document-print", "document-print.png"},
        {FilePrintPreview, "document-print-preview", "document-print-preview.png"},
        {FilePrintSetup, "document-page-setup", "printer-setup.png"},
        {FileOutputToWord, "x-office-document", "word-output.png"},
        {FileOutputToWordDocument, "document-export", "word-document-file.png"},
    };
    // Icons are set on the File actions themselves, so each menu entry and its toolbar button show
    // the same picture.
    for (const auto &p : pictures)
        mnuFile_(p.entry)->setIcon(ToolbarIcon(p.themeName, p.ownPicture));
    // Positions 1 to 10; kToolbarEntries holds -1 at positions 4 and 8, which become separators,
    // and at position 0, which is never read.
    for (int position = 1; position <= 10; ++position) {
        if (kToolbarEntries[position] < 0) {
            toolbar_[position] = tbrMain_->addSeparator();
            continue;
        }
        // Adding the same action, rather than a copy, means that enabling, disabling or
        // relabelling the entry changes the button as well.
        QAction *shared = mnuFile_(kToolbarEntries[position]);
        tbrMain_->addAction(shared);
        toolbar_[position] = shared;
    }
}

int mdiMain::FileEntryOfButton(int Position) {
    // Worked examples: position 2 gives FileOpen (1); position 4 gives -1; positions 0 and 11 give
    // -1 because they are out of range.
    return Position >= 1 && Position <= 10 ? kToolbarEntries[Position] : -1;
}

QAction *mdiMain::tbrButton(int Position) const {
    // The range check keeps at() from throwing; gap positions return nullptr even though toolbar_
    // holds their separators.
    return FileEntryOfButton(Position) < 0 ? nullptr : toolbar_.at(Position);
}

void mdiMain::setUpPersistence() {
    // 95 per cent of the screen's working area, centred, maximised.
    const QScreen *screen = QGuiApplication::primaryScreen();
    // When no screen is available, a 1024 by 768 area is assumed.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Worked example: a working area 768 pixels high gives 729.6 pixels, which is converted to
    // twips and rounded to a whole number.
    qsfrm_->DefaultHeight(WholeTwips(area.height() * 0.95));
    qsfrm_->DefaultPosition(QSForm::CentreOverParent);
    qsfrm_->DefaultWidth(WholeTwips(area.width() * 0.95));
    qsfrm_->DefaultWindowState(QSForm::Maximized);
    qsfrm_->EnableEscape(false);
    qsfrm_->MoveCursorToDefault(false);
    // Without the application object there is no INI path, and the window does not restore its
    // last size or position.
    if (g_objTovrin) {
        qsfrm_->PathToWindowPositionsINI(
            QString::fromStdString(g_objTovrin->PathToWindowPositionsINI()));
        const bool remember = g_objTovrin->SaveWindowPositions();
        qsfrm_->StartAtLastSize(remember);
        qsfrm_->StartAtLastPosition(remember);
    }
}

void mdiMain::createController() {
    // The controller reports blank, dirty and file-name changes, and asks before New, Open and
    // Save through a bool& Cancel that the slots can set.
    saveFile_ = std::make_unique<clsSaveFile>();
    connect(saveFile_.get(), &clsSaveFile::BlankUpdated, this, &mdiMain::onBlankUpdated);
    connect(saveFile_.get(), &clsSaveFile::DirtyUpdated, this, &mdiMain::onDirtyUpdated);
    connect(saveFile_.get(), &clsSaveFile::FileNameUpdated, this, &mdiMain::onFileNameUpdated);
    connect(saveFile_.get(), qOverload<bool &>(&clsSaveFile::NewFile), this, &mdiMain::onNewFile);
    connect(saveFile_.get(), qOverload<const std::string &, bool &>(&clsSaveFile::OpenFile), this,
            &mdiMain::onOpenFile);
    connect(saveFile_.get(), qOverload<const std::string &, bool &>(&clsSaveFile::SaveFile), this,
            &mdiMain::onSaveFile);
    if (g_objTovrin) {
        // The application object gets this controller; the destructor takes it back.
        g_objTovrin->SaveFile(saveFile_.get());
        saveFile_->PathToApplicationINI(g_objTovrin->PathToApplicationINI());
    }
    saveFile_->MenuIndexToFileExit(FileExitFirst);
    saveFile_->FileExtension("VXF");
    saveFile_->FileDescription(kDocumentWord);
}

void mdiMain::createStartupObjects() {
    // When a factory is missing, its object stays nullptr. When a factory throws, the failure is
    // logged and the object stays nullptr, so start-up continues.
    const auto make = [](const char *name, const auto &factory, auto &object) {
        if (!factory)
            return;
        try {
            object = factory();
        } catch (const std::exception &e) {
            shell::LogFailure(std::string(name) + " not created: " + e.what());
        } catch (...) {
            shell::LogFailure(std::string(name) + " not created");
        }
    };
    make("Reports", services_.reports, reports_);
    make("WordOutput", services_.wordOutput, wordOutput_);
    make("CommonDialog", services_.printDialog, printDialog_);
    make("Help", services_.help, help_);
}

void mdiMain::load() {
    setWindowTitle(QString::fromUtf8(kProgramTitle));
    // createController must run before the saveFile_ calls below.
    setUpPersistence();
    createController();
    const QString word = QString::fromUtf8(kDocumentWord);
    // The captions are rebuilt from kDocumentWord; with "Design" they match the ones from
    // buildMenus.
    mnuFile_(FileNew)->setText("&New " + word);
    mnuFile_(FileOpen)->setText("&Open " + word + "...");
    mnuFile_(FileSave)->setText("&Save " + word);
    mnuFile_(FileSaveAs)->setText("Save " + word + " &As...");
    mnuFile_(FileNew)->setToolTip("New " + word + " (Ctrl+N)");
    mnuFile_(FileOpen)->setToolTip("Open " + word + " (Ctrl+O)");
    mnuFile_(FileSave)->setToolTip("Save " + word + " (Ctrl+S)");

    if (g_objTovrin) {
        shell::FileMenuActions actions;
        actions.newDesign = mnuFile_(FileNew);
        actions.saveDesign = mnuFile_(FileSave);
        actions.saveDesignAs = mnuFile_(FileSaveAs);
        actions.print = mnuFile_(FilePrint);
        actions.printPreview = mnuFile_(FilePrintPreview);
        actions.outputToWord = mnuFile_(FileOutputToWord);
        actions.outputToWordDocument = mnuFile_(FileOutputToWordDocument);
        g_objTovrin->FileMenu(actions);
        // Asked at each call, because wordOutput_ is nullptr when its factory was missing or
        // failed.
        g_objTovrin->WordOutputReady(
            [this] { return wordOutput_ && wordOutput_->WordInstalled(); });
    }
    // The controller starts blank, not dirty and without a file name.
    saveFile_->Blank(true);
    saveFile_->Dirty(false);
    saveFile_->FileName("");
    if (g_objTovrin) {
        g_objTovrin->PrintEnabled(false);
    } else {
        // Without the application object, which would otherwise handle PrintEnabled, the four
        // output entries are disabled directly.
        for (int entry : {FilePrint, FilePrintPreview, FileOutputToWord, FileOutputToWordDocument})
            mnuFile_(entry)->setEnabled(false);
    }
    // The Print button names the current printer, which is looked up only when the tooltip is
    // first about to show: asking the desktop for its printers loads the print system, which
    // start-up should not wait for.
    if (QWidget *printButton = tbrMain_->widgetForAction(mnuFile_(FilePrint)))
        printButton->installEventFilter(this);
    mnuFile_(FilePrintPreview)->setToolTip(QStringLiteral("Print Preview (Ctrl+V)"));
    mnuFile_(FilePrintSetup)->setToolTip(QStringLiteral("Printer Setup (Ctrl+U)"));
    mnuFile_(FileOutputToWord)->setToolTip(QStringLiteral("Output to Word (Ctrl+W)"));
    mnuFile_(FileOutputToWordDocument)
        ->setToolTip(QStringLiteral("Output to Word Document File (Ctrl+D)"));
    // The text after the tab only shows Alt+F4 in the menu; no shortcut is bound to the entry.
    mnuFile_(FileExitFirst)->setText(QStringLiteral("E&xit\tAlt+F4"));
    // A failure while refreshing the recent files is logged and shown, but the load still goes on.
    guarded("RecentFileRefresh", [this] { saveFile_->RecentFileRefresh(*this); });
    mnuHelp_(7)->setText(QStringLiteral("About ") + QString::fromUtf8(kProgramTitle) + "...");
    // Reset Current Window Entry starts disabled.
    mnuOptions_(6)->setEnabled(false);
}

void mdiMain::setPrintTooltip() {
    // The flag records that the tooltip holds the device name, so the lookup need not be repeated.
    printTooltipSet_ = true;
    mnuFile_(FilePrint)->setToolTip(QStringLiteral("Print (Ctrl+P) [") +
                                    QString::fromStdString(vspMain_->Device()) + "]");
}

std::string mdiMain::TitleWithVersion() const {
    return std::string(kProgramTitle) + " " + clsCommon().AppVersion();
}

QString mdiMain::CaptionFor(bool Dirty) const {
    // There is no controller yet before createController, so the name is taken as empty.
    const std::string name = saveFile_ ? saveFile_->FileName() : std::string();
    std::string caption = TitleWithVersion();
    // Worked example: an empty or all-blank name with Dirty true gives the title, the version and
    // " - Unsaved Design"; a name of Pump.VXF gives the title, the version and " - Pump.VXF".
    if (!vx::Trim(name).empty())
        caption += " - " + name;
    else
        caption += std::string(Dirty ? " - Unsaved " : " - New ") + kDocumentWord;
    return QString::fromStdString(caption);
}

void mdiMain::setCaption(bool dirty) {
    setWindowTitle(CaptionFor(dirty));
}

void mdiMain::refreshWindowMenu() {
    // Each entry is numbered from 1 in the order of the document area's windows, and the active
    // window is checked.
    windowMenu_->clear();
    const QList<QMdiSubWindow *> windows = mdiArea_->subWindowList();
    int number = 0;
    for (QMdiSubWindow *window : windows) {
        ++number;
        QString title = window->windowTitle();
        // Doubling each '&' makes a title show literally instead of marking an access key.
        title.replace('&', QStringLiteral("&&"));
        QAction *entry = windowMenu_->addAction(QStringLiteral("&%1 %2").arg(number).arg(title));
        entry->setCheckable(true);
        entry->setChecked(window == mdiArea_->activeSubWindow());
        // The QPointer makes an entry whose window has since closed do nothing.
        connect(entry, &QAction::triggered, this, [this, target = QPointer<QMdiSubWindow>(window)] {
            if (target)
                mdiArea_->setActiveSubWindow(target);
        });
    }
}

// --- What the design document asks of the window ---------------------------------------------

bool mdiMain::DesignMenuVisible() const {
    return mnuMain_(TopDesign)->isVisible();
}

void mdiMain::DesignMenuVisible(bool visible) {
    showTopMenu(TopDesign, visible);
}

bool mdiMain::WindowMenuVisible() const {
    return mnuMain_(TopWindow)->isVisible();
}

void mdiMain::WindowMenuVisible(bool visible) {
    showTopMenu(TopWindow, visible);
}

void mdiMain::showTopMenu(int index, bool visible) {
    QAction *top = mnuMain_(index);
    // The menu bar answers the access key of every title it holds, shown or not: a hidden menu
    // would take the key and the keys typed after it. Hidden, its title marks no access key.
    const QString caption = topCaptions_.try_emplace(index, top->text()).first->second;
    top->setText(visible ? caption : QString(caption).remove(u'&'));
    top->setVisible(visible);
}

void mdiMain::TopMenusEnabled(bool enabled) {
    // Enables or disables every top menu; addEntry's handler then also refuses that menu's
    // shortcuts.
    for (const auto &[index, top] : mnuMain_.entries())
        top->setEnabled(enabled);
}

void mdiMain::ToolbarEnabled(bool enabled) {
    tbrMain_->setEnabled(enabled);
}

// --- The File menu's recent-file entries -------------------------------------------------------

std::string mdiMain::FileMenuCaption(int Index) const {
    const QAction *entry = mnuFile_(Index);
    if (!entry)
        return {};
    // A missing index gives "", and a separator gives "-".
    return entry->isSeparator() ? std::string("-") : entry->text().toStdString();
}

void mdiMain::FileMenuCaption(int Index, const std::string &Caption) {
    QAction *entry = mnuFile_(Index);
    if (!entry)
        return;
    // "-" turns the entry into a separator with no text; any other caption makes it a normal
    // entry.
    entry->setSeparator(Caption == "-");
    entry->setText(Caption == "-" ? QString() : QString::fromStdString(Caption));
}

void mdiMain::LoadFileMenuEntry(int Index) {
    // The entry is appended at the end of the File menu with no caption. Like addEntry, it runs
    // only while the File menu is enabled, but it does not touch a check mark.
    QAction *entry = fileMenu_->addAction(QString());
    connect(entry, &QAction::triggered, this, [this, Index] {
        if (fileMenu_->menuAction()->isEnabled())
            mnuFile_Click(Index);
    });
    mnuFile_.Set(Index, entry);
}

void mdiMain::UnloadFileMenuEntry(int Index) {
    if (QAction *entry = mnuFile_(Index)) {
        // The entry is dropped from the array first, so lookups stop finding it. deleteLater frees
        // it only when control returns to the event loop, not while one of its own handlers may
        // still be running.
        mnuFile_.Remove(Index);
        fileMenu_->removeAction(entry);
        entry->deleteLater();
    }
}
