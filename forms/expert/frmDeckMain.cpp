/*
 * The expert input form: it builds its controls, hands its dirty and unload events to the shared
 * form conventions, fills every control from the data model and then reruns the rules of the shown
 * choices. Loading walks the number-field table in segments between the option buttons and lists,
 * as the storing phase does, so each number reaches its box once its list is filled. The rest of
 * the program reaches the controls through FieldControl, which maps each Field to its widget for
 * focusing, setting values and reading entries. The partial-loads callback and the results-window
 * handle tie the form to its dialogs.
 */
#include "forms/expert/frmDeckMain.h"

#include <QListWidget>
#include <QPushButton>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS2Label/QS2Label.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_Form/QSForm.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/ConcreteDefaults.h"
#include "forms/common/FormMemos.h"
#include "forms/common/FormPieces.h"
#include "forms/common/ProfileLimits.h"
#include "forms/expert/DetailDialog.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/PaIn.h"
#include "model/Profile.h"
#include "platform/Variant.h"
#include "platform/VbText.h"

using expert_rules::BarOption;
using expert_select::Field;

namespace {

// Gives each number field of the table that is a control of type Box its display format and
// keystroke mask; every number field refuses the minus key and shows 0 as blank.
template <class Box> void SetUpNumberFormats(const frmDeckMain &form) {
    // Each number field is looked at by both instantiations; qobject_cast gives null when the
    // control is not of this Box type, so each box is set up once, by the instantiation that
    // matches it. A field with no format is passed by.
    for (const expert_select::NumberField &field : expert_select::NumberFields()) {
        auto *box = qobject_cast<Box *>(form.FieldControl(field.field));
        if (!box || !field.format)
            continue;
        // The table's format and mask strings are Latin-1 text.
        box->Format(QString::fromLatin1(field.format));
        box->FormatZeroAsBlank(true);
        box->InputMask(QString::fromLatin1(field.mask));
        box->DisabledKeys(QStringLiteral("-"));
    }
}

} // namespace

// The conventions are made in the initializer with this form as their window, before the layout
// exists. The callbacks are given after buildLayout and before the handlers are connected and the
// load runs.
frmDeckMain::frmDeckMain(forms::DesignFormHost &host, QWidget *parent)
    : QWidget(parent),
      conventions_(new forms::DesignFormConventions(this, host, forms::FormKind::Input)) {
    buildLayout();
    conventions_->onDirty = [this] { UnloadResultsForm(); };
    // On unload an open detail dialog is closed first, then any results window, so neither
    // outlives the input form.
    conventions_->onUnload = [this] {
        if (dialog_)
            dialog_->close();
        UnloadResultsForm();
    };
    connectHandlers();
    // The load runs through Guarded under its own label rather than directly in the constructor.
    forms::DesignFormConventions::Guarded("Expert form load", [this] { formLoad(); });
}

frmDeckMain::~frmDeckMain() = default;

// Zero gives "Partial Area Loads (None Entered)..."; 3 gives "Partial Area Loads (3 Entered)...".
QString frmDeckMain::PartialLoadsCaption(int numLoads) {
    if (numLoads == 0)
        return QStringLiteral("Partial Area Loads (None Entered)...");
    return QStringLiteral("Partial Area Loads (%1 Entered)...").arg(numLoads);
}

// Reads the box's numeric value rather than its text, converted to a Single.
float frmDeckMain::EnteredSpan() const {
    return vx::ToSingle(txtSpan->NumericValue());
}

float frmDeckMain::EnteredSlabWidth() const {
    return vx::ToSingle(txtSlabWidth->NumericValue());
}

// Writes the span and slab width back into their boxes and shows the new count on the button, e.g.
// 2 gives "(2 Entered)".
void frmDeckMain::PartialLoadsEntered(float span_m, float slabWidth_m, int16_t numLoads) {
    txtSpan->NumericValue(vx::Variant(span_m));
    txtSlabWidth->NumericValue(vx::Variant(slabWidth_m));
    cmdPartialAreaLoads->setText(PartialLoadsCaption(numLoads));
}

// Does nothing while no results window is held.
void frmDeckMain::UnloadResultsForm() {
    if (resultsForm_)
        resultsForm_->close();
}

// Field::None, and any value outside the listed cases, gives nullptr; Focus and SetValue in the
// Select command accept a null control.
QWidget *frmDeckMain::FieldControl(Field field) const {
    switch (field) {
    case Field::None:
        return nullptr;
    case Field::DeckListBox:
        return DeckListBox;
    case Field::txtSpan:
        return txtSpan;
    case Field::txtSupportWidth:
        return txtSupportWidth;
    case Field::txtSlabWidth:
        return txtSlabWidth;
    case Field::txtSlabDepth:
        return txtSlabDepth;
    case Field::txtMaxSlabDepth:
        return txtMaxSlabDepth;
    case Field::txtScreedDepth:
        return txtScreedDepth;
    case Field::txtConsLd:
        return txtConsLd;
    case Field::txtDeadLd:
        return txtDeadLd;
    case Field::txtSuperLd:
        return txtSuperLd;
    case Field::cmdPartialAreaLoads:
        return cmdPartialAreaLoads;
    case Field::cboFireRating:
        return cboFireRating;
    case Field::cboMesh:
        return cboMesh;
    case Field::txtBarCentres:
        return txtBarCentres;
    case Field::txtBarHeight:
        return txtBarHeight;
    case Field::cboBarDiameter:
        return cboBarDiameter;
    case Field::cboBarYield:
        return cboBarYield;
    case Field::txtConcreteDensityWet:
        return txtConcreteDensityWet;
    case Field::txtConcreteDensityDry:
        return txtConcreteDensityDry;
    case Field::txtNoOfEndAnchors:
        return txtNoOfEndAnchors;
    case Field::txtEndAnchorStrength:
        return txtEndAnchorStrength;
    case Field::txtEndAnchorHeight:
        return txtEndAnchorHeight;
    case Field::txtModularRatio:
        return txtModularRatio;
    }
    return nullptr;
}

// Shows each field's data-model value in its control through forms::ShowNumber, in the order of
// the given span.
void frmDeckMain::showNumbers(std::span<const expert_select::NumberField> fields) {
    for (const expert_select::NumberField &field : fields)
        forms::ShowNumber(FieldControl(field.field), field.model.Value());
}

void frmDeckMain::formLoad() {
    conventions_->SetUpPersistence(kHeight_tw, kWidth_tw, QSForm::TopLeft,
                                   QStringLiteral("frmDeckMain"));
    setUpHelpTexts();
    setUpFormats();

    // Loading stays on until every stored value is shown and the choice rules have rerun.
    conventions_->Loading(true);
    // The walk hands out the number fields in segments: each Before call gives the fields up to
    // the named one, and Rest gives what is left at the end.
    expert_select::NumberFieldWalk numbers = expert_select::WalkNumberFields();
    chkModifyDesignDefaults->Value(deck::ModifyDesignDefaults() != 0 ? QS2CheckBox::Checked
                                                                     : QS2CheckBox::Unchecked);
    if (deck::CompositeDesign() == "Y")
        optCompDesign->Value(true);
    else
        optPermShutt->Value(true);
    if (deck::AnalysisAndDesign() == "Y")
        optAnalDesign->Value(true);
    else
        optAnalOnly->Value(true);

    // One item per profile and gauge, grouped by profile: each name once.
    std::string last;
    // Only a name equal to the one just seen is skipped, so a list "A, A, B, B" gives the items
    // "A" and "B"; the grouping by profile is what keeps each name once.
    for (const Profile &item : conventions_->host().Profiles()) {
        if (item.Profile != last)
            DeckListBox->addItem(QString::fromStdString(item.Profile));
        last = item.Profile;
    }
    // A stored profile missing from the list leaves the list's current item as it was; the check
    // after the gauge search then clears it.
    const QString profile = QString::fromStdString(deck::qs_profile());
    for (int row = 0; row < DeckListBox->count(); ++row)
        if (DeckListBox->item(row)->text() == profile) {
            DeckListBox->setCurrentRow(row);
            break;
        }
    // A gauge the profile data lack leaves none chosen, rather than the first the profile's
    // Click chose: Select refuses the design until the user chooses, and the stored gauge stays.
    const QString gauge =
        QString::fromStdString(vx::Format(vx::Val(deck::Gauge()), "0.00")) + QStringLiteral(" mm");
    int gaugeRow = -1;
    for (int row = 0; row < GaugeListBox->count() && gaugeRow < 0; ++row)
        if (GaugeListBox->item(row)->text() == gauge)
            gaugeRow = row;
    if (gaugeRow >= 0)
        GaugeListBox->setCurrentRow(gaugeRow);
    else
        forms::ChooseNoEntry(GaugeListBox);
    if (!DeckListBox->currentItem())
        forms::ChooseNoEntry(DeckListBox);

    showNumbers(numbers.Before(Field::txtSlabWidth));
    // A stored span count other than 1 or 2, or an unequal-spans flag other than "Y" or "N",
    // leaves those options as the layout built them.
    if (deck::NumberOfSpans() == 1)
        optSpanSingle->Value(true);
    else if (deck::NumberOfSpans() == 2)
        optSpanDouble->Value(true);
    if (deck::UnequalSpans() == "Y")
        optSpanUnequal->Value(true);
    else if (deck::UnequalSpans() == "N")
        optSpanEqual->Value(true);
    // A stored prop count outside 0 to 2 leaves no prop option chosen; Select then reads the props
    // as empty and keeps the stored count.
    switch (deck::NumberOfProps()) {
    case 0:
        optPropsNone->Value(true);
        break;
    case 1:
        optPropsOne->Value(true);
        break;
    case 2:
        optPropsTwo->Value(true);
        break;
    default:
        break;
    }
    if (fire::SpanLocation() == "E")
        optEnd->Value(true);
    else if (fire::SpanLocation() == "I")
        optInternal->Value(true);

    showNumbers(numbers.Before(Field::cboFireRating));
    // The caption follows the stored count of partial area loads, not the boxes.
    cmdPartialAreaLoads->setText(PartialLoadsCaption(PaIn::NumLoads()));

    showNumbers(numbers.Before(Field::txtBarCentres));
    // The mesh text is shown as stored; the storing phase trims it, or sets the minimum mesh when
    // the rating is no fire design.
    cboMesh->Text(QString::fromStdString(fire::Mesh()));
    const std::string bars = fire::BarsPerTrough();
    // A bars value other than "0", "1", "2" or "M" leaves every bar option unchosen.
    if (bars == "0")
        optBarsTroughNone->Value(true);
    else if (bars == "1")
        optBarsTroughOne->Value(true);
    else if (bars == "2")
        optBarsTroughTwo->Value(true);
    else if (bars == "M")
        optBarsTroughMin->Value(true);

    // The yield list is filled before the next segment, which holds cboBarYield, so its value is
    // shown into a filled list; the grades are filled likewise before the grade position is
    // applied.
    showNumbers(numbers.Before(Field::cboBarYield));
    for (const std::string &yield : expert_rules::BarYields())
        cboBarYield->AddItem(QString::fromStdString(yield));
    showNumbers(numbers.Before(Field::txtConcreteDensityWet));
    for (const std::string &grade : forms::ConcreteGrades())
        cboConcreteGrade->AddItem(QString::fromStdString(grade));

    // Any non-zero type shows lightweight; the storing phase writes 1 for it and 0 for normal
    // weight.
    if (deck::ConcreteType() != 0)
        optConcreteTypeLightWeight->Value(true);
    else
        optConcreteTypeNormalWeight->Value(true);
    // A position outside the list (a damaged design) leaves no grade chosen.
    const int grade = deck::ConcreteGradeIndex();
    if (grade >= 0 && grade < cboConcreteGrade->ListCount())
        cboConcreteGrade->ListIndex(grade);

    showNumbers(numbers.Rest());
    // Runs while Loading is still on, after every value is shown.
    applyLoadedChoices();
    conventions_->Loading(false);

    // Both are set after Loading is off, from the rating the form ended up showing, with the
    // changed flag reset to "N".
    modVxw::FireRatingOnFocus = cboFireRating->Text().toStdString();
    modVxw::FireRatingChanged = "N";
}

// The product rule runs first, through the composite or shuttering Click handling, then the
// analysis rule with the analysis option's current state.
void frmDeckMain::applyLoadedChoices() {
    // Values shown one after another run the rules in the order they arrive, and a later step
    // can undo an earlier rule (the profile enables the bar options, a bar option its fields,
    // whatever the rating). The rules of the shown choices run once more, so the form is in the
    // state they give for the values it shows.
    if (optCompDesign->Value())
        compositeClick();
    else
        shutteringClick();
    analysisClick(optAnalDesign->Value());
}

// The depth and construction-load help texts are built once here, from the profile stored at load
// time.
void frmDeckMain::setUpHelpTexts() {
    auto &c = *conventions_;
    // The ranges of the depths and the construction load follow the profile the list shows.
    const std::string profile = deck::qs_profile();
    c.GiveHelp(optCompDesign, QStringLiteral("The deck will be designed as shuttering && the "
                                             "composite slab will be designed to support the slab "
                                             "loads"));
    c.GiveHelp(optPermShutt, QStringLiteral("The floordeck will be designed to carry the wet "
                                            "concrete at construction stage (RC slab design by "
                                            "others)"));
    c.GiveHelp(txtSuperLd, QStringLiteral("Enter the UDL Super Load (0 - 99.999 kN/m²)"));
    c.GiveHelp(txtConsLd, QString::fromStdString(forms::ConstructionLoadHelp(profile)));
    c.GiveHelp(txtDeadLd, QStringLiteral("Enter the UDL Dead Load (0 - 99.999 kN/m²) - Do Not "
                                         "Include Slab Self Weight"));
    c.GiveHelp(chkModifyDesignDefaults, QStringLiteral("Click or press the space bar to select "
                                                       "whether to modify the design defaults"));
    c.GiveHelp(optConcreteTypeNormalWeight,
               QStringLiteral("Select normal weight concrete for current design session"));
    c.GiveHelp(optConcreteTypeLightWeight,
               QStringLiteral("Select lightweight concrete for current design session"));
    c.GiveHelp(cboConcreteGrade, QStringLiteral("Select a Concrete Grade"));
    c.GiveHelp(txtConcreteDensityDry,
               QStringLiteral("Enter the Dry Concrete Density (1750 - 5000 kg/m³) - Default "
                              "Density Values: NW = 2350 kg/m³, LW = 1800 kg/m³"));
    c.GiveHelp(txtConcreteDensityWet,
               QStringLiteral("Enter the Wet Concrete Density (1750 - 5000 kg/m³) - Default "
                              "Density Values: NW = 2400 kg/m³, LW = 1900 kg/m³"));
    c.GiveHelp(txtModularRatio, QStringLiteral("Enter the Modular Ratio (0 - 99) - Zero Allows "
                                               "the Ratio to be Recalculated"));
    c.GiveHelp(txtEndAnchorHeight, QStringLiteral("Enter the End Anchor Height (75 - 200 mm) - "
                                                  "Height of Anchors After Fixing to Beam"));
    c.GiveHelp(txtEndAnchorStrength,
               QStringLiteral("Enter the End Anchor Strength (5 - 200 kN) - Characteristic "
                              "Strength, Q, (Defaults for 19 Dia, 95 High Shear Studs)"));
    c.GiveHelp(txtNoOfEndAnchors,
               QStringLiteral("Enter the Number of End Anchors Per Metre Run to Enhance Shear "
                              "Bond Capacity (0 - 10 per m)"));
    c.GiveHelp(txtScreedDepth, QStringLiteral("Enter the Screed Depth (0 - 400 mm) - Screed is "
                                              "Fire Resistant and can Support Partial Area "
                                              "Loads"));
    c.GiveHelp(txtMaxSlabDepth, QString::fromStdString(forms::MaxSlabDepthHelp(profile)));
    c.GiveHelp(txtSlabDepth, QString::fromStdString(forms::SlabDepthHelp(profile)));
    c.GiveHelp(txtSlabWidth, QStringLiteral("Enter the Slab Width (1 - 10 m) - Width of Slab for "
                                            "Design Condition Under Consideration"));
    c.GiveHelp(optAnalDesign, QStringLiteral("The slab && or deck will be sized to carry the "
                                             "design loads within the min/max input limits"));
    c.GiveHelp(optAnalOnly, QStringLiteral("The slab && or deck will be checked for the design "
                                           "loads (no changes to deck/slab)"));
    c.GiveHelp(optSpanEqual,
               QStringLiteral("The deck will be considered as equal double span for deflection - "
                              "choose unequal for double spans which differ by < = 20%"));
    c.GiveHelp(optSpanUnequal,
               QStringLiteral("The deck will be considered as unequal double span for deflection "
                              "- choose unequal for double spans which differ by < = 20%"));
    c.GiveHelp(txtSupportWidth,
               QStringLiteral("Enter the support width (average of each end) - (0 mm:Span=Beam "
                              "Ctrs or 75 mm - 1000 mm inclusive)"));
    c.GiveHelp(txtSpan, QStringLiteral("Enter the span (1 - 10 m) - if spans differ the larger "
                                       "span must be entered"));
    c.GiveHelp(optSpanSingle,
               QStringLiteral("The deck will be considered as single span at construction stage"));
    c.GiveHelp(optSpanDouble,
               QStringLiteral("The deck will be considered as double span at construction stage"));
    c.GiveHelp(optPropsTwo, QStringLiteral("The deck will have temporary props at 1/3 span "
                                           "points"));
    c.GiveHelp(optPropsOne, QStringLiteral("The deck will have temporary props at mid-span"));
    c.GiveHelp(optPropsNone, QStringLiteral("The deck will be unpropped"));
    c.GiveHelp(optInternal, QStringLiteral("The slab will be considered as an internal span for "
                                           "fire resistance && or deflection"));
    c.GiveHelp(optEnd, QStringLiteral("The slab will be considered as an end span for fire "
                                      "resistance && or deflection"));
    c.GiveHelp(txtBarHeight, QStringLiteral("Enter the Bar Height in mm - Normally the Nominal "
                                            "Deck Height"));
    c.GiveHelp(optBarsTroughTwo, QStringLiteral("2 No. Bottom reinforcing bars per trough will "
                                                "be included for Fire Design"));
    c.GiveHelp(optBarsTroughOne, QStringLiteral("1 No. Bottom reinforcing bar per trough will be "
                                                "included for Fire Design"));
    c.GiveHelp(optBarsTroughNone, QStringLiteral("Bottom reinforcing bars will not be included "
                                                 "for Fire Design"));
    c.GiveHelp(optBarsTroughMin,
               QStringLiteral("The optimum of 1 or 2 No. Bottom reinforcing bars per trough will "
                              "be included for Fire Design"));
    c.GiveHelp(cboFireRating, QStringLiteral("Select a Fire Rating"));
    c.GiveHelp(txtBarCentres, QStringLiteral("Enter the Bar Centres (1 - 999 mm)"));
    c.GiveHelp(cboBarDiameter, QStringLiteral("Select the Bar Diameter"));
    c.GiveHelp(cboBarYield, QStringLiteral("Select the bar yield or overtype an alternative "
                                           "yield value (100 - 999 N/mm²)"));
    c.GiveHelp(cboMesh, QStringLiteral("Select a Mesh"));
}

// Both instantiations run, so text boxes and combo boxes of the table each get their format and
// mask. The three fixed lists are then given a MaxLength of 0.
void frmDeckMain::setUpFormats() {
    SetUpNumberFormats<QSTextBox>(*this);
    SetUpNumberFormats<QSComboBox>(*this);
    for (QSComboBox *list : {cboConcreteGrade, cboBarDiameter, cboMesh})
        list->MaxLength(0);
}
