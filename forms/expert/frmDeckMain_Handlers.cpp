// The expert form's event handlers: change marking, the enabling rules applied to the field
// groups, the profile rules, the defaults that go with a choice, the load make-up resets, the
// value-at-focus stashes and the buttons that open the dialogs and the partial-load form.
#include <QListWidget>
#include <QPushButton>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "common/ui/FocusTarget.h"
#include "common/ui/HostedControlFocus.h"
#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS2Label/QS2Label.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/ConcreteDefaults.h"
#include "forms/common/FormMemos.h"
#include "forms/common/FormPieces.h"
#include "forms/common/InputRules.h"
#include "forms/common/ProfileLimits.h"
#include "forms/expert/DetailDialog.h"
#include "forms/expert/frmDeckMain.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/GaugeList.h"
#include "model/Loads.h"
#include "model/Udl.h"
#include "platform/VbText.h"

using expert_rules::BarOption;
using expert_rules::Group;
using expert_rules::ProfileKind;
using forms::BoxNumber;
using forms::DesignFormConventions;
using forms::Enable;

void frmDeckMain::connectHandlers() {
    auto guarded = [](const char *what, std::function<void()> handler) {
        return
            [what, handler = std::move(handler)] { DesignFormConventions::Guarded(what, handler); };
    };
    auto mark = [this] { conventions_->MarkEdit(); };
    auto marked = [this](std::function<void()> work) {
        return [this, work = std::move(work)] {
            conventions_->MarkEdit();
            if (work)
                work();
        };
    };

    // The boxes of the field table mark every edit, before any handler of their own runs.
    for (const expert_select::NumberField &field : expert_select::NumberFields())
        conventions_->MarkEditsOf(FieldControl(field.field));

    forms::OnListClick(DeckListBox, guarded("Profile click", marked([this] { deckListClick(); })));
    forms::OnListClick(GaugeListBox, guarded("Gauge click", mark));

    connect(optCompDesign, &QS2OptionButton::Click, this,
            guarded("Composite click", marked([this] { compositeClick(); })));
    connect(optPermShutt, &QS2OptionButton::Click, this,
            guarded("Shuttering click", marked([this] { shutteringClick(); })));
    connect(optAnalDesign, &QS2OptionButton::Click, this,
            guarded("Analysis click", marked([this] { analysisClick(true); })));
    connect(optAnalOnly, &QS2OptionButton::Click, this,
            guarded("Analysis click", marked([this] { analysisClick(false); })));
    connect(optSpanSingle, &QS2OptionButton::Click, this,
            guarded("Span type click", marked([this] { spanTypeClick(false); })));
    connect(optSpanDouble, &QS2OptionButton::Click, this,
            guarded("Span type click", marked([this] { spanTypeClick(true); })));
    for (QS2OptionButton *option : {optSpanEqual, optSpanUnequal, optPropsNone, optPropsOne,
                                    optPropsTwo, optEnd, optInternal})
        connect(option, &QS2OptionButton::Click, this, guarded("Option click", mark));
    const std::pair<QS2OptionButton *, BarOption> bars[] = {{optBarsTroughNone, BarOption::None},
                                                            {optBarsTroughOne, BarOption::One},
                                                            {optBarsTroughTwo, BarOption::Two},
                                                            {optBarsTroughMin, BarOption::Min}};
    // Structured bindings are captured as copies (x = x): the clang the fuzz build uses (14)
    // cannot capture them by name.
    for (auto [option, bar] : bars)
        connect(option, &QS2OptionButton::Click, this,
                guarded("Bar option click", marked([this, bar = bar] { barOptionClick(bar); })));
    connect(optConcreteTypeNormalWeight, &QS2OptionButton::Click, this,
            guarded("Concrete click", marked([this] { concreteTypeClick(false); })));
    connect(optConcreteTypeLightWeight, &QS2OptionButton::Click, this,
            guarded("Concrete click", marked([this] { concreteTypeClick(true); })));
    connect(chkModifyDesignDefaults, &QS2CheckBox::Click, this,
            guarded("Defaults click", marked([this] { defaultsClick(); })));

    // A pick from a drop-down list raises Click and no Change, yet it is an edit like any
    // other: a changed grade must not be lost for want of a save question. Selections made in
    // code happen during the load (nothing is marked) or inside a handler that marked already,
    // so the combos outside the field table mark on Click as well, as its combos do.
    for (QSComboBox *combo : {cboConcreteGrade, cboMesh}) {
        connect(combo, &QSComboBox::Change, this, guarded("Combo change", mark));
        connect(combo, &QSComboBox::Click, this, guarded("Combo click", mark));
    }
    connect(cboConcreteGrade, &QSComboBox::Click, this,
            guarded("Grade click", [this] { gradeClick(); }));
    connect(cboFireRating, &QSComboBox::Click, this,
            guarded("Fire rating click", [this] { fireRatingClick(); }));
    connect(cboBarYield, &QSComboBox::Click, this,
            guarded("Bar yield click", [this] { barYieldClick(); }));
    connect(cboBarYield, &QSComboBox::KeyUp, this, [this](int16_t &keyCode, int16_t &) {
        DesignFormConventions::Guarded("Bar yield key", [&] { barYieldKeyUp(keyCode); });
    });
    common_ui::WatchHostedFocus(
        cboFireRating,
        [this] {
            DesignFormConventions::Guarded("Fire rating focus", [this] {
                modVxw::FireRatingOnFocus = cboFireRating->Text().toStdString();
            });
        },
        [this] {
            DesignFormConventions::Guarded("Fire rating focus", [this] {
                if (cboFireRating->Text().toStdString() != modVxw::FireRatingOnFocus)
                    modVxw::FireRatingChanged = "Y";
            });
        });

    connect(txtNoOfEndAnchors, &QSTextBox::Change, this,
            guarded("Anchors change", [this] { anchorsChange(); }));
    connect(txtSlabDepth, &QSTextBox::Dirty, this,
            guarded("Slab depth", [this] { slabDepthDirty(); }));
    connect(txtSuperLd, &QSTextBox::Dirty, this,
            guarded("Super load", [this] { superLoadDirty(); }));

    auto &c = *conventions_;
    c.WatchValueAtFocus(
        txtSpan, modVxw::SpanOnFocus, [] { return deck::qs_inp_span(); }, modVxw::ConsLoadAskedB);
    c.WatchValueAtFocus(
        txtConsLd, modVxw::ConsLoadOnFocus, [] { return loads::ConstructionLoad(); },
        modVxw::ConsLoadAskedA);
    c.WatchValueAtFocus(
        txtDeadLd, modVxw::DeadLoadOnFocus, [] { return loads::DeadLoad(); }, modVxw::ZeroUdlAskedA,
        [this](bool) { deadLoadLeft(); });
    c.WatchValueAtFocus(
        txtSuperLd, modVxw::SuperLoadOnFocus, [] { return loads::SuperLoad(); },
        modVxw::ZeroUdlAskedA);

    connect(cmdUDLDeadLoad, &QPushButton::clicked, this, guarded("Dead load detail", [this] {
                openDialog(forms::DetailDialogSpecs::DeadLoad());
            }));
    connect(cmdUDLSuperLoad, &QPushButton::clicked, this, guarded("Super load detail", [this] {
                openDialog(forms::DetailDialogSpecs::SuperLoad());
            }));
    connect(cmdDefLimit, &QPushButton::clicked, this, guarded("Deflection limits", [this] {
                openDialog(forms::DetailDialogSpecs::DeflectionLimits());
            }));
    connect(cmdLoadFact, &QPushButton::clicked, this, guarded("Load factors", [this] {
                openDialog(forms::DetailDialogSpecs::LoadFactors());
            }));
    connect(cmdPartialAreaLoads, &QPushButton::clicked, this,
            guarded("Partial area loads", [this] { partialAreaLoadsClick(); }));
    connect(cmdSelectZeduzovez, &QPushButton::clicked, this, [this] { emit SelectRequested(); });
}

expert_rules::FormState frmDeckMain::state() const {
    expert_rules::FormState state;
    state.composite = optCompDesign->Value();
    state.analysisAndDesign = optAnalDesign->Value();
    state.doubleSpan = optSpanDouble->Value();
    state.fireRatingIndex = cboFireRating->ListIndex();
    const QListWidgetItem *profile = DeckListBox->currentItem();
    state.profile = expert_rules::KindOfProfile(profile ? profile->text().toStdString() : "");
    if (optBarsTroughNone->Value())
        state.bars = BarOption::None;
    else if (optBarsTroughOne->Value())
        state.bars = BarOption::One;
    else if (optBarsTroughTwo->Value())
        state.bars = BarOption::Two;
    else if (optBarsTroughMin->Value())
        state.bars = BarOption::Min;
    state.defaultsTicked = chkModifyDesignDefaults->IsChecked();
    state.endAnchorsPerMetre = BoxNumber(txtNoOfEndAnchors->Text());
    return state;
}

void frmDeckMain::apply(const expert_rules::GroupChanges &changes) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(Group::Count); ++i) {
        const auto group = static_cast<Group>(i);
        if (const std::optional<bool> enabled = changes[group])
            enableGroup(group, *enabled);
    }
}

void frmDeckMain::enableGroup(Group group, bool e) {
    switch (group) {
    case Group::SpanType:
        return Enable(e, lblSpanType, optSpanSingle, optSpanDouble);
    case Group::EqualOrUnequal:
        return Enable(e, optSpanEqual, optSpanUnequal);
    case Group::SpanLocation:
        return Enable(e, lblSpanLocation, optEnd, optInternal);
    case Group::SlabWidth:
        return Enable(e, lblSlabWidth, lblSlabWidth_m, txtSlabWidth);
    case Group::MaxSlabDepth:
        return Enable(e, lblMaxSlabDepth, lblMaxSlabDepth_mm, txtMaxSlabDepth);
    case Group::Screed:
        return Enable(e, lblScreedDepth, lblScreedDepth_mm, txtScreedDepth);
    case Group::UdlDead:
        return Enable(e, lblDeadLd, txtDeadLd, cmdUDLDeadLoad);
    case Group::UdlSuper:
        return Enable(e, lblSuperLd, txtSuperLd, cmdUDLSuperLoad);
    case Group::PartialLoads:
        return Enable(e, cmdPartialAreaLoads);
    case Group::FireRating:
        return Enable(e, lblFireRating, lblFireRating_hours, cboFireRating);
    case Group::Mesh:
        return Enable(e, lblMesh, cboMesh);
    case Group::BarsLabel:
        return Enable(e, lblBarsTrough);
    case Group::BarNone:
        return Enable(e, optBarsTroughNone);
    case Group::BarOne:
        return Enable(e, optBarsTroughOne);
    case Group::BarTwo:
        return Enable(e, optBarsTroughTwo);
    case Group::BarMin:
        return Enable(e, optBarsTroughMin);
    case Group::BarCentres:
        return Enable(e, lblBarCentres, lblBarCentres_mm, txtBarCentres);
    case Group::BarHeight:
        return Enable(e, lblBarHeight, lblBarHeight_mm, txtBarHeight);
    case Group::BarSize:
        return Enable(e, lblBarDiameter, lblBarDiameter_mm, cboBarDiameter, lblBarYield,
                      lblBarYield_Nmm2, cboBarYield);
    case Group::Concrete:
        return Enable(e, lblConcrete, optConcreteTypeNormalWeight, optConcreteTypeLightWeight,
                      lblConcreteDensity, lblConcreteDensity_kgm3, lblConcreteDensityWet,
                      txtConcreteDensityWet, lblConcreteDensityDry, txtConcreteDensityDry,
                      cmdDefLimit, cmdLoadFact);
    case Group::Grade:
        return Enable(e, lblConcreteGrade, lblConcreteGrade_Nmm2, cboConcreteGrade);
    case Group::AnchorNumber:
        return Enable(e, lblEndAnchor, lblNoOfEndAnchors, lblNoOfEndAnchors_perm,
                      txtNoOfEndAnchors);
    case Group::AnchorSize:
        return Enable(e, lblEndAnchorStrength, lblEndAnchorStrength_kN, txtEndAnchorStrength,
                      lblEndAnchorHeight, lblEndAnchorHeight_mm, txtEndAnchorHeight);
    case Group::ModularRatio:
        return Enable(e, lblModularRatio, txtModularRatio);
    case Group::Count:
        return;
    }
}

void frmDeckMain::refillKeepingText(QSComboBox *combo, const std::vector<std::string> &entries) {
    const QString text = combo->Text();
    combo->Clear();
    for (const std::string &entry : entries)
        combo->AddItem(QString::fromStdString(entry));
    combo->Text(text);
}

void frmDeckMain::deckListClick() {
    const QListWidgetItem *item = DeckListBox->currentItem();
    if (!item)
        return;
    const std::string selected = item->text().toStdString();
    if (rememberedProfile_.empty())
        rememberedProfile_ = deck::qs_profile();
    // A design of a profile the profile data lack opened with no profile chosen and the lists
    // the profile fills empty, and the user had to choose one: that choice is the design's deck,
    // not a change of profile. The design keeps its values as a file of the chosen profile shows
    // them, and only what the profile cannot take follows the profile's rules.
    const bool deckOfUnheldDesign = !forms::ListHolds(DeckListBox, rememberedProfile_);
    const bool changed = !deckOfUnheldDesign && selected != rememberedProfile_;
    const ProfileKind kind = expert_rules::KindOfProfile(selected);
    const ProfileKind rememberedKind = expert_rules::KindOfProfile(rememberedProfile_);

    // The gauges of the profile, as the design run steps along them.
    GaugeListBox->clear();
    const std::vector<float> gauges = ProfileGauges(conventions_->host().Profiles(), selected);
    for (const float gauge : gauges)
        GaugeListBox->addItem(QString::fromStdString(vx::Format(gauge, "0.00")) +
                              QStringLiteral(" mm"));
    if (!gauges.empty())
        GaugeListBox->setCurrentRow(0);

    deck::qs_profile(selected);
    // The least depths and construction load the checks accept depend on the profile.
    txtSlabDepth->HelpText(QString::fromStdString(forms::SlabDepthHelp(selected)));
    txtMaxSlabDepth->HelpText(QString::fromStdString(forms::MaxSlabDepthHelp(selected)));
    txtConsLd->HelpText(QString::fromStdString(forms::ConstructionLoadHelp(selected)));

    // The VX146 deck is designed single span at the construction stage.
    if (kind == ProfileKind::VX146 && (changed || deckOfUnheldDesign)) {
        optSpanSingle->Value(true);
        deck::NumberOfSpans(1);
        deck::UnequalSpans("N");
    }
    enableGroup(Group::SpanType, kind != ProfileKind::VX146);

    refillKeepingText(cboFireRating, expert_rules::FireRatingsFor(kind));
    refillKeepingText(cboMesh, expert_rules::MeshesFor(kind));
    refillKeepingText(cboBarDiameter, expert_rules::BarDiametersFor(kind));

    const expert_rules::ProfileDefaults defaults = expert_rules::DefaultsForProfile(kind);
    if (deckOfUnheldDesign)
        showStoredFireChoices(defaults);
    if (changed) {
        if (defaults.barCentres_mm) {
            txtBarCentres->NumericValue(vx::Variant(int16_t(*defaults.barCentres_mm)));
            fire::BarCentres(int16_t(*defaults.barCentres_mm));
        }
        txtBarHeight->NumericValue(vx::Variant(int16_t(defaults.barHeight_mm)));
        fire::BarHeight(int16_t(defaults.barHeight_mm));
        cboBarDiameter->Text(QString::number(defaults.barDiameter_mm));
        fire::BarDiameter(int16_t(defaults.barDiameter_mm));
    }

    apply(expert_rules::ProfileRule(state()));
    // Every click puts the bars back to the profile's own; the design's first deck keeps its
    // bars unless the profile does not offer them (VX50 takes no "Min").
    const bool barsToProfiles =
        !deckOfUnheldDesign || (kind == ProfileKind::VX50 && optBarsTroughMin->Value());
    if (kind == ProfileKind::VX146) {
        if (!optBarsTroughOne->Value())
            optBarsTroughOne->Value(true);
    } else if (barsToProfiles && !optBarsTroughNone->Value()) {
        optBarsTroughNone->Value(true);
    }

    if (changed && (kind == ProfileKind::VX146 || rememberedKind == ProfileKind::VX146)) {
        deck::ConstructionStageSpanOver(defaults.constructionSpanOver);
        deck::ConstructionStageMaxDeflection(defaults.constructionMaxDeflection_mm);
    }
    if (changed)
        txtEndAnchorHeight->NumericValue(vx::Variant(int16_t(defaults.endAnchorHeight_mm)));
    // A VX146 deck is never designed without a construction load.
    if (kind == ProfileKind::VX146 && BoxNumber(txtConsLd->Text()) == 0)
        txtConsLd->NumericValue(vx::Variant(1.5f));

    rememberedProfile_ = selected;
    if (deckOfUnheldDesign)
        applyLoadedChoices();
}

void frmDeckMain::showStoredFireChoices(const expert_rules::ProfileDefaults &defaults) {
    // In the order the form's load shows them: the rating's Click sets the mesh to "Min" when
    // the rating asks for no fire design.
    forms::ShowNumber(cboFireRating, deck::qs_fire_rate());
    cboMesh->Text(QString::fromStdString(fire::Mesh()));
    forms::ShowNumber(cboBarDiameter, fire::BarDiameter());
    // A bar diameter the profile does not offer (below 16 mm in a VX146 trough) gives way to the
    // profile's own bar; a rating or mesh it does not offer stays unchosen, as on any change of
    // profile.
    if (cboBarDiameter->ListIndex() < 0) {
        cboBarDiameter->Text(QString::number(defaults.barDiameter_mm));
        fire::BarDiameter(int16_t(defaults.barDiameter_mm));
    }
}

void frmDeckMain::compositeClick() {
    lblSlabDepth->Caption(QStringLiteral("Min. Slab Depth"));
    apply(expert_rules::CompositeRule(state()));
    if (state().fireRatingIndex < 2)
        cboMesh->Text(QStringLiteral("Min"));
}

void frmDeckMain::shutteringClick() {
    apply(expert_rules::ShutteringRule(state()));
    lblSlabDepth->Caption(QStringLiteral("Slab Depth"));
}

void frmDeckMain::analysisClick(bool analysisAndDesign) {
    lblZeduzovezDetails->Caption(
        QString::fromStdString(expert_rules::DeckFrameCaption(analysisAndDesign)));
    const bool minimum = analysisAndDesign && optCompDesign->Value();
    lblSlabDepth->Caption(minimum ? QStringLiteral("Min. Slab Depth")
                                  : QStringLiteral("Slab Depth"));
    apply(expert_rules::AnalysisRule(state()));
}

void frmDeckMain::spanTypeClick(bool doubleSpan) {
    if (!doubleSpan)
        optSpanEqual->Value(true);
    apply(expert_rules::SpanTypeRule(state()));
}

void frmDeckMain::barOptionClick(BarOption option) {
    apply(expert_rules::BarRule(option, state().profile));
}

void frmDeckMain::concreteTypeClick(bool lightweight) {
    const forms::Densities densities = forms::DefaultDensities(lightweight);
    txtConcreteDensityWet->NumericValue(vx::Variant(int16_t(densities.wet)));
    txtConcreteDensityDry->NumericValue(vx::Variant(int16_t(densities.dry)));
}

void frmDeckMain::defaultsClick() {
    deck::ModifyDesignDefaults(chkModifyDesignDefaults->IsChecked() ? -1 : 0);
    const expert_rules::FormState now = state();
    apply(expert_rules::DefaultsRule(now, !now.composite));
}

void frmDeckMain::gradeClick() {
    const double grade = BoxNumber(cboConcreteGrade->Text());
    txtEndAnchorStrength->NumericValue(vx::Variant(forms::GradeDefaultStrength(grade)));
}

void frmDeckMain::fireRatingClick() {
    if (!optCompDesign->Value())
        return;
    apply(expert_rules::FireRule(state()));
    if (state().fireRatingIndex < 2)
        cboMesh->Text(QStringLiteral("Min"));
}

void frmDeckMain::barYieldClick() {
    if (cboBarYield->Text().trimmed() == QStringLiteral("Other"))
        cboBarYield->Text(QString());
}

void frmDeckMain::barYieldKeyUp(int16_t &keyCode) {
    const QString text = cboBarYield->Text();
    const bool typed = text != QStringLiteral("250") && text != QStringLiteral("460") &&
                       text != QStringLiteral("Other");
    if (typed && keyCode == 38) {
        cboBarYield->ListIndex(0);
        keyCode = 0;
    }
}

void frmDeckMain::anchorsChange() {
    if (chkModifyDesignDefaults->IsChecked())
        enableGroup(Group::AnchorSize, BoxNumber(txtNoOfEndAnchors->Text()) != 0);
}

void frmDeckMain::slabDepthDirty() {
    // A depth that is no number, or none a slab can have, stays in its own box for Select to
    // refuse there; it is not copied into the maximum.
    const double depth = BoxNumber(txtSlabDepth->Text());
    if (txtMaxSlabDepth->Enabled() && std::isfinite(depth) &&
        BoxNumber(txtMaxSlabDepth->Text()) < depth)
        txtMaxSlabDepth->Text(txtSlabDepth->Text());
}

void frmDeckMain::superLoadDirty() {
    const auto total = static_cast<float>(BoxNumber(txtSuperLd->Text()));
    UDL::Permanent(total > 0 ? total : 0);
    UDL::Temporary(0);
    UDL::Partitions(0);
}

void frmDeckMain::deadLoadLeft() {
    // A typed total replaces a detailed make-up with itself as the one component.
    const auto total = static_cast<float>(BoxNumber(txtDeadLd->Text()));
    if (total == static_cast<float>(BoxNumber(txtDeadLd->OldText())))
        return;
    UDL::Finishes(total > 0 ? total : 0);
    UDL::Services(0);
    UDL::Ceilings(0);
}

void frmDeckMain::partialAreaLoadsClick() {
    UnloadResultsForm();
    // The plan of the loads needs the span and slab width the form holds.
    for (const auto &[rule, box] :
         {std::pair{forms::Rule::Span, txtSpan}, std::pair{forms::Rule::SlabWidth, txtSlabWidth}})
        if (const std::optional<std::string> message =
                forms::Refusal(rule, BoxNumber(box->Text()))) {
            DesignFormConventions::ShowCheckMessage(*message);
            common_ui::FocusIfOpen(box);
            return;
        }
    conventions_->host().ShowPartialLoadForm();
}

void frmDeckMain::OpenDialog(const forms::DetailDialogSpec &spec, const char *box) {
    openDialog(spec);
    if (dialog_)
        common_ui::FocusIfOpen(dialog_->Box(box));
}

void frmDeckMain::openDialog(const forms::DetailDialogSpec &spec) {
    UnloadResultsForm();
    forms::DetailDialogTarget target;
    target.composite = optCompDesign->Value();
    target.deadLoadBox = txtDeadLd;
    target.superLoadBox = txtSuperLd;
    dialog_ = new forms::DetailDialog(spec, conventions_->host(), target, this);
    dialog_->show();
}
