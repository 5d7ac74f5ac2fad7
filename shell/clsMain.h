#pragma once
// The design document: the one design that is open. Creating it puts the whole data model
// back to new-design values and loads the deck profile list; the main window replaces it on
// New and Open. It reads and writes design files and reaches the main window's menus through
// MainWindowLink.
//
// Opening a file happens in two steps so that a file that cannot be used changes nothing: the
// main window's OpenFile handler first calls ReadDesignFile (which tells the user why a file is
// refused) and cancels when it answers nothing; only then does it unload the design windows,
// create a new clsMain and give it the record through OpenFile. Saving answers whether the file
// was written; the SaveFile handler cancels the command when it was not, so the design stays
// changed.

#include <optional>
#include <string>

#include "engine/DesignResults.h"
#include "model/Profile.h"
#include "shell/designfile/DesignFileRecord.h"

class clsMain {
public:
    // Resets the design data (engine flag, profiles, minimum-depth file, form flags, the five
    // input modules) and installs the Diagnostics option as the design trace switch. A missing
    // or empty MINDEPTH.BIN raises the application error 1000.
    clsMain();

    // The deck profiles of DECKPROP.BIN in file order.
    ProfileCollection profiles;

    // The results of the last design run on this design, as its results window shows them and
    // its reports print them; nullptr before the first run.
    const results::DesignResults *LastResults() const;
    void LastResults(results::DesignResults results);

    // True exactly when the Design menu is visible and the Window menu is not. True shows the
    // Design menu and hides the Window menu; False the reverse.
    bool MdiParentMenus() const;
    void MdiParentMenus(bool value);
    // Enables or disables every top menu, then the toolbar.
    void MenusAndToolbarEnabled(bool value);
    // The two options of the application settings file, read and written on every call.
    bool Diagnostics() const;
    void Diagnostics(bool value);
    bool AllowStrovanePointAndLineLoads() const;
    void AllowStrovanePointAndLineLoads(bool value);

    // The checked record of a design file, or nothing after telling the user ("Cannot
    // Proceed") which file and which field made it unusable.
    static std::optional<designfile::DesignFileRecord> ReadDesignFile(const std::string &FileName);
    // Gives a checked record to this freshly created document's data model and opens the
    // design window the user last worked in (the wizard when DefaultToWizard reads exactly
    // "True", else the expert form). Answers what the user is to be told once the file is open:
    // which profile and gauge it names that this document's profile data hold no record of
    // (designfile::UnheldDeck), or nothing.
    std::string OpenFile(const designfile::DesignFileRecord &record);
    // Writes the design to the file (atomically, exactly 352 bytes). On failure the old file
    // is untouched, the user is told and the answer is false.
    bool SaveFile(const std::string &FileName);

private:
    std::optional<results::DesignResults> lastResults_;
};
