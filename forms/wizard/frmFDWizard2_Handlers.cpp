// The loading page's commands (guide buttons, Back, Next, Cancel, Zero Loads, the preview box),
// its keys, the position boxes that redraw the plan preview, and the uniform-load boxes that
// keep each make-up and its total in step both ways.
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <cmath>

#include "common/clsCommon.h"
#include "common/ui/HostedControlFocus.h"
#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/DesignFormConventions.h"
#include "forms/common/FormKeyPreview.h"
#include "forms/common/FormPieces.h"
#include "forms/partialloads/LoadGuideForm.h"
#include "forms/partialloads/PartialLoadFormPieces.h"
#include "forms/partialloads/PartialLoadHost.h"
#include "forms/partialloads/PartialLoadRowEditing.h"
#include "forms/partialloads/PartialLoadState.h"
#include "forms/wizard/LoadingMakeUp.h"
#include "forms/wizard/WizardButtons.h"
#include "forms/wizard/WizardPages.h"
#include "forms/wizard/frmFDWizard2.h"
#include "model/Udl.h"
#include "platform/Variant.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/VbKeys.h"
#include "shell/ShellLog.h"
#include "shell/mdiMain.h"

using forms::DesignFormConventions;

namespace {

constexpr int16_t kAltMask = 4;
constexpr int16_t kKey1 = 49, kKey5 = 53;
constexpr int16_t kKeyF1 = 112;
constexpr int16_t kKeyH = 72, kKeyP = 80;

auto Guarded(const char *what, std::function<void()> handler) {
    return [what, handler] { DesignFormConventions::Guarded(what, handler); };
}

float BoxValue(const QSTextBox *box) {
    return static_cast<float>(forms::BoxNumber(box->Text()));
}

// One uniform load: its three make-up boxes with their design-data fields, its total box and
// the page's two flags of the total (typed into; has the focus).
struct UdlGroup {
    std::array<QSTextBox *, 3> parts;
    std::array<void (*)(float), 3> store;
    std::array<float (*)(), 3> read;
    QSTextBox *total;
    bool *typed;
    bool *editing;
};

} // namespace

bool frmFDWizard2::KeycodeIsNumericOrDecimal(int16_t &KeyCode) {
    return wizard::KeycodeIsNumericOrDecimal(KeyCode);
}

void frmFDWizard2::connectCommands() {
    for (int16_t n = 1; n <= 5; ++n)
        connect(cmdLoad[n - 1], &QPushButton::clicked, this,
                Guarded("Load guide button", [this, n] { cmdLoad_Click(n); }));
    connect(cmdBack, &QPushButton::clicked, this, Guarded("Back", [this] { cmdBack_Click(); }));
    connect(cmdNext, &QPushButton::clicked, this, Guarded("Next", [this] { cmdNext_Click(); }));
    connect(cmdCancel, &QPushButton::clicked, this,
            Guarded("Cancel", [this] { cmdCancel_Click(); }));
    connect(cmdZeroLoads, &QPushButton::clicked, this,
            Guarded("Zero Loads", [this] { cmdZeroLoads_Click(); }));
    connect(chkPreviewAreas, &QS2CheckBox::Click, this,
            Guarded("Preview areas click", [this] { chkPreviewAreas_Click(); }));

    // The mouse or Alt+Z reach Zero Loads; Tab passes it by.
    cmdZeroLoads->setFocusPolicy(Qt::ClickFocus);
    forms::DesignFormHost &host = conventions_->host();
    wizard::ShowHelpWhileFocused(cmdCancel, QStringLiteral("Cancel wizard"), host);
    wizard::ShowHelpWhileFocused(cmdBack, QStringLiteral("Back to previous page (General Input)"),
                                 host);
    wizard::ShowHelpWhileFocused(cmdNext, QStringLiteral("Next page (Design Defaults)"), host);
    wizard::ShowHelpWhileFocused(cmdZeroLoads,
                                 QStringLiteral("This option resets all the partial area load "
                                                "values to zero (removes all partial area loads)"),
                                 host);
    installKeyPreview();
}

void frmFDWizard2::cmdLoad_Click(int16_t n) {
    const int16_t type = cboArea.at(n - 1)->ListIndex();
    // No type chosen: there is no guide to open.
    if (type < 0 || type > 2)
        return;
    basPALoads::OpenLoadGuide(conventions_->host(), type, n);
}

void frmFDWizard2::cmdBack_Click() {
    // Nothing is checked: what was entered is kept as it stands for when the page comes back.
    SaveControls();
    wizard::ShowPageInPlaceOf(this, 1, conventions_->host());
}

void frmFDWizard2::cmdNext_Click() {
    // Stored before the check, so refused values stay in the design data with the page open.
    SaveControls();
    if (!IsValid(false))
        return;
    if (wizard::ShowPageInPlaceOf(this, 3, conventions_->host()))
        return;
    shell::LogFailure("The wizard's design defaults page is not available");
    clsCommon().MsgBox(mdiMain::FeatureNotAvailable, vx::ui::vbCritical, "Cannot Proceed");
}

void frmFDWizard2::cmdCancel_Click() {
    wizard::CancelPage(this);
}

void frmFDWizard2::cmdZeroLoads_Click() {
    // The rows set back to "Area" must open no guide; idle again whatever the answer.
    basPALoads::LoadingState(basPALoads::kLoadingZero);
    struct IdleAfterZeroing {
        ~IdleAfterZeroing() { basPALoads::LoadingState(basPALoads::kLoadingIdle); }
    } idle;
    basPALoads::ClearLoadRowsOnRequest(*this);
}

void frmFDWizard2::chkPreviewAreas_Click() {
    if (!chkPreviewAreas->Enabled())
        return;
    if (chkPreviewAreas->Value() == QS2CheckBox::Checked) {
        basPALoads::OpenPreview(this);
        // The page keeps the focus; the preview only shows the plan.
        basPALoads::FocusOnForm(this, nullptr);
    } else {
        // A preview closing by itself unticks the box: closing it again then does nothing.
        basPALoads::ClosePreview();
    }
}

// --- Keys -----------------------------------------------------------------------------------

void frmFDWizard2::installKeyPreview() {
    new forms::FormKeyPreview(
        this, [this](int16_t KeyCode, int16_t Shift) { return pageTakesKey(KeyCode, Shift); },
        [this](int16_t &KeyCode, int16_t Shift) { Form_KeyDown(KeyCode, Shift); },
        "Wizard page 2 keys");
}

bool frmFDWizard2::pageTakesKey(int16_t KeyCode, int16_t Shift) const {
    const bool alt = (Shift & kAltMask) != 0;
    if (alt && KeyCode >= kKey1 && KeyCode <= kKey5)
        return true;
    if (KeyCode == kKeyF1)
        return true;
    return alt && (KeyCode == kKeyH || KeyCode == kKeyP) && clsCommon().FormVisible("frmPaLdPrev");
}

void frmFDWizard2::Form_KeyDown(int16_t &KeyCode, int16_t Shift) {
    if ((Shift & kAltMask) != 0 && KeyCode >= kKey1 && KeyCode <= kKey5) {
        QSComboBox *type = cboArea.at(KeyCode - kKey1);
        // With the type combos disabled (steel fibres, permanent shuttering) there is no
        // control to go to: the key is used up all the same.
        if (type->Enabled() && type->isEnabled())
            type->setFocus(Qt::OtherFocusReason);
        KeyCode = 0;
    }
    if (KeyCode == kKeyF1) {
        conventions_->host().ShowWindowHelp("frmFDWizard2");
        KeyCode = 0;
    }
    basPALoads::PreviewHotKeys(KeyCode, Shift);
}

// --- Position boxes -------------------------------------------------------------------------

void frmFDWizard2::connectPositionHandlers() {
    for (int i = 0; i < 5; ++i)
        for (QSTextBox *box : {txtXStart_m[i], txtDimAlong_m[i], txtYStart_m[i], txtDimAcross_m[i]})
            connect(box, &QSTextBox::Change, this, Guarded("Load position change", [this, box] {
                        conventions_->MarkEdit();
                        // The preview reads the boxes themselves: it is redrawn only when the
                        // number changed. The values are compared as numbers: "1." and "1.0"
                        // are the 1.000 drawn already.
                        if (vx::ToDouble(box->NumericValue()) ==
                            vx::ToDouble(box->OldNumericValue()))
                            return;
                        box->OldNumericValue(box->NumericValue());
                        basPALoads::RefreshPreview();
                    }));
}

// --- Uniform loads --------------------------------------------------------------------------

void frmFDWizard2::connectUdlHandlers() {
    const UdlGroup groups[] = {
        {{txtUDLDead_Finishes_kNm2, txtUDLDead_Services_kNm2, txtUDLDead_Ceilings_kNm2},
         {[](float v) { UDL::Finishes(v); }, [](float v) { UDL::Services(v); },
          [](float v) { UDL::Ceilings(v); }},
         {[] { return UDL::Finishes(); }, [] { return UDL::Services(); },
          [] { return UDL::Ceilings(); }},
         txtUDLDead_UDL_kNm2,
         &DeadUdlEdited,
         &DeadUdlHasFocus},
        {{txtUDLSuper_Permanent_kNm2, txtUDLSuper_Temporary_kNm2, txtUDLSuper_Partitions_kNm2},
         {[](float v) { UDL::Permanent(v); }, [](float v) { UDL::Temporary(v); },
          [](float v) { UDL::Partitions(v); }},
         {[] { return UDL::Permanent(); }, [] { return UDL::Temporary(); },
          [] { return UDL::Partitions(); }},
         txtUDLSuper_UDL_kNm2,
         &SuperUdlEdited,
         &SuperUdlHasFocus},
    };
    using common_ui::WatchHostedFocus;
    for (const UdlGroup &g : groups) {
        for (int k = 0; k < 3; ++k) {
            QSTextBox *part = g.parts[k];
            // The design data follow every keystroke of a component; an empty box holds 0.
            connect(part, &QSTextBox::Change, this,
                    Guarded("Load make-up change",
                            [part, store = g.store[k]] { store(BoxValue(part)); }));
            // Leaving a component shows the sum of the design data's make-up in the total.
            WatchHostedFocus(
                part, [this] { outsideFocus(); },
                [g] {
                    DesignFormConventions::Guarded("Load make-up total", [&g] {
                        const wizard::UdlMakeUp makeUp{g.read[0](), g.read[1](), g.read[2]()};
                        g.total->NumericValue(vx::Variant(wizard::MakeUpTotal(makeUp)));
                    });
                });
        }

        WatchHostedFocus(
            g.total,
            [this, g] {
                SetLoadGridTabStops(false);
                *g.typed = false;
                SelectedLoad(-1);
                *g.editing = true;
            },
            [g] {
                DesignFormConventions::Guarded("Load total left", [&g] {
                    const float total = BoxValue(g.total);
                    // A typed total is the whole of the first component. One that is no number,
                    // or none a load can be, stays the total's alone: its components stay
                    // cleared, and the page's check refuses it in the total's own box.
                    if (*g.typed && std::isfinite(total)) {
                        const wizard::UdlMakeUp makeUp = wizard::MakeUpOfTypedTotal(total);
                        g.store[0](makeUp.first_kNm2);
                        g.store[1](makeUp.second_kNm2);
                        g.store[2](makeUp.third_kNm2);
                        g.parts[1]->NumericValue(vx::Variant(makeUp.second_kNm2));
                        g.parts[2]->NumericValue(vx::Variant(makeUp.third_kNm2));
                        g.parts[0]->NumericValue(vx::Variant(makeUp.first_kNm2));
                    }
                    *g.editing = false;
                });
            });
        // Only typing into the total clears its make-up: a sum written in from a component
        // arrives while the total does not have the focus.
        connect(g.total, &QSTextBox::Change, this, Guarded("Load total change", [g] {
                    if (!*g.editing)
                        return;
                    for (int k = 0; k < 3; ++k)
                        g.store[k](0.0f);
                    for (const int k : {1, 2, 0})
                        g.parts[k]->Text(QString());
                    *g.typed = true;
                }));
    }
}
