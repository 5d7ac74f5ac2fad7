/*
 * Carries out the shared design-window rules by filtering the window's own events and, for a form
 * in the document area, the state changes of its sub-window frame. Activation and Close lead to
 * activated and unload, which set the application object's Save and Print switches and the host's
 * menus, then run the form's own callback. F1 is consumed and turned into window help. Edits reach
 * Dirty through MarkEdit, which Loading silences, and handlers run under Guarded or LoggedOnly so
 * no exception escapes into the event loop.
 */
#include "forms/common/DesignFormConventions.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <exception>
#include <stdexcept>

#include "common/Globals.h"
#include "common/ui/HostedControlFocus.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_Form/QSForm.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/FormPieces.h"
#include "platform/ui/MessageService.h"
#include "shell/CommandFailure.h"
#include "shell/ProgramIdentity.h"
#include "shell/ShellLog.h"
#include "shell/clsTovrin.h"

namespace forms {

DesignFormConventions::DesignFormConventions(QWidget *form, DesignFormHost &host, FormKind kind)
    : QObject(form), form_(form), host_(host), kind_(kind) {
    form->installEventFilter(this);
    // The current parent is checked at once; later ParentChange events check it again as the form
    // moves into or out of a sub-window.
    watchFrame();
}

void DesignFormConventions::Dirty(bool value) {
    // The flag is stored even when false, but only true reaches the host, and the host is set only
    // if not already changed; onDirty still runs on every true store.
    dirty_ = value;
    if (!value)
        return;
    if (!host_.DocumentDirty())
        host_.DocumentDirty(true);
    if (onDirty)
        onDirty();
}

void DesignFormConventions::MarkEdit() {
    if (!loading_)
        Dirty(true);
}

void DesignFormConventions::MarkEditsOf(QWidget *box) {
    // A row whose box the form lacks is named by the load and store tests of its table.
    if (!box)
        return;
    // Each connection wraps MarkEdit in Guarded, so a failure while marking is reported as a field
    // change failure instead of leaving the signal.
    const auto mark = [this] { Guarded("Field change", [this] { MarkEdit(); }); };
    if (auto *text = qobject_cast<QSTextBox *>(box)) {
        connect(text, &QSTextBox::Change, this, mark);
    } else if (auto *combo = qobject_cast<QSComboBox *>(box)) {
        connect(combo, &QSComboBox::Change, this, mark);
        connect(combo, &QSComboBox::Click, this, mark);
    } else {
        // Any other widget type in the field table is a programming error, raised as logic_error.
        throw std::logic_error("The field table's box " + box->objectName().toStdString() +
                               " is neither a text box nor a combo box.");
    }
}

QSForm *DesignFormConventions::SetUpPersistence(int height_tw, int width_tw, int defaultPosition,
                                                const QString &section) {
    // The control is made once; later calls only apply the settings again to the same control.
    if (!qsfrm_) {
        qsfrm_ = new QSForm(form_);
        qsfrm_->setObjectName(QStringLiteral("qsfrm"));
        // The control takes the window's events over; the conventions must see the close
        // before it does, so their filter goes in front again.
        form_->installEventFilter(this);
    }
    qsfrm_->DefaultHeight(height_tw);
    qsfrm_->DefaultWidth(width_tw);
    qsfrm_->DefaultPosition(defaultPosition);
    qsfrm_->DefaultWindowState(QSForm::Normal);
    qsfrm_->EnableEscape(true);
    qsfrm_->HelpLine(host_.HelpLine());
    qsfrm_->MoveCursorToDefault(true);
    if (g_objTovrin)
        qsfrm_->PathToWindowPositionsINI(
            QString::fromStdString(g_objTovrin->PathToWindowPositionsINI()));
    qsfrm_->SectionName(section);
    qsfrm_->StartAtLastSize(false);
    // With no application object, windows never start at their last place.
    qsfrm_->StartAtLastPosition(g_objTovrin ? g_objTovrin->SaveWindowPositions() : false);
    return qsfrm_;
}

void DesignFormConventions::WatchValueAtFocus(QSTextBox *box, float &stash,
                                              std::function<float()> modelValue,
                                              std::string &questionFlag,
                                              std::function<void(bool)> after) {
    // The stash and flag are held by reference, so the caller must keep both alive while the box
    // can gain or lose focus; the model value is read afresh at each entry.
    common_ui::WatchHostedFocus(
        box, [&stash, modelValue] { stash = modelValue(); },
        [box, &stash, &questionFlag, after] {
            const float typed = BoxSingle(box);
            // Exact comparison: with a stash of 2.5 and 2.5 typed, changed is false and the flag
            // is left alone.
            const bool changed = typed != stash;
            if (changed)
                questionFlag = "N";
            if (after)
                after(changed);
        });
}

bool DesignFormConventions::IsActiveForm() const {
    // A window of its own, such as a modal dialog, uses its own activation; a form in the document
    // area asks the area which sub-window is active.
    if (form_->isWindow())
        return form_->isActiveWindow();
    if (!frame_)
        return false;
    QMdiArea *area = frame_->mdiArea();
    return area && area->activeSubWindow() == frame_;
}

void DesignFormConventions::ShowCheckMessage(const std::string &text) {
    const int32_t style = vx::ui::vbOKOnly | vx::ui::vbCritical;
    // Without the shared common object a temporary one shows the box, so the message appears
    // either way.
    if (g_objCommon)
        g_objCommon->MsgBox(text, style, "Cannot Proceed");
    else
        clsCommon().MsgBox(text, style, "Cannot Proceed");
}

bool DesignFormConventions::AskYesNo(const std::string &text) {
    vx::ui::MessageRequest question;
    question.prompt = text;
    question.style = vx::ui::vbYesNo | vx::ui::vbQuestion;
    question.title = kProgramTitle;
    return vx::ui::ShowMessage(question) == vx::ui::vbYes;
}

void DesignFormConventions::Guarded(const char *what, const std::function<void()> &handler) {
    try {
        handler();
    } catch (const std::exception &e) {
        shell::ReportCommandFailure(what, &e);
    } catch (...) {
        shell::ReportCommandFailure(what, nullptr);
    }
}

void DesignFormConventions::LoggedOnly(const char *what, const std::function<void()> &handler) {
    try {
        handler();
    } catch (const std::exception &e) {
        shell::LogFailure(std::string(what) + " failed: " + e.what());
    } catch (...) {
        shell::LogFailure(std::string(what) + " failed");
    }
}

bool DesignFormConventions::eventFilter(QObject *watched, QEvent *event) {
    if (watched != form_)
        return false;
    switch (event->type()) {
    case QEvent::ParentChange:
        watchFrame();
        break;
    case QEvent::WindowActivate:
        // A message here would take the activation away, and closing it would give it back
        // to fail again: the user could never leave the loop.
        if (IsActiveForm())
            LoggedOnly("Form activation", [this] { activated(); });
        break;
    case QEvent::Close:
        // Close is not consumed: returning false lets the window close after unload has run.
        Guarded("Form unload", [this] { unload(); });
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            Guarded("Help", [this] { host_.ShowWindowHelp(form_->objectName().toStdString()); });
            key->accept();
            return true; // the key goes no further
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void DesignFormConventions::watchFrame() {
    auto *frame = qobject_cast<QMdiSubWindow *>(form_->parentWidget());
    // The same frame as before means no change, so repeated ParentChange events never stack
    // connections.
    if (frame == frame_)
        return;
    if (frame_)
        disconnect(frame_, nullptr, this, nullptr);
    frame_ = frame;
    if (!frame)
        return;
    connect(frame, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates before, Qt::WindowStates now) {
                // Only the change into the active state counts, so a state change of an already
                // active frame, such as maximising, does not run the activation rule again.
                if ((now & Qt::WindowActive) && !(before & Qt::WindowActive))
                    LoggedOnly("Form activation", [this] { activated(); });
            });
}

void DesignFormConventions::activated() {
    // An unloaded window ignores late activations, which would otherwise set the main window's
    // switches again.
    if (unloaded_)
        return;
    // Results windows allow Save and Print and disable Reset Current Window Entry; input windows
    // do the reverse.
    const bool results = kind_ == FormKind::Results;
    if (g_objTovrin) {
        g_objTovrin->AllowSave(results);
        g_objTovrin->AllowPrint(results);
    }
    host_.ResetEntryEnabled(!results);
    host_.MdiParentMenus(false);
    if (onActivate)
        onActivate();
}

void DesignFormConventions::unload() {
    if (unloaded_)
        return;
    // Set first, so a second Close of the same window does nothing and later activations are
    // ignored.
    unloaded_ = true;
    // A form closed while another window is active (New and Open close every design window)
    // leaves the main window as that window set it.
    if (IsActiveForm()) {
        if (g_objTovrin) {
            g_objTovrin->AllowSave(false);
            g_objTovrin->AllowPrint(false);
        }
        host_.ResetEntryEnabled(false);
        host_.MdiParentMenus(true);
    }
    if (onUnload)
        onUnload();
}

} // namespace forms
