// The design-defaults page's controls at their places (twips, on the page itself), its five
// frames, the run-time settings of its inputs (help texts, formats and masks, the
// grade list) and which controls each group of fields opens and closes.
#include <QFont>
#include <QPaintEvent>
#include <QPushButton>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS2Label/QS2Label.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/FormKeyPreview.h"
#include "forms/common/FormPieces.h"
#include "forms/wizard/WizardPagePieces.h"
#include "forms/wizard/frmFDWizard3.h"
#include "model/Fire.h"
#include "platform/ui/WindowBorder.h"
#include "shell/ShellDialog.h"
#include "shell/ShellDialogFields.h"

using namespace forms;
using wizard::DefaultsGroup;

namespace {

// A caption standing on the row of its box: a little lower than the box's top.
constexpr int kCaptionDrop = 60;

} // namespace

// Qt's default tab order follows creation order. Moving a call here therefore moves its control in
// the tab sequence, and the caption-before-control pairs rely on this for their access keys.
void frmFDWizard3::buildLayout() {
    setObjectName(QStringLiteral("frmFDWizard3"));
    setWindowTitle(QString::fromLatin1(kCaption));
    vx::ui::SetBorderStyle(this, vx::ui::BorderStyle::FixedDialog);
    shell::PlaceTwips(this, 0, 0, kWidth_tw, kHeight_tw);
    // The page is first placed at its twip size, and that pixel size is then fixed, so the page
    // cannot be resized. This must follow PlaceTwips.
    setFixedSize(size());
    wizard::UseWizardBackground(this);
    // The dialog font is set before any control is made, so the controls below share it.
    setFont(shell::DialogFont());

    lblTitle = AddLabel(this, "lblTitle", QStringLiteral("Design Defaults"), 120, 60);
    // The title copies the dialog font and changes only its size (9.75 points) and weight.
    QFont title = shell::DialogFont();
    title.setPointSizeF(9.75);
    title.setBold(true);
    lblTitle->Font(title);
    Label1 = AddLabel(this, "Label1",
                      QStringLiteral("Accept the design defaults and continue or modify the "
                                     "design defaults."),
                      120, 360);

    // The switch: the box alone, its caption a label of its own. The caption comes right before
    // the box in the tab order, so its access key leads there.
    lblModify = AddLabel(this, "lblModify", QStringLiteral("&Modify Design Defaults"), 660, 1080);
    // The box is made with a width only and without a caption, since its caption is lblModify.
    chkModify = AddCheck(this, "chkModify", QString(), 360, 1080, 195);
    // The box is placed again to give it its 225-twip height alongside the same position and
    // width.
    shell::PlaceTwips(chkModify, 360, 1080, 195, 225);
    chkModify->BackColor(0xFFFFFFu);
    wizard::FitMark(chkModify);

    // Concrete. Created in the tab order of the page, group by group.
    lblConcrete = AddLabel(this, "lblConcrete", QStringLiteral("Concrete"), 420, 1620);
    // The options carry no caption of their own. The label beside each is its caption, made
    // clickable in connectHandlers.
    optNormalWeight = wizard::CaptionlessOption(this, "optNormalWeight", 360, 1920);
    lblNormalWeight = AddLabel(this, "lblNormalWeight", QStringLiteral("Normal Weight"), 600, 1920);
    optLightweight = wizard::CaptionlessOption(this, "optLightweight", 1815, 1920);
    lblLightweight = AddLabel(this, "lblLightweight", QStringLiteral("Lightweight"), 2100, 1920);
    lblGrade = AddLabel(this, "lblGrade", QStringLiteral("Grade:"), 420, 2280);
    // The combo stands 60 twips above its caption's 2280, matching the caption drop used by the
    // other rows.
    cboGrade = AddCombo(this, "cboGrade", QSComboBox::StyleDropdownList, 960, 2220, 795);
    lblUnit2 = AddLabel(this, "lblUnit2", QString::fromUtf8("N/mm²"), 1815, 2280);
    lblDensity = AddLabel(this, "lblDensity", QStringLiteral("Density"), 300, 2940);
    lblUnit3 = AddLabel(this, "lblUnit3", QString::fromUtf8("(kg/m³)"), 300, 3120);
    lblWet = AddLabel(this, "lblWet", QStringLiteral("Wet"), 960, 2760);
    // The wet box spans 960 to 1755 and the dry box 1800 to 2595, leaving 45 twips between them.
    txtWet = AddText(this, "txtWet", 960, 2970, 795, 315);
    lblDry = AddLabel(this, "lblDry", QStringLiteral("Dry"), 1800, 2760);
    txtDry = AddText(this, "txtDry", 1800, 2970, 795, 315);

    // Deflection limits: a row each, the span ratio and the maximum in millimetres.
    lblDeflectionLimits =
        AddLabel(this, "lblDeflectionLimits", QStringLiteral("Deflection Limits"), 3300, 1620);
    // The ratio boxes stand a little right of their design place and are a little narrower, so
    // that the longest caption keeps a gap before them in the program font.
    lblUnit4 = AddLabel(this, "lblUnit4", QStringLiteral("(span/'n')"), 5025, 1980);
    // The columns: ratio boxes at 5025 end at 5655, leaving 165 twips before the mm boxes at 5820.
    // Those end at 6495, 45 before the mm unit at 6540.
    lblUnit5 = AddLabel(this, "lblUnit5", QStringLiteral("Max:"), 5940, 1980);
    lblDL_ConstructionStageLimit =
        AddLabel(this, "lblDL_ConstructionStageLimit", QStringLiteral("Construction Stage Limit"),
                 3180, 2280 + kCaptionDrop);
    txtDL_ConstructionStageLimit_Ratio =
        AddText(this, "txtDL_ConstructionStageLimit_Ratio", 5025, 2280, 630, 315);
    txtDL_ConstructionStageLimit_mm =
        AddText(this, "txtDL_ConstructionStageLimit_mm", 5820, 2280, 675, 315);
    lblUnit6 = AddLabel(this, "lblUnit6", QStringLiteral("mm"), 6540, 2280 + kCaptionDrop);
    lblDL_SuperLoadLimit = AddLabel(this, "lblDL_SuperLoadLimit",
                                    QStringLiteral("Super Load Limit"), 3180, 2640 + kCaptionDrop);
    // Each limit row is 360 twips below the last: 2280, 2640, 3000.
    txtDL_SuperLoadLimit_Ratio = AddText(this, "txtDL_SuperLoadLimit_Ratio", 5025, 2640, 630, 315);
    txtDL_SuperLoadLimit_mm = AddText(this, "txtDL_SuperLoadLimit_mm", 5820, 2640, 675, 315);
    lblUnit7 = AddLabel(this, "lblUnit7", QStringLiteral("mm"), 6540, 2640 + kCaptionDrop);
    lblDL_TotalLoadLimit = AddLabel(this, "lblDL_TotalLoadLimit",
                                    QStringLiteral("Total Load Limit"), 3180, 3000 + kCaptionDrop);
    // The total load limit has a ratio box only, with no millimetre maximum.
    txtDL_TotalLoadLimit_Ratio = AddText(this, "txtDL_TotalLoadLimit_Ratio", 5025, 3000, 630, 315);

    // Load factors.
    lblLoadFactors = AddLabel(this, "lblLoadFactors", QStringLiteral("Load Factors"), 7200, 1620);
    // The struct holds the addresses of the member pointers, so the loop below can assign the
    // members themselves.
    struct Factor {
        QS2Label **label;
        const char *labelName, *caption;
        QSTextBox **box;
        const char *boxName;
        int top;
    };
    // Rows are again 360 twips apart, from 1860 to 2940. Each box sits at 8880 and is 675 wide, so
    // it ends at 9555 inside the 9990-twip page.
    const Factor factors[] = {
        {&lblLF_ConstructionLoad, "lblLF_ConstructionLoad", "Construction Load",
         &txtLF_ConstructionLoad, "txtLF_ConstructionLoad", 1860},
        {&lblLF_DeadLoad, "lblLF_DeadLoad", "Dead Load", &txtLF_DeadLoad, "txtLF_DeadLoad", 2220},
        {&lblLF_SuperLoad, "lblLF_SuperLoad", "Super Load", &txtLF_SuperLoad, "txtLF_SuperLoad",
         2580},
        {&lblLF_FireLoad, "lblLF_FireLoad", "Fire Load (temp super)", &txtLF_FireLoad,
         "txtLF_FireLoad", 2940},
    };
    // The captions start a little left of the heading, so that the longest keeps a gap before
    // its box in the program font.
    for (const Factor &f : factors) {
        *f.label =
            AddLabel(this, f.labelName, QString::fromLatin1(f.caption), 7140, f.top + kCaptionDrop);
        *f.box = AddText(this, f.boxName, 8880, f.top, 675, 315);
    }
    // This note stands under the fire load caption and belongs to the composite load factor group
    // in enableGroup.
    lblLF_OfficeAreas =
        AddLabel(this, "lblLF_OfficeAreas", QStringLiteral("(0.5 for Office Areas)"), 7200, 3240);

    // End anchors.
    lblAnchor = AddLabel(this, "lblAnchor",
                         QStringLiteral("End Anchor (shear studs used to increase shear bond of "
                                        "slab)"),
                         480, 3840);
    // The anchor row shares one top, 4200, and each caption sits at 4260.
    lblNumber = AddLabel(this, "lblNumber", QStringLiteral("Number"), 480, 4200 + kCaptionDrop);
    txtAnchorsPerMetre = AddText(this, "txtAnchorsPerMetre", 1200, 4200, 915, 315);
    lblUnit8 = AddLabel(this, "lblUnit8", QStringLiteral("per m"), 2160, 4200 + kCaptionDrop);
    lblStrength_kN =
        AddLabel(this, "lblStrength_kN", QStringLiteral("Strength"), 3180, 4200 + kCaptionDrop);
    txtStrength_kN = AddText(this, "txtStrength_kN", 3900, 4200, 795, 315);
    lblUnit9 = AddLabel(this, "lblUnit9", QStringLiteral("kN"), 4740, 4200 + kCaptionDrop);
    lblHeight_mm =
        AddLabel(this, "lblHeight_mm", QStringLiteral("Height"), 5340, 4200 + kCaptionDrop);
    txtHeight_mm = AddText(this, "txtHeight_mm", 6000, 4200, 615, 315);
    lblUnit10 = AddLabel(this, "lblUnit10", QStringLiteral("mm"), 6660, 4200 + kCaptionDrop);
    // The long caption wraps before its box rather than run under it.
    lblStrovaneReductionFactor = wizard::FixedLabel(
        this, "lblStrovaneReductionFactor",
        QStringLiteral("Strovane End Anchor Strength Adjustment Factor"), 480, 4710, 3360, 420);
    txtStrovaneReductionFactor = AddText(this, "txtStrovaneReductionFactor", 3900, 4725, 675, 315);
    // The word mark (14.25 points) and the registered sign (9.75 points) stand beside the factor
    // box, which ends at 4575.
    lblStrovaneLogo =
        wizard::BrandLabel(this, "lblStrovaneLogo", QStringLiteral("Strovane"), 14.25, 4680, 4710);
    lblStrovaneCopyright =
        wizard::BrandLabel(this, "lblStrovaneCopyright", QString::fromUtf8("®"), 9.75, 5700, 4680);
    // The registered sign follows the word mark, which is wider in the program font.
    lblStrovaneCopyright->move(lblStrovaneLogo->geometry().right() + 1, lblStrovaneCopyright->y());

    // Modular ratio.
    lblModularRatio =
        AddLabel(this, "lblModularRatio", QStringLiteral("Modular Ratio"), 7680, 4380);
    // The modular ratio box is 510 twips wide, the narrowest on the page.
    txtModularRatio = AddText(this, "txtModularRatio", 8820, 4320, 510, 315);
    // The note is fixed to 2070 by 435 twips, so its text wraps under the modular ratio.
    lblNote = wizard::FixedLabel(
        this, "lblNote",
        QStringLiteral("(Modular ratio is calculated by the software if left blank)"), 7560, 4680,
        2070, 435);

    cmdCancel = AddCommand(this, "cmdCancel", QStringLiteral("&Cancel"), 120, 6180, 1395, 315);
    cmdBack = AddCommand(this, "cmdBack", QStringLiteral("<  &Back"), 5100, 6180, 1335, 315);
    cmdNext = AddCommand(this, "cmdNext", QStringLiteral("&Next  >"), 6540, 6180, 1335, 315);
    cmdFinish = AddCommand(this, "cmdFinish", QStringLiteral("&Finish"), 8520, 6180, 1335, 315);
    // Auto-default is turned off on every button, so none becomes a default button that Return
    // would press.
    for (QPushButton *button : {cmdCancel, cmdBack, cmdNext, cmdFinish})
        button->setAutoDefault(false);
    // Finish is shown but disabled, and nothing on this page enables it.
    cmdFinish->setEnabled(false);

    // The frame numbers are corners rather than sizes. fraConcrete runs from 240 to 3000 across
    // and 1740 to 3540 down, enclosing the concrete controls, whose right edge is 1800 + 795 =
    // 2595.
    wizard::AddGroupFrame(this, "fraDefaults", 120, 1200, 9780, 5640, {chkModify, lblModify});
    wizard::AddGroupFrame(this, "fraConcrete", 240, 1740, 3000, 3540, {lblConcrete});
    wizard::AddGroupFrame(this, "fraDeflectionLimits", 3120, 1740, 6840, 3540,
                          {lblDeflectionLimits});
    wizard::AddGroupFrame(this, "fraLoadFactors", 7020, 1740, 9660, 3540, {lblLoadFactors});
    wizard::AddGroupFrame(this, "fraEndAnchor", 240, 3960, 7080, 5280, {lblAnchor});

    // Every field starts closed; only the switch opens them.
    for (std::size_t i = 0; i < static_cast<std::size_t>(DefaultsGroup::Count); ++i)
        enableGroup(static_cast<DefaultsGroup>(i), false);

    // The page's captions and buttons take their access keys before the main window's menu
    // titles.
    new FormKeyPreview(this, {}, {}, "Wizard page 3 keys");
}

// The base paint comes first, so the wizard's rules are drawn over the background.
void frmFDWizard3::paintEvent(QPaintEvent *event) {
    QWidget::paintEvent(event);
    wizard::PaintWizardRules(this);
}

void frmFDWizard3::setUpInputs() {
    auto &c = *conventions_;
    // Reinforcement type 1 chooses the second set of density help texts. It is read once, at
    // setup.
    const bool fibres = fire::ReinforcementType() == 1;
    struct NumericBox {
        QSTextBox *box;
        const char *format, *mask;
        const char *help;
    };
    const NumericBox boxes[] = {
        {txtWet, "0", "###0",
         fibres ? "Enter the Wet Concrete Density (1750 - 5000 kg/m³) - Default Density Values: "
                  "NW = 2423 kg/m³, LW = 1926 kg/m³"
                : "Enter the Wet Concrete Density (1750 - 5000 kg/m³) - Default Density Values: "
                  "NW = 2400 kg/m³, LW = 1900 kg/m³"},
        {txtDry, "0", "###0",
         fibres ? "Enter the Dry Concrete Density (1750 - 5000 kg/m³) - Default Density Values: "
                  "NW = 2374 kg/m³, LW = 1826 kg/m³"
                : "Enter the Dry Concrete Density (1750 - 5000 kg/m³) - Default Density Values: "
                  "NW = 2350 kg/m³, LW = 1800 kg/m³"},
        {txtAnchorsPerMetre, "0.000", "#0.000",
         "Enter the Number of End Anchors Per Metre Run to Enhance Shear Bond Capacity (0 - 10 "
         "per m)"},
        {txtStrength_kN, "0.0", "##0.0",
         "Enter the End Anchor Strength (5 - 200 kN) - Characteristic Strength, Q, (Defaults for "
         "19 Dia, 95 High Shear Studs)"},
        {txtHeight_mm, "0", "##0",
         "Enter the End Anchor Height (75 - 200 mm) - Height of Anchors After Fixing to Beam"},
        {txtStrovaneReductionFactor, "0.00", "0.00",
         "Enter the End Anchor adjustment factor (0.10 - 2.00) required when Strovane fibres are "
         "utilised. Note that only Welded Shear Studs can be used as End Anchors with Strovane "
         "fibres"},
        {txtModularRatio, "0.0", "#0.0",
         "Enter the Modular Ratio (0 - 99) - Zero Allows the Ratio to be Recalculated"},
        {txtLF_ConstructionLoad, "0.00", "#0.00",
         "Enter the Construction Load Factor (1.0 - 3.0) - Load Factor to be Applied to the "
         "Entered Construction Load"},
        {txtLF_DeadLoad, "0.00", "#0.00",
         "Enter the Dead Load Factor (1.0 - 3.0) - Load Factor to be Applied to Input UDL, P.A. "
         "Dead Loads and Slab Self Weight"},
        {txtLF_SuperLoad, "0.00", "#0.00",
         "Enter the Super Load Factor (1.0 - 3.0) - Load Factor to be Applied to Input UDL, P.A. "
         "Super Loads"},
        {txtLF_FireLoad, "0.00", "#0.00",
         "Enter the Fire Load Factor (0.5 - 3.0) - Load Factor to be Applied to Input UDL, P.A. "
         "Temp Super Loads for Fire"},
        {txtDL_ConstructionStageLimit_Ratio, "0", "##0",
         "Enter the Construction Stage Deflection Limit (130 - 999)"},
        {txtDL_ConstructionStageLimit_mm, "0", "#0",
         "Enter the Construction Stage Deflection Limit Max (1 - 30 mm)"},
        {txtDL_SuperLoadLimit_Ratio, "0", "##0",
         "Enter the Super Load Deflection Limit (100 - 999)"},
        {txtDL_SuperLoadLimit_mm, "0", "#0",
         "Enter the Super Load Deflection Limit Max (1 - 30 mm)"},
        {txtDL_TotalLoadLimit_Ratio, "0", "##0",
         "Enter the Total Load Deflection Limit (100 - 999)"},
    };
    // Every numeric box gets its help, display format and input mask, and shows zero as blank. The
    // blank zero matches the modular ratio's note that a blank lets the software calculate the
    // ratio.
    for (const NumericBox &n : boxes) {
        c.GiveHelp(n.box, QString::fromUtf8(n.help));
        n.box->Format(QString::fromLatin1(n.format));
        n.box->FormatZeroAsBlank(true);
        n.box->InputMask(QString::fromLatin1(n.mask));
        // The minus key is disabled in each box, so none of these fields can take a negative sign.
        n.box->DisabledKeys(QStringLiteral("-"));
    }
    c.GiveHelp(optNormalWeight,
               QStringLiteral("Select normal weight concrete for current design session"));
    c.GiveHelp(optLightweight,
               QStringLiteral("Select lightweight concrete for current design session"));
    c.GiveHelp(cboGrade, QStringLiteral("Select a Concrete Grade"));
    c.GiveHelp(chkModify, QStringLiteral("Click or press the space bar to select whether to modify "
                                         "the design defaults"));
    cboGrade->MaxLength(0);
    // The grade list is filled here, before LoadControls chooses a grade by its index.
    for (const std::string &grade : wizard::GradeItems())
        cboGrade->AddItem(QString::fromStdString(grade));
}

// Each group maps to a fixed set of controls, and captions and units go with their boxes, so a
// closed field also looks closed. Count is not a group and changes nothing.
void frmFDWizard3::enableGroup(DefaultsGroup group, bool e) {
    switch (group) {
    case DefaultsGroup::Concrete:
        // The concrete group leaves out the grade, which opens and closes with the anchors.
        return Enable(e, lblConcrete, optNormalWeight, lblNormalWeight, optLightweight,
                      lblLightweight, lblDensity, lblUnit3, lblWet, txtWet, lblDry, txtDry);
    case DefaultsGroup::ConstructionDeflection:
        return Enable(e, lblDeflectionLimits, lblUnit4, lblUnit5, lblDL_ConstructionStageLimit,
                      txtDL_ConstructionStageLimit_Ratio, txtDL_ConstructionStageLimit_mm,
                      lblUnit6);
    case DefaultsGroup::SuperDeflection:
        return Enable(e, lblDL_SuperLoadLimit, txtDL_SuperLoadLimit_Ratio, txtDL_SuperLoadLimit_mm,
                      lblUnit7);
    case DefaultsGroup::TotalDeflection:
        return Enable(e, lblDL_TotalLoadLimit, txtDL_TotalLoadLimit_Ratio);
    case DefaultsGroup::LoadFactorsHeading:
        return Enable(e, lblLoadFactors);
    case DefaultsGroup::BasicLoadFactors:
        return Enable(e, lblLF_ConstructionLoad, txtLF_ConstructionLoad, lblLF_DeadLoad,
                      txtLF_DeadLoad);
    case DefaultsGroup::CompositeLoadFactors:
        return Enable(e, lblLF_SuperLoad, txtLF_SuperLoad, lblLF_FireLoad, lblLF_OfficeAreas,
                      txtLF_FireLoad);
    case DefaultsGroup::GradeAndAnchors:
        // The grade combo and the anchor count open together, apart from the anchor strength and
        // height.
        return Enable(e, lblGrade, lblUnit2, cboGrade, lblAnchor, lblNumber, lblUnit8,
                      txtAnchorsPerMetre);
    case DefaultsGroup::AnchorSize:
        return Enable(e, lblStrength_kN, lblUnit9, txtStrength_kN, lblHeight_mm, txtHeight_mm,
                      lblUnit10);
    case DefaultsGroup::FibreFactor:
        // The fibre factor group includes the word mark and its registered sign, so both grey out
        // with the box.
        return Enable(e, lblStrovaneReductionFactor, txtStrovaneReductionFactor, lblStrovaneLogo,
                      lblStrovaneCopyright);
    case DefaultsGroup::ModularRatio:
        // The note opens and closes with the modular ratio box it describes.
        return Enable(e, lblNote, lblModularRatio, txtModularRatio);
    case DefaultsGroup::Count:
        return;
    }
}
