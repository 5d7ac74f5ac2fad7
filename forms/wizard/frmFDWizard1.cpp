/*
 * Builds the general-input page, fills it from the design data and, on Next, stores it and moves
 * to page 2. The constructor lays out the controls and connects their handlers before the load
 * runs, so selections the load makes go through the same handlers as the user's. The load fills
 * the fields with Loading set, and clears it again even when filling throws. Next always stores
 * the fields before the check, because the check judges the stored values rather than the fields.
 */
#include "forms/wizard/frmFDWizard1.h"
#include "common/ui/FocusTarget.h"

#include <QListWidget>
#include <QPushButton>

#include "controls/QS2Label/QS2Label.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_Form/QSForm.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/BarYieldLimits.h"
#include "forms/common/FormMemos.h"
#include "forms/common/FormPieces.h"
#include "forms/wizard/GeneralInputStore.h"
#include "forms/wizard/GeneralInputValidation.h"
#include "forms/wizard/WizardButtons.h"
#include "forms/wizard/WizardPages.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "platform/VbText.h"

using forms::DesignFormConventions;

namespace {

// Selects the first entry with exactly this text; no such entry leaves none selected (a stored
// profile or gauge the profile data lack, which the page's checks refuse until one is chosen).
void SelectEntry(QListWidget *list, const QString &text) {
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == text) {
            list->setCurrentRow(row);
            return;
        }
    // Reached only when no entry's text matches, including on an empty list.
    forms::ChooseNoEntry(list);
}

} // namespace

frmFDWizard1::frmFDWizard1(forms::DesignFormHost &host, QWidget *parent)
    : QWidget(parent), conventions_(new DesignFormConventions(this, host, forms::FormKind::Input)) {
    buildLayout();
    connectHandlers();
    DesignFormConventions::Guarded("Wizard page 1 load", [this] { formLoad(); });
}

frmFDWizard1::~frmFDWizard1() = default;

void frmFDWizard1::formLoad() {
    conventions_->SetUpPersistence(kHeight_tw, kWidth_tw, QSForm::CentreOverParent,
                                   QString::fromLatin1(kSection));
    setUpInputs();
    conventions_->Loading(true);
    // Loading is cleared on the way out of a throw too, so a failed fill does not leave the page
    // loading.
    try {
        LoadControls();
    } catch (...) {
        conventions_->Loading(false);
        throw;
    }
    conventions_->Loading(false);
    // The rating shown at load counts as unchanged, just as the focus watch records it when the
    // rating box takes focus.
    modVxw::FireRatingOnFocus = cboFireRating->Text().toStdString();
    modVxw::FireRatingChanged = "N";
}

void frmFDWizard1::LoadControls() {
    // Shows the number boxes in stretches, each ending before the named box, with the choices
    // between them set in that order.
    wizard::GeneralNumberWalk numbers = wizard::WalkGeneralNumbers();
    cboProductUse->Text(QString::fromStdString(wizard::ProductUseText(deck::CompositeDesign())));
    cboAnalysisType->Text(
        QString::fromStdString(wizard::AnalysisTypeText(deck::AnalysisAndDesign())));

    // Selecting the stored profile runs the profile handling, which fills the gauges.
    selectedProfile_ = deck::qs_profile();
    SelectEntry(DeckListBox, QString::fromStdString(deck::qs_profile()));
    // Must come after the profile, whose selection refills the gauge list this searches.
    SelectEntry(GaugeListBox, QString::fromStdString(wizard::GaugeItemText(deck::Gauge())));

    showNumbers(numbers.Before("txtSlabWidth_m"));
    if (const auto spanType = wizard::SpanTypeText(deck::NumberOfSpans(), deck::UnequalSpans()))
        cboSpanType->Text(QString::fromStdString(*spanType));
    if (const auto props = wizard::PropsText(deck::NumberOfProps()))
        cboProps->Text(QString::fromStdString(*props));
    // A location other than "E" or "I" leaves both options as they are.
    if (fire::SpanLocation() == "E")
        optEnd->Value(true);
    else if (fire::SpanLocation() == "I")
        optInternal->Value(true);

    showNumbers(numbers.Before("cboStrovaneFibreDosage"));
    // A type other than 0 or 1 leaves both options as they are.
    if (fire::ReinforcementType() == 0)
        optMeshReinforcement->Value(true);
    else if (fire::ReinforcementType() == 1)
        optStrovaneFibresReinforcement->Value(true);
    showNumbers(numbers.Before("txtCentres_mm"));
    cboMesh->Text(QString::fromStdString(fire::Mesh()));
    if (const auto bars = wizard::BarsText(fire::BarsPerTrough()))
        cboBars->Text(QString::fromStdString(*bars));
    showNumbers(numbers.Rest());
}

void frmFDWizard1::SaveControls() {
    wizard::GeneralInput in;
    // The boxes' texts are read as the forms read every box: a text that is no number stays no
    // number, for the page's checks to refuse.
    for (const wizard::GeneralNumber &number : wizard::GeneralNumbers()) {
        const std::string text = forms::TextIn(numberBox(number.box));
        // The yield box is read through its own conversion; every other box is read as an entered
        // number. Each result goes into the member the table names.
        in.*number.value = qstrcmp(number.box, "cboYield_Nmm2") == 0 ? forms::YieldOfBox(text)
                                                                     : vx::EnteredNumber(text);
    }
    in.productUse = cboProductUse->Text().toStdString();
    in.analysisType = cboAnalysisType->Text().toStdString();
    if (const QListWidgetItem *profile = DeckListBox->currentItem())
        in.profile = profile->text().toStdString();
    // The whole gauge list is stored with the chosen row, which is -1 when none is chosen.
    for (int row = 0; row < GaugeListBox->count(); ++row)
        in.gauges.push_back(GaugeListBox->item(row)->text().toStdString());
    in.gaugeIndex = GaugeListBox->currentRow();
    in.spanType = cboSpanType->Text().toStdString();
    in.props = cboProps->Text().toStdString();
    in.endSpan = optEnd->Value();
    in.fibres = optStrovaneFibresReinforcement->Value();
    in.mesh = cboMesh->Text().toStdString();
    in.bars = cboBars->Text().toStdString();
    wizard::StoreGeneralInput(in);
}

QWidget *frmFDWizard1::numberBox(const char *name) const {
    // Looks the box up by object name; a name no child has gives nullptr.
    return findChild<QWidget *>(QString::fromLatin1(name));
}

void frmFDWizard1::showNumbers(std::span<const wizard::GeneralNumber> numbers) {
    for (const wizard::GeneralNumber &number : numbers)
        forms::ShowNumber(numberBox(number.box), number.model.Value());
}

bool frmFDWizard1::IsValid(bool Silent) {
    std::optional<std::string> yield;
    // Only a check that is not silent reads the yield box, so a silent check reads no field.
    if (!Silent)
        yield = cboYield_Nmm2->Text().toStdString();
    const auto failure = wizard::ValidateGeneralInput(Silent, yield);
    if (!failure)
        return true;
    if (!Silent)
        focusFailure(failure->focus);
    return false;
}

void frmFDWizard1::focusFailure(const std::string &controlName) {
    auto *control = findChild<QWidget *>(QString::fromStdString(controlName));
    if (!control)
        return;
    // The maximum depth is disabled in analysis only, yet two checks name it: the designer
    // corrects the depth that is open to him.
    if (control == txtMaxSlabDepth_mm && !TakesInput(control))
        control = txtMinSlabDepth_mm;
    if (TakesInput(control))
        control->setFocus(Qt::OtherFocusReason);
}

bool frmFDWizard1::TakesInput(const QWidget *control) {
    return common_ui::TakesFocus(control);
}

void frmFDWizard1::cancelClick() {
    wizard::CancelPage(this);
}

void frmFDWizard1::nextClick() {
    SaveControls();
    // A failed check leaves the values stored and the page in place.
    if (!IsValid(false))
        return;
    // Closes this page, so showing it again builds and loads it afresh.
    wizard::ShowPageInPlaceOf(this, 2, conventions_->host());
}
