/*
 * Runs the wizard's results page: the constructor builds the controls, wires the buttons and the
 * Alt-key preview, then runs the load through Guarded. The load records the reinforcement type in
 * force and calls ShowResults, which lays out the held results and asks the reinforcement rules
 * for a fibre choice; applyChoice then shows at most one toggle button and its message. A toggle
 * snapshots the design data, runs the switched design, and keeps its results with the host. If the
 * switch fails, the page restores the snapshot, quietly reruns the design and reports the switch's
 * error.
 */
#include "forms/wizard/frmFDWizard4.h"

#include <QPushButton>
#include <exception>
#include <string>

#include "controls/QS2Label/QS2Label.h"
#include "controls/QS3_Form/QSForm.h"
#include "forms/common/FormKeyPreview.h"
#include "forms/wizard/FibreTrialChecks.h"
#include "forms/wizard/WizardButtons.h"
#include "forms/wizard/WizardPages.h"
#include "model/Deck.h"
#include "model/DesignDataSnapshot.h"
#include "model/Fire.h"
#include "platform/ui/VbKeys.h"
#include "shell/CommandFailure.h"
#include "shell/mdiMain.h"

using forms::DesignFormConventions;

// Delegates to the full constructor with the wizard pages' default trial checks.
frmFDWizard4::frmFDWizard4(forms::DesignFormHost &host, const results::DesignResults &results,
                           QWidget *parent)
    : frmFDWizard4(host, results, wizard::WizardTrialChecks(), parent) {}

frmFDWizard4::frmFDWizard4(forms::DesignFormHost &host, const results::DesignResults &results,
                           std::vector<wizard::TrialCheck> checks, QWidget *parent)
    : QWidget(parent),
      conventions_(new DesignFormConventions(this, host, forms::FormKind::Results)),
      results_(results), checks_(std::move(checks)) {
    // The order matters: the handlers and the key preview need the buttons that buildLayout
    // creates, and the load lays out the labels and frames it made.
    buildLayout();
    connectHandlers();
    installKeyPreview();
    DesignFormConventions::Guarded("Wizard page 4 load", [this] { formLoad(); });
}

void frmFDWizard4::formLoad() {
    conventions_->SetUpPersistence(kHeight_tw, kWidth_tw, QSForm::CentreOverParent,
                                   QString::fromLatin1(kSection));
    // Read only here, so a later ShowResults after a switch still judges against the type the page
    // opened with, not the switched one.
    reinforcementTypeAtLoad_ = fire::ReinforcementType();
    ShowResults();
}

void frmFDWizard4::ShowResults() {
    applyLayout(wizard::LayOutResults(results_));
    wizard::FibreChoice choice = wizard::FibreChoice::None;
    // A design whose CompositeDesign answers "N" gets neither an offer nor a way back.
    if (deck::CompositeDesign() != "N")
        choice = wizard::ReinforcementRules(reinforcementTypeAtLoad_, checks_);
    applyChoice(choice);
}

void frmFDWizard4::applyChoice(wizard::FibreChoice choice) {
    choice_ = choice;
    cmdToggleToStrovane->setVisible(choice == wizard::FibreChoice::Offer);
    cmdToggleToMesh->setVisible(choice == wizard::FibreChoice::WayBack);
    // Offer and WayBack each pick their text; any other choice leaves message null, which hides
    // the label.
    const char *message = choice == wizard::FibreChoice::Offer     ? kOfferText
                          : choice == wizard::FibreChoice::WayBack ? kWayBackText
                                                                   : nullptr;
    if (message)
        lblToggleMessage->Caption(
            QString::fromLatin1(message).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    lblToggleMessage->setVisible(message != nullptr);
}

void frmFDWizard4::connectHandlers() {
    // Wraps a handler so that each click runs it through Guarded under the given name.
    auto guarded = [](const char *what, auto handler) {
        return [what, handler] { DesignFormConventions::Guarded(what, handler); };
    };
    connect(cmdToggleToStrovane, &QPushButton::clicked, this,
            guarded("Switch to steel fibres", [this] { toggle(true); }));
    connect(cmdToggleToMesh, &QPushButton::clicked, this,
            guarded("Switch to mesh", [this] { toggle(false); }));
    connect(cmdBack, &QPushButton::clicked, this, guarded("Back", [this] { leaveFor(3); }));
    connect(cmdPage1, &QPushButton::clicked, this, guarded("Page 1", [this] { leaveFor(1); }));
    connect(cmdPage2, &QPushButton::clicked, this, guarded("Page 2", [this] { leaveFor(2); }));
    connect(cmdFinish, &QPushButton::clicked, this, guarded("Finish", [this] { finishClick(); }));
    connect(cmdCancel, &QPushButton::clicked, this, guarded("Cancel", [this] { cancelClick(); }));

    // The navigation buttons write their help texts into the help line themselves.
    const std::pair<QPushButton *, const char *> buttons[] = {
        {cmdCancel, "Cancel wizard"},
        {cmdBack, "Back to previous page (Design Defaults)"},
        {cmdPage1, "Back to page 1 (General Input)"},
        {cmdPage2, "Back to page 2 (Loading Input)"},
        {cmdFinish, "End wizard"}};
    for (auto [button, help] : buttons)
        wizard::ShowHelpWhileFocused(button, QString::fromLatin1(help), conventions_->host());
}

QPushButton *frmFDWizard4::toggleForKey(int16_t KeyCode, int16_t Shift) const {
    // Only Alt combinations count. vbKeyA plus a letter's offset gives that letter's key code: D
    // is vbKeyA + 3 and M is vbKeyA + 12.
    if (!(Shift & vx::ui::vbAltMask))
        return nullptr;
    if (KeyCode == vx::ui::vbKeyA + ('D' - 'A'))
        return cmdToggleToStrovane;
    if (KeyCode == vx::ui::vbKeyA + ('M' - 'A'))
        return cmdToggleToMesh;
    return nullptr;
}

void frmFDWizard4::installKeyPreview() {
    new forms::FormKeyPreview(
        this,
        [this](int16_t KeyCode, int16_t Shift) { return toggleForKey(KeyCode, Shift) != nullptr; },
        [this](int16_t &KeyCode, int16_t Shift) {
            QPushButton *button = toggleForKey(KeyCode, Shift);
            if (!button)
                return;
            // The key is the page's whether or not its button shows.
            KeyCode = 0;
            // A hidden button is not clicked, so the claimed key then does nothing.
            if (button->isVisibleTo(this))
                button->click();
        },
        "Wizard page 4 keys");
}

void frmFDWizard4::toggle(bool toFibres) {
    // The page is marked as edited before the switch runs, so it stays marked even when the switch
    // fails and is undone.
    conventions_->MarkEdit();
    // A switch whose design cannot run leaves the inputs and the page as they were.
    const DesignDataSnapshot before;
    try {
        // The switched design passes the design gate as every run does; the offer's trial has
        // judged the same inputs by it, and a refusal is a switch that cannot run.
        keep(toFibres ? wizard::SwitchToFibres() : wizard::SwitchToMesh());
        ShowResults();
    } catch (const std::exception &e) {
        // The inputs are restored first, so the quiet rerun designs the original data and brings
        // results_ and the page back in line with it.
        before.Restore();
        // The switch's failure below is the one the user is told of.
        DesignFormConventions::LoggedOnly("Design run after a failed switch", [this] {
            keep(wizard::RunWizardDesign());
            ShowResults();
        });
        // The exception is reported only after the page shows the restored design's results.
        shell::ReportCommandFailure("Reinforcement switch", &e);
        return;
    }
    // After a switch to fibres, focus goes to the way-back button; after a switch to mesh, it goes
    // to the offer button.
    QPushButton *next = toFibres ? cmdToggleToMesh : cmdToggleToStrovane;
    // Without an offer the steel-fibre button is hidden; Finish is where the user goes next.
    if (!next->isVisibleTo(this))
        next = cmdFinish;
    next->setFocus(Qt::OtherFocusReason);
}

void frmFDWizard4::keep(results::DesignResults results) {
    results_ = std::move(results);
    // The host is given the same results that are now on display.
    conventions_->host().LastResults(results_);
}

void frmFDWizard4::leaveFor(int page) {
    // When the page cannot be shown, the user gets the feature-not-available message and stays on
    // this page.
    if (!wizard::ShowPageInPlaceOf(this, page, conventions_->host()))
        DesignFormConventions::ShowCheckMessage(mdiMain::FeatureNotAvailable);
}

void frmFDWizard4::finishClick() {
    wizard::ClosePage(this);
}

void frmFDWizard4::cancelClick() {
    wizard::CancelPage(this);
}
