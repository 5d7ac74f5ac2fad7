#pragma once
// What a design-input form needs of the program around it: the open design's changed flag, the
// main window's help line, help contents, the Options entry "Reset Current Window Entry", the
// switch between the Design and the Window menu, the deck profiles and the last design results
// of the design document and the partial-load form. The main window provides it; tests give a small
// fake.
//
// The Save and Print permissions are the application object's switches (clsTovrin AllowSave
// and AllowPrint), which every form reaches directly.

#include <string>

#include "engine/DesignResults.h"

class ProfileCollection;
class QWidget;

namespace controls {
class HelpLineTarget;
}

namespace forms {

class DesignFormHost {
public:
    virtual ~DesignFormHost() = default;

    // The document controller's Dirty.
    virtual bool DocumentDirty() const = 0;
    virtual void DocumentDirty(bool dirty) = 0;

    // The main window's help line; nullptr when there is none.
    virtual controls::HelpLineTarget *HelpLine() const = 0;
    // Help, Contents.
    virtual void ShowHelpContents() = 0;
    // F1 in a form: the help page of the form of that name; the contents where there are no
    // pages by form.
    virtual void ShowWindowHelp(const std::string &window) {
        (void)window;
        ShowHelpContents();
    }

    // Options entry 6, "Reset Current Window &Entry".
    virtual void ResetEntryEnabled(bool enabled) = 0;
    // clsMain.MdiParentMenus: True shows the bare main window's menus, False those for an open
    // design window.
    virtual void MdiParentMenus(bool value) = 0;

    // The design document's deck profiles, in the order of the profile data file.
    virtual const ProfileCollection &Profiles() const = 0;

    // The design document's last design results, which its results windows show and its
    // reports print (nullptr before the first run), and keeping a run's results as them.
    virtual const results::DesignResults *LastResults() const = 0;
    virtual void LastResults(results::DesignResults results) = 0;

    // Opens the partial-load form (not modal) over the expert form; false when this program
    // has none, in which case the host has told the user so.
    virtual bool ShowPartialLoadForm() = 0;
};

} // namespace forms
