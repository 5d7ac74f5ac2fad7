/*
 * Runs the third wizard page. The constructor builds the layout, connects the handlers and then
 * loads, filling each control from the design data and applying wizard::ShutteringRule to open or
 * close the field groups. Every handler runs inside DesignFormConventions::Guarded, and most first
 * mark the design as edited. One table, wizard::DefaultsNumbers, drives both LoadControls and
 * SaveControls, finding each box by its object name. Next stores the page, works out the fibre
 * fire load that IsValid then judges, passes the design gate, runs the design and puts page 4 in
 * this page's place; Back stores and puts page 2 there.
 */
#include "forms/wizard/frmFDWizard3.h"
#include "common/ui/FocusTarget.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

#include "common/ui/HostedControlFocus.h"
#include "common/ui/clsMousePointer.h"
#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS2Label/QS2Label.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_Form/QSForm.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "engine/DesignRun.h"
#include "engine/basStrovane.h"
#include "forms/common/DesignGate.h"
#include "forms/common/FormMemos.h"
#include "forms/common/FormPieces.h"
#include "forms/wizard/DesignDefaultsValidation.h"
#include "forms/wizard/WizardButtons.h"
#include "forms/wizard/WizardGate.h"
#include "forms/wizard/WizardPages.h"
#include "forms/wizard/frmFDWizard2.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "platform/Variant.h"
#include "shell/CommandFailure.h"
#include "shell/ShellLog.h"
#include "shell/mdiMain.h"

using forms::DesignFormConventions;
using wizard::DefaultsGroup;

namespace {

// Writes a computed float into a box through its numeric value. It is used for the default
// densities, the grade's anchor strength and the anchor count that a failed check hands back.
void Show(QSTextBox *box, float value) {
    box->NumericValue(vx::Variant(value));
}

} // namespace

// The order matters. The controls must exist before connectHandlers can connect to them, and the
// handlers must be connected before formLoad fills the controls, because the filling is meant to
// run them.
frmFDWizard3::frmFDWizard3(forms::DesignFormHost &host, QWidget *parent)
    : QWidget(parent), conventions_(new DesignFormConventions(this, host, forms::FormKind::Input)) {
    buildLayout();
    connectHandlers();
    // The load runs inside Guarded under its own name, as every handler of the page does.
    DesignFormConventions::Guarded("Wizard page 3 load", [this] { formLoad(); });
}

frmFDWizard3::~frmFDWizard3() = default;

void frmFDWizard3::formLoad() {
    // Persistence gets the page's twip size, centring over the parent and the section shared by
    // the wizard pages.
    conventions_->SetUpPersistence(kHeight_tw, kWidth_tw, QSForm::CentreOverParent,
                                   QString::fromLatin1(kSection));
    // This must come before LoadControls. With the grade list still empty, ListCount would be 0
    // and every stored grade would fall outside the list and select nothing.
    setUpInputs();
    // Loading stays False: the handlers the filling runs mark the design as changed.
    LoadControls();
}

void frmFDWizard3::LoadControls() {
    // The box shows the stored flag. Any nonzero concrete type selects lightweight, and zero
    // selects normal weight.
    chkModify->Value(deck::ModifyDesignDefaults() ? QS2CheckBox::Checked : QS2CheckBox::Unchecked);
    if (deck::ConcreteType() != 0)
        optLightweight->Value(true);
    else
        optNormalWeight->Value(true);
    // A position outside the list (a damaged design file) selects no grade.
    const int16_t grade = deck::ConcreteGradeIndex();
    // With five grades, a stored 4 selects the last grade, while a stored 5 or -2 gives -1.
    cboGrade->ListIndex(grade >= 0 && grade < cboGrade->ListCount() ? grade : -1);
    // Each table row names its box, which is looked up by object name, and the model value shown
    // in it.
    for (const wizard::DefaultsNumber &number : wizard::DefaultsNumbers())
        forms::ShowNumber(numberBox(number), number.model.Value());
    // The groups open or close last, from the state just loaded, so the tick and the anchor count
    // now on the page decide what is enabled.
    apply(wizard::ShutteringRule(state()));
}

// Gathers every input into one DesignDefaultsInput and hands it to wizard::StoreDesignDefaults.
// The page writes nothing to the model itself.
void frmFDWizard3::SaveControls() {
    wizard::DesignDefaultsInput in;
    in.modify = chkModify->Value() == QS2CheckBox::Checked;
    in.normalWeight = optNormalWeight->Value();
    // Both the index and the text go to the store. The index is -1 when no grade is chosen.
    in.gradeIndex = cboGrade->ListIndex();
    in.gradeText = cboGrade->Text().toStdString();
    for (const wizard::DefaultsNumber &number : wizard::DefaultsNumbers())
        in.*number.value = forms::BoxSingle(numberBox(number));
    wizard::StoreDesignDefaults(in);
}

// findChild returns null when no child has that object name, so the table's box names must match
// those given in buildLayout.
QSTextBox *frmFDWizard3::numberBox(const wizard::DefaultsNumber &number) const {
    return findChild<QSTextBox *>(QString::fromLatin1(number.box));
}

// The fire load judged is the one the last Next stored in fibreFireLoad_kN_m2_. Before any Next it
// is 0.
bool frmFDWizard3::IsValid(bool Silent) {
    const auto failure = wizard::ValidateDesignDefaults(Silent, fibreFireLoad_kN_m2_);
    if (!failure)
        return true;
    if (Silent)
        return false;
    // When the check reports an anchor count to show, it goes into the box before the tick and the
    // focus move.
    if (failure->anchorsShown)
        Show(txtAnchorsPerMetre, *failure->anchorsShown);
    // Ticking runs the switch's click, which opens the fields before the focus moves.
    if (failure->tick)
        chkModify->Value(QS2CheckBox::Checked);
    focusFailure(failure->focus);
    return false;
}

// The name comes from the check's result and is looked up as an object name, so it must match one
// of the public control names. An unknown name gives null.
void frmFDWizard3::focusFailure(const std::string &controlName) {
    auto *control = findChild<QWidget *>(QString::fromStdString(controlName));
    // A closed field cannot take the focus; the message has told the designer what to change.
    common_ui::FocusIfOpen(control);
}

// Snapshot of what the rules decide on. It holds the tick, whether the design is composite ("Y"),
// whether the reinforcement type is 1 (s.fibres), and the anchor count.
wizard::DefaultsState frmFDWizard3::state() const {
    wizard::DefaultsState s;
    s.ticked = chkModify->Value() == QS2CheckBox::Checked;
    s.composite = deck::CompositeDesign() == "Y";
    s.fibres = fire::ReinforcementType() == 1;
    // The count is read from the box text, not from the model, so the rules see typing that has
    // not been stored yet.
    s.anchors_per_m = forms::BoxNumber(txtAnchorsPerMetre->Text());
    return s;
}

// Each group has an optional answer. An empty answer leaves that group as it is, so a rule changes
// only the groups it decides.
void frmFDWizard3::apply(const wizard::DefaultsChanges &changes) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(DefaultsGroup::Count); ++i)
        if (const std::optional<bool> enabled = changes[static_cast<DefaultsGroup>(i)])
            enableGroup(static_cast<DefaultsGroup>(i), *enabled);
}

void frmFDWizard3::connectHandlers() {
    // The name pointer is kept by the wrapper, and every call passes a string literal.
    auto guarded = [](const char *what, std::function<void()> handler) {
        return
            [what, handler = std::move(handler)] { DesignFormConventions::Guarded(what, handler); };
    };
    // Marks the edit and then runs the optional work. With no work, as for the grade click, it
    // only marks.
    auto marked = [this, guarded](const char *what, std::function<void()> work = {}) {
        return guarded(what, [this, work] {
            conventions_->MarkEdit();
            if (work)
                work();
        });
    };

    // The boxes of the field table mark every edit, before any handler of their own runs.
    for (const wizard::DefaultsNumber &number : wizard::DefaultsNumbers())
        conventions_->MarkEditsOf(numberBox(number));

    connect(chkModify, &QS2CheckBox::Click, this,
            marked("Modify click", [this] { modifyClick(); }));
    connect(optNormalWeight, &QS2OptionButton::Click, this,
            marked("Normal weight click", [this] { concreteTypeClick(false); }));
    connect(optLightweight, &QS2OptionButton::Click, this,
            marked("Lightweight click", [this] { concreteTypeClick(true); }));
    // A grade click only marks the edit. The strength is offered when the combo loses the focus.
    connect(cboGrade, &QSComboBox::Click, this, marked("Grade click"));
    // The focus-gained callback is empty. Only losing the focus offers the grade's strength.
    common_ui::WatchHostedFocus(cboGrade, {}, [this] {
        DesignFormConventions::Guarded("Grade lost focus", [this] { gradeLostFocus(); });
    });
    // Each change of the count re-runs the anchor rule on the current state. This handler does not
    // mark the edit.
    connect(txtAnchorsPerMetre, &QSTextBox::Change, this,
            guarded("Anchors change", [this] { apply(wizard::AnchorCountRule(state())); }));

    // A changed factor asks the loading page's questions again.
    conventions_->WatchValueAtFocus(
        txtLF_ConstructionLoad, modVxw::ConsLoadOnFocus,
        [] { return loads::ConstructionLoadFactor(); }, modVxw::ConsLoadAskedA);
    conventions_->WatchValueAtFocus(
        txtLF_DeadLoad, modVxw::DeadLoadOnFocus, [] { return loads::DeadLoadFactor(); },
        modVxw::ZeroUdlAskedA);
    // The dead and super load factors pass the same asked-flag argument.
    conventions_->WatchValueAtFocus(
        txtLF_SuperLoad, modVxw::SuperLoadOnFocus, [] { return loads::SuperLoadFactor(); },
        modVxw::ZeroUdlAskedA);

    // The check box's and options' captions are labels of their own: a click chooses, the
    // focus highlights.
    connect(lblModify, &QS2Label::Click, this,
            guarded("Modify caption", [this] { frmFDWizard2::ToggleCheck(chkModify); }));
    const std::pair<QS2Label *, QS2OptionButton *> options[] = {{lblNormalWeight, optNormalWeight},
                                                                {lblLightweight, optLightweight}};
    // Structured bindings are captured as copies (x = x): the clang the fuzz build uses (14)
    // cannot capture them by name.
    for (auto [caption, option] : options)
        connect(caption, &QS2Label::Click, this, guarded("Option caption", [option = option] {
                    // Only an unset option is set, so clicking the caption of the chosen option
                    // changes nothing.
                    if (!option->Value())
                        option->Value(true);
                }));
    // Focus entering each control highlights its caption, and focus leaving removes the highlight.
    const std::pair<QWidget *, QS2Label *> highlighted[] = {{chkModify, lblModify},
                                                            {optNormalWeight, lblNormalWeight},
                                                            {optLightweight, lblLightweight}};
    for (auto [control, caption] : highlighted)
        common_ui::WatchHostedFocus(
            control, [caption = caption] { frmFDWizard2::HighlightCaption(caption); },
            [caption = caption] { frmFDWizard2::UnhighlightCaption(caption); });

    // The plain buttons write their help texts into the help line themselves.
    forms::DesignFormHost &host = conventions_->host();
    wizard::ShowHelpWhileFocused(cmdCancel, QStringLiteral("Cancel wizard"), host);
    wizard::ShowHelpWhileFocused(cmdBack, QStringLiteral("Back to previous page (Loading Input)"),
                                 host);
    wizard::ShowHelpWhileFocused(cmdNext,
                                 QStringLiteral("Next page (Composite Slab Design Results)"), host);
    // The buttons are guarded but not marked, so moving between pages does not itself count as an
    // edit.
    connect(cmdCancel, &QPushButton::clicked, this, guarded("Cancel", [this] { cancelClick(); }));
    connect(cmdBack, &QPushButton::clicked, this, guarded("Back", [this] { backClick(); }));
    connect(cmdNext, &QPushButton::clicked, this, guarded("Next", [this] { nextClick(); }));
}

void frmFDWizard3::modifyClick() {
    // The rule is judged on the state after the tick has changed.
    apply(wizard::ModifyRule(state()));
}

void frmFDWizard3::concreteTypeClick(bool lightweight) {
    // The defaults depend on the chosen type and on whether reinforcement type 1 is in use. Both
    // densities are overwritten, even when typed values were there.
    const wizard::ConcreteDensities densities =
        wizard::DefaultConcreteDensities(lightweight, fire::ReinforcementType() == 1);
    Show(txtWet, densities.wet_kgm3);
    Show(txtDry, densities.dry_kgm3);
}

void frmFDWizard3::gradeLostFocus() {
    // With no grade chosen there is no strength to offer: the typed one stays.
    if (cboGrade->ListIndex() < 0)
        return;
    // The strength is looked up from the grade's text, not from its index.
    Show(txtStrength_kN, wizard::GradeAnchorStrength(cboGrade->Text().toStdString()));
}

// Steps run in order: store, compute the fire load from what was stored, check, gate, run. A
// failed check or gate returns with the page still showing.
void frmFDWizard3::nextClick() {
    SaveControls();
    // The QPointer becomes null if the page is destroyed during the run, so nothing afterwards
    // touches a deleted page.
    QPointer<frmFDWizard3> self(this);
    try {
        // The fire load the checks judge belongs to what was just stored.
        fibreFireLoad_kN_m2_ = basStrovane::EffectiveFireLoad();
        if (!IsValid(false))
            return;
        // The other pages' values as stored (a page left by Cancel after its store, a design
        // file) are judged too, before anything runs.
        if (!wizard::PassesDesignGate(this, 3, conventions_->host()))
            return;
        clsMousePointer pointer;
        pointer.PointerType(11);
        conventions_->host().LastResults(forms::RunGatedDesign(design_run::FrontEnd::Wizard));
    } catch (const std::exception &e) {
        // When the page is gone, the failure is only written to the log.
        if (self)
            shell::ReportCommandFailure("Wizard design run", &e);
        else
            shell::LogFailure(std::string("Wizard design run failed: ") + e.what());
        return;
    }
    if (!self)
        return;
    // A true return means page 4 has taken this page's place. Otherwise the failure is logged and
    // the feature-not-available message shown.
    if (wizard::ShowPageInPlaceOf(this, 4, conventions_->host()))
        return;
    shell::LogFailure("The wizard's results page is not available");
    DesignFormConventions::ShowCheckMessage(mdiMain::FeatureNotAvailable);
}

void frmFDWizard3::backClick() {
    // Back stores without running any check.
    SaveControls();
    wizard::ShowPageInPlaceOf(this, 2, conventions_->host());
}

void frmFDWizard3::cancelClick() {
    // Cancel stores nothing from the page.
    wizard::CancelPage(this);
}
