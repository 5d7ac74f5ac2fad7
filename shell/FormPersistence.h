#pragma once
// What the shell needs of a form's window-position keeper (the form persistence control that
// every form carries under the name "qsfrm"): the host's set-up values, the three calls that
// put a form back at its standard place, and its part of the host's load and unload.
//
// A form attaches its keeper with AttachFormPersistence; ResetWinPos finds it again with
// FormPersistenceOf. Keepers are made by the installed factory; without one a form gets the
// minimal keeper, which remembers its settings, leaves sizing and placing to the window system
// and resets the help line when its form closes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace controls {
class HelpLineTarget;
}

namespace shell {

// Where a form opens when no position is stored (the keeper's default positions).
enum FormDefaultPosition : int32_t {
    PositionStandard = 0,
    PositionTopLeft = 1,
    PositionTopRight = 2,
    PositionBottomLeft = 3,
    PositionBottomRight = 4,
    PositionCentreOverParent = 5,
    PositionBottomCentreOverParent = 6,
};

// The values a form gives its keeper when it loads, in the order it gives them.
struct FormPersistenceSettings {
    int32_t DefaultHeight = 0; // twips
    int32_t DefaultPosition = PositionStandard;
    int32_t DefaultWidth = 0; // twips
    int32_t DefaultWindowState = 0;
    bool EnableEscape = true;
    controls::HelpLineTarget *HelpLine = nullptr;
    bool MoveCursorToDefault = false;
    std::string PathToWindowPositionsINI;
    std::string SectionName;
    bool StartAtLastSize = true;
    bool StartAtLastPosition = true;
};

class FormPersistence {
public:
    virtual ~FormPersistence() = default;

    // The host form's load handling hands over its values.
    virtual void SetUp(const FormPersistenceSettings &settings) = 0;
    virtual const FormPersistenceSettings &Settings() const = 0;

    virtual void LoadSize(QWidget *TargetForm) = 0;
    virtual void SetDefaultPosition(QWidget *TargetForm) = 0;
    virtual void LoadPosition(QWidget *TargetForm) = 0;

    // The keeper's own part of its host's load (after SetUp) and unload.
    virtual void HostLoaded(QWidget *host) = 0;
    virtual void HostUnloading(QWidget *host) = 0;
};

using FormPersistenceFactory = std::function<std::unique_ptr<FormPersistence>(QWidget *host)>;

// Installs the factory of keepers (an empty one: the minimal keeper) and answers the previous.
FormPersistenceFactory InstallFormPersistenceFactory(FormPersistenceFactory factory);

// Gives the form a keeper, owned by the form; a form that has one keeps it.
FormPersistence &AttachFormPersistence(QWidget *form);
// The form's keeper, or nullptr.
FormPersistence *FormPersistenceOf(const QWidget *form);

} // namespace shell
