// The application object's File-menu switches. Toolbar buttons share the menu's actions, so
// enabling an action enables its button too.
#include "shell/clsTovrin.h"

#include <QAction>

namespace {

void Enable(QAction *action, bool enabled) {
    // A QPointer turns null once its action is destroyed, and a menu not yet handed over leaves it
    // null, so both helpers skip it.
    if (action)
        action->setEnabled(enabled);
}

bool IsEnabled(const QAction *action) {
    return action && action->isEnabled();
}

} // namespace

bool clsTovrin::NewEnabled() const {
    return IsEnabled(fileMenu_.newDesign);
}

void clsTovrin::NewEnabled(bool value) {
    // allowNew_ overrides the caller: while it is false, New stays off whatever the document says.
    if (!allowNew_)
        value = false;
    Enable(fileMenu_.newDesign, value);
}

bool clsTovrin::PrintEnabled() const {
    return IsEnabled(fileMenu_.print);
}

void clsTovrin::PrintEnabled(bool value) {
    if (!allowPrint_)
        value = false;
    Enable(fileMenu_.print, value);
    Enable(fileMenu_.printPreview, value);
    // The word commands need printing on and a readiness check that is set and answers true. An
    // unset check keeps them off.
    const bool word = value && wordOutputReady_ && wordOutputReady_();
    Enable(fileMenu_.outputToWord, word);
    Enable(fileMenu_.outputToWordDocument, word);
}

// NotBlank is ignored; only the Save action's state is reported.
bool clsTovrin::SaveEnabled(bool) const {
    return IsEnabled(fileMenu_.saveDesign);
}

void clsTovrin::SaveEnabled(bool NotBlank, bool value) {
    if (!allowSave_) {
        value = false;
        NotBlank = false;
    }
    Enable(fileMenu_.saveDesign, value);
    // Save As follows NotBlank || value, so an unchanged, non-blank design can still be saved
    // under a new name.
    Enable(fileMenu_.saveDesignAs, NotBlank || value);
}

// Without a document controller the program holds no design: blank and unchanged.
void clsTovrin::AllowNew(bool value) {
    // An unchanged switch returns early, so the actions keep any state set since.
    if (value == allowNew_)
        return;
    allowNew_ = value;
    NewEnabled(!(saveFile_ ? saveFile_->Blank() : true));
}

void clsTovrin::AllowPrint(bool value) {
    if (value == allowPrint_)
        return;
    allowPrint_ = value;
    // Re-allowing printing enables Print at once, without consulting the document's flags.
    PrintEnabled(value);
}

void clsTovrin::AllowSave(bool value) {
    if (value == allowSave_)
        return;
    allowSave_ = value;
    // Save follows Dirty and Save As follows not-Blank, both read from the controller when one is
    // set.
    SaveEnabled(!(saveFile_ ? saveFile_->Blank() : true), saveFile_ ? saveFile_->Dirty() : false);
}
