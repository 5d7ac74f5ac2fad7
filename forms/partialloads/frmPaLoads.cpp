/*
 * Runs the partial area loads form: five columns, one per load, each with a type combo, a guide
 * button, seven value boxes and a Concentrated box, plus OK, Zero Values, Cancel and a Preview
 * areas box. Loading fills the rows from the stored design data after taking the opener's span and
 * width. Edits mark the form as changed, and real changes to position boxes redraw the preview. OK
 * stores and validates every row, then either restores the earlier data or compacts the loads and
 * reports to the opener. A click that arrives while another is being handled, or after unload, is
 * ignored.
 */
#include "forms/partialloads/frmPaLoads.h"

#include <QApplication>
#include <QPushButton>

#include "common/Globals.h"
#include "common/clsCommon.h"
#include "common/ui/HostedControlFocus.h"
#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS2Label/QS2Label.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_Form/QSForm.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/FormPieces.h"
#include "forms/partialloads/LoadGuideForm.h"
#include "forms/partialloads/PartialLoadFormPieces.h"
#include "forms/partialloads/PartialLoadRowEditing.h"
#include "forms/partialloads/PartialLoadState.h"
#include "model/PaIn.h"
#include "model/PartialLoadValues.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/WindowBorder.h"
#include "shell/ShellDialog.h"
#include "shell/ShellDialogFields.h"

using forms::DesignFormConventions;
using namespace basPALoads;

namespace {

// Column n's left edge: n=1 at 1740, n=5 at 1740 + 4 × 1410 = 7380 twips.
constexpr int kColumnLeft_tw = 1740;
constexpr int kColumnStep_tw = 1410;
constexpr int kBoxWidth_tw = 1400;
constexpr int kBoxHeight_tw = 315;

int Column(int n) {
    return kColumnLeft_tw + kColumnStep_tw * (n - 1);
}

// The seven boxes of a row, j = 0 to 6: caption, top, help text.
struct RowBoxSpec {
    const char *Caption;
    int Top;
    const char *Help;
};
// Indexed by j, the box's place within a row, so row n's box j is txtTextBox[7 × (n − 1) + j]; row
// 2's X start, for example, is 7 + 3 = 10.
constexpr RowBoxSpec kRowBoxes[7] = {
    {"Dead load:", 2220,
     "Enter the Dead Load as a UDL Acting Over the Whole Load Area (0 - 99999.999 kN/m²)"},
    {"Super load perm:", 2580,
     "Enter the Permanent Super Load as a UDL Acting Over the Whole Load Area (0 - 99999.999 "
     "kN/m²)"},
    {"Super load temp:", 2940,
     "Enter the Temporary Super Load as a UDL Acting Over the Whole Load Area (0 - 99999.999 "
     "kN/m²)"},
    {"X start (m):", 780,
     "Enter the Distance from the Left Side to the Start of the Load (0 - 9.999 m)"},
    {"Dim. along span (m):", 1140,
     "Enter the Distance from the X Start Point to the End of the Load Towards the Span Right "
     "Side (0.001 - 9.999 m)"},
    {"Y start (m):", 1500,
     "Enter the Distance from the Slab on the Plan Bottom Edge to the Start of the Load (0 - "
     "9.999 m)"},
    {"Dim. across span (m):", 1860,
     "Enter the Distance from the Y Start Point to the End of the Load Towards the Slab on the "
     "Plan Top Edge (0.001 - 9.999 m)"},
};
// The order of a row's boxes on the form, top to bottom.
constexpr int kBoxOrder[7] = {3, 4, 5, 6, 0, 1, 2};

// Boxes 3 to 6 hold the load's position and size; boxes 0 to 2 hold load values.
bool IsPositionBox(int j) {
    return j >= 3;
}

void Bold(QS2Label *label) {
    QFont font = label->Font();
    font.setBold(true);
    label->Font(font);
}

// Forms names such as "txtTextBox(10)".
QString Indexed(const char *name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

// openerForm_ is read from the opener only once, here; a null opener leaves it null.
frmPaLoads::frmPaLoads(forms::DesignFormHost &host, forms::PartialLoadOpener *opener,
                       QWidget *parent)
    : QWidget(parent), conventions_(new DesignFormConventions(this, host, forms::FormKind::Input)),
      opener_(opener), openerForm_(opener ? opener->OpenerForm() : nullptr) {
    buildLayout();
    conventions_->onUnload = [this] { formUnload(); };
    // The first activation ticks the preview box; later activations change nothing.
    conventions_->onActivate = [this] {
        if (activatedOnce_)
            return;
        activatedOnce_ = true;
        chkCheckBox[5]->Value(QS2CheckBox::Checked);
    };
    connectHandlers();
    DesignFormConventions::Guarded("Partial-load form load", [this] { formLoad(); });
}

// Clears the active form only if it still points here.
frmPaLoads::~frmPaLoads() {
    if (ActiveForm() == this)
        ActiveForm(nullptr);
}

// Row n, from 1 to 5, maps to combo n−1, boxes 7(n−1) to 7(n−1)+6, check box n−1 and guide button
// n+1, so load 1's guide is button 2 and load 5's is button 6.
LoadRow frmPaLoads::LoadRowControls(int16_t n) {
    LoadRow row;
    const int i = n - 1;
    row.TypeBox = cboComboBox.at(i);
    row.DeadBox = txtTextBox.at(7 * i);
    row.PermBox = txtTextBox.at(7 * i + 1);
    row.TempBox = txtTextBox.at(7 * i + 2);
    row.XStartBox = txtTextBox.at(7 * i + 3);
    row.DimAlongBox = txtTextBox.at(7 * i + 4);
    row.YStartBox = txtTextBox.at(7 * i + 5);
    row.DimAcrossBox = txtTextBox.at(7 * i + 6);
    row.ConcentratedBox = chkCheckBox.at(i);
    row.GuideButton = cmdCommandButton.at(n + 1);
    return row;
}

QWidget *frmPaLoads::ConfirmButton() {
    return cmdCommandButton[0];
}

void frmPaLoads::buildLayout() {
    setObjectName(QStringLiteral("frmPaLoads"));
    setWindowTitle(QStringLiteral("Partial Area Loads"));
    vx::ui::SetBorderStyle(this, vx::ui::BorderStyle::FixedDialog);
    shell::PlaceTwips(this, 0, 0, kWidth_tw, kHeight_tw);
    // Fixes the window at the design size just placed.
    setFixedSize(size());
    setFont(shell::DialogFont());

    // Created in the tab order: each caption before the control its access key leads to.
    static constexpr int kRowCaptionIndex[7] = {0, 7, 6, 5, 4, 10, 9};
    for (int n = 1; n <= 5; ++n) {
        const int left = Column(n);
        shpShape[n - 1] = new ColourSwatch(LoadColour(static_cast<int16_t>(n)), this);
        shpShape[n - 1]->setObjectName(Indexed("shpShape", n - 1));
        shell::PlaceTwips(shpShape[n - 1], left, 75, 255, 195);
        static constexpr int kLoadCaptionIndex[5] = {3, 14, 13, 12, 11};
        QS2Label *caption =
            forms::AddLabel(this, "lblLabel", QStringLiteral("Load &%1").arg(n), left + 330, 75);
        caption->setObjectName(Indexed("lblLabel", kLoadCaptionIndex[n - 1]));
        Bold(caption);

        // The type caption and the row captions are created once, with the first column.
        if (n == 1)
            forms::AddLabel(this, "lblLabel(8)", QStringLiteral("Type of area load:"), 60, 420);
        QSComboBox *type =
            forms::AddCombo(this, "cboComboBox", QSComboBox::StyleDropdownList, left, 420, 1160);
        type->setObjectName(Indexed("cboComboBox", n - 1));
        cboComboBox[n - 1] = type;

        // Each guide button sits just right of its combo. autoDefault is off, so the button never
        // becomes the default button when it takes focus.
        auto *guide = new GuideArrowButton(this);
        guide->setObjectName(Indexed("cmdCommandButton", n + 1));
        guide->setAutoDefault(false);
        guide->setToolTip(
            QStringLiteral("Select this button to display the input guide for area load %1")
                .arg(n));
        shell::PlaceTwips(guide, left + 1170, 420, 210, 315);
        cmdCommandButton[n + 1] = guide;

        for (int k = 0; k < 7; ++k) {
            const int j = kBoxOrder[k];
            if (n == 1)
                forms::AddLabel(this, "lblLabel", QString::fromUtf8(kRowBoxes[j].Caption), 60,
                                kRowBoxes[j].Top + 45)
                    ->setObjectName(Indexed("lblLabel", kRowCaptionIndex[k]));
            // The box takes index j, not its screen position k.
            const int index = 7 * (n - 1) + j;
            QSTextBox *box = forms::AddText(this, "txtTextBox", left, kRowBoxes[j].Top,
                                            kBoxWidth_tw, kBoxHeight_tw);
            box->setObjectName(Indexed("txtTextBox", index));
            txtTextBox[index] = box;
        }

        if (n == 1)
            forms::AddLabel(this, "lblLabel(2)", QStringLiteral("Concentrated load:"), 60, 3270);
        QS2CheckBox *concentrated =
            forms::AddCheck(this, "chkCheckBox", QStringLiteral(" "), left, 3270, kBoxWidth_tw);
        concentrated->setObjectName(Indexed("chkCheckBox", n - 1));
        concentrated->setToolTip(
            QStringLiteral("Click or press the space bar to select whether this load is "
                           "concentrated - only concentrated loads are checked for punching "
                           "shear"));
        chkCheckBox[n - 1] = concentrated;
    }

    QS2Label *endSpan = forms::AddLabel(this, "lblLabel(1)",
                                        QStringLiteral("For end spans outer support is at the "
                                                       "left side"),
                                        60, 4005);
    Bold(endSpan);
    // Button indices: 0 is OK, 1 Cancel and 7 Zero Values; 2 to 6 are the guide buttons.
    cmdCommandButton[0] = forms::AddCommand(this, "cmdCommandButton(0)", QStringLiteral("&OK"),
                                            4485, 3945, 1380, 345);
    cmdCommandButton[7] = forms::AddCommand(this, "cmdCommandButton(7)",
                                            QStringLiteral("&Zero Values"), 5910, 3945, 1380, 345);
    cmdCommandButton[1] = forms::AddCommand(this, "cmdCommandButton(1)", QStringLiteral("&Cancel"),
                                            7320, 3945, 1380, 345);
    QS2CheckBox *preview =
        forms::AddCheck(this, "chkCheckBox(5)", QStringLiteral("Preview &areas"), 60, 80, 1590);
    QFont bold = preview->Font();
    bold.setBold(true);
    preview->Font(bold);
    // The preview box is placed again after its font is made bold, which keeps its design height
    // of 225 twips.
    shell::PlaceTwips(preview, 60, 80, 1590, 225);
    chkCheckBox[5] = preview;
    lblMeshMessage = forms::AddLabel(
        this, "lblMeshMessage",
        QStringLiteral("Minimum transverse reinforcement required local to concentrated loads "
                       "is given on the last page of the design printout"),
        217, 3600);
    lblMeshMessage->AutoSize(false);
    lblMeshMessage->Alignment(QS2Label::AlignCenter);
    // In the substituted font the line is wider than its place: centred across the whole form it
    // keeps its first and last words.
    shell::PlaceTwips(lblMeshMessage, 0, 3600, kWidth_tw, 255);
    PreviewKeysFirst(this, "Partial loads keys");
}

// Makes this the active form and hides the opener form until the unload shows it again.
void frmPaLoads::formLoad() {
    ActiveForm(this);
    ShowForm(openerForm_, false);
    conventions_->SetUpPersistence(kHeight_tw, kWidth_tw, QSForm::BottomRight,
                                   QStringLiteral("frmPaLoads"));
    auto &c = *conventions_;
    for (int n = 1; n <= 5; ++n) {
        c.GiveHelp(cboComboBox[n - 1], QStringLiteral("Select the Type of Partial Area Load"));
        c.GiveHelp(chkCheckBox[n - 1], QString());
        for (int j = 0; j < 7; ++j) {
            QSTextBox *box = txtTextBox[7 * (n - 1) + j];
            c.GiveHelp(box, QString::fromUtf8(kRowBoxes[j].Help));
            box->Format(QStringLiteral("0.000"));
            box->FormatZeroAsBlank(false);
            // Position boxes and load boxes get different masks, matching the ranges given in
            // their help texts.
            box->InputMask(IsPositionBox(j) ? QStringLiteral("0.000")
                                            : QStringLiteral("####0.000"));
            box->DisabledKeys(QStringLiteral("-"));
        }
    }
    c.GiveHelp(chkCheckBox[5], QStringLiteral("Click or press the space bar to select whether to "
                                              "display a preview of the partial area loads"));

    // The rows are filled under kLoadingFill, and the state returns to kLoadingIdle afterwards.
    // When there is an opener, the span and width are taken from it before any row is filled.
    LoadingState(kLoadingFill);
    if (forms::PartialLoadOpener *expert = opener()) {
        SlabSpan_m(expert->EnteredSpan());
        SlabWidth_m(expert->EnteredSlabWidth());
    }
    for (int16_t n = 1; n <= 5; ++n) {
        // Each combo gets its items on every load, before FillLoadRow sets its row.
        for (const char *item : kLoadTypeItems)
            cboComboBox[n - 1]->AddItem(QString::fromLatin1(item));
        FillLoadRow(n, LoadRowControls(n));
    }
    LoadingState(kLoadingIdle);
}

// Wraps each handler so that it runs through Guarded with its caption.
void frmPaLoads::connectHandlers() {
    auto guarded = [](const char *what, auto handler) {
        return [what, handler] { DesignFormConventions::Guarded(what, handler); };
    };
    for (int16_t n = 1; n <= 5; ++n) {
        QSComboBox *type = cboComboBox[n - 1];
        connect(type, &QSComboBox::Click, this, guarded("Load type click", [this, n] {
                    conventions_->MarkEdit();
                    // The type change is applied to row n together with the row's transverse
                    // line-load setting.
                    ChangeLoadType(n, LoadRowControls(n), LineLoadTransverse(n));
                }));
        // Records the combo's current text as the previous load type.
        common_ui::WatchHostedFocus(type, [type] { PreviousLoadType(type->Text().toStdString()); },
                                    {});
    }
    // There are 35 boxes, seven per row; index % 7 gives j.
    for (int index = 0; index < 35; ++index) {
        QSTextBox *box = txtTextBox[index];
        const bool position = IsPositionBox(index % 7);
        connect(box, &QSTextBox::Change, this, guarded("Load box change", [this, box, position] {
                    conventions_->MarkEdit();
                    // Position boxes redraw the preview only when their value really changed. The
                    // value is recorded first, so the same value does not redraw twice.
                    if (position && !(box->NumericValue() == box->OldNumericValue())) {
                        box->OldNumericValue(box->NumericValue());
                        RefreshPreview();
                    }
                }));
    }
    for (int i = 0; i < 6; ++i) {
        QS2CheckBox *check = chkCheckBox[i];
        connect(check, &QS2CheckBox::Click, this, guarded("Check box click", [this, i, check] {
                    conventions_->MarkEdit();
                    // The rows' Concentrated boxes only mark the edit. The preview box, index 5,
                    // opens or closes the preview, and after it opens, focus returns to this form.
                    if (i != 5)
                        return;
                    if (check->Value() == QS2CheckBox::Checked) {
                        OpenPreview(this);
                        FocusOnForm(this, nullptr);
                    } else {
                        ClosePreview();
                    }
                }));
    }
    for (int index = 0; index < 8; ++index) {
        QPushButton *button = cmdCommandButton[index];
        connect(button, &QPushButton::clicked, this,
                guarded("Partial-load button", [this, index] { cmdCommandButton_Click(index); }));
        // Guide buttons 2 to 6 record their row's type as the previous type; OK, Cancel and Zero
        // Values record an empty string.
        common_ui::WatchHostedFocus(button,
                                    [this, index] {
                                        const bool guide = index >= 2 && index <= 6;
                                        PreviousLoadType(
                                            guide ? cboComboBox[index - 2]->Text().toStdString()
                                                  : std::string());
                                    },
                                    {});
    }
}

// Ignores clicks while another is being handled or once the form has unloaded. processEvents runs
// pending events first, and the QPointer shows whether they deleted the form; if they did, nothing
// more is touched.
void frmPaLoads::cmdCommandButton_Click(int Index) {
    if (busy_ || closed_)
        return;
    busy_ = true;
    const QPointer<frmPaLoads> self(this);
    QApplication::processEvents();
    if (!self)
        return;
    DesignFormConventions::Guarded("Partial-load button", [this, Index] {
        if (closed_)
            return;
        switch (Index) {
        case 0:
            okClick();
            break;
        case 1:
            CloseForm(this);
            break;
        case 7:
            zeroValues();
            break;
        default:
            // A guide button maps to row Index − 1. Only list indices 0 to 2 open a guide, so a
            // combo with no selection (−1) opens none.
            if (Index >= 2 && Index <= 6) {
                const auto n = static_cast<int16_t>(Index - 1);
                const int16_t type = cboComboBox[n - 1]->ListIndex();
                if (type >= 0 && type <= 2)
                    OpenLoadGuide(conventions_->host(), type, n);
            }
            break;
        }
    });
    busy_ = false;
}

void frmPaLoads::okClick() {
    // A refused OK leaves the design data as they were, so that a Cancel that follows changes
    // nothing and no valid load is lost behind a gap below the count.
    const SavedLoadSlots before = SaveSlots();
    // StoreLoad writes each row and counts the loads, and that count is stored before any
    // validation.
    int16_t count = 0;
    for (int16_t n = 1; n <= 5; ++n)
        StoreLoad(n, LoadRowControls(n), LineLoadTransverse(n), count);
    PaIn::NumLoads(count);
    for (int16_t n = 1; n <= 5; ++n)
        if (!ValidateLoad(n, LoadRowControls(n), false)) {
            RestoreSlots(before);
            return;
        }
    // The loads are compacted, the preview closed and the opener given the span, width and load
    // count only after every row has passed.
    CompactLoads();
    ClosePreview();
    if (forms::PartialLoadOpener *expert = opener())
        expert->PartialLoadsEntered(SlabSpan_m(), SlabWidth_m(), PaIn::NumLoads());
    CloseForm(this);
}

void frmPaLoads::zeroValues() {
    LoadingState(kLoadingZero);
    // The preview box keeps its value across the reset, which clears the rows under kLoadingZero.
    const int16_t preview = chkCheckBox[5]->Value();
    ResetFields();
    chkCheckBox[5]->Value(preview);
    LoadingState(kLoadingIdle);
}

void frmPaLoads::ResetFields() {
    DesignFormConventions::Guarded("Reset Current Window Entry", [this] {
        // Rows set back to "Area" must open no guide, whether Zero Values or the Options menu
        // asked for the reset.
        const int32_t state = LoadingState();
        LoadingState(kLoadingZero);
        ClearLoadRowsOnRequest(*this);
        LoadingState(state);
    });
}

// closed_ makes later button clicks return at once. The preview is then closed, the opener form
// shown again and the active form cleared.
void frmPaLoads::formUnload() {
    closed_ = true;
    ClosePreview();
    ShowForm(openerForm_, true);
    ActiveForm(nullptr);
}
