/*
 * Runs the wizard's Loading page. The constructor builds the layout, hooks activation and unload,
 * connects the handlers and then loads the page. Loading registers the page with the partial-load
 * module, fills each column's type list and shows the stored numbers, then fills the five load
 * columns through the module, all inside a fill state that is reset however loading ends.
 * SaveControls gathers every box into one loading input for StoreLoading, and IsValid runs
 * ValidateLoading and applies what a failure names. Focus on a grid control selects its column and
 * makes the grid tab stops; focus outside the grid clears both.
 */
#include "forms/wizard/frmFDWizard2.h"
#include "common/ui/FocusTarget.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/Globals.h"
#include "common/ui/HostedControlFocus.h"
#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS2Label/QS2Label.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_Form/QSForm.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "controls/support/HelpLineTarget.h"
#include "forms/common/FormPieces.h"
#include "forms/partialloads/PartialLoadFormPieces.h"
#include "forms/partialloads/PartialLoadRowEditing.h"
#include "forms/partialloads/PartialLoadState.h"
#include "forms/wizard/LoadingStore.h"
#include "forms/wizard/LoadingValidation.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PartialLoadValues.h"
#include "model/Udl.h"
#include "platform/Variant.h"
#include "platform/VbText.h"
#include "shell/DesignDocumentObject.h"
#include "shell/clsMain.h"
#include "shell/clsTovrin.h"

using forms::DesignFormConventions;

namespace {

// The system button-text colour.
constexpr uint32_t kButtonText = 0x80000012u;
constexpr uint32_t kRed = 0xFFu;

void Show(QSTextBox *box, float value) {
    box->NumericValue(vx::Variant(value));
}

} // namespace

// The conventions object is created in the initializer list, before buildLayout, because every
// later step uses it. The callbacks and handlers are connected before formLoad runs, so the fill
// happens with them in place.
frmFDWizard2::frmFDWizard2(forms::DesignFormHost &host, QWidget *parent)
    : QWidget(parent), conventions_(new DesignFormConventions(this, host, forms::FormKind::Input)) {
    buildLayout();
    conventions_->onActivate = [this] {
        DesignFormConventions::Guarded("Wizard page 2 activation", [this] { firstActivation(); });
    };
    conventions_->onUnload = [this] { formUnload(); };
    connectHandlers();
    DesignFormConventions::Guarded("Wizard page 2 load", [this] { formLoad(); });
}

frmFDWizard2::~frmFDWizard2() {
    // A page destroyed without its unload still withdraws as the module's host.
    if (basPALoads::ActiveForm() == this)
        basPALoads::ActiveForm(nullptr);
}

// n counts columns from 1 and is turned into a 0-based index. Each at() is bounds-checked, so an n
// outside 1 to 5 throws std::out_of_range instead of reading past the arrays; for example, 0 gives
// index -1.
basPALoads::LoadRow frmFDWizard2::LoadRowControls(int16_t n) {
    const int i = n - 1;
    basPALoads::LoadRow row;
    row.TypeBox = cboArea.at(i);
    row.DeadBox = txtDeadLoad_kNm2.at(i);
    row.PermBox = txtSuperPerm_kNm2.at(i);
    row.TempBox = txtSuperTemp_kNm2.at(i);
    row.XStartBox = txtXStart_m.at(i);
    row.DimAlongBox = txtDimAlong_m.at(i);
    row.YStartBox = txtYStart_m.at(i);
    row.DimAcrossBox = txtDimAcross_m.at(i);
    row.ConcentratedBox = chkConcentratedLoad.at(i);
    row.GuideButton = cmdLoad.at(i);
    return row;
}

QWidget *frmFDWizard2::ConfirmButton() {
    return cmdNext;
}

// Once the preview has set a span, that value wins over the stored one. SaveControls reads through
// this getter, so the preview's value is what gets stored; slab width works the same way.
float frmFDWizard2::SlabSpan_m() const {
    return previewSpan_m_ ? *previewSpan_m_ : deck::qs_inp_span();
}

void frmFDWizard2::SlabSpan_m(float m) {
    previewSpan_m_ = m;
}

float frmFDWizard2::SlabWidth_m() const {
    return previewSlabWidth_m_ ? *previewSlabWidth_m_ : deck::SlabWidth();
}

void frmFDWizard2::SlabWidth_m(float m) {
    previewSlabWidth_m_ = m;
}

// The boxes come in LoadRowBoxes order: X start, dimension along, Y start, dimension across, then
// dead, permanent and temporary load. i is the 0-based column and is bounds-checked by at().
frmFDWizard2::LoadRowBoxes frmFDWizard2::rowBoxes(int i) const {
    return {txtXStart_m.at(i),      txtDimAlong_m.at(i),    txtYStart_m.at(i),
            txtDimAcross_m.at(i),   txtDeadLoad_kNm2.at(i), txtSuperPerm_kNm2.at(i),
            txtSuperTemp_kNm2.at(i)};
}

// The page becomes the module's active form first, so the module's fills and type changes below
// reach this page's controls. Grid tab stops start off until a grid control takes the focus.
void frmFDWizard2::formLoad() {
    basPALoads::ActiveForm(this);
    conventions_->SetUpPersistence(kHeight_tw, kWidth_tw, QSForm::CentreOverParent,
                                   QString::fromLatin1(kSection));
    setUpInputs();
    SetLoadGridTabStops(false);

    basPALoads::LoadingState(basPALoads::kLoadingFill);
    // The fill state must not outlive a failed fill: it keeps every later type change from
    // opening its guide.
    struct IdleAfterFill {
        // The destructor runs whether formLoad returns or throws, so the state goes back to idle
        // either way.
        ~IdleAfterFill() { basPALoads::LoadingState(basPALoads::kLoadingIdle); }
    } idleAfterFill;
    // Every column offers all three types when the main object allows Strovane point and line
    // loads or the reinforcement type is not 1. With a null main object, only the reinforcement
    // type decides. With type 1 and no such allowance, each column gets only the first type and is
    // disabled.
    const bool allTypes = (g_objMain && g_objMain->AllowStrovanePointAndLineLoads()) ||
                          fire::ReinforcementType() != 1;
    fillTypeLists(allTypes);
    // A design whose composite flag is "N" has load entry disabled; LoadControls still shows the
    // stored values next.
    if (deck::CompositeDesign() == "N")
        disableLoadEntry();
    LoadControls();
    // The note only applies with reinforcement type 1; showFibreNote then hides it if all types
    // are allowed.
    if (fire::ReinforcementType() == 1)
        showFibreNote(allTypes);
}

// Each column always gets the first type item; it gets the other two only when allTypes is set,
// and otherwise the column is disabled so its single type cannot be changed.
void frmFDWizard2::fillTypeLists(bool allTypes) {
    for (QSComboBox *combo : cboArea) {
        combo->AddItem(QString::fromLatin1(basPALoads::kLoadTypeItems[0]));
        if (allTypes) {
            combo->AddItem(QString::fromLatin1(basPALoads::kLoadTypeItems[1]));
            combo->AddItem(QString::fromLatin1(basPALoads::kLoadTypeItems[2]));
        } else {
            combo->Enabled(false);
        }
    }
}

// With all types allowed, the red note is hidden and the caption keeps its built text. Otherwise
// the caption points to the guide buttons and the note names the company from the Tovrin object,
// which gives an empty name when that object is null.
void frmFDWizard2::showFibreNote(bool allTypes) {
    if (allTypes) {
        lblMeshMessage->setVisible(false);
        return;
    }
    lblLoadsCaption->Caption(QStringLiteral(
        "Partial area loads (select the right arrow buttons to display the input guide screen)"));
    const std::string firm = g_objTovrin ? g_objTovrin->CompanyNameLong() : std::string();
    lblMeshMessage->Caption(QStringLiteral("Please contact ") + QString::fromStdString(firm) +
                            QStringLiteral(" Technical Services department regarding Line or "
                                           "Point loads && Strovane designs"));
    lblMeshMessage->ForeColor(kRed);
}

// The stored numbers are shown in two parts split at the finishes box, and between them the
// construction-load box is checked. On the deep profile a box showing 0 becomes 1.5, while any
// other value stays. The five columns are filled last, through the module.
void frmFDWizard2::LoadControls() {
    wizard::LoadingNumberWalk numbers = wizard::WalkLoadingNumbers();
    showNumbers(numbers.Before("txtUDLDead_Finishes_kNm2"));
    // The deep profile needs at least 1.5 kN/m²; the design data keep theirs until stored.
    if (deck::IsVX146() && vx::ToDouble(txtConstructionLoad_kNm2->NumericValue()) == 0.0)
        Show(txtConstructionLoad_kNm2, 1.5f);
    showNumbers(numbers.Rest());
    for (int16_t n = 1; n <= 5; ++n)
        basPALoads::FillLoadRow(n, LoadRowControls(n));
}

// Looks the box up by object name among the page's children; findChild returns nullptr when no
// child has that name.
QSTextBox *frmFDWizard2::numberBox(const char *name) const {
    return findChild<QSTextBox *>(QString::fromLatin1(name));
}

void frmFDWizard2::showNumbers(std::span<const wizard::LoadingNumber> numbers) {
    for (const wizard::LoadingNumber &number : numbers)
        forms::ShowNumber(numberBox(number.box), number.model.Value());
}

// Every field of the table is written into the LoadingInput through its member pointer, from the
// box named by the same entry. Span and width come through the getters, so a preview change is
// included, and each column is stored as the texts of its controls.
void frmFDWizard2::SaveControls() {
    wizard::LoadingInput in;
    for (const wizard::LoadingNumber &number : wizard::LoadingNumbers())
        in.*number.value = forms::BoxSingle(numberBox(number.box));
    in.span_m = SlabSpan_m();
    in.slabWidth_m = SlabWidth_m();
    for (int16_t n = 1; n <= 5; ++n)
        in.rows[n - 1] = basPALoads::RowTexts(LoadRowControls(n));
    wizard::StoreLoading(in);
}

// A silent check only returns the result. Otherwise the page writes the construction load the
// failure carries, if any, and focuses the named control if a child has that name; an empty name
// moves no focus.
bool frmFDWizard2::IsValid(bool Silent) {
    const auto failure = wizard::ValidateLoading(Silent);
    if (!failure)
        return true;
    if (Silent)
        return false;
    if (failure->constructionLoadShown)
        Show(txtConstructionLoad_kNm2, *failure->constructionLoadShown);
    if (!failure->focus.empty())
        if (auto *control = findChild<QWidget *>(QString::fromStdString(failure->focus)))
            common_ui::FocusIfOpen(control);
    return false;
}

// Setting the same column again does nothing. Otherwise only column n's two heading labels take
// the highlight colour: n = 3 colours index 2, while 0 or -1 matches no column and every heading
// goes back to the button-text colour.
void frmFDWizard2::SelectedLoad(int16_t n) {
    if (n == selectedLoad_)
        return;
    selectedLoad_ = n;
    for (int i = 0; i < 5; ++i) {
        const uint32_t colour = i + 1 == n ? kHighlightColour : kButtonText;
        lblLoad[i]->ForeColor(colour);
        lbl[i]->ForeColor(colour);
    }
}

// When on, the 50 grid controls are tab stops; when off, they still take focus on a click but Tab
// passes them by. The policy goes to the boxes' inner line edits and the check boxes' inner boxes,
// the widgets that take the focus.
void frmFDWizard2::SetLoadGridTabStops(bool on) {
    gridTabStops_ = on;
    const Qt::FocusPolicy policy = on ? Qt::StrongFocus : Qt::ClickFocus;
    for (int i = 0; i < 5; ++i) {
        cboArea[i]->setFocusPolicy(policy);
        cmdLoad[i]->setFocusPolicy(policy);
        for (QSTextBox *box : rowBoxes(i))
            box->txtSingleLine()->setFocusPolicy(policy);
        chkConcentratedLoad[i]->chkStandard()->setFocusPolicy(policy);
    }
}

// Only the two plain states swap; a box in any other state keeps it.
void frmFDWizard2::ToggleCheck(QS2CheckBox *box) {
    if (!box->Enabled())
        return;
    if (box->Value() == QS2CheckBox::Checked)
        box->Value(QS2CheckBox::Unchecked);
    else if (box->Value() == QS2CheckBox::Unchecked)
        box->Value(QS2CheckBox::Checked);
}

// Underlines the caption and gives it the highlight colour; UnhighlightCaption removes both,
// returning to the button-text colour.
void frmFDWizard2::HighlightCaption(QS2Label *label) {
    QFont font = label->Font();
    font.setUnderline(true);
    label->Font(font);
    label->ForeColor(kHighlightColour);
}

void frmFDWizard2::UnhighlightCaption(QS2Label *label) {
    QFont font = label->Font();
    font.setUnderline(false);
    label->Font(font);
    label->ForeColor(kButtonText);
}

// Focus on any grid control turns the grid tab stops on and selects that control's column.
void frmFDWizard2::gridFocus(int16_t n) {
    SetLoadGridTabStops(true);
    SelectedLoad(n);
}

// Focus on a field outside the grid turns the tab stops off and sets the selection to -1.
void frmFDWizard2::outsideFocus() {
    SetLoadGridTabStops(false);
    SelectedLoad(-1);
}

void frmFDWizard2::connectHandlers() {
    // guarded wraps a handler into a no-argument slot that runs it through Guarded under the given
    // name; markEdit builds such a slot that only marks the page edited.
    auto guarded = [](const char *what, auto handler) {
        return [what, handler] { DesignFormConventions::Guarded(what, handler); };
    };
    auto markEdit = [this, guarded](const char *what) {
        return guarded(what, [this] { conventions_->MarkEdit(); });
    };
    using common_ui::WatchHostedFocus;

    // The boxes of the field table mark every edit, before any handler of their own runs (the
    // make-up's and the totals', connectUdlHandlers).
    for (const wizard::LoadingNumber &number : wizard::LoadingNumbers())
        conventions_->MarkEditsOf(numberBox(number.box));

    for (int16_t n = 1; n <= 5; ++n) {
        const int i = n - 1;
        QSComboBox *type = cboArea[i];
        // On focus, the column's current type text is handed to the module as the previous type
        // before the column is selected. A later Click then marks the edit and changes the type
        // using the row's controls and its transverse flag.
        WatchHostedFocus(type,
                         [this, type, n] {
                             basPALoads::PreviousLoadType(type->Text().toStdString());
                             gridFocus(n);
                         },
                         {});
        connect(type, &QSComboBox::Click, this, guarded("Load type click", [this, n] {
                    conventions_->MarkEdit();
                    basPALoads::ChangeLoadType(n, LoadRowControls(n),
                                               basPALoads::LineLoadTransverse(n));
                }));

        QPushButton *guide = cmdLoad[i];
        // While it has the focus, the guide button shows its tool tip on the host's help line, and
        // the line's default text returns when focus leaves; with no help line, nothing is
        // written.
        WatchHostedFocus(
            guide,
            [this, type, guide, n] {
                basPALoads::PreviousLoadType(type->Text().toStdString());
                gridFocus(n);
                // The button has no help text of its own: its tool tip serves.
                if (controls::HelpLineTarget *line = conventions_->host().HelpLine())
                    line->Text(guide->toolTip());
            },
            [this] {
                if (controls::HelpLineTarget *line = conventions_->host().HelpLine())
                    line->Text(line->DefaultText());
            });

        for (QSTextBox *box : rowBoxes(i))
            WatchHostedFocus(box, [this, n] { gridFocus(n); }, {});
        // Only a column's three load boxes mark an edit on Change here; its four position boxes
        // are only watched here for focus, to select the column.
        for (QSTextBox *load : {txtDeadLoad_kNm2[i], txtSuperPerm_kNm2[i], txtSuperTemp_kNm2[i]})
            connect(load, &QSTextBox::Change, this, markEdit("Partial load change"));

        QS2CheckBox *concentrated = chkConcentratedLoad[i];
        WatchHostedFocus(
            concentrated,
            [this, n] {
                gridFocus(n);
                HighlightCaption(lblConcentratedLoad);
            },
            [this] { UnhighlightCaption(lblConcentratedLoad); });
        connect(concentrated, &QS2CheckBox::Click, this, markEdit("Concentrated click"));
    }

    // The shared caption toggles the selected column's box. A selection of 2 to 5 is used as it
    // is, while 0, -1 or 1 all give column 1, so after the preview box had the focus (-1), the
    // first column's box is toggled.
    connect(lblConcentratedLoad, &QS2Label::Click, this, guarded("Concentrated caption", [this] {
                const int16_t n = selectedLoad_ >= 2 && selectedLoad_ <= 5 ? selectedLoad_ : 1;
                ToggleCheck(chkConcentratedLoad[n - 1]);
            }));

    // The preview box and the construction-load box lie outside the grid, so their focus clears
    // the column selection and the grid's tab stops.
    for (QWidget *field : {static_cast<QWidget *>(chkPreviewAreas),
                           static_cast<QWidget *>(txtConstructionLoad_kNm2)})
        WatchHostedFocus(field, [this] { outsideFocus(); }, {});

    connectPositionHandlers();
    connectUdlHandlers();
    connectCommands();
}

void frmFDWizard2::firstActivation() {
    if (firstActivationDone_)
        return;
    // Set before the tick: the preview the tick opens hands the focus back, and that
    // activation must not tick again.
    firstActivationDone_ = true;
    chkPreviewAreas->Value(QS2CheckBox::Checked);
}

// The preview is closed first. The page then withdraws as the module's host only if it still holds
// that place, so any other host registered since is left in place.
void frmFDWizard2::formUnload() {
    basPALoads::ClosePreview();
    if (basPALoads::ActiveForm() == this)
        basPALoads::ActiveForm(nullptr);
}
