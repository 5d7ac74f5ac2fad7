#pragma once
// What the design document does to the main window: show the Design or the Window menu,
// enable the top menus and the toolbar, and run a Design menu command. The main window
// installs itself; until it does (and in tests without one) these requests do nothing.

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;
    // The Design menu (top menu 1) and the Window menu (top menu 3).
    virtual bool DesignMenuVisible() const = 0;
    virtual void DesignMenuVisible(bool visible) = 0;
    virtual bool WindowMenuVisible() const = 0;
    virtual void WindowMenuVisible(bool visible) = 0;
    // Every top menu from the lowest index to the highest, then the toolbar as a whole.
    virtual void TopMenusEnabled(bool enabled) = 0;
    virtual void ToolbarEnabled(bool enabled) = 0;
    // Runs Design menu entry Index: 0 the expert input form, 1 the design wizard.
    virtual void RunDesignCommand(int Index) = 0;
};

// The main window in use, or nullptr.
MainWindowLink *CurrentMainWindowLink();
// Installs the main window (nullptr withdraws it); answers the one it replaced.
MainWindowLink *InstallMainWindowLink(MainWindowLink *link);
