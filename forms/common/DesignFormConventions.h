#pragma once
// The rules every design-input window follows, attached to the window as a helper object: the
// Dirty and Loading flags (an edit outside the load marks the open design as changed), what the
// main window allows while the window is active and what its unloading gives back, F1 for help
// contents, the set-up of the window's form persistence control, help texts for its fields and
// the value-at-focus pattern that re-arms a question of the Select command.
//
// It serves a form shown in the main window's document area as well as a modal dialog: it
// watches the window's activation, close and keys itself, so a form only calls MarkEdit at the
// start of its change handlers and does its own closing work in onUnload.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>

#include "forms/common/DesignFormHost.h"

class QMdiSubWindow;
class QSForm;
class QSTextBox;
class QWidget;

namespace forms {

// Input windows forbid saving and printing while active; results windows allow them.
enum class FormKind { Input, Results };

class DesignFormConventions : public QObject {
    Q_OBJECT
public:
    DesignFormConventions(QWidget *form, DesignFormHost &host, FormKind kind);

    DesignFormHost &host() const { return host_; }
    QWidget *form() const { return form_; }

    // The form's own edited flag. Storing True marks the open design as changed (once: an
    // already changed design is left alone) and then runs onDirty.
    bool Dirty() const { return dirty_; }
    void Dirty(bool value);
    // True while the form's load fills its fields; change handlers then mark nothing.
    bool Loading() const { return loading_; }
    void Loading(bool value) { loading_ = value; }
    // The first step of every change handler.
    void MarkEdit();
    // A box of the form's field table marks the design changed on every edit: a text box's
    // Change, a combo box's Change (typed) and Click (picked). The form calls it for each row of
    // its table before it connects any handler of its own, so that a box whose Change does more
    // has marked by the time that work runs, as every change handler begins.
    void MarkEditsOf(QWidget *box);

    // Extra work of storing Dirty True (the expert form closes its results).
    std::function<void()> onDirty;
    // The form's own closing work, after the unload rule.
    std::function<void()> onUnload;
    // The form's own work at each activation, after the activation rule.
    std::function<void()> onActivate;

    // The form persistence control "qsfrm", set up as every design window sets it up: the
    // window's design size in twips, its default position, normal state, Escape closes, the
    // help line, the pointer to the default button, the positions file and section of the
    // application object, never the last size, the last place while Save Window Positions is
    // on.
    QSForm *SetUpPersistence(int height_tw, int width_tw, int defaultPosition,
                             const QString &section);
    QSForm *qsfrm() const { return qsfrm_; }

    // The help line and help text of a control that shows one (text box, combo box, check box,
    // option button).
    template <class Control> void GiveHelp(Control *control, const QString &text) const {
        control->HelpLine(host_.HelpLine());
        control->HelpText(text);
    }

    // Value at focus: entering the box stores the data model's value in the stash; leaving it
    // with a number (the box's number, BoxSingle) that differs from the stash
    // stores "N" into the question flag. after(changed) runs last on leaving.
    void WatchValueAtFocus(QSTextBox *box, float &stash, std::function<float()> modelValue,
                           std::string &questionFlag, std::function<void(bool)> after = {});

    // Whether the window is the program's active form: the active window itself for a window
    // of its own, the active sub-window of the document area for a design form.
    bool IsActiveForm() const;

    // A failed check: an OK box with the critical icon titled "Cannot Proceed". The caller then
    // gives the offending field the focus.
    static void ShowCheckMessage(const std::string &text);
    // A question: Yes and No with the question icon under the program's title; true for Yes.
    static bool AskYesNo(const std::string &text);

    // Runs a handler of the user's command: no exception leaves it; a failure is logged and the
    // user told that the command could not be completed (shell::ReportCommandFailure).
    static void Guarded(const char *what, const std::function<void()> &handler);
    // The same for a handler the user did not ask for by a command, whose failure could only
    // come back as soon as its message closed: the failure is logged alone.
    static void LoggedOnly(const char *what, const std::function<void()> &handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void activated();
    void unload();
    void watchFrame();

    QWidget *form_;
    DesignFormHost &host_;
    FormKind kind_;
    QSForm *qsfrm_ = nullptr;
    QPointer<QMdiSubWindow> frame_;
    bool dirty_ = false;
    bool loading_ = false;
    bool unloaded_ = false;
};

} // namespace forms
