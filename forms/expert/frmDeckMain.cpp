#include "forms/expert/frmDeckMain.h"

#include <QListWidget>
#include <QPushButton>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS2Label/QS2Label.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_Form/QSForm.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "enginedata/EngineData.h"
#include "forms/expert/DetailDialog.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Profile.h"
#include "platform/VbText.h"

using expert_rules::BarOption;

namespace {

vx::Variant Number(float value) {
    return vx::Variant(value);
}
vx::Variant Number(int16_t value) {
    return vx::Variant(value);
}

} // namespace

frmDeckMain::frmDeckMain(forms::DesignFormHost &host, QWidget *parent)
    : QWidget(parent),
      conventions_(new forms::DesignFormConventions(this, host, forms::FormKind::Input)) {
    buildLayout();
    conventions_->onDirty = [this] { UnloadResultsForm(); };
    conventions_->onUnload = [this] {
        if (dialog_)
            dialog_->close();
        UnloadResultsForm();
    };
    connectHandlers();
    forms::DesignFormConventions::Guarded("Expert form load", [this] { formLoad(); });
}

frmDeckMain::~frmDeckMain() = default;

QString frmDeckMain::PartialLoadsCaption(int numLoads) {
    if (numLoads == 0)
        return QStringLiteral("Partial Area Loads (None Entered)...");
    return QStringLiteral("Partial Area Loads (%1 Entered)...").arg(numLoads);
}

void frmDeckMain::UnloadResultsForm() {
    if (resultsForm_)
        resultsForm_->close();
}

void frmDeckMain::formLoad() {
    conventions_->SetUpPersistence(kHeight_tw, kWidth_tw, QSForm::TopLeft,
                                   QStringLiteral("frmDeckMain"));
    setUpHelpTexts();
    setUpFormats();

    conventions_->Loading(true);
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
    for (const Profile &item : conventions_->host().Profiles()) {
        if (item.Profile != last)
            DeckListBox->addItem(QString::fromStdString(item.Profile));
        last = item.Profile;
    }
    const QString profile = QString::fromStdString(deck::qs_profile());
    for (int row = 0; row < DeckListBox->count(); ++row)
        if (DeckListBox->item(row)->text() == profile) {
            DeckListBox->setCurrentRow(row);
            break;
        }
    const QString gauge =
        QString::fromStdString(vx::Format(vx::Val(deck::Gauge()), "0.00")) + QStringLiteral(" mm");
    for (int row = 0; row < GaugeListBox->count(); ++row)
        if (GaugeListBox->item(row)->text() == gauge) {
            GaugeListBox->setCurrentRow(row);
            break;
        }

    txtSpan->NumericValue(Number(deck::qs_inp_span()));
    txtSupportWidth->NumericValue(Number(deck::SupportWidth()));
    if (deck::NumberOfSpans() == 1)
        optSpanSingle->Value(true);
    else if (deck::NumberOfSpans() == 2)
        optSpanDouble->Value(true);
    if (deck::UnequalSpans() == "Y")
        optSpanUnequal->Value(true);
    else if (deck::UnequalSpans() == "N")
        optSpanEqual->Value(true);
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

    txtSlabWidth->NumericValue(Number(deck::SlabWidth()));
    txtSlabDepth->NumericValue(Number(deck::SlabDepth()));
    txtMaxSlabDepth->NumericValue(Number(deck::MaxSlabDepth()));
    txtScreedDepth->NumericValue(Number(deck::ScreedDepth()));
    txtConsLd->NumericValue(Number(loads::ConstructionLoad()));
    txtDeadLd->NumericValue(Number(loads::DeadLoad()));
    txtSuperLd->NumericValue(Number(loads::SuperLoad()));
    cmdPartialAreaLoads->setText(PartialLoadsCaption(PaIn::NumLoads()));

    cboFireRating->NumericValue(Number(deck::qs_fire_rate()));
    cboMesh->Text(QString::fromStdString(fire::Mesh()));
    const std::string bars = fire::BarsPerTrough();
    if (bars == "0")
        optBarsTroughNone->Value(true);
    else if (bars == "1")
        optBarsTroughOne->Value(true);
    else if (bars == "2")
        optBarsTroughTwo->Value(true);
    else if (bars == "M")
        optBarsTroughMin->Value(true);

    txtBarCentres->NumericValue(Number(fire::BarCentres()));
    txtBarHeight->NumericValue(Number(fire::BarHeight()));
    cboBarDiameter->Text(QString::number(fire::BarDiameter()));
    for (const std::string &yield : expert_rules::BarYields())
        cboBarYield->AddItem(QString::fromStdString(yield));
    cboBarYield->NumericValue(Number(fire::BarYield()));
    for (const std::string &grade : expert_rules::ConcreteGrades())
        cboConcreteGrade->AddItem(QString::fromStdString(grade));

    if (deck::ConcreteType() != 0)
        optConcreteTypeLightWeight->Value(true);
    else
        optConcreteTypeNormalWeight->Value(true);
    // A position outside the list (a damaged design) leaves no grade chosen.
    const int grade = deck::ConcreteGradeIndex();
    if (grade >= 0 && grade < cboConcreteGrade->ListCount())
        cboConcreteGrade->ListIndex(grade);

    txtConcreteDensityWet->NumericValue(Number(deck::qs_wc_wet()));
    txtConcreteDensityDry->NumericValue(Number(deck::qs_wc_dry()));
    txtNoOfEndAnchors->NumericValue(Number(deck::EndAnchorsPerMetre()));
    txtEndAnchorStrength->NumericValue(Number(deck::EndAnchorStrength()));
    txtEndAnchorHeight->NumericValue(Number(deck::EndAnchorHeight()));
    txtModularRatio->NumericValue(Number(deck::ModularRatio()));
    // The steps above run the rules in the order the values arrive, and a later step can undo
    // an earlier rule (the profile enables the bar options, a bar option its fields, whatever
    // the rating). The rules of the loaded choices run once more, so the form opens in the
    // state they give for the loaded values.
    if (optCompDesign->Value())
        compositeClick();
    else
        shutteringClick();
    analysisClick(optAnalDesign->Value());
    conventions_->Loading(false);

    modVxw::FireRatingOnFocus = cboFireRating->Text().toStdString();
    modVxw::FireRatingChanged = "N";
}

void frmDeckMain::setUpHelpTexts() {
    auto &c = *conventions_;
    c.GiveHelp(optCompDesign, QStringLiteral("The deck will be designed as shuttering && the "
                                             "composite slab will be designed to support the slab "
                                             "loads"));
    c.GiveHelp(optPermShutt, QStringLiteral("The floordeck will be designed to carry the wet "
                                            "concrete at construction stage (RC slab design by "
                                            "others)"));
    c.GiveHelp(txtSuperLd, QStringLiteral("Enter the UDL Super Load (0 - 99.999 kN/m²)"));
    c.GiveHelp(txtConsLd,
               QStringLiteral("Enter the Construction Load (0 - 15 kN/m²) - Normally 1.5 kN/m², "
                              "or 4.5/L kN/m² for Construction Spans < 3 metres"));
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
    c.GiveHelp(txtMaxSlabDepth,
               QStringLiteral("Enter the Maximum Slab Depth (0 - 400 mm) - Maximum Value to "
                              "Which Program can Increase Slab Depth"));
    c.GiveHelp(txtSlabDepth, QStringLiteral("Enter the Slab Depth (0 - 400 mm) - Minimum Slab "
                                            "Depth in Analysis and Design Mode"));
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

void frmDeckMain::setUpFormats() {
    struct NumericField {
        QSTextBox *box;
        const char *format;
        const char *mask;
    };
    const NumericField fields[] = {
        {txtSpan, "0.000", "#0.000"},
        {txtSupportWidth, "0", "###0"},
        {txtSlabWidth, "0.000", "#0.000"},
        {txtSlabDepth, "0", "##0"},
        {txtMaxSlabDepth, "0", "##0"},
        {txtScreedDepth, "0", "##0"},
        {txtConsLd, "0.000", "#0.000"},
        {txtDeadLd, "0.000", "#0.000"},
        {txtSuperLd, "0.000", "#0.000"},
        {txtBarCentres, "0", "##0"},
        {txtBarHeight, "0", "##0"},
        {txtConcreteDensityWet, "0", "###0"},
        {txtConcreteDensityDry, "0", "###0"},
        {txtNoOfEndAnchors, "0.000", "#0.000"},
        {txtEndAnchorStrength, "0.0", "##0.0"},
        {txtEndAnchorHeight, "0", "##0"},
        {txtModularRatio, "0.0", "#0.0"},
    };
    for (const NumericField &field : fields) {
        field.box->Format(QString::fromLatin1(field.format));
        field.box->FormatZeroAsBlank(true);
        field.box->InputMask(QString::fromLatin1(field.mask));
        field.box->DisabledKeys(QStringLiteral("-"));
    }
    for (auto [combo, format, mask] :
         {std::tuple{cboFireRating, "0.0", "0.0"}, std::tuple{cboBarYield, "0", "##0"}}) {
        combo->Format(QString::fromLatin1(format));
        combo->FormatZeroAsBlank(true);
        combo->InputMask(QString::fromLatin1(mask));
        combo->DisabledKeys(QStringLiteral("-"));
    }
    for (QSComboBox *list : {cboConcreteGrade, cboBarDiameter, cboMesh})
        list->MaxLength(0);
}
