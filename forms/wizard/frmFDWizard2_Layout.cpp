// The loading page's controls at their places (twips, on the page itself), its three frames,
// and the run-time settings of its inputs: help texts, formats and masks.
#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS2Label/QS2Label.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/FormPieces.h"
#include "forms/common/ProfileLimits.h"
#include "forms/partialloads/LoadGuideRules.h"
#include "forms/partialloads/PartialLoadFormPieces.h"
#include "forms/wizard/WizardPagePieces.h"
#include "forms/wizard/frmFDWizard2.h"
#include "model/Deck.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowBorder.h"
#include "shell/ShellDialog.h"
#include "shell/ShellDialogFields.h"

using namespace forms;

namespace {

// Plain white, used as the back colour of the preview box and of the five concentrated-load boxes.
constexpr uint32_t kWhite = 0xFFFFFFu;
constexpr uint32_t kLightYellow = 0xC0FFFFu;
constexpr uint32_t kButtonFace = 0x8000000Fu;

// Left edge, in twips, of each of the five load columns; index i holds load i+1. Every control of
// a column hangs off this value: the swatch and combo at left, the "Load" caption at left+330, the
// digit at left+780, the guide button at left+1205. For example, column 3 at 5160 puts its guide
// button at 6365.
constexpr int kColumnLeft[5] = {2100, 3615, 5160, 6675, 8220};

// A column's seven number boxes from the top: the row caption, its top (column 3 sits apart
// from the others in two rows), the help text and the input mask.
struct RowSpec {
    const char *label;
    const char *caption;
    // Column 3 takes topColumn3 and every other column takes top. The row caption always uses top,
    // shifted down 45 twips.
    int top, topColumn3;
    const char *help;
    const char *mask;
};
// Row r here, kBoxNames[r], the boxes array in buildLayout and rowBoxes(i)[r] in setUpInputs are
// paired by index. Reordering one without the others gives a box another row's caption, help text
// or mask.
constexpr RowSpec kRows[7] = {
    {"lbXStart_m", "X start (m)", 1590, 1590,
     "Enter the Distance from the Left Side to the Start of the Load (0 - 9.999 m)", "0.000"},
    {"lblDimAlong_m", "Dim. along span (m)", 1875, 1890,
     "Enter the Distance from the X Start Point to the End of the Load Towards the Span Right "
     "Side (0.001 - 9.999 m)",
     "0.000"},
    {"lblYStart_m", "Y start (m)", 2175, 2190,
     "Enter the Distance from the Slab on the Plan Bottom Edge to the Start of the Load (0 - "
     "9.999 m)",
     "0.000"},
    {"lblDimAcross_m", "Dim. across span (m)", 2475, 2475,
     "Enter the Distance from the Y Start Point to the End of the Load Towards the Slab on the "
     "Plan Top Edge (0.001 - 9.999 m)",
     "0.000"},
    {"lblDeadLoad_kNm2", "Dead load", 2775, 2775,
     "Enter the Dead Load as a UDL Acting Over the Whole Load Area (0 - 99999.999 kN/m²)",
     "####0.000"},
    {"lblSuperPerm_kNm2", "Super load perm", 3075, 3075,
     "Enter the Permanent Super Load as a UDL Acting Over the Whole Load Area (0 - 99999.999 "
     "kN/m²)",
     "####0.000"},
    {"lblSuperTemp_kNm2", "Super load temp", 3375, 3375,
     "Enter the Temporary Super Load as a UDL Acting Over the Whole Load Area (0 - 99999.999 "
     "kN/m²)",
     "####0.000"},
};
// Each pattern's %1 becomes the load number 1 to 5, so "txtXStart%1_m" with n = 3 names the box
// "txtXStart3_m".
constexpr const char *kBoxNames[7] = {
    "txtXStart%1_m",      "txtDimAlong%1_m",     "txtYStart%1_m",      "txtDimAcross%1_m",
    "txtDeadLoad%1_kNm2", "txtSuperPerm%1_kNm2", "txtSuperTemp%1_kNm2"};

// QString::arg fills the lowest-numbered placeholder, here %1, with n. The result comes back as
// Latin-1 bytes for the object-name and Add* calls.
QByteArray Numbered(const char *pattern, int n) {
    return QString::fromLatin1(pattern).arg(n).toLatin1();
}

// The label is made at left/top, then autosizing is turned off and it is placed at the given width
// and height, so a long caption wraps, centred, inside that box.
QS2Label *WideLabel(QWidget *parent, const char *name, const QString &caption, int left, int top,
                    int width, int height) {
    QS2Label *label = AddLabel(parent, name, caption, left, top);
    label->AutoSize(false);
    label->WordWrap(true);
    label->Alignment(QS2Label::AlignCenter);
    shell::PlaceTwips(label, left, top, width, height);
    return label;
}

// Turning autoDefault off keeps a focused button from becoming the dialog's default, which Enter
// would press.
QPushButton *Button(QWidget *parent, const char *name, const QString &caption, int left, int top,
                    int width, int height) {
    QPushButton *button = AddCommand(parent, name, caption, left, top, width, height);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The page is sized from kWidth_tw by kHeight_tw before any child is made. Children are created in
// the order that gives the tab chain, since Qt's default tab order follows creation.
void frmFDWizard2::buildLayout() {
    setObjectName(QStringLiteral("frmFDWizard2"));
    setWindowTitle(QString::fromLatin1(kCaption));
    vx::ui::SetBorderStyle(this, vx::ui::BorderStyle::FixedDialog);
    shell::PlaceTwips(this, 0, 0, kWidth_tw, kHeight_tw);
    // Freezes the size placed just above, so the page cannot be resized.
    setFixedSize(size());
    wizard::UseWizardBackground(this);
    setFont(shell::DialogFont());

    lblTitle = AddLabel(this, "lblTitle", QStringLiteral("Loading"), 120, 60);
    QFont title(QStringLiteral("MS Sans Serif"));
    title.setPointSizeF(9.75);
    title.setBold(true);
    lblTitle->Font(title);
    Label1 = AddLabel(
        this, "Label1",
        QStringLiteral("Input the UDL Dead, UDL Super, Point, Line and partial loads."), 120, 360);

    // The load group. Created in the tab order: the preview box, then column by column.
    lblLoadsCaption = AddLabel(this, "lblLoadsCaption",
                               QStringLiteral("Point, line and partial area loads (Select type of "
                                              "area load to display input screen)"),
                               300, 690);
    chkPreviewAreas =
        AddCheck(this, "chkPreviewAreas", QStringLiteral("Preview &areas"), 300, 990, 1400);
    chkPreviewAreas->BackColor(kWhite);
    lblAreaType = AddLabel(this, "lblAreaType", QStringLiteral("Type of area load"), 300, 1260);
    // The seven row captions are created here without keeping their pointers. The lookups below
    // recover them by object name, and findChild returns null if a name in kRows no longer matches
    // its string below.
    for (int r = 0; r < 7; ++r)
        AddLabel(this, kRows[r].label, QString::fromUtf8(kRows[r].caption), 300, kRows[r].top + 45);
    lbXStart_m = findChild<QS2Label *>(QStringLiteral("lbXStart_m"));
    lblDimAlong_m = findChild<QS2Label *>(QStringLiteral("lblDimAlong_m"));
    lblYStart_m = findChild<QS2Label *>(QStringLiteral("lblYStart_m"));
    lblDimAcross_m = findChild<QS2Label *>(QStringLiteral("lblDimAcross_m"));
    lblDeadLoad_kNm2 = findChild<QS2Label *>(QStringLiteral("lblDeadLoad_kNm2"));
    lblSuperPerm_kNm2 = findChild<QS2Label *>(QStringLiteral("lblSuperPerm_kNm2"));
    lblSuperTemp_kNm2 = findChild<QS2Label *>(QStringLiteral("lblSuperTemp_kNm2"));
    lblConcentratedLoad =
        AddLabel(this, "lblConcentratedLoad", QStringLiteral("Concentrated load"), 300, 3705);

    // n is the load number shown to the user and i = n - 1 indexes the member arrays.
    for (int n = 1; n <= 5; ++n) {
        const int i = n - 1;
        const int left = kColumnLeft[i];
        // Each swatch takes the colour LoadColour gives its load number.
        shpLoad[i] = new basPALoads::ColourSwatch(basPALoads::LoadColour(int16_t(n)), this);
        shpLoad[i]->setObjectName(QString::fromLatin1(Numbered("shpLoad%1", n)));
        shell::PlaceTwips(shpLoad[i], left, 990, 255, 195);
        lblLoad[i] =
            AddLabel(this, Numbered("lblLoad%1", n), QStringLiteral("Load"), left + 330, 990);
        // The underlined digit matches Alt+1 to Alt+5, which Form_KeyDown uses to move the focus
        // to that column's type combo.
        lbl[i] = AddLabel(this, Numbered("lbl%1", n), QString::number(n), left + 780, 990);
        QFont underlined = lbl[i]->Font();
        underlined.setUnderline(true);
        lbl[i]->Font(underlined);

        // The combo ends at left+1170, so the guide button at left+1205 sits 35 twips to its
        // right.
        cboArea[i] = AddCombo(this, Numbered("cboArea%1", n), QSComboBox::StyleDropdownList, left,
                              1215, 1170);
        auto *guide = new basPALoads::GuideArrowButton(this);
        guide->setObjectName(QString::fromLatin1(Numbered("cmdLoad%1", n)));
        guide->setAutoDefault(false);
        shell::PlaceTwips(guide, left + 1205, 1215, 210, 315);
        cmdLoad[i] = guide;
        // Pointers to the seven member arrays, in kRows order, so (*boxes[r])[i] is row r of
        // column i.
        std::array<QSTextBox *, 5> *const boxes[7] = {
            &txtXStart_m,      &txtDimAlong_m,     &txtYStart_m,      &txtDimAcross_m,
            &txtDeadLoad_kNm2, &txtSuperPerm_kNm2, &txtSuperTemp_kNm2};
        for (int r = 0; r < 7; ++r) {
            // Only column 3 is offset. For example, its "Dim. along span" box sits at 1890 while
            // the others sit at 1875.
            const int top = n == 3 ? kRows[r].topColumn3 : kRows[r].top;
            (*boxes[r])[i] = AddText(this, Numbered(kBoxNames[r], n), left, top, 1410, 285);
        }
        const bool apart = n == 3;
        // Column 3's box is 210 wide and 195 high at 3690. The others are 195 wide and 210 high at
        // 3705. PlaceTwips then sets both sizes explicitly after AddCheck.
        chkConcentratedLoad[i] =
            AddCheck(this, Numbered("chkConcentratedLoad%1", n), QStringLiteral(" "), left,
                     apart ? 3690 : 3705, apart ? 210 : 195);
        shell::PlaceTwips(chkConcentratedLoad[i], left, apart ? 3690 : 3705, apart ? 210 : 195,
                          apart ? 195 : 210);
        chkConcentratedLoad[i]->BackColor(kWhite);
        wizard::FitMark(chkConcentratedLoad[i]);
    }
    // Created with no keyboard focus by tabbing or hot key.
    txtYStart_m[3]->FocusBy(QSTextBox::FocusByNone);
    // Index 3 is load 4's column. Only its Y start and Dim. across boxes are set this way.
    txtDimAcross_m[3]->FocusBy(QSTextBox::FocusByNone);

    // Spans almost the whole page width, 9870 twips from 60, so the sentence wraps inside one
    // 255-twip line's box.
    lblMeshMessage = WideLabel(this, "lblMeshMessage",
                               QStringLiteral("Minimum transverse reinforcement required local to "
                                              "concentrated loads is given on the last page of "
                                              "the design printout"),
                               60, 3930, 9870, 255);
    lblNote1 =
        AddLabel(this, "lblNote1",
                 QStringLiteral("For end spans outer support is at the left side"), 3900, 4200);
    // Lined up with column 5's left edge, 8220.
    cmdZeroLoads =
        Button(this, "cmdZeroLoads", QStringLiteral("&Zero Loads"), 8220, 4170, 1415, 255);

    // Construction load and the uniform loads.
    lblConstructionLoad_kNm2 =
        WideLabel(this, "lblConstructionLoad_kNm2", QString::fromUtf8("Construction Load (kN/m²)"),
                  30, 4680, 1005, 450);
    txtConstructionLoad_kNm2 = AddText(this, "txtConstructionLoad_kNm2", 240, 5160, 615, 315);
    lblUDLDead = AddLabel(this, "lblUDLDead", QStringLiteral("UDL Dead"), 1200, 4500);
    lblUDLSuper = AddLabel(this, "lblUDLSuper", QStringLiteral("UDL Super"), 5520, 4500);
    // Pointers to the member pointers let the loop below store each new box and caption straight
    // into its member.
    struct Udl {
        QSTextBox **box;
        const char *name;
        QS2Label **label;
        const char *labelName;
        const char *caption;
        int left, top;
    };
    const Udl udls[] = {
        {&txtUDLDead_Finishes_kNm2, "txtUDLDead_Finishes_kNm2", &lblUDLDead_Finishes_kNm2,
         "lblUDLDead_Finishes_kNm2", "Finishes (kN/m²)", 2400, 4740},
        {&txtUDLDead_Services_kNm2, "txtUDLDead_Services_kNm2", &lblUDLDead_Services_kNm2,
         "lblUDLDead_Services_kNm2", "Services (kN/m²)", 2400, 5100},
        {&txtUDLDead_Ceilings_kNm2, "txtUDLDead_Ceilings_kNm2", &lblUDLDead_Ceilings_kNm2,
         "lblUDLDead_Ceilings_kNm2", "Ceilings (kN/m²)", 4500, 4740},
        {&txtUDLDead_UDL_kNm2, "txtUDLDead_UDL_kNm2", &lblUDLDead_UDL_kNm2, "lblUDLDead_UDL_kNm2",
         "UDL Dead (kN/m²)", 4500, 5100},
        {&txtUDLSuper_Permanent_kNm2, "txtUDLSuper_Permanent_kNm2", &lblUDLSuper_Permanent_kNm2,
         "lblUDLSuper_Permanent_kNm2", "Permanent (kN/m²)", 6900, 4740},
        {&txtUDLSuper_Temporary_kNm2, "txtUDLSuper_Temporary_kNm2", &lblUDLSupe_Temporary_kNm2,
         "lblUDLSupe_Temporary_kNm2", "Temporary (kN/m²)", 6900, 5100},
        {&txtUDLSuper_Partitions_kNm2, "txtUDLSuper_Partitions_kNm2", &lblUDLSuper_Partitions_kNm2,
         "lblUDLSuper_Partitions_kNm2", "Partitions (kN/m²)", 9180, 4740},
        {&txtUDLSuper_UDL_kNm2, "txtUDLSuper_UDL_kNm2", &lblUDLSuper_UDL_kNm2,
         "lblUDLSuper_UDL_kNm2", "UDL Super (kN/m²)", 9180, 5100},
    };
    for (const Udl &u : udls) {
        // The caption stands to the left of its box.
        *u.label =
            AddLabel(this, u.labelName, QString::fromUtf8(u.caption), u.left - 1260, u.top + 45);
        *u.box = AddText(this, u.name, u.left, u.top, 615, 315);
        forms::KeepCaptionClear(*u.label, *u.box, {}, 4);
    }
    // The two totals are the boxes that the make-up handlers write sums into. The back colour sets
    // them apart from the components.
    txtUDLDead_UDL_kNm2->BackColor(kLightYellow);
    txtUDLSuper_UDL_kNm2->BackColor(kLightYellow);

    QS2Label1 = WideLabel(
        this, "QS2Label1",
        QStringLiteral("Support beam deflection - The Velantrix is designed to support the slab "
                       "depth as input. To allow for support beam deflection, consider increasing "
                       "the construction load by 0.2 kN/m² for every 10 mm of beam deflection if "
                       "the slab depth is not controlled during construction."),
        0, 5580, 9990, 390);
    // Next is created before Back, so it also comes first in the tab order.
    cmdNext = Button(this, "cmdNext", QStringLiteral("&Next  >"), 6540, 6180, 1335, 315);
    cmdBack = Button(this, "cmdBack", QStringLiteral("<  &Back"), 5100, 6180, 1335, 315);
    cmdCancel = Button(this, "cmdCancel", QStringLiteral("&Cancel"), 120, 6180, 1395, 315);
    cmdFinish = Button(this, "cmdFinish", QStringLiteral("&Finish"), 8520, 6180, 1335, 315);
    // This page cannot finish the wizard. Finish stays greyed while Back and Next move between
    // pages.
    cmdFinish->setEnabled(false);

    // The load group, the dead make-up and the super make-up.
    wizard::AddGroupFrame(this, "fraLoads", 60, 810, 9900, 4470, {lblLoadsCaption});
    // The dead make-up's frame and its first boxes stand a little right of their design place,
    // so that the construction load's caption and the make-up's captions keep clear of its
    // line in the program font.
    wizard::AddGroupFrame(this, "fraUDLDead", 1065, 4620, 5220, 5520, {lblUDLDead});
    // The super make-up's frame reaches the same right-hand value, 9900, as the load group's frame
    // above.
    wizard::AddGroupFrame(this, "fraUDLSuper", 5340, 4620, 9900, 5520, {lblUDLSuper});
}

// The base class paints first, so the wizard's rules are drawn over the background.
void frmFDWizard2::paintEvent(QPaintEvent *event) {
    QWidget::paintEvent(event);
    wizard::PaintWizardRules(this);
}

void frmFDWizard2::setUpInputs() {
    auto &c = *conventions_;
    // Every number box gets the same display format "0.000", with zero shown as a number rather
    // than blank. Only the mask differs per box, and "-" is listed among its disabled keys.
    auto number = [&c](QSTextBox *box, const char *help, const char *mask) {
        c.GiveHelp(box, QString::fromUtf8(help));
        box->Format(QStringLiteral("0.000"));
        box->FormatZeroAsBlank(false);
        box->InputMask(QString::fromLatin1(mask));
        box->DisabledKeys(QStringLiteral("-"));
    };
    for (int i = 0; i < 5; ++i) {
        c.GiveHelp(cboArea[i], QStringLiteral("Select a Type of Partial Area Load"));
        cboArea[i]->MaxLength(0);
        // rowBoxes(i)[r] is taken to be the box of kRows[r]. The help text and mask are matched by
        // that index.
        const LoadRowBoxes boxes = rowBoxes(i);
        for (int r = 0; r < 7; ++r)
            number(boxes[r], kRows[r].help, kRows[r].mask);
        c.GiveHelp(chkConcentratedLoad[i],
                   QStringLiteral("Click or press the space bar to select whether this load is "
                                  "concentrated - only concentrated loads are checked for "
                                  "punching shear"));
        // i + 1 turns the column index back into the load number the user sees.
        cmdLoad[i]->setToolTip(
            QStringLiteral("Select this button to display the input guide for area load %1")
                .arg(i + 1));
    }
    c.GiveHelp(chkPreviewAreas, QStringLiteral("Click or press the space bar to select whether to "
                                               "display a preview of the partial area loads"));
    // The least construction load the checks accept depends on the profile.
    const std::string constructionLoadHelp = forms::ConstructionLoadHelp(deck::qs_profile());
    const std::pair<QSTextBox *, const char *> udls[] = {
        {txtUDLDead_Finishes_kNm2, "Enter the Finishes Load (0 - 99.999 kN/m²)"},
        {txtUDLDead_Services_kNm2, "Enter the Services Load (0 - 99.999 kN/m²)"},
        {txtUDLDead_Ceilings_kNm2, "Enter the Ceilings Load (0 - 99.999 kN/m²)"},
        {txtUDLDead_UDL_kNm2,
         "Enter the UDL Dead Load (0 - 99.999 kN/m²) - Do Not Include Slab Self Weight"},
        {txtUDLSuper_Permanent_kNm2, "Enter the Permanent Super Load (0 - 99.999 kN/m²)"},
        {txtUDLSuper_Temporary_kNm2, "Enter the Temporary Super Load (0 - 99.999 kN/m²)"},
        {txtUDLSuper_Partitions_kNm2, "Enter the Partitions Load (0 - 99.999 kN/m²)"},
        {txtUDLSuper_UDL_kNm2, "Enter the UDL Super Load (0 - 99.999 kN/m²)"},
        {txtConstructionLoad_kNm2, constructionLoadHelp.c_str()},
    };
    // All eight make-up and total boxes and the construction load share the mask "#0.000". The
    // load rows use the wider "####0.000".
    for (const auto &[box, help] : udls)
        number(box, help, "#0.000");
}

// Greys every load input on the page. With the type combos disabled, Alt+1 to Alt+5 still reach
// Form_KeyDown but move the focus nowhere. The construction load box and the Back, Next and Cancel
// buttons are not in these lists and keep their state.
void frmFDWizard2::disableLoadEntry() {
    const std::initializer_list<QS2Label *> labels = {lblUDLDead,
                                                      lblUDLSuper,
                                                      lblUDLDead_Finishes_kNm2,
                                                      lblUDLDead_Services_kNm2,
                                                      lblUDLDead_Ceilings_kNm2,
                                                      lblUDLDead_UDL_kNm2,
                                                      lblUDLSuper_Permanent_kNm2,
                                                      lblUDLSupe_Temporary_kNm2,
                                                      lblUDLSuper_Partitions_kNm2,
                                                      lblUDLSuper_UDL_kNm2,
                                                      lblLoadsCaption,
                                                      lblAreaType,
                                                      lbXStart_m,
                                                      lblDimAlong_m,
                                                      lblYStart_m,
                                                      lblDimAcross_m,
                                                      lblDeadLoad_kNm2,
                                                      lblSuperPerm_kNm2,
                                                      lblSuperTemp_kNm2,
                                                      lblConcentratedLoad,
                                                      lblMeshMessage,
                                                      lblNote1};
    for (QS2Label *label : labels)
        label->Enabled(false);
    for (QSTextBox *box :
         {txtUDLDead_Finishes_kNm2, txtUDLDead_Services_kNm2, txtUDLDead_Ceilings_kNm2,
          txtUDLDead_UDL_kNm2, txtUDLSuper_Permanent_kNm2, txtUDLSuper_Temporary_kNm2,
          txtUDLSuper_Partitions_kNm2, txtUDLSuper_UDL_kNm2})
        box->Enabled(false);
    chkPreviewAreas->Enabled(false);
    cmdZeroLoads->setEnabled(false);
    for (int i = 0; i < 5; ++i) {
        lblLoad[i]->Enabled(false);
        lbl[i]->Enabled(false);
        cboArea[i]->Enabled(false);
        cmdLoad[i]->setEnabled(false);
        for (QSTextBox *box : rowBoxes(i))
            box->Enabled(false);
        chkConcentratedLoad[i]->Enabled(false);
        // The swatches lose their load colours and take the button-face value, so a disabled
        // column shows no load colour.
        shpLoad[i]->FillColor(kButtonFace);
    }
}
