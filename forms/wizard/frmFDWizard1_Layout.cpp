// The general-input page's controls at their places (twips, on the page itself), its five
// frames, and the run-time settings of its inputs: help texts, formats and masks and
// the fixed items.
#include <QFont>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

#include "controls/QS2Label/QS2Label.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/FormKeyPreview.h"
#include "forms/common/FormPieces.h"
#include "forms/common/ProfileLimits.h"
#include "forms/wizard/WizardPagePieces.h"
#include "forms/wizard/frmFDWizard1.h"
#include "model/Deck.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowBorder.h"
#include "shell/ShellDialog.h"
#include "shell/ShellDialogFields.h"

using namespace forms;
using wizard::BrandLabel;
using wizard::CaptionlessOption;
using wizard::FixedLabel;

namespace {

// The two combo styles AddCombo takes below: kList for the pick-only lists, and kCombo for the one
// box whose help text invites typing a value not in its list (yield).
constexpr int kList = QSComboBox::StyleDropdownList;
constexpr int kCombo = QSComboBox::StyleDropdownCombo;

} // namespace

// Creates every control of the page in one pass, each placed in twips by its left and top and,
// where given, its width and height. Nothing here fills a list or sets a help text; setUpInputs
// does that once the controls exist. Each frame's caption label is created before its frame so it
// can be handed to AddGroupFrame.
void frmFDWizard1::buildLayout() {
    setObjectName(QStringLiteral("frmFDWizard1"));
    setWindowTitle(QString::fromLatin1(kCaption));
    vx::ui::SetBorderStyle(this, vx::ui::BorderStyle::FixedDialog);
    // The page is sized in twips first and then fixed at the pixel size that produced, so the
    // dialog cannot be resized; calling size() before PlaceTwips would fix the default size
    // instead.
    shell::PlaceTwips(this, 0, 0, kWidth_tw, kHeight_tw);
    setFixedSize(size());
    wizard::UseWizardBackground(this);

    lblTitle = AddLabel(this, "lblTitle", QStringLiteral("General Input"), 120, 60);
    // The title keeps the dialog font's face and only changes its size to 9.75 points and makes it
    // bold.
    QFont title = shell::DialogFont();
    title.setPointSizeF(9.75);
    title.setBold(true);
    lblTitle->Font(title);
    Label1 = AddLabel(this, "Label1",
                      QStringLiteral("Input the required data to describe the slab to be tested."),
                      120, 360);
    // Unlike AddLabel, FixedLabel also takes a width and a height in twips, here 9555 by 435, for
    // the long note texts.
    lblNote1 = FixedLabel(this, "lblNote1",
                          QStringLiteral("This design wizard will lead you through the required "
                                         "data to design a composite slab or lost shuttering. It "
                                         "comprises three input screens with the design solution "
                                         "on the fourth screen."),
                          120, 900, 9555, 435);
    lblNote2 = FixedLabel(this, "lblNote2",
                          QStringLiteral("For 'expert input' where all the input data is shown on "
                                         "one screen, cancel this wizard and select the 'expert "
                                         "input' option from the Design menu, this will then "
                                         "become the default mode of operation."),
                          120, 1560, 9615, 435);

    // Frame captions, each on the top line of its frame.
    Label4 = AddLabel(this, "Label4", QStringLiteral("Design details"), 300, 2220);
    Label6 = AddLabel(this, "Label6", QStringLiteral("Span details"), 3720, 2220);
    Label8 = AddLabel(this, "Label8", QStringLiteral("Slab Details"), 7320, 2220);
    lblFireDataFrame = AddLabel(this, "lblFireDataFrame", QStringLiteral("Fire data"), 300, 4380);
    lblBarsFrame = AddLabel(this, "lblBarsFrame", QStringLiteral("Bars"), 4800, 4380);
    // The four numbers after the name read as left, top, right and bottom, not width and height.
    // The design frame ends at 3420 and the span frame starts at 3540, leaving a 120-twip gap. The
    // three upper frames share the bottom 4200, just above the lower two, which start at 4500.
    wizard::AddGroupFrame(this, "fraDesignDetails", 120, 2340, 3420, 4200, {Label4});
    wizard::AddGroupFrame(this, "fraSpanDetails", 3540, 2340, 7020, 4200, {Label6});
    wizard::AddGroupFrame(this, "fraSlabDetails", 7140, 2340, 9840, 4200, {Label8});
    wizard::AddGroupFrame(this, "fraFireData", 120, 4500, 4440, 5820, {lblFireDataFrame});
    wizard::AddGroupFrame(this, "fraBars", 4560, 4500, 9840, 5820, {lblBarsFrame});

    // Design details. The captions stand a little left of their design place, so that the
    // longest keeps a gap before its box in the program font.
    lblProductUse = AddLabel(this, "lblProductUse", QStringLiteral("Product Use"), 195, 2580);
    cboProductUse = AddCombo(this, "cboProductUse", kList, 1260, 2520, 2115);
    lblAnalysisType = AddLabel(this, "lblAnalysisType", QStringLiteral("Analysis Type"), 195, 2940);
    cboAnalysisType = AddCombo(this, "cboAnalysisType", kList, 1260, 2880, 2115);
    // Starts with no caption; its 1020 by 840 twip box matches the height of the two lists beside
    // it.
    DeckAndGaugeLabel = FixedLabel(this, "DeckAndGaugeLabel", QString(), 195, 3300, 1020, 840);
    // The deck and gauge lists are plain Qt list widgets, not the program's controls, so they are
    // named and placed by hand and given the dialog font below. setUpInputs fills the deck list
    // from the host's profiles; the gauge list gets no items here.
    DeckListBox = new QListWidget(this);
    DeckListBox->setObjectName(QStringLiteral("DeckListBox"));
    shell::PlaceTwips(DeckListBox, 1260, 3300, 1035, 840);
    GaugeListBox = new QListWidget(this);
    GaugeListBox->setObjectName(QStringLiteral("GaugeListBox"));
    shell::PlaceTwips(GaugeListBox, 2400, 3300, 975, 840);
    for (QListWidget *list : {DeckListBox, GaugeListBox})
        list->setFont(shell::DialogFont());

    // Span details.
    lblSpan_m = AddLabel(this, "lblSpan_m", QStringLiteral("Span"), 3660, 2580);
    txtSpan_m = AddText(this, "txtSpan_m", 4920, 2520, 1155, 285);
    lblUnit1 = AddLabel(this, "lblUnit1", QStringLiteral("m"), 6120, 2580);
    lblSupportWidth_mm =
        AddLabel(this, "lblSupportWidth_mm", QStringLiteral("Support Width"), 3660, 2940);
    txtSupportWidth_mm = AddText(this, "txtSupportWidth_mm", 4920, 2880, 1155, 285);
    lblUnit2 = AddLabel(this, "lblUnit2", QStringLiteral("mm"), 6120, 2940);
    lblSpanType = AddLabel(this, "lblSpanType", QStringLiteral("Span Type"), 3660, 3300);
    cboSpanType = AddCombo(this, "cboSpanType", kList, 4920, 3240, 2055);
    lblProps = AddLabel(this, "lblProps", QStringLiteral("Number of props"), 3660, 3660);
    cboProps = AddCombo(this, "cboProps", kList, 4920, 3600, 2055);
    lblSpanLoaction =
        FixedLabel(this, "lblSpanLoaction", QStringLiteral("Span Location"), 3660, 3960, 1155, 195);
    // End and Internal are the only option buttons placed on the page itself: one group.
    optEnd = CaptionlessOption(this, "optEnd", 4920, 3960);
    lblEnd = AddLabel(this, "lblEnd", QStringLiteral("End"), 5160, 3960);
    optInternal = CaptionlessOption(this, "optInternal", 5760, 3960);
    lblInternal = AddLabel(this, "lblInternal", QStringLiteral("Internal"), 6060, 3960);

    // Slab details.
    lblSlabWidth_m = AddLabel(this, "lblSlabWidth_m", QStringLiteral("Slab Width"), 7260, 2640);
    txtSlabWidth_m = AddText(this, "txtSlabWidth_m", 8505, 2580, 900, 315);
    lblUnit7 = AddLabel(this, "lblUnit7", QStringLiteral("m"), 9465, 2640);
    lblMinSlabDepth_mm = FixedLabel(this, "lblMinSlabDepth_mm", QStringLiteral("Min. Slab Depth"),
                                    7260, 3000, 1215, 300);
    txtMinSlabDepth_mm = AddText(this, "txtMinSlabDepth_mm", 8505, 2955, 900, 315);
    lblUnit8 = AddLabel(this, "lblUnit8", QStringLiteral("mm"), 9465, 3000);
    lblMaxSlabDepth_mm =
        AddLabel(this, "lblMaxSlabDepth_mm", QStringLiteral("Max. Slab Depth"), 7260, 3360);
    txtMaxSlabDepth_mm = AddText(this, "txtMaxSlabDepth_mm", 8505, 3300, 900, 315);
    lblUnit9 = AddLabel(this, "lblUnit9", QStringLiteral("mm"), 9465, 3330);
    lblScreedDepth_mm =
        AddLabel(this, "lblScreedDepth_mm", QStringLiteral("Screed Depth"), 7260, 3720);
    txtScreedDepth_mm = AddText(this, "txtScreedDepth_mm", 8505, 3660, 900, 315);
    lblUnit10 = AddLabel(this, "lblUnit10", QStringLiteral("mm"), 9465, 3720);

    // Fire data.
    lblFireRating =
        AddLabel(this, "lblFireRating", QStringLiteral("Fire Rating (hours)"), 240, 4620);
    cboFireRating = AddCombo(this, "cboFireRating", kList, 1800, 4620, 915);
    // The word mark ends, with its registered sign, just inside the frame's right edge (it is
    // wider in the program font than at its design place).
    lblStrovaneLogo =
        BrandLabel(this, "lblStrovaneLogo", QStringLiteral("Strovane"), 14.25, 3000, 4695);
    lblStrovaneRegistered =
        BrandLabel(this, "lblStrovaneRegistered", QString::fromUtf8("®"), 9.75, 4110, 4620);
    // AutoSize is turned off before the box is set, so the 255 by 375 twip size given next is the
    // one that stays. The move that follows changes only x and keeps the sign's y.
    lblStrovaneRegistered->AutoSize(false);
    shell::PlaceTwips(lblStrovaneRegistered, 4110, 4620, 255, 375);
    // geometry().right() is the mark's last pixel column, so right() + 1 is the first column after
    // it. For example, a mark spanning pixels 200 to 289 puts the sign at x 290.
    lblStrovaneRegistered->move(lblStrovaneLogo->geometry().right() + 1,
                                lblStrovaneRegistered->y());
    // Created with no text at 3090, 5055. Only its x changes later, once the Strovane Fibres
    // caption it follows exists.
    lblStrovaneFibreReference =
        BrandLabel(this, "lblStrovaneFibreReference", QString(), 9.75, 3090, 5055);
    // A borderless white box keeps the two reinforcement options a group of their own.
    picReinforcementType = AddGroup(this, 240, 5100, 1785, 255);
    picReinforcementType->setObjectName(QStringLiteral("picReinforcementType"));
    // The white fill needs both autoFillBackground and a Window colour in the box's own palette;
    // without either, the box shows the page background through it.
    picReinforcementType->setAutoFillBackground(true);
    QPalette white = picReinforcementType->palette();
    white.setColor(QPalette::Window, Qt::white);
    picReinforcementType->setPalette(white);
    optMeshReinforcement = CaptionlessOption(picReinforcementType, "optMeshReinforcement", 0, 0);
    lblMeshReinforcement =
        AddLabel(picReinforcementType, "lblMeshReinforcement", QStringLiteral("Mesh"), 240, 0);
    optStrovaneFibresReinforcement =
        CaptionlessOption(picReinforcementType, "optStrovaneFibresReinforcement", 1560, 0);
    lblStrovaneFibresReinforcement = AddLabel(this, "lblStrovaneFibresReinforcement",
                                              QStringLiteral("Strovane Fibres"), 2040, 5100);
    // The fibre reference follows the option's caption on its line.
    lblStrovaneFibreReference->move(lblStrovaneFibresReinforcement->geometry().right() + 6,
                                    lblStrovaneFibreReference->y());
    lblMesh = AddLabel(this, "lblMesh", QStringLiteral("Mesh"), 240, 5460);
    cboMesh = AddCombo(this, "cboMesh", kList, 720, 5400, 915);
    lblStrovaneFibreDosage =
        AddLabel(this, "lblStrovaneFibreDosage", QStringLiteral("Fibre Dosage"), 1800, 5460);
    cboStrovaneFibreDosage = AddCombo(this, "cboStrovaneFibreDosage", kList, 2880, 5400, 915);
    lblStrovaneFibreDosage_kgm3 =
        AddLabel(this, "lblStrovaneFibreDosage_kgm3", QString::fromUtf8("kg/m³"), 3900, 5460);

    // Bars.
    // Right-aligned against its list and reaching left as far as the registered mark, so the
    // whole caption shows on one line.
    lblBars = FixedLabel(this, "lblBars", QStringLiteral("Bars per trough"), 4440, 4680, 1440, 195);
    lblBars->Alignment(QS2Label::AlignRightJustify);
    cboBars = AddCombo(this, "cboBars", kList, 5940, 4620, 1275);
    lblCentres_mm = AddLabel(this, "lblCentres_mm", QStringLiteral("Centres"), 5340, 5100);
    txtCentres_mm = AddText(this, "txtCentres_mm", 5940, 5040, 795, 285);
    lblUnit3 = AddLabel(this, "lblUnit3", QStringLiteral("mm"), 6780, 5100);
    lblHeight_mm = AddLabel(this, "lblHeight_mm", QStringLiteral("Height"), 5340, 5460);
    txtHeight_mm = AddText(this, "txtHeight_mm", 5940, 5400, 795, 285);
    lblUnit4 = AddLabel(this, "lblUnit4", QStringLiteral("mm"), 6780, 5460);
    lblDiameter_mm = AddLabel(this, "lblDiameter_mm", QStringLiteral("Diameter"), 7380, 5100);
    cboDiameter_mm = AddCombo(this, "cboDiameter_mm", kList, 8100, 5040, 1095);
    lblUnit5 = AddLabel(this, "lblUnit5", QStringLiteral("mm"), 9240, 5100);
    lblYield_Nmm2 = AddLabel(this, "lblYield_Nmm2", QStringLiteral("Yield"), 7380, 5460);
    // This is the only box built with kCombo, so a yield can be typed as well as picked.
    // setUpInputs gives it a mask and blocks the minus key for that typing.
    cboYield_Nmm2 = AddCombo(this, "cboYield_Nmm2", kCombo, 8100, 5400, 1095);
    lblUnit6 = AddLabel(this, "lblUnit6", QString::fromUtf8("N/mm²"), 9240, 5460);

    // Buttons.
    cmdCancel = AddCommand(this, "cmdCancel", QStringLiteral("&Cancel"), 120, 6180, 1395, 315);
    cmdBack = AddCommand(this, "cmdBack", QStringLiteral("<  &Back"), 5100, 6180, 1335, 315);
    cmdNext = AddCommand(this, "cmdNext", QStringLiteral("&Next  >"), 6540, 6180, 1335, 315);
    cmdFinish = AddCommand(this, "cmdFinish", QStringLiteral("&Finish"), 8520, 6180, 1335, 315);
    // As the first page, it has nothing to go back to and cannot finish, so only Cancel and Next
    // start enabled.
    cmdBack->setEnabled(false);
    cmdFinish->setEnabled(false);

    // The page's buttons take their access keys before the main window's menu titles.
    new FormKeyPreview(this, {}, {}, "Wizard page 1 keys");
}

// The base paint runs first and the wizard's rules are drawn over it, so the rules stay on top of
// the background.
void frmFDWizard1::paintEvent(QPaintEvent *event) {
    QWidget::paintEvent(event);
    wizard::PaintWizardRules(this);
}

// Sets each input's help text through the conventions object, plus the formats, masks and fixed
// items of the boxes and lists. It needs the layout built and conventions_ set, since it
// dereferences both. Number boxes share one set of steps through number; lists are filled through
// fill.
void frmFDWizard1::setUpInputs() {
    auto &c = *conventions_;
    // Holds the four settings a number box needs. The strings are only read while number runs, so
    // they need to live just until then.
    struct NumericBox {
        QSTextBox *box;
        const char *help;
        const char *format;
        const char *mask;
    };
    // Each number box gets its help, its display format, a blank display for zero, its input mask
    // and a blocked minus key, so no negative value can be typed. With format 0.000, a span of 4.5
    // shows as 4.500 and a span of 0 shows as an empty box.
    auto number = [&c](const NumericBox &n) {
        c.GiveHelp(n.box, QString::fromUtf8(n.help));
        n.box->Format(QString::fromLatin1(n.format));
        n.box->FormatZeroAsBlank(true);
        n.box->InputMask(QString::fromLatin1(n.mask));
        n.box->DisabledKeys(QStringLiteral("-"));
    };
    // Appends the items in the vector's order without clearing the list first, so calling it twice
    // would list them twice; an empty vector leaves the list as it is.
    auto fill = [](QSComboBox *combo, const std::vector<std::string> &items) {
        for (const std::string &item : items)
            combo->AddItem(QString::fromStdString(item));
    };

    // In the page's order: product use, analysis type, span, support width, span type, the
    // profile list, then the rest from props to yield.
    c.GiveHelp(cboProductUse, QStringLiteral("Select a Product Use"));
    fill(cboProductUse, wizard::ProductUses());
    c.GiveHelp(cboAnalysisType, QStringLiteral("Select an Analysis Type"));
    fill(cboAnalysisType, wizard::AnalysisTypes());
    number({txtSpan_m,
            "Enter the span (1 - 10 m) - if spans differ the larger span must be entered", "0.000",
            "#0.000"});
    number({txtSupportWidth_mm,
            "Enter the support width (average of each end) - (0 mm:Span=Beam Ctrs or 75 mm - "
            "1000 mm inclusive)",
            "0", "###0"});
    c.GiveHelp(cboSpanType, QStringLiteral("Select a Span Type"));
    // The deck list gets one row per item ProfileItems makes from the host's profiles; it is given
    // no help text here.
    for (const std::string &profile : wizard::ProfileItems(c.host().Profiles()))
        DeckListBox->addItem(QString::fromStdString(profile));
    c.GiveHelp(cboProps, QStringLiteral("Select a Number of Props"));
    fill(cboProps, wizard::PropsItems());
    c.GiveHelp(optEnd, QStringLiteral("The slab will be considered as an end span for fire "
                                      "resistance && or deflection"));
    c.GiveHelp(optInternal, QStringLiteral("The slab will be considered as an internal span for "
                                           "fire resistance && or deflection"));
    number({txtSlabWidth_m,
            "Enter the Slab Width (1 - 10 m) - Width of Slab for Design Condition Under "
            "Consideration",
            "0.000", "#0.000"});
    // The least depths follow the profile; its click states them again for the one chosen.
    const std::string slabDepthHelp = forms::SlabDepthHelp(deck::qs_profile());
    const std::string maxSlabDepthHelp = forms::MaxSlabDepthHelp(deck::qs_profile());
    number({txtMinSlabDepth_mm, slabDepthHelp.c_str(), "0", "##0"});
    number({txtMaxSlabDepth_mm, maxSlabDepthHelp.c_str(), "0", "##0"});
    number({txtScreedDepth_mm,
            "Enter the Screed Depth (0 - 400 mm) - Screed is Fire Resistant and can Support "
            "Partial Area Loads",
            "0", "##0"});
    // The fire rating shows one decimal and shows a zero as 0.0 rather than blank, unlike the
    // number boxes.
    c.GiveHelp(cboFireRating, QStringLiteral("Select a Fire Rating"));
    cboFireRating->Format(QStringLiteral("0.0"));
    cboFireRating->FormatZeroAsBlank(false);
    cboFireRating->InputMask(QStringLiteral("0.0"));
    c.GiveHelp(optMeshReinforcement, QStringLiteral("Fire and anti-crack requirements will be "
                                                    "provided by Top Mesh reinforcements"));
    c.GiveHelp(optStrovaneFibresReinforcement,
               QStringLiteral("Fire and anti-crack requirements will be provided by Strovane "
                              "fibres"));
    c.GiveHelp(cboMesh, QStringLiteral("Select a Mesh"));
    c.GiveHelp(cboStrovaneFibreDosage, QStringLiteral("Select a Strovane fibre dosage"));
    // The dosage and diameter lists show whole numbers and keep a zero visible, but get no mask,
    // as they are pick-only lists.
    cboStrovaneFibreDosage->Format(QStringLiteral("0"));
    cboStrovaneFibreDosage->FormatZeroAsBlank(false);
    c.GiveHelp(cboBars, QStringLiteral("Select the Bars per Trough"));
    number({txtCentres_mm, "Enter the Bar Centres (1 - 999 mm)", "0", "##0"});
    number({txtHeight_mm, "Enter the Bar Height in mm - Normally the Nominal Deck Height", "0",
            "##0"});
    c.GiveHelp(cboDiameter_mm, QStringLiteral("Select the Bar Diameter"));
    cboDiameter_mm->Format(QStringLiteral("0"));
    cboDiameter_mm->FormatZeroAsBlank(false);
    c.GiveHelp(cboYield_Nmm2, QString::fromUtf8("Select the bar yield or overtype an alternative "
                                                "yield value (100 - 999 N/mm²)"));
    // The yield box repeats number's format, mask and minus-key steps because its value can be
    // typed, but shows its zero. Its items are added last.
    cboYield_Nmm2->Format(QStringLiteral("0"));
    cboYield_Nmm2->FormatZeroAsBlank(false);
    cboYield_Nmm2->InputMask(QStringLiteral("##0"));
    cboYield_Nmm2->DisabledKeys(QStringLiteral("-"));
    fill(cboYield_Nmm2, wizard::YieldItems());
}
