// The expert form's frames and controls. The frames' places are the window's design; the places
// inside them follow the frames' reading order.
#include <QFont>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS2Label/QS2Label.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/FormKeyPreview.h"
#include "forms/common/FormPieces.h"
#include "forms/expert/frmDeckMain.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowBorder.h"
#include "shell/ShellDialog.h"
#include "shell/ShellDialogFields.h"

using namespace forms;

namespace {

// Style for the drop-downs that show a fixed list; the fire rating, mesh, bar diameter and
// concrete grade boxes take it.
constexpr int kList = QSComboBox::StyleDropdownList;
// The other drop-down style, taken only by the bar yield box in this layout.
constexpr int kCombo = QSComboBox::StyleDropdownCombo;

} // namespace

// Every place below is in twips and relative to the widget a control is added to. Frames go on the
// form, and each control goes into its frame or into a group inside it, so a frame must exist
// before anything is added to it. The frames stand in three columns: the left at 180 and 3060
// wide, the middle at 3330, and the right at 6315, 90 twips past the middle column's 2895. The
// design defaults frame spans the middle and right columns below them.
void frmDeckMain::buildLayout() {
    setObjectName(QStringLiteral("frmDeckMain"));
    setWindowTitle(QString::fromLatin1(kCaption));
    vx::ui::SetBorderStyle(this, vx::ui::BorderStyle::FixedSingle);
    shell::PlaceTwips(this, 0, 0, kWidth_tw, kHeight_tw);
    // Freezes whatever size PlaceTwips has just given the form, so the two calls must stay in this
    // order.
    setFixedSize(size());

    // Use of product and analysis type.
    fraUseOfProduct = AddFrame(this, "fraUseOfProduct", 180, 0, 3060, 735);
    lblUseOfProduct =
        AddFrameTitle(fraUseOfProduct, "lblUseOfProduct", QStringLiteral(" &Use of Product "));
    // The options' places (0,0 and 0,240) are relative to this group, which sits 120 twips in and
    // 210 down inside the frame, below its title.
    QWidget *group = AddGroup(fraUseOfProduct, 120, 210, 2820, 500);
    optCompDesign =
        AddOption(group, "optCompDesign", QStringLiteral("Composite Slab Design"), 0, 0, 2800);
    optPermShutt =
        AddOption(group, "optPermShutt", QStringLiteral("Permanent Shuttering"), 0, 240, 2800);

    // The object name passed, "fraFrame(1)", is not the member's name; the frames from here on
    // follow the same numbered pattern, so keep both names in mind when renaming.
    fraAnalysisType = AddFrame(this, "fraFrame(1)", 180, 930, 3060, 735);
    lblAnalysisType =
        AddFrameTitle(fraAnalysisType, "lblAnalysisType", QStringLiteral(" &Analysis Type "));
    group = AddGroup(fraAnalysisType, 120, 210, 2820, 500);
    // The doubled ampersand draws one literal "&", since a single one would mark the next letter
    // as an access key.
    optAnalDesign =
        AddOption(group, "optAnalDesign", QStringLiteral("Analysis && Design"), 0, 0, 2800);
    optAnalOnly = AddOption(group, "optAnalOnly", QStringLiteral("Analysis Only"), 0, 240, 2800);

    // Deck profile and gauge.
    fraDeck = AddFrame(this, "fraFrame(2)", 180, 1830, 3060, 1275);
    // The deck frame's title is not fixed text; it comes from DeckFrameCaption, called with true
    // here.
    lblZeduzovezDetails =
        AddFrameTitle(fraDeck, "lblZeduzovezDetails",
                      QString::fromStdString(expert_rules::DeckFrameCaption(true)));
    // The two lists are built directly rather than through a helper, so their object names, places
    // and font are set by hand. The deck list runs from 120 to 1485 twips and the gauge list from
    // 1575 to 2940, leaving a 90-twip gap between them and 120 twips clear on each side of the
    // 3060-wide frame.
    DeckListBox = new QListWidget(fraDeck);
    DeckListBox->setObjectName(QStringLiteral("DeckListBox"));
    shell::PlaceTwips(DeckListBox, 120, 270, 1365, 900);
    GaugeListBox = new QListWidget(fraDeck);
    GaugeListBox->setObjectName(QStringLiteral("GaugeListBox"));
    shell::PlaceTwips(GaugeListBox, 1575, 270, 1365, 900);
    // Both lists take the dialog font here, once both exist.
    for (QListWidget *list : {DeckListBox, GaugeListBox})
        list->setFont(shell::DialogFont());

    // Fire data.
    fraFireData = AddFrame(this, "fraFrame(6)", 180, 3120, 3060, 3015);
    lblFireData = AddFrameTitle(fraFireData, "lblFireData", QStringLiteral(" Fi&re Data "));
    // In the fire data rows, each label stands 45 twips below the top of the box beside it (300
    // against 255 here) so the two texts line up. Each unit label starts at 2160, 60 twips past
    // the box's right edge at 1140 + 960.
    lblFireRating = AddLabel(fraFireData, "lblFireRating", QStringLiteral("Fire Rating"), 120, 300);
    cboFireRating = AddCombo(fraFireData, "cboFireRating", kList, 1140, 255, 960);
    lblFireRating_hours =
        AddLabel(fraFireData, "lblFireRating_hours", QStringLiteral("hours"), 2160, 300);
    lblMesh = AddLabel(fraFireData, "lblMesh", QStringLiteral("Mesh"), 120, 630);
    cboMesh = AddCombo(fraFireData, "cboMesh", kList, 1140, 585, 960);
    // Down to this caption the rows step 330 twips (300, 630, 960); from the centres row on they
    // step 300 (1515, 1815, 2115, 2415).
    lblBarsTrough =
        AddLabel(fraFireData, "lblBarsTrough", QStringLiteral("Bars per Trough"), 120, 960);
    // The four options sit left to right at 0, 780, 1440 and 2100 twips inside this group, each 60
    // twips past the end of the one before (720 wide, then 600, 600 and 700), so the last ends at
    // 2800 within the group's 2820.
    group = AddGroup(fraFireData, 120, 1185, 2820, 270);
    optBarsTroughNone = AddOption(group, "optBarsTroughNone", QStringLiteral("None"), 0, 0, 720);
    optBarsTroughOne = AddOption(group, "optBarsTroughOne", QStringLiteral("1"), 780, 0, 600);
    optBarsTroughTwo = AddOption(group, "optBarsTroughTwo", QStringLiteral("2"), 1440, 0, 600);
    optBarsTroughMin = AddOption(group, "optBarsTroughMin", QStringLiteral("Min"), 2100, 0, 700);
    lblBarCentres = AddLabel(fraFireData, "lblBarCentres", QStringLiteral("Centres"), 120, 1515);
    txtBarCentres = AddText(fraFireData, "txtBarCentres", 1140, 1470, 960, 0);
    lblBarCentres_mm = AddLabel(fraFireData, "lblBarCentres_mm", QStringLiteral("mm"), 2160, 1515);
    lblBarHeight = AddLabel(fraFireData, "lblBarHeight", QStringLiteral("Height"), 120, 1815);
    txtBarHeight = AddText(fraFireData, "txtBarHeight", 1140, 1770, 960, 0);
    lblBarHeight_mm = AddLabel(fraFireData, "lblBarHeight_mm", QStringLiteral("mm"), 2160, 1815);
    lblBarDiameter = AddLabel(fraFireData, "lblBarDiameter", QStringLiteral("Diameter"), 120, 2115);
    cboBarDiameter = AddCombo(fraFireData, "cboBarDiameter", kList, 1140, 2070, 960);
    lblBarDiameter_mm =
        AddLabel(fraFireData, "lblBarDiameter_mm", QStringLiteral("mm"), 2160, 2115);
    lblBarYield = AddLabel(fraFireData, "lblBarYield", QStringLiteral("Yield"), 120, 2415);
    cboBarYield = AddCombo(fraFireData, "cboBarYield", kCombo, 1140, 2370, 960);
    lblBarYield_Nmm2 =
        AddLabel(fraFireData, "lblBarYield_Nmm2", QStringLiteral("N/mm²"), 2160, 2415);
    // The steel-fibre alternative is designed in the wizard only. The note's parts stand on
    // one baseline just above the frame's bottom line and run on from one another by their
    // drawn widths, with narrow gaps for the spaces; where the frame is narrower than the note
    // at its own sizes, all four parts are drawn a little smaller alike.
    struct NotePart {
        // The part's text, read as UTF-8 so the mark's character is kept.
        const char *text;
        // Size in points before the shared scale is applied.
        double points;
        // Whether kNoteGap_px pixels stand between this part and the one before.
        bool spaceBefore;
        bool raised; // level with the top of the word before it, as a mark is set
    };
    // The parts are laid out in this order; only the mark is raised, and it takes the top of the
    // word just before it.
    const NotePart noteParts[] = {{"for", 12, false, false},
                                  {"Strovane", 14.25, true, false},
                                  {"®", 9.75, false, true},
                                  {"use wizard", 12, true, false}};
    // Unlike the controls, which are placed in twips, the note is placed in pixels taken straight
    // from the font metrics.
    constexpr int kNoteGap_px = 3;
    const int noteLeft_px = 4;
    // The note keeps 4 pixels clear of each side of the frame, so the frame's width must already
    // be set when this runs.
    const int noteRight_px = fraFireData->width() - 4;
    // Every part uses bold Arial at its own point size.
    const auto noteFont = [](double points) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(points);
        font.setBold(true);
        return font;
    };
    // Each pass measures the whole note at the current scale, gaps included, and stops at the
    // first scale where it fits. For example, if the note fits only below 0.95, the passes try
    // 1.0, 0.98, 0.96 and 0.94 and keep 0.94. The scale < 0.7 test comes after the measuring, so
    // the note is never shrunk past the first step under 0.7, even if it still does not fit.
    double scale = 1.0;
    for (;; scale -= 0.02) {
        int width = 0;
        for (const NotePart &part : noteParts)
            width += (part.spaceBefore ? kNoteGap_px : 0) +
                     QFontMetrics(noteFont(part.points * scale))
                         .horizontalAdvance(QString::fromUtf8(part.text));
        if (noteLeft_px + width <= noteRight_px || scale < 0.7)
            break;
    }
    // The frame's line runs 105 twips below the frame's top; its bottom edge is two pixels deep.
    const int baseline_px = fraFireData->height() - 2 - 4;
    int x = noteLeft_px;
    // Top of the last part placed, which the raised mark takes. The first part is not raised, so
    // the starting 0 is never used.
    int wordTop_px = 0;
    for (const NotePart &part : noteParts) {
        const QFont font = noteFont(part.points * scale);
        const QFontMetrics metrics(font);
        const QString text = QString::fromUtf8(part.text);
        if (part.spaceBefore)
            x += kNoteGap_px;
        // Each part gets its own label, all under the same object name; each is added at 0,0 and
        // then moved in pixels.
        QS2Label *note = AddLabel(fraFireData, "lblStrovaneNote", text, 0, 0);
        note->Font(font);
        note->ForeColor(0xEF8C00u);
        // A part that is not raised has its top set to the baseline less its font's ascent, so the
        // 12-point and 14.25-point parts share one baseline.
        note->move(x, part.raised ? wordTop_px : baseline_px - metrics.ascent());
        // Read back after the move so that a raised part after this one takes this word's actual
        // top.
        wordTop_px = note->y();
        // The next part starts where this one's drawn text ends, before any gap.
        x += metrics.horizontalAdvance(text);
    }

    // Span details.
    fraSpanDetails = AddFrame(this, "fraFrame(3)", 3330, 0, 2895, 3105);
    lblSpanDetails =
        AddFrameTitle(fraSpanDetails, "lblSpanDetails", QStringLiteral(" Spa&n Details "));
    lblSpan = AddLabel(fraSpanDetails, "lblSpan", QStringLiteral("Span"), 120, 300);
    // The span boxes start at 1440 twips and are 900 wide, with units at 2400, 60 past their right
    // edge; the labels again sit 45 twips below their boxes' tops.
    txtSpan = AddText(fraSpanDetails, "txtSpan", 1440, 255, 900, 0);
    lblSpan_m = AddLabel(fraSpanDetails, "lblSpan_m", QStringLiteral("m"), 2400, 300);
    lblSupportWidth =
        AddLabel(fraSpanDetails, "lblSupportWidth", QStringLiteral("Support Width"), 120, 660);
    txtSupportWidth = AddText(fraSpanDetails, "txtSupportWidth", 1440, 615, 900, 0);
    lblSupportWidth_mm =
        AddLabel(fraSpanDetails, "lblSupportWidth_mm", QStringLiteral("mm"), 2400, 660);
    lblSpanType = AddLabel(fraSpanDetails, "lblSpanType", QStringLiteral("Span Type"), 120, 1020);
    // Wide enough for "Unequal" beside its indicator, inside the frame's right border.
    group = AddGroup(fraSpanDetails, 1000, 990, 1880, 270);
    // The Double/Single pair and the Equal/Unequal pair below use the same columns, 0 and 880
    // twips, so the two rows line up.
    optSpanDouble = AddOption(group, "optSpanDouble", QStringLiteral("Double"), 0, 0, 860);
    optSpanSingle = AddOption(group, "optSpanSingle", QStringLiteral("Single"), 880, 0, 1000);
    group = AddGroup(fraSpanDetails, 1000, 1290, 1880, 270);
    optSpanEqual = AddOption(group, "optSpanEqual", QStringLiteral("Equal"), 0, 0, 860);
    optSpanUnequal = AddOption(group, "optSpanUnequal", QStringLiteral("Unequal"), 880, 0, 1000);
    lblNumberOfProps =
        AddLabel(fraSpanDetails, "lblNumberOfProps", QStringLiteral("Number of Props"), 120, 1680);
    group = AddGroup(fraSpanDetails, 120, 1950, 2700, 270);
    optPropsNone = AddOption(group, "optPropsNone", QStringLiteral("None"), 0, 0, 840);
    optPropsOne = AddOption(group, "optPropsOne", QStringLiteral("One"), 900, 0, 840);
    optPropsTwo = AddOption(group, "optPropsTwo", QStringLiteral("Two"), 1800, 0, 840);
    lblSpanLocation =
        AddLabel(fraSpanDetails, "lblSpanLocation", QStringLiteral("Span Location"), 120, 2370);
    group = AddGroup(fraSpanDetails, 120, 2640, 2700, 270);
    optEnd = AddOption(group, "optEnd", QStringLiteral("End"), 0, 0, 840);
    optInternal = AddOption(group, "optInternal", QStringLiteral("Internal"), 900, 0, 1000);

    // Design defaults.
    fraDesignDefaults = AddFrame(this, "fraFrame(7)", 3330, 3120, 4770, 3015);
    // The check box stands at the frame's top, 0 twips down, where a frame title would go. It is
    // made bold like the titles and raised above the frame's other children.
    chkModifyDesignDefaults = AddCheck(fraDesignDefaults, "chkModifyDesignDefaults",
                                       QStringLiteral("&Modify Design Defaults"), 120, 0, 2400);
    {
        QFont font = chkModifyDesignDefaults->Font();
        font.setBold(true);
        chkModifyDesignDefaults->Font(font);
        chkModifyDesignDefaults->raise();
        KeepFrameLineClear(chkModifyDesignDefaults);
    }
    lblConcrete = AddLabel(fraDesignDefaults, "lblConcrete", QStringLiteral("Concrete"), 120, 330);
    group = AddGroup(fraDesignDefaults, 1200, 300, 3400, 270);
    optConcreteTypeNormalWeight = AddOption(group, "optConcreteTypeNormalWeight",
                                            QStringLiteral("Normal Weight"), 0, 0, 1560);
    optConcreteTypeLightWeight = AddOption(group, "optConcreteTypeLightWeight",
                                           QStringLiteral("Lightweight"), 1620, 0, 1500);
    lblConcreteGrade =
        AddLabel(fraDesignDefaults, "lblConcreteGrade", QStringLiteral("Grade"), 120, 690);
    cboConcreteGrade = AddCombo(fraDesignDefaults, "cboConcreteGrade", kList, 1200, 645, 780);
    lblConcreteGrade_Nmm2 =
        AddLabel(fraDesignDefaults, "lblConcreteGrade_Nmm2", QStringLiteral("N/mm²"), 2040, 690);
    lblConcreteDensity =
        AddLabel(fraDesignDefaults, "lblConcreteDensity", QStringLiteral("Density"), 120, 1050);
    // The unit stands under its caption (1275 against 1050) because the row's width is taken by
    // the wet and dry boxes.
    lblConcreteDensity_kgm3 = AddLabel(fraDesignDefaults, "lblConcreteDensity_kgm3",
                                       QStringLiteral("(kg/m³)"), 120, 1275);
    lblConcreteDensityWet =
        AddLabel(fraDesignDefaults, "lblConcreteDensityWet", QStringLiteral("Wet"), 1200, 1050);
    // The wet box spans 1620 to 2400 twips; the dry caption starts at 2580, and the dry box spans
    // 3000 to 3780.
    txtConcreteDensityWet = AddText(fraDesignDefaults, "txtConcreteDensityWet", 1620, 1005, 780, 0);
    lblConcreteDensityDry =
        AddLabel(fraDesignDefaults, "lblConcreteDensityDry", QStringLiteral("Dry"), 2580, 1050);
    txtConcreteDensityDry = AddText(fraDesignDefaults, "txtConcreteDensityDry", 3000, 1005, 780, 0);
    lblEndAnchor =
        AddLabel(fraDesignDefaults, "lblEndAnchor", QStringLiteral("End Anchor"), 120, 1545);
    lblNoOfEndAnchors =
        AddLabel(fraDesignDefaults, "lblNoOfEndAnchors", QStringLiteral("Number"), 1200, 1545);
    txtNoOfEndAnchors = AddText(fraDesignDefaults, "txtNoOfEndAnchors", 2040, 1500, 900, 0);
    lblNoOfEndAnchors_perm =
        AddLabel(fraDesignDefaults, "lblNoOfEndAnchors_perm", QStringLiteral("per m"), 3000, 1545);
    lblEndAnchorStrength =
        AddLabel(fraDesignDefaults, "lblEndAnchorStrength", QStringLiteral("Strength"), 1200, 1875);
    txtEndAnchorStrength = AddText(fraDesignDefaults, "txtEndAnchorStrength", 2040, 1830, 900, 0);
    lblEndAnchorStrength_kN =
        AddLabel(fraDesignDefaults, "lblEndAnchorStrength_kN", QStringLiteral("kN"), 3000, 1875);
    lblEndAnchorHeight =
        AddLabel(fraDesignDefaults, "lblEndAnchorHeight", QStringLiteral("Height"), 1200, 2205);
    txtEndAnchorHeight = AddText(fraDesignDefaults, "txtEndAnchorHeight", 2040, 2160, 900, 0);
    lblEndAnchorHeight_mm =
        AddLabel(fraDesignDefaults, "lblEndAnchorHeight_mm", QStringLiteral("mm"), 3000, 2205);
    lblModularRatio =
        AddLabel(fraDesignDefaults, "lblModularRatio", QStringLiteral("Modular Ratio"), 120, 2625);
    txtModularRatio = AddText(fraDesignDefaults, "txtModularRatio", 1200, 2580, 660, 0);
    // The two buttons share the modular ratio row, spanning 1920 to 3360 and 3420 to 4650 twips,
    // so the second ends 120 clear of the frame's 4770 width.
    cmdDefLimit = AddCommand(fraDesignDefaults, "cmdDefLimit",
                             QStringLiteral("Deflection Limits..."), 1920, 2565, 1440, 345);
    cmdLoadFact = AddCommand(fraDesignDefaults, "cmdLoadFact", QStringLiteral("Load Factors..."),
                             3420, 2565, 1230, 345);

    // Slab details.
    fraSlabDetails = AddFrame(this, "fraFrame(4)", 6315, 0, 3060, 1510);
    lblSlabDetails =
        AddFrameTitle(fraSlabDetails, "lblSlabDetails", QStringLiteral(" Sla&b Details "));
    // Each row names the members to fill through pointers, so one loop both builds and stores the
    // label, box and unit of every row.
    struct SlabRow {
        QS2Label **label;
        const char *labelName;
        const char *caption;
        QSTextBox **box;
        const char *boxName;
        QS2Label **unit;
        const char *unitName;
        const char *unitCaption;
    };
    // Listed top to bottom; the loop gives them their tops in this order.
    const SlabRow slabRows[] = {
        {&lblSlabWidth, "lblSlabWidth", "Slab Width", &txtSlabWidth, "txtSlabWidth",
         &lblSlabWidth_m, "lblSlabWidth_m", "m"},
        {&lblSlabDepth, "lblSlabDepth", "Min. Slab Depth", &txtSlabDepth, "txtSlabDepth",
         &lblSlabDepth_mm, "lblSlabDepth_mm", "mm"},
        {&lblMaxSlabDepth, "lblMaxSlabDepth", "Max. Slab Depth", &txtMaxSlabDepth,
         "txtMaxSlabDepth", &lblMaxSlabDepth_mm, "lblMaxSlabDepth_mm", "mm"},
        {&lblScreedDepth, "lblScreedDepth", "Screed Depth", &txtScreedDepth, "txtScreedDepth",
         &lblScreedDepth_mm, "lblScreedDepth_mm", "mm"},
    };
    // Rows step 300 twips from 240, so the boxes stand at 240, 540, 840 and 1140, with each label
    // 45 twips lower than its box.
    int top = 240;
    for (const SlabRow &row : slabRows) {
        *row.label =
            AddLabel(fraSlabDetails, row.labelName, QString::fromUtf8(row.caption), 120, top + 45);
        *row.box = AddText(fraSlabDetails, row.boxName, 1560, top, 900, 0);
        *row.unit = AddLabel(fraSlabDetails, row.unitName, QString::fromUtf8(row.unitCaption), 2520,
                             top + 45);
        top += 300;
    }

    // Loadings.
    fraLoadings = AddFrame(this, "fraFrame(5)", 6315, 1520, 3060, 1590);
    lblLoadings = AddFrameTitle(fraLoadings, "lblLoadings", QStringLiteral(" &Loadings (kN/m²) "));
    lblConsLd = AddLabel(fraLoadings, "lblConsLd", QStringLiteral("Construction"), 120, 285);
    txtConsLd = AddText(fraLoadings, "txtConsLd", 1260, 240, 900, 0);
    lblDeadLd = AddLabel(fraLoadings, "lblDeadLd", QStringLiteral("UDL Dead"), 120, 615);
    txtDeadLd = AddText(fraLoadings, "txtDeadLd", 1260, 570, 900, 0);
    cmdUDLDeadLoad =
        AddCommand(fraLoadings, "cmdUDLDeadLoad", QStringLiteral("Detail..."), 2220, 570, 720, 285);
    lblSuperLd = AddLabel(fraLoadings, "lblSuperLd", QStringLiteral("UDL Super"), 120, 945);
    txtSuperLd = AddText(fraLoadings, "txtSuperLd", 1260, 900, 900, 0);
    cmdUDLSuperLoad = AddCommand(fraLoadings, "cmdUDLSuperLoad", QStringLiteral("Detail..."), 2220,
                                 900, 720, 285);
    // The button's caption comes from PartialLoadsCaption, given 0 here; the button spans the
    // frame's width from 120 to 2940 twips.
    cmdPartialAreaLoads = AddCommand(fraLoadings, "cmdPartialAreaLoads", PartialLoadsCaption(0),
                                     120, 1230, 2820, 300);

    // The select button is added to the form itself, not to a frame. Its right edge at 8280 + 1095
    // = 9375 meets that of the right-hand frames (6315 + 3060), and it stands to the right of the
    // design defaults frame, which ends at 8100.
    cmdSelectZeduzovez =
        AddCommand(this, "cmdSelectZeduzovez", QStringLiteral("&Select"), 8280, 5400, 1095, 345);
    // The note under the frames is built by hand. It starts at 6165 twips, 30 below the bottom of
    // the two lowest frames (3120 + 3015 = 6135), spans almost the whole form from 60 to 9480
    // twips, and wraps inside that box.
    QS2Label1 = new QS2Label(this);
    QS2Label1->setObjectName(QStringLiteral("QS2Label1"));
    QS2Label1->Font(shell::DialogFont());
    QS2Label1->BackStyle(QS2Label::BackTransparent);
    QS2Label1->Alignment(QS2Label::AlignCenter);
    QS2Label1->WordWrap(true);
    QS2Label1->Caption(QStringLiteral(
        "Support beam deflection - The Velantrix is designed to support the slab depth as input. "
        "To allow for support beam deflection, consider increasing the construction load by 0.2 "
        "kN/m² for every 10 mm of beam deflection if the slab depth is not controlled during "
        "construction."));
    shell::PlaceTwips(QS2Label1, 60, 6165, 9420, 585);

    // The form's captions take their access keys before the main window's menu titles.
    new FormKeyPreview(this, {}, {}, "Expert form keys");
}
