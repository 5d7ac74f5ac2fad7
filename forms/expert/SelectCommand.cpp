#include "forms/expert/SelectCommand.h"
#include "common/ui/FocusTarget.h"

#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <exception>
#include <optional>

#include "common/ui/clsMousePointer.h"
#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_Form/QSForm.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "engine/DesignRun.h"
#include "forms/common/DesignFormConventions.h"
#include "forms/common/DesignGate.h"
#include "forms/common/FormPieces.h"
#include "forms/expert/SelectChecks.h"
#include "forms/expert/SelectStore.h"
#include "forms/expert/frmDeckMain.h"
#include "forms/expert/frmDeckRes.h"
#include "model/EnteredProfile.h"
#include "platform/Variant.h"
#include "platform/ui/WindowBorder.h"
#include "shell/CommandFailure.h"

namespace expert_select {

namespace {

// A field that is disabled or hidden (a value restored from a file that the form's rules lock)
// cannot take the focus: the message has been shown and the command simply ends.
void Focus(frmDeckMain &form, Field field) {
    common_ui::FocusIfOpen(form.FieldControl(field));
}

// Ticking the box runs its Click handling, which enables the fields the defaults govern.
void TickDefaults(frmDeckMain &form) {
    if (form.chkModifyDesignDefaults->Value() != QS2CheckBox::Checked)
        form.chkModifyDesignDefaults->Value(QS2CheckBox::Checked);
}

void ShowFailure(const std::string &text) {
    forms::DesignFormConventions::ShowCheckMessage(text);
}

bool AskYesNo(const std::string &text) {
    return forms::DesignFormConventions::AskYesNo(text);
}

void SetValue(frmDeckMain &form, Field field, float value) {
    if (auto *box = qobject_cast<QSTextBox *>(form.FieldControl(field)))
        box->NumericValue(vx::Variant(value));
}

// The checks with their messages and questions; true when the design may run.
bool Validate(frmDeckMain &form, const ExpertEntries &entries, const EnteredProfile &profile) {
    int from = 1;
    for (;;) {
        const ChainStop stop = RunChecks(entries, profile, from);
        switch (stop.outcome) {
        case Outcome::Passed:
            return true;
        case Outcome::Failed:
            ShowFailure(stop.message);
            if (stop.tick)
                TickDefaults(form);
            Focus(form, stop.field);
            return false;
        case Outcome::Question: {
            const AnswerEffect effect = AnswerQuestion(stop, AskYesNo(stop.message));
            if (effect.valueField != Field::None)
                SetValue(form, effect.valueField, effect.value);
            if (effect.tick)
                TickDefaults(form);
            if (effect.goOn) {
                from = stop.check + 1;
                continue;
            }
            Focus(form, effect.focus);
            return false;
        }
        }
    }
}

// Takes the designer to where the field the design gate refused is changed: its box on the form
// or in a detail dialog, opened for it. The design-defaults box is ticked first for a field it
// governs, as the checks tick it. The steel-fibre adjustment factor has no place on this form:
// its message says what to change, in the wizard.
void TakeTo(frmDeckMain &form, const forms::GateRefusal &refusal) {
    switch (refusal.field) {
    case forms::DesignField::Profile:
        Focus(form, Field::DeckListBox);
        return;
    case forms::DesignField::PartialLoads:
        Focus(form, Field::cmdPartialAreaLoads);
        return;
    default:
        break;
    }
    for (const NumberField &row : NumberFields())
        if (row.design == refusal.field) {
            QWidget *control = form.FieldControl(row.field);
            if (control && form.fraDesignDefaults->isAncestorOf(control))
                TickDefaults(form);
            Focus(form, row.field);
            return;
        }
    const forms::DetailDialog::Place place = forms::DetailDialog::PlaceOf(refusal.field);
    if (!place.spec)
        return;
    // The deflection limits and load factors open only while the defaults box is ticked.
    if (place.spec->total == forms::TotalBox::None)
        TickDefaults(form);
    form.OpenDialog(*place.spec, place.box);
}

// The gate every design run passes: a stored value the form does not show (a detail dialog's,
// one left by the wizard's Cancel or held by a design file) is refused here with its own
// message; true when the design may run.
bool PassesGate(frmDeckMain &form) {
    const std::optional<forms::GateRefusal> refusal = forms::CheckStoredDesign();
    if (!refusal)
        return true;
    ShowFailure(refusal->message);
    TakeTo(form, *refusal);
    return false;
}

// The results window, a child of the document area that holds the expert form (a window of
// its own when the form has none).
void ShowResults(frmDeckMain &form, forms::DesignFormHost &host,
                 const results::DesignResults &designResults) {
    auto *results = new frmDeckRes(designResults, form.optPermShutt->Value());
    auto *conventions = new forms::DesignFormConventions(results, host, forms::FormKind::Results);
    conventions->SetUpPersistence(results->Height_tw(), frmDeckRes::kWidth_tw, QSForm::BottomRight,
                                  QStringLiteral("frmDeckRes"));
    form.ResultsForm(results);
    auto *frame = qobject_cast<QMdiSubWindow *>(form.parentWidget());
    QMdiArea *area = frame ? frame->mdiArea() : nullptr;
    if (!area) {
        results->show();
        results->activateWindow();
        return;
    }
    QMdiSubWindow *child = vx::ui::AddChildWindow(area, results);
    // OK and every unload close the window inside; its frame goes with it.
    child->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(results, &QObject::destroyed, child, &QMdiSubWindow::close);
    child->show();
    area->setActiveSubWindow(child);
}

} // namespace

ExpertEntries ReadEntries(const frmDeckMain &f) {
    ExpertEntries e;
    for (const NumberField &field : NumberFields())
        e.*field.entry = forms::TextIn(f.FieldControl(field.field));

    e.composite = f.optCompDesign->Value();
    e.analysisAndDesign = f.optAnalDesign->Value();
    if (const QListWidgetItem *item = f.DeckListBox->currentItem())
        e.profile = item->text().toStdString();
    for (int row = 0; row < f.GaugeListBox->count(); ++row)
        e.gauges.push_back(f.GaugeListBox->item(row)->text().toStdString());
    e.gaugeIndex = f.GaugeListBox->currentRow();

    e.singleSpan = f.optSpanSingle->Value();
    e.unequalSpans = f.optSpanUnequal->Value();
    if (f.optPropsNone->Value())
        e.props = 0;
    else if (f.optPropsOne->Value())
        e.props = 1;
    else if (f.optPropsTwo->Value())
        e.props = 2;
    e.endSpan = f.optEnd->Value();

    e.fireRatingIndex = f.cboFireRating->ListIndex();
    e.mesh = forms::TextIn(f.cboMesh);
    if (f.optBarsTroughNone->Value())
        e.bars = Bars::None;
    else if (f.optBarsTroughOne->Value())
        e.bars = Bars::One;
    else if (f.optBarsTroughTwo->Value())
        e.bars = Bars::Two;
    else if (f.optBarsTroughMin->Value())
        e.bars = Bars::Min;

    e.normalWeight = f.optConcreteTypeNormalWeight->Value();
    e.grade = forms::TextIn(f.cboConcreteGrade);
    e.gradeIndex = f.cboConcreteGrade->ListIndex();
    return e;
}

void Select(frmDeckMain &form, forms::DesignFormHost &host) {
    form.UnloadResultsForm();
    clsMousePointer pointer;
    pointer.PointerType(11);
    try {
        const ExpertEntries entries = ReadEntries(form);
        // A single span is stored with equal spans; the form shows the same, through the
        // option's own Click handling.
        if (entries.singleSpan && !form.optSpanEqual->Value())
            form.optSpanEqual->Value(true);
        StoreEntries(entries);

        const std::optional<EnteredProfile> profile = FindEnteredProfile();
        if (!profile) {
            ShowFailure(forms::kNoProfileDataMessage);
            Focus(form, Field::DeckListBox);
            return;
        }
        design_run::UseEnteredProfile();

        if (!Validate(form, entries, *profile) || !PassesGate(form))
            return;

        const results::DesignResults results = forms::RunGatedDesign(design_run::FrontEnd::Expert);
        host.LastResults(results);
        ShowResults(form, host, results);
    } catch (const std::exception &e) {
        form.UnloadResultsForm();
        shell::ReportCommandFailure("Select", &e);
    } catch (...) {
        form.UnloadResultsForm();
        shell::ReportCommandFailure("Select", nullptr);
    }
}

void ConnectSelect(frmDeckMain &form, forms::DesignFormHost &host) {
    QObject::connect(&form, &frmDeckMain::SelectRequested, &form,
                     [&form, &host] { Select(form, host); });
}

} // namespace expert_select
