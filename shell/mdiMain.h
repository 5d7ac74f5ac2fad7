#pragma once
// The program's multiple-document main window: the menu bar and toolbar from which every command
// is run, the document area holding the design windows, the help line at its foot, the printer
// used for direct printing and the window's persistence control. It owns the document controller
// and answers its events: it asks before a design is replaced, replaces the design document,
// reads and writes design files and keeps the caption and the recent-file entries current.
//
// Menus are arrays addressed by index, gaps included, as the rest of the program addresses them:
// mnuMain (top menus), mnuFile, mnuDesign, mnuOptions, mnuHelp. A toolbar button shares the
// QAction of the File entry it runs, so the application object's switches enable both at once.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "shell/MainWindowLink.h"
#include "shell/MainWindowServices.h"
#include "shell/clsSaveFile.h"
#include "shell/clsTovrin.h"

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;
class QSForm;
class QSHelpLine;

namespace vx::printview {
class PrinterRoles;
}

// One menu's entries by index; indices without an entry hold nothing.
class MenuArray {
public:
    QAction *operator()(int Index) const;
    int UBound() const { return entries_.empty() ? -1 : entries_.rbegin()->first; }
    void Set(int Index, QAction *entry) { entries_[Index] = entry; }
    void Remove(int Index) { entries_.erase(Index); }
    const std::map<int, QAction *> &entries() const { return entries_; }

private:
    std::map<int, QAction *> entries_;
};

class mdiMain : public QMainWindow, public MainWindowLink, public RecentFileMenuOwner {
    Q_OBJECT
public:
    // The menu indices the rest of the program relies on.
    enum FileEntry {
        FileNew = 0,
        FileOpen = 1,
        FileSave = 3,
        FileSaveAs = 4,
        FilePrintSetup = 6,
        FilePrint = 7,
        FilePrintPreview = 8,
        FilePrintFile = 9,
        FileOutputToWord = 11,
        FileOutputToWordDocument = 12,
        FileExitFirst = 19,
    };
    enum TopMenu { TopFile = 0, TopDesign = 1, TopOptions = 2, TopWindow = 3, TopHelp = 4 };
    static constexpr const char *FeatureNotAvailable =
        "This feature is not available in this version of the program.";

    // Runs the load: needs g_objTovrin, whose paths are set.
    explicit mdiMain(shell::MainWindowServices services = {}, QWidget *parent = nullptr);
    ~mdiMain() override;

    // The document controller of the open design.
    clsSaveFile &SaveFile() override { return *saveFile_; }
    QSHelpLine *hlpMain() const { return hlpMain_; }
    QSForm *qsfrm() const { return qsfrm_; }
    QMdiArea *mdiArea() const { return mdiArea_; }
    QToolBar *tbrMain() const { return tbrMain_; }
    vx::printview::PrinterRoles &vspMain() const { return *vspMain_; }

    const MenuArray &mnuMain() const { return mnuMain_; }
    const MenuArray &mnuFile() const { return mnuFile_; }
    const MenuArray &mnuDesign() const { return mnuDesign_; }
    const MenuArray &mnuOptions() const { return mnuOptions_; }
    const MenuArray &mnuHelp() const { return mnuHelp_; }
    // The File entry a toolbar position from 1 to 10 runs; -1 at the two gaps.
    static int FileEntryOfButton(int Position);
    // The toolbar's action at a position from 1 to 10 (nullptr at the two gaps).
    QAction *tbrButton(int Position) const;

    // Command handlers; other windows run them too (F1 runs Help entry 0; start-up and the
    // design-file reader run Design entries). No exception leaves them.
    void mnuMain_Click(int Index);
    void mnuFile_Click(int Index);
    void mnuDesign_Click(int Index);
    void mnuOptions_Click(int Index);
    void mnuHelp_Click(int Index);
    void tbrMain_ButtonClick(int Position);
    // F1 in a window: the help page of the window of that name (a form's name), the contents
    // when it has none.
    void ShowWindowHelp(const std::string &Window);

    // The caption for the controller's state.
    QString CaptionFor(bool Dirty) const;
    std::string TitleWithVersion() const;

    // The objects made from the factories; nullptr when not created.
    shell::ReportFramework *Reports() const { return reports_.get(); }
    shell::WordOutputService *WordOutput() const { return wordOutput_.get(); }
    shell::PrintDialogService *PrintDialog() const { return printDialog_.get(); }
    const shell::MainWindowServices &Services() const { return services_; }

    // MainWindowLink
    bool DesignMenuVisible() const override;
    void DesignMenuVisible(bool visible) override;
    bool WindowMenuVisible() const override;
    void WindowMenuVisible(bool visible) override;
    void TopMenusEnabled(bool enabled) override;
    void ToolbarEnabled(bool enabled) override;
    void RunDesignCommand(int Index) override { mnuDesign_Click(Index); }

    // RecentFileMenuOwner
    int FileMenuUBound() const override { return mnuFile_.UBound(); }
    std::string FileMenuCaption(int Index) const override;
    void FileMenuCaption(int Index, const std::string &Caption) override;
    void LoadFileMenuEntry(int Index) override;
    void UnloadFileMenuEntry(int Index) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    // F1, the Contents entry's key: the page of the window in front; the Print button's tooltip.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Load steps.
    void buildMenus();
    void buildToolbar();
    void setUpPersistence();
    void createController();
    void createStartupObjects();
    void load();

    QAction *addEntry(QMenu *menu, MenuArray &array, int Index, const QString &caption,
                      const QKeySequence &shortcut, std::function<void()> command);
    void addSeparator(QMenu *menu, MenuArray &array, int Index);
    void refreshWindowMenu();
    void showTopMenu(int index, bool visible);
    void setPrintTooltip();
    void setCaption(bool dirty);

    // Runs a command with every failure logged and shown as "Cannot Proceed".
    void guarded(const char *what, const std::function<void()> &command);
    // Ends a command whose part of the program is not there.
    void notAvailable(const char *feature);
    bool printerReady();
    // The chosen report's procedure name after the chooser; "" when cancelled or missing.
    std::string chooseReport(const char *feature);
    void printReport();
    void outputToWord(bool toDocument);
    // The wizard page open in the document area, whichever it is; nullptr when none is.
    QWidget *openWizardPage() const;
    void showDesignForm(QPointer<QWidget> &form, const std::function<QWidget *()> &factory,
                        const char *feature);
    void resetCurrentWindowEntry();

    // The close question; true when the window may close.
    bool QueryUnload();
    // Unloads every window but this one, newest first; false when one refused to close.
    bool unloadDesignWindows();
    void replaceDesignDocument();

    // Document controller events.
    void onBlankUpdated(bool Blank);
    void onDirtyUpdated(bool Dirty);
    void onFileNameUpdated(const std::string &FileName);
    void onNewFile(bool &Cancel);
    void onOpenFile(const std::string &FileName, bool &Cancel);
    void onSaveFile(const std::string &FileName, bool &Cancel);
    // Open with the file's name (empty: ask for one); once the file is open, with its caption
    // and recent-file entry, the user is told what its design needs before it can run.
    void openDesignFile(const std::string &FileName);

    shell::MainWindowServices services_;
    QMdiArea *mdiArea_ = nullptr;
    QSHelpLine *hlpMain_ = nullptr;
    QSForm *qsfrm_ = nullptr;
    QToolBar *tbrMain_ = nullptr;
    QMenu *windowMenu_ = nullptr;
    std::unique_ptr<vx::printview::PrinterRoles> vspMain_;
    std::unique_ptr<clsSaveFile> saveFile_;

    MenuArray mnuMain_, mnuFile_, mnuDesign_, mnuOptions_, mnuHelp_;
    // The top menus' captions with their access keys, kept while a menu is hidden.
    std::map<int, QString> topCaptions_;
    QMenu *fileMenu_ = nullptr;
    std::map<int, QAction *> toolbar_;
    bool printTooltipSet_ = false;
    // What the design file being opened names that the profile data lack, told once it is open.
    std::string openNotice_;

    std::unique_ptr<shell::ReportFramework> reports_;
    std::unique_ptr<shell::WordOutputService> wordOutput_;
    std::unique_ptr<shell::PrintDialogService> printDialog_;
    std::unique_ptr<shell::HelpService> help_;

    QPointer<QWidget> expertForm_;
    QPointer<QWidget> wizardForm_;
    MainWindowLink *previousLink_ = nullptr;
    bool unloading_ = false;
};

// The program's main window while it exists.
mdiMain *MainWindow();
