// The general-input page's event handlers: change marking, the page's rules applied to its field
// groups and lists, the profile defaults, the values remembered at focus, the option captions,
// the yield box, the depth coupling and the buttons.
#include <QListWidget>
#include <QPushButton>

#include "common/ui/HostedControlFocus.h"
#include "controls/QS2Label/QS2Label.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/FormMemos.h"
#include "forms/common/FormPieces.h"
#include "forms/common/ProfileLimits.h"
#include "forms/wizard/WizardButtons.h"
#include "forms/wizard/frmFDWizard1.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "platform/Variant.h"
#include "platform/VbText.h"

using forms::DesignFormConventions;
using forms::Enable;
using wizard::Group;
using wizard::ProfileKind;

namespace {

// The focused option's caption, &HEF8C00 underlined; the system button text otherwise.
constexpr uint32_t kHighlight = 0xEF8C00u;
constexpr uint32_t kButtonText = 0x80000012u;

void Highlight(QS2Label *caption, bool on) {
    QFont font = caption->Font();
    font.setUnderline(on);
    caption->Font(font);
    caption->ForeColor(on ? kHighlight : kButtonText);
}

// Selecting an option that is not selected yet runs its Click; a selected one is left alone.
void SelectOption(QS2OptionButton *option) {
    if (!option->Value())
        option->Value(true);
}

void Refill(QSComboBox *combo, const std::vector<std::string> &items) {
    combo->Clear();
    for (const std::string &item : items)
        combo->AddItem(QString::fromStdString(item));
}

// Refills a list and selects again the entry it showed, if the new list has it.
void RefillKeepingText(QSComboBox *combo, const std::vector<std::string> &items) {
    const QString text = combo->Text();
    Refill(combo, items);
    combo->Text(text);
}

} // namespace

void frmFDWizard1::connectHandlers() {
    auto guarded = [](const char *what, std::function<void()> handler) {
        return
            [what, handler = std::move(handler)] { DesignFormConventions::Guarded(what, handler); };
    };
    auto mark = [this] { conventions_->MarkEdit(); };
    auto marked = [this, guarded](const char *what, void (frmFDWizard1::*work)()) {
        return guarded(what, [this, work] {
            conventions_->MarkEdit();
            (this->*work)();
        });
    };
    // The work of a box of the field table, which has marked the edit already.
    auto then = [this, guarded](const char *what, void (frmFDWizard1::*work)()) {
        return guarded(what, [this, work] { (this->*work)(); });
    };

    // The boxes of the field table mark every edit, before any handler of their own runs.
    for (const wizard::GeneralNumber &number : wizard::GeneralNumbers())
        conventions_->MarkEditsOf(numberBox(number.box));

    connect(cboProductUse, &QSComboBox::Click, this,
            marked("Product use click", &frmFDWizard1::productUseClick));
    connect(cboAnalysisType, &QSComboBox::Click, this,
            marked("Analysis type click", &frmFDWizard1::analysisTypeClick));
    connect(cboSpanType, &QSComboBox::Click, this,
            marked("Span type click", &frmFDWizard1::spanTypeClick));
    forms::OnListClick(DeckListBox, marked("Profile click", &frmFDWizard1::profileClick));
    forms::OnListClick(GaugeListBox, guarded("Gauge click", mark));
    connect(cboFireRating, &QSComboBox::Click, this,
            then("Fire rating click", &frmFDWizard1::fireRatingClick));
    connect(optMeshReinforcement, &QS2OptionButton::Click, this,
            marked("Mesh option click", &frmFDWizard1::meshOptionClick));
    connect(optStrovaneFibresReinforcement, &QS2OptionButton::Click, this,
            marked("Fibres option click", &frmFDWizard1::fibresOptionClick));
    connect(cboBars, &QSComboBox::Click, this, marked("Bars click", &frmFDWizard1::barsClick));
    connect(cboYield_Nmm2, &QSComboBox::Click, this,
            then("Yield click", &frmFDWizard1::yieldClick));
    connect(cboYield_Nmm2, &QSComboBox::KeyUp, this, [this](int16_t &keyCode, int16_t &) {
        DesignFormConventions::Guarded("Yield key", [&] {
            if (wizard::YieldUpSelectsFirst(cboYield_Nmm2->Text().toStdString(), keyCode)) {
                cboYield_Nmm2->ListIndex(0);
                keyCode = 0;
            }
        });
    });
    for (QSComboBox *combo : {cboProps, cboMesh})
        connect(combo, &QSComboBox::Click, this, guarded("Combo click", mark));
    for (QS2OptionButton *option : {optEnd, optInternal})
        connect(option, &QS2OptionButton::Click, this, guarded("Option click", mark));
    connect(txtMinSlabDepth_mm, &QSTextBox::Dirty, this,
            guarded("Slab depth", [this] { minDepthDirty(); }));

    conventions_->WatchValueAtFocus(
        txtSpan_m, modVxw::SpanOnFocus, [] { return deck::qs_inp_span(); }, modVxw::ConsLoadAskedB);
    common_ui::WatchHostedFocus(
        cboFireRating, [this] { modVxw::FireRatingOnFocus = cboFireRating->Text().toStdString(); },
        [this] {
            if (cboFireRating->Text().toStdString() != modVxw::FireRatingOnFocus)
                modVxw::FireRatingChanged = "Y";
        });

    // The option buttons' captions are labels of their own: a click selects, the focus
    // highlights.
    const std::pair<QS2Label *, QS2OptionButton *> captions[] = {
        {lblEnd, optEnd},
        {lblInternal, optInternal},
        {lblMeshReinforcement, optMeshReinforcement},
        {lblStrovaneFibresReinforcement, optStrovaneFibresReinforcement}};
    // Structured bindings are captured as copies (x = x): the clang the fuzz build uses (14)
    // cannot capture them by name.
    for (auto [caption, option] : captions) {
        connect(caption, &QS2Label::Click, this,
                guarded("Caption click", [option = option] { SelectOption(option); }));
        common_ui::WatchHostedFocus(
            option, [caption = caption] { Highlight(caption, true); },
            [caption = caption] { Highlight(caption, false); });
    }

    // The plain buttons write their help texts into the help line themselves.
    wizard::ShowHelpWhileFocused(cmdCancel, QStringLiteral("Cancel wizard"), conventions_->host());
    wizard::ShowHelpWhileFocused(cmdNext, QStringLiteral("Next page (Loading Input)"),
                                 conventions_->host());
    connect(cmdCancel, &QPushButton::clicked, this, guarded("Cancel", [this] { cancelClick(); }));
    connect(cmdNext, &QPushButton::clicked, this, guarded("Next", [this] { nextClick(); }));
}

wizard::PageState frmFDWizard1::state() const {
    wizard::PageState s;
    s.productUse = cboProductUse->Text().toStdString();
    s.analysisType = cboAnalysisType->Text().toStdString();
    s.spanType = cboSpanType->Text().toStdString();
    s.selectedProfile = selectedProfile_;
    s.fibresSelected = optStrovaneFibresReinforcement->Value();
    s.meshSelected = optMeshReinforcement->Value();
    s.ratingIndex = cboFireRating->ListIndex();
    s.bars = cboBars->Text().toStdString();
    return s;
}

void frmFDWizard1::apply(const wizard::PageChanges &changes) {
    if (changes.selectMeshOption && !optMeshReinforcement->Value())
        optMeshReinforcement->Value(true);
    for (std::size_t i = 0; i < static_cast<std::size_t>(Group::Count); ++i)
        if (const std::optional<bool> enabled = changes[static_cast<Group>(i)])
            enableGroup(static_cast<Group>(i), *enabled);
    if (changes.minDepthCaption)
        lblMinSlabDepth_mm->Caption(QString::fromStdString(*changes.minDepthCaption));
    if (changes.deckGaugeCaption)
        DeckAndGaugeLabel->Caption(QString::fromStdString(*changes.deckGaugeCaption));
    if (changes.meshToMin)
        cboMesh->Text(QStringLiteral("Min"));
}

void frmFDWizard1::enableGroup(Group group, bool e) {
    switch (group) {
    case Group::SpanLocation:
        return Enable(e, lblSpanLoaction, optEnd, lblEnd, optInternal, lblInternal);
    case Group::SpanType:
        return Enable(e, lblSpanType, cboSpanType);
    case Group::SlabWidth:
        return Enable(e, lblSlabWidth_m, txtSlabWidth_m, lblUnit7);
    case Group::MinDepth:
        return Enable(e, lblMinSlabDepth_mm, txtMinSlabDepth_mm, lblUnit8);
    case Group::MaxDepth:
        return Enable(e, lblMaxSlabDepth_mm, txtMaxSlabDepth_mm, lblUnit9);
    case Group::Screed:
        return Enable(e, lblScreedDepth_mm, txtScreedDepth_mm, lblUnit10);
    case Group::FireRating:
        return Enable(e, lblFireRating, cboFireRating);
    case Group::ReinforcementType:
        return Enable(e, optMeshReinforcement, lblMeshReinforcement, optStrovaneFibresReinforcement,
                      lblStrovaneFibresReinforcement, lblStrovaneLogo, lblStrovaneRegistered);
    case Group::Mesh:
        return Enable(e, lblMesh, cboMesh);
    case Group::Dosage:
        return Enable(e, lblStrovaneFibreDosage, cboStrovaneFibreDosage,
                      lblStrovaneFibreDosage_kgm3);
    case Group::Bars:
        return Enable(e, lblBars, cboBars);
    case Group::Centres:
        return Enable(e, lblCentres_mm, txtCentres_mm, lblUnit3);
    case Group::Height:
        return Enable(e, lblHeight_mm, txtHeight_mm, lblUnit4);
    case Group::Diameter:
        return Enable(e, lblDiameter_mm, cboDiameter_mm, lblUnit5);
    case Group::Yield:
        return Enable(e, lblYield_Nmm2, cboYield_Nmm2, lblUnit6);
    case Group::Count:
        return;
    }
}

void frmFDWizard1::productUseClick() {
    apply(wizard::ProductUseRule(state()));
}

void frmFDWizard1::analysisTypeClick() {
    apply(wizard::AnalysisRule(state()));
}

void frmFDWizard1::spanTypeClick() {
    apply(wizard::SpanTypeRule(state()));
}

void frmFDWizard1::profileClick() {
    const QListWidgetItem *item = DeckListBox->currentItem();
    if (!item)
        return;
    const std::string profile = item->text().toStdString();
    const bool differs = wizard::ProfileChanges(lastAppliedProfile_, profile);
    // A design of a profile the profile data lack opened with no profile chosen and the lists
    // the profile fills empty, and the user had to choose one: that choice is the design's deck,
    // not a change of profile. The design keeps its values as a file of the chosen profile shows
    // them, and only what the profile cannot take follows the profile's rules.
    const bool deckOfUnheldDesign = !forms::ListHolds(DeckListBox, lastAppliedProfile_);
    const bool changed = differs && !deckOfUnheldDesign;
    const ProfileKind kind = wizard::KindOfProfile(profile);
    const ProfileKind lastKind = wizard::KindOfProfile(lastAppliedProfile_);
    selectedProfile_ = profile;

    // The gauges of the profile; the first is selected (its Click marks the edit).
    GaugeListBox->clear();
    for (const std::string &gauge : wizard::GaugeItems(conventions_->host().Profiles(), profile))
        GaugeListBox->addItem(QString::fromStdString(gauge));
    if (GaugeListBox->count() > 0)
        GaugeListBox->setCurrentRow(0);
    deck::qs_profile(profile);
    // The least depths the checks accept depend on the profile.
    txtMinSlabDepth_mm->HelpText(QString::fromStdString(forms::SlabDepthHelp(profile)));
    txtMaxSlabDepth_mm->HelpText(QString::fromStdString(forms::MaxSlabDepthHelp(profile)));

    // Span types: a span type the profile does not offer becomes a single span.
    QString spanType = cboSpanType->Text();
    if (deckOfUnheldDesign)
        spanType = QString::fromStdString(
            wizard::SpanTypeText(deck::NumberOfSpans(), deck::UnequalSpans()).value_or(""));
    Refill(cboSpanType, wizard::SpanTypesFor(kind));
    apply(wizard::ProfileSpanTypeRule(kind));
    if (const int found = cboSpanType->Find(spanType); found >= 0) {
        cboSpanType->ListIndex(found);
    } else {
        cboSpanType->ListIndex(0);
        if (changed || deckOfUnheldDesign)
            wizard::StoreSingleSpan();
    }

    RefillKeepingText(cboFireRating, wizard::FireRatingsFor(kind));
    RefillKeepingText(cboMesh, wizard::MeshesFor(kind));
    if (deckOfUnheldDesign) {
        // In the order the page's load shows them: the rating's Click sets the mesh to "Min"
        // when the rating asks for no fire design.
        forms::ShowNumber(cboFireRating, deck::qs_fire_rate());
        cboMesh->Text(QString::fromStdString(fire::Mesh()));
    }
    apply(wizard::ProfileReinforcementRule(state(), kind));

    const std::string bars = wizard::StoreBarsForProfile(
        cboBars->Text().toStdString(), kind,
        changed || (deckOfUnheldDesign && !wizard::ProfileTakesBars(kind, fire::BarsPerTrough())));
    Refill(cboBars, wizard::BarsFor(kind));
    if (!bars.empty())
        cboBars->Text(QString::fromStdString(bars));

    RefillKeepingText(cboDiameter_mm, wizard::DiametersFor(kind));
    apply(wizard::ProfileHeightRule(state(), kind));

    if (changed) {
        const wizard::ProfileBoxDefaults shown = wizard::StoreProfileDefaults(kind, lastKind);
        if (shown.centres_mm)
            txtCentres_mm->NumericValue(vx::Variant(static_cast<int16_t>(*shown.centres_mm)));
        txtHeight_mm->NumericValue(vx::Variant(static_cast<int16_t>(shown.height_mm)));
        cboDiameter_mm->NumericValue(vx::Variant(static_cast<int16_t>(shown.diameter_mm)));
    } else if (deckOfUnheldDesign) {
        // A bar diameter the profile does not offer (below 16 mm in a VX146 trough) gives way to
        // the profile's own bar.
        forms::ShowNumber(cboDiameter_mm, fire::BarDiameter());
        if (cboDiameter_mm->ListIndex() < 0) {
            const int16_t own = wizard::ProfileBarDiameter(kind);
            cboDiameter_mm->NumericValue(vx::Variant(own));
            fire::BarDiameter(own);
        }
    }
    fibreRefresh(deckOfUnheldDesign ? std::optional<int16_t>(fire::FibreDosage()) : std::nullopt);
    lastAppliedProfile_ = profile;
    // The rules of the shown choices run once more, as after the page's load.
    if (deckOfUnheldDesign)
        productUseClick();
}

void frmFDWizard1::fireRatingClick() {
    const wizard::PageState now = state();
    apply(wizard::FireRatingRule(now));
    fibreRefresh();
}

void frmFDWizard1::meshOptionClick() {
    apply(wizard::MeshOptionRule(state()));
}

void frmFDWizard1::fibresOptionClick() {
    apply(wizard::FibresOptionRule(state()));
}

void frmFDWizard1::barsClick() {
    apply(wizard::BarsChoiceRule(state()));
}

void frmFDWizard1::fibreRefresh(std::optional<int16_t> dosage) {
    const QListWidgetItem *item = DeckListBox->currentItem();
    const std::string profile = item ? item->text().toStdString() : std::string();
    const std::string rating = vx::CStr(vx::ToDouble(cboFireRating->NumericValue()));
    const wizard::FibreChoices choices = wizard::FibreChoicesFor(profile, rating);
    lblStrovaneFibreReference->Caption(QString::fromStdString(choices.reference));
    RefillKeepingText(cboStrovaneFibreDosage, choices.dosages);
    if (dosage)
        forms::ShowNumber(cboStrovaneFibreDosage, *dosage);
    if (cboStrovaneFibreDosage->ListIndex() < 0 && cboStrovaneFibreDosage->ListCount() > 0)
        cboStrovaneFibreDosage->ListIndex(0);
}

void frmFDWizard1::yieldClick() {
    if (cboYield_Nmm2->Text().trimmed() == QStringLiteral("Other"))
        cboYield_Nmm2->Text(QString());
}

void frmFDWizard1::minDepthDirty() {
    // A disabled maximum (analysis only, permanent shuttering) is never changed.
    if (!txtMaxSlabDepth_mm->Enabled())
        return;
    const double minimum = vx::ToDouble(txtMinSlabDepth_mm->NumericValue());
    if (vx::ToDouble(txtMaxSlabDepth_mm->NumericValue()) < minimum)
        txtMaxSlabDepth_mm->NumericValue(txtMinSlabDepth_mm->NumericValue());
}
