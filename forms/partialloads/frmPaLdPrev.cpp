/*
 * Runs the partial-load plan preview window: two boxes for the span and slab width, a picture that
 * redraws the five loads from the shared partial-load state with any visible guide's unsaved load
 * in its row, and a key relay. Layout starts on the first show. Each real change of span or width
 * writes it to the state, shrinks the window to its minimum and lays out again, and guard_ keeps
 * the resizes done here from re-entering the layout. Keys pressed in the preview are matched
 * against the table of the first visible host, wizard page or guide and applied there. On unload
 * the boxes are written back and the preview box is recorded as unticked.
 */
#include "forms/partialloads/frmPaLdPrev.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScreen>

#include "common/ui/Forms.h"
#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS2Label/QS2Label.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_Form/QSForm.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/DesignFormConventions.h"
#include "forms/common/FormKeyPreview.h"
#include "forms/common/FormPieces.h"
#include "forms/partialloads/LoadGuideForm.h"
#include "forms/partialloads/PartialLoadFormPieces.h"
#include "forms/partialloads/PartialLoadState.h"
#include "forms/partialloads/frmPaLoads.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/VbKeys.h"
#include "platform/ui/WindowBorder.h"
#include "shell/ShellDialog.h"
#include "shell/ShellDialogFields.h"

using namespace basPALoads;
using forms::DesignFormConventions;

namespace {

// The window's design size in twips, used both to place the window and to set up its saved
// position.
constexpr int kDesignWidth_tw = 2655;
constexpr int kDesignHeight_tw = 2160;
// The Alt bit of the Shift mask that key handlers receive; kEnter and kEscape are key codes, not
// bits.
constexpr int16_t kAlt = 4;
constexpr int16_t kEnter = 13;
constexpr int16_t kEscape = 27;

// Returns the first loaded form whose object name matches case-insensitively and that is shown, or
// null when none is.
QWidget *VisibleForm(const char *name) {
    for (QWidget *form : common_ui::LoadedForms())
        if (form->objectName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0 &&
            FormShown(form))
            return form;
    return nullptr;
}

// The picture of the plan: cleared and drawn afresh on every paint.
class PlanPicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The scale uses the magnitudes of the box values, so a negative entry draws like its
    // positive. The values are read through the parent, so the picture must stay a direct child of
    // the preview window.
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Base));
        const auto *form = static_cast<frmPaLdPrev *>(parentWidget());
        const float W = std::fabs(vx::ToSingle(form->txtText[1]->NumericValue()));
        const float S = std::fabs(vx::ToSingle(form->txtText[0]->NumericValue()));
        const PlanScale scale{S, W, width(), height()};
        for (const PlanRect &r : PlanRectangles(frmPaLdPrev::CurrentPlan(), scale)) {
            const QColor colour = vx::ui::ColorFromVb(r.Colour);
            const QPointF a(scale.PixelX(r.X1), scale.PixelY(r.Y1));
            const QPointF b(scale.PixelX(r.X2), scale.PixelY(r.Y2));
            // Both corners are inside the rectangle, as a filled box from point to point.
            const QRect box = QRectF(a, b).normalized().toAlignedRect();
            // One pixel is added in each direction so that a load's far edge is painted too, and
            // the result is clipped to the picture.
            painter.fillRect(QRect(box.topLeft(), box.size() + QSize(1, 1)) & rect(), colour);
        }
    }
};

// What a relayed key does on the visible host or guide.
enum class Act { Click, Focus, Untick, ActivateClick, Ok, Cancel, GuideBox, Direction };
// One row of a relay table: a key, whether Alt must be held, what to do and on which control.
struct Relay {
    int16_t Key;
    bool Alt; // needs Alt held; Enter and Escape on the guides do not
    Act What;
    const char *Control; // a control's name, or the GuideBox as a digit
    // When true, the key code is zeroed and the relay reports the key handled; the Alt+5 rows
    // leave it false, so that key is not swallowed.
    bool Consumed;
};

// Keys for the partial-load host. Click rows name a button whose index is the character at
// position 17 of the name, and Focus rows give a type combo index as a digit.
constexpr Relay kEntryForm[] = {
    {'O', true, Act::Click, "cmdCommandButton(0)", true},
    {'C', true, Act::Click, "cmdCommandButton(1)", true},
    {'1', true, Act::Focus, "0", true},
    {'2', true, Act::Focus, "1", true},
    {'3', true, Act::Focus, "2", true},
    {'4', true, Act::Focus, "3", true},
    {'5', true, Act::Focus, "4", false},
    {'A', true, Act::Untick, "chkCheckBox(5)", true},
    {'Z', true, Act::ActivateClick, "cmdCommandButton(7)", true},
};
// Keys for the wizard page, where every control is looked up by its object name.
constexpr Relay kWizardPage[] = {
    {'C', true, Act::Click, "cmdCancel", true},
    {'B', true, Act::Click, "cmdBack", true},
    {'N', true, Act::Click, "cmdNext", true},
    {'1', true, Act::Focus, "cboArea1", true},
    {'2', true, Act::Focus, "cboArea2", true},
    {'3', true, Act::Focus, "cboArea3", true},
    {'4', true, Act::Focus, "cboArea4", true},
    {'5', true, Act::Focus, "cboArea5", false},
    {'A', true, Act::Untick, "chkPreviewAreas", true},
    {'Z', true, Act::Click, "cmdZeroLoads", true},
};
// Keys for the three guides; the GuideBox digit is cast to a GuideBox value from 0 to 6.
constexpr Relay kGuide[] = {
    {kEnter, false, Act::Ok, "", true},      {'O', true, Act::Ok, "", true},
    {kEscape, false, Act::Cancel, "", true}, {'C', true, Act::Cancel, "", true},
    {'X', true, Act::GuideBox, "0", true},   {'L', true, Act::GuideBox, "1", true},
    {'Y', true, Act::GuideBox, "2", true},   {'W', true, Act::GuideBox, "3", true},
    {'D', true, Act::GuideBox, "4", true},   {'S', true, Act::GuideBox, "5", true},
    {'T', true, Act::GuideBox, "6", true},   {'A', true, Act::Direction, "", true},
};

// Returns the first row for the key whose Alt need agrees with the Alt bit both ways. An Alt row
// needs Alt held, and a plain row needs it released, so Alt+Enter matches nothing. Returns null
// when no row fits.
template <std::size_t N>
const Relay *FindRelay(const Relay (&table)[N], int16_t key, int16_t shift) {
    for (const Relay &r : table)
        if (r.Key == key && (!r.Alt || (shift & kAlt) != 0) && (r.Alt || (shift & kAlt) == 0))
            return &r;
    return nullptr;
}

// The first visible host or guide and its table, in the order the keys are offered.
struct RelayTarget {
    QWidget *Form = nullptr;
    const Relay *Entry = nullptr;
};

// Only the first visible form in this order is tried. A visible host returns with a null entry for
// a key outside its table, so guides behind it are never asked.
RelayTarget FindTarget(int16_t key, int16_t shift) {
    if (QWidget *f = VisibleForm("frmPaLoads"))
        return {f, FindRelay(kEntryForm, key, shift)};
    if (QWidget *f = VisibleForm("frmFDWizard2"))
        return {f, FindRelay(kWizardPage, key, shift)};
    for (const char *guide : {"frmALdGuide", "frmLLdGuide", "frmPLdGuide"})
        if (QWidget *f = VisibleForm(guide)) {
            // For the point guide the Direction row (Alt+A) is dropped, which leaves the key
            // unrelayed.
            const Relay *r = FindRelay(kGuide, key, shift);
            // The point guide has no direction.
            if (r && r->What == Act::Direction && std::string_view(guide) == "frmPLdGuide")
                r = nullptr;
            return {f, r};
        }
    return {};
}

// Clicks the named child button if one exists; otherwise nothing happens.
void Press(QWidget *form, const char *name) {
    if (auto *button = form->findChild<QAbstractButton *>(QLatin1String(name)))
        button->click();
}

// Carries out a relay row; guide actions do nothing unless the form is a LoadGuideForm.
void Apply(QWidget *form, const Relay &r) {
    auto *guide = qobject_cast<LoadGuideForm *>(form);
    auto *entry = qobject_cast<frmPaLoads *>(form);
    switch (r.What) {
    case Act::Click:
        // On the host the button's handler is called directly with its index, e.g.
        // "cmdCommandButton(1)" gives 1, Cancel.
        if (entry)
            entry->cmdCommandButton_Click(r.Control[17] - '0');
        else
            Press(form, r.Control);
        break;
    case Act::ActivateClick:
        // The form is activated before its button is clicked.
        FocusOnForm(form, nullptr);
        Press(form, r.Control);
        break;
    case Act::Focus: {
        // On the host the digit picks the type combo, "0" being the first row; elsewhere the name
        // is looked up, and a missing control leaves FocusOnForm a null target.
        QWidget *target = entry ? static_cast<QWidget *>(entry->cboComboBox[r.Control[0] - '0'])
                                : form->findChild<QWidget *>(QLatin1String(r.Control));
        FocusOnForm(form, target);
        break;
    }
    case Act::Untick:
        if (auto *box = form->findChild<QS2CheckBox *>(QLatin1String(r.Control))) {
            // Focus moves to the box before it is unticked.
            FocusOnForm(form, box);
            box->Value(QS2CheckBox::Unchecked);
        }
        break;
    case Act::Ok:
        if (guide)
            guide->OkClick();
        break;
    case Act::Cancel:
        if (guide)
            guide->CancelClick();
        break;
    case Act::GuideBox:
        if (guide)
            FocusOnForm(form, guide->Box(static_cast<GuideBox>(r.Control[0] - '0')));
        break;
    case Act::Direction:
        if (guide)
            FocusOnForm(form, guide->ChosenDirection());
        break;
    }
}

} // namespace

// Builds the controls, registers the window as the preview and hooks the unload, then runs the
// load through Guarded.
frmPaLdPrev::frmPaLdPrev(forms::DesignFormHost &host, QWidget *parent)
    : QWidget(parent), conventions_(new DesignFormConventions(this, host, forms::FormKind::Input)) {
    buildLayout();
    RegisterPreview(this);
    conventions_->onUnload = [this] { formUnload(); };
    DesignFormConventions::Guarded("Plan preview load", [this] { formLoad(); });
}

frmPaLdPrev::~frmPaLdPrev() = default;

// Registers a factory that makes a new preview on each call; the captured host pointer must
// outlive the factory.
void frmPaLdPrev::Install(forms::DesignFormHost &host) {
    forms::DesignFormHost *h = &host;
    SetPreviewFactory([h] { return new frmPaLdPrev(*h); });
}

void frmPaLdPrev::buildLayout() {
    setObjectName(QStringLiteral("frmPaLdPrev"));
    setWindowTitle(QStringLiteral("Partial Area Load Preview"));
    vx::ui::SetBorderStyle(this, vx::ui::BorderStyle::SizableToolWindow);
    setFont(shell::DialogFont());
    shell::PlaceTwips(this, 0, 0, kDesignWidth_tw, kDesignHeight_tw);
    // Each caption comes right before its box, so its access key leads there.
    QS2Label *spanCaption =
        forms::AddLabel(this, "lblLabel(0)", QStringLiteral("Slab S&pan:"), 1000, 60);
    // A little right of its design place, so that its caption keeps its own place clear of the
    // width's caption and still a gap before the box in the program font.
    txtText[0] = forms::AddText(this, "txtText(0)", 1845, 60, 750, 315);
    forms::KeepCaptionClear(spanCaption, txtText[0], {}, 3);
    forms::AddLabel(this, "lblLabel(1)", QStringLiteral("Slab Widt&h:"), 60, 180);
    txtText[1] = forms::AddText(this, "txtText(1)", 60, 420, 795, 315);
    picPictureBox = new PlanPicture(this);
    picPictureBox->setObjectName(QStringLiteral("picPictureBox(0)"));
    picPictureBox->setAutoFillBackground(false);
    shell::PlaceTwips(picPictureBox, 900, 420, 1700, 1700);
    // sizes_ starts with the picture's design size, matching the placement above.
    sizes_.PictureWidth_tw = 1700;
    sizes_.PictureHeight_tw = 1700;
    for (int n = 1; n <= 5; ++n) {
        // Swatch rows step 240 twips, load 1 at 900 and load 5 at 1860, each beside a "Load n"
        // caption named lblLabel(n+1).
        const int top = 900 + 240 * (n - 1);
        shpShape[n - 1] = new ColourSwatch(LoadColour(static_cast<int16_t>(n)), this);
        shpShape[n - 1]->setObjectName(QStringLiteral("shpShape(%1)").arg(n - 1));
        shell::PlaceTwips(shpShape[n - 1], 60, top, 255, 195);
        const QByteArray name = QStringLiteral("lblLabel(%1)").arg(n + 1).toLatin1();
        forms::AddLabel(this, name.constData(), QStringLiteral("Load %1").arg(n), 360, top);
    }
    // Each box's change goes to textChange with its index, 0 for the span and 1 for the width.
    for (int i = 0; i < 2; ++i)
        connect(txtText[i], &QSTextBox::Change, this, [this, i] {
            DesignFormConventions::Guarded("Plan preview box change", [this, i] { textChange(i); });
        });
}

void frmPaLdPrev::formLoad() {
    conventions_->SetUpPersistence(kDesignHeight_tw, kDesignWidth_tw, QSForm::TopLeft,
                                   QStringLiteral("frmPaLdPrev"));
    conventions_->GiveHelp(txtText[1], QStringLiteral("Enter the Slab Width (1 - 10 m) - Width of "
                                                      "Slab for Design Condition Under "
                                                      "Consideration"));
    conventions_->GiveHelp(txtText[0], QStringLiteral("Enter the Slab Span (1 - 10 m) - If Spans "
                                                      "Differ the Larger Span Must be Entered"));
    // Both boxes share metre formatting, a blank for zero and a disabled minus key.
    for (QSTextBox *box : {txtText[1], txtText[0]}) {
        box->Format(QStringLiteral("0.000 m"));
        box->FormatZeroAsBlank(true);
        box->InputMask(QStringLiteral("#0.000 m"));
        box->DisabledKeys(QStringLiteral("-"));
    }
    // guard_ is held while the boxes take the stored span and width, so any layout their change
    // handlers ask for returns at once.
    guard_ = true;
    txtText[0]->NumericValue(vx::Variant(Span()));
    txtText[1]->NumericValue(vx::Variant(SlabWidth()));
    guard_ = false;
    // The layout needs the document area the window opens in; it runs when first shown.
    shown_ = false;

    // Key preview: the window and everything in it offer their keys to the relay first (Escape
    // too, which must not also close the window), then to the window's own captions.
    new forms::FormKeyPreview(
        this,
        [](int16_t KeyCode, int16_t Shift) { return FindTarget(KeyCode, Shift).Entry != nullptr; },
        [this](int16_t &KeyCode, int16_t Shift) { RelayKey(KeyCode, Shift); }, "Plan preview keys");
}

// Marks an edit on every change, but acts only when the value differs from the last one recorded.
// It records the value first, so the same value repeated is ignored.
void frmPaLdPrev::textChange(int index) {
    conventions_->MarkEdit();
    QSTextBox *box = txtText[index];
    if (box->NumericValue() == box->OldNumericValue())
        return;
    box->OldNumericValue(box->NumericValue());
    const float value = vx::ToSingle(box->NumericValue());
    if (index == 0)
        Span(value);
    else
        SlabWidth(value);
    // A new plan starts again from the smallest window and grows to fit.
    setWindowSize(kPreviewMinWidth_tw, kPreviewMinHeight_tw);
    layOut();
}

// Starts from sizes_ and replaces each window dimension whose stored twips no longer convert to
// the widget's pixel size; that mismatch is taken as a resize by the user.
PreviewSizes frmPaLdPrev::currentSizes() const {
    PreviewSizes now = sizes_;
    // The window's size in twips as last set, unless the user has resized it since.
    if (vx::ui::TwipsToPixels(sizes_.WindowWidth_tw) != width())
        now.WindowWidth_tw = vx::ui::PixelsToTwips(width());
    if (vx::ui::TwipsToPixels(sizes_.WindowHeight_tw) != height())
        now.WindowHeight_tw = vx::ui::PixelsToTwips(height());
    return now;
}

// Stores the size, then resizes with guard_ held, so the resizeEvent this causes does not lay out
// again. The earlier guard_ is restored afterwards, so a call from inside layOut keeps it set.
void frmPaLdPrev::setWindowSize(int32_t width_tw, int32_t height_tw) {
    sizes_.WindowWidth_tw = width_tw;
    sizes_.WindowHeight_tw = height_tw;
    const QSize size(vx::ui::TwipsToPixels(width_tw), vx::ui::TwipsToPixels(height_tw));
    const bool was = guard_;
    guard_ = true;
    // Inside an MDI frame the frame is resized by the difference, keeping its title bar and
    // borders around the requested inner size.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->resize(frame->size() - this->size() + size);
    else
        resize(size);
    guard_ = was;
}

// Does nothing while guarded or before the first show.
void frmPaLdPrev::layOut() {
    if (guard_ || !shown_)
        return;
    guard_ = true;
    double innerW = 0, innerH = 0;
    auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget());
    // The room available is the MDI area's viewport, or else the screen's available geometry, or
    // else zero in both directions.
    if (frame && frame->mdiArea()) {
        innerW = vx::ui::PixelsToTwips(frame->mdiArea()->viewport()->width());
        innerH = vx::ui::PixelsToTwips(frame->mdiArea()->viewport()->height());
    } else if (const QScreen *screen = this->screen()) {
        innerW = vx::ui::PixelsToTwips(screen->availableGeometry().width());
        innerH = vx::ui::PixelsToTwips(screen->availableGeometry().height());
    }
    const float W = vx::ToSingle(txtText[1]->NumericValue());
    const float S = vx::ToSingle(txtText[0]->NumericValue());
    // LayOutPreview receives the plan size, the sizes now in force and the room, and returns the
    // picture and window sizes.
    const PreviewSizes next = LayOutPreview(W, S, currentSizes(), innerW, innerH);
    sizes_.PictureWidth_tw = next.PictureWidth_tw;
    sizes_.PictureHeight_tw = next.PictureHeight_tw;
    shell::PlaceTwips(picPictureBox, 900, 420, next.PictureWidth_tw, next.PictureHeight_tw);
    setWindowSize(next.WindowWidth_tw, next.WindowHeight_tw);
    // repaint draws at once rather than queueing an update.
    picPictureBox->repaint();
    guard_ = false;
}

// Resizes before the first show are ignored. Later ones, including the user's, lay out again
// unless guard_ is held.
void frmPaLdPrev::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (shown_)
        DesignFormConventions::Guarded("Plan preview resize", [this] { layOut(); });
}

// Only the first show sets the minimum window size and lays out; later shows return at once.
void frmPaLdPrev::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    DesignFormConventions::Guarded("Plan preview layout", [this] {
        setWindowSize(kPreviewMinWidth_tw, kPreviewMinHeight_tw);
        layOut();
    });
}

// Builds the five rows from the stored state. The first visible guide, checked in the order
// listed, then replaces its load's row with the texts in its boxes and the colour it shows.
PlanTable frmPaLdPrev::CurrentPlan() {
    PlanTable table{};
    for (int16_t n = 1; n <= 5; ++n)
        table[n - 1] = {XStart(n), DimAlongSpan(n), YStart(n), DimAcrossSpan(n), LoadColour(n)};
    for (const char *name : {"frmALdGuide", "frmPLdGuide", "frmLLdGuide"})
        if (auto *guide = qobject_cast<LoadGuideForm *>(VisibleForm(name))) {
            auto text = [guide](GuideBox box) { return guide->Box(box)->Text().toStdString(); };
            OverrideWithGuide(table, {guide->LoadNumber(), text(GuideBox::XStart),
                                      text(GuideBox::Length), text(GuideBox::YStart),
                                      text(GuideBox::Width), guide->LoadColourShown()});
            break;
        }
    return table;
}

void frmPaLdPrev::RefreshPlan() {
    picPictureBox->repaint();
}

void frmPaLdPrev::FocusSlabWidthBox() {
    FocusOnForm(this, txtText[1]);
}

void frmPaLdPrev::FocusSpanBox() {
    FocusOnForm(this, txtText[0]);
}

// When the row consumes the key, KeyCode is zeroed before the action runs, so the caller sees the
// key as handled. Otherwise the key is left as it was, and false is returned after the action.
bool frmPaLdPrev::RelayKey(int16_t &KeyCode, int16_t Shift) {
    const RelayTarget target = FindTarget(KeyCode, Shift);
    if (!target.Entry)
        return false;
    if (target.Entry->Consumed)
        KeyCode = 0;
    Apply(target.Form, *target.Entry);
    return target.Entry->Consumed;
}

// closing_ makes Closing() true from here on. The boxes' values go back to the stored span and
// width, and the preview is recorded as unticked.
void frmPaLdPrev::formUnload() {
    closing_ = true;
    Span(vx::ToSingle(txtText[0]->NumericValue()));
    SlabWidth(vx::ToSingle(txtText[1]->NumericValue()));
    PreviewChecked(false);
}
