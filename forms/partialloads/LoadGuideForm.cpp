/*
 * Builds and runs a modal-style guide for one partial load row, from a LoadGuideSpec that fixes
 * its size, diagram, seven entry boxes, units, masks and captions. Load must be called after
 * construction: it builds the controls, sets up persistence and Escape, formats the boxes, hides
 * the host form, titles the window and fills the boxes from row 1 to 5. OK checks the box texts
 * against the span and slab width, writes them back to the row, closes and moves the host's focus
 * on; Cancel restores the row's remembered load type and closes. Both stop once closing_ is set.
 * OpenLoadGuide picks the subclass by load type index.
 */
#include "forms/partialloads/LoadGuideForm.h"
#include "common/ui/FocusTarget.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "controls/QS2Label/QS2Label.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_Form/QSForm.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/DesignFormConventions.h"
#include "forms/common/FormKeyPreview.h"
#include "forms/common/FormPieces.h"
#include "forms/partialloads/PartialLoadFormPieces.h"
#include "forms/partialloads/PartialLoadHost.h"
#include "forms/partialloads/PartialLoadState.h"
#include "forms/partialloads/frmALdGuide.h"
#include "forms/partialloads/frmLLdGuide.h"
#include "forms/partialloads/frmPLdGuide.h"
#include "model/Fire.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"
#include "platform/ui/WindowBorder.h"
#include "shell/DesignDocumentObject.h"
#include "shell/ShellDialog.h"
#include "shell/ShellDialogFields.h"
#include "shell/clsMain.h"

namespace basPALoads {

namespace {

using forms::DesignFormConventions;

// Every guide box is this high; BoxRect and paintEvent use the same value, so the diagram's
// leaders meet the boxes' centres.
constexpr int kBoxHeight_tw = 315;
// OK and Cancel share one row and size; only their left edges come from the spec.
constexpr int kButtonTop_tw = 2940;
constexpr int kButtonWidth_tw = 1155;
constexpr int kButtonHeight_tw = 345;
// Space between a caption's right end and its box, and between the box and its unit label.
constexpr int kLabelGap_tw = 45;
// What a caption keeps clear between its letters and its box, and of the window's edge.
constexpr int kCaptionGap_px = 3;

// The row accessor family of each guide box, in GuideBox order.
constexpr RowField kRowFields[] = {
    RowField::XStart,   RowField::DimAlongSpan,  RowField::YStart,       RowField::DimAcrossSpan,
    RowField::DeadLoad, RowField::SuperLoadPerm, RowField::SuperLoadTemp};
// Captions in the same order as kRowFields and boxes_; the ampersand marks each access key.
constexpr const char *kBoxCaptions[] = {
    "&X Start:",   "&Length:",          "&Y Start:",        "&Width:",
    "&Dead Load:", "&Super Load Perm:", "Super Load &Temp:"};

// The four boxes before the loads are positions and sizes in metres: they get the "m" unit, a
// fixed 0.000 mask, no blank-for-zero, and only they refresh the preview when changed.
bool IsPositionBox(int i) {
    return i <= static_cast<int>(GuideBox::Width);
}

int Px(double twips) {
    return vx::ui::TwipsToPixels(twips);
}

QPoint PxPoint(int x_tw, int y_tw) {
    return {Px(x_tw), Px(y_tw)};
}

// A dimension line between two points with an arrowhead at each end.
void DimensionLine(QPainter &painter, QPoint from, QPoint to) {
    // The shaft is always drawn; the heads are added only when the ends are at least one pixel
    // apart, since a shorter line has no direction to point them along.
    painter.drawLine(from, to);
    const QPointF d = QPointF(to - from);
    const double length = std::hypot(d.x(), d.y());
    if (length < 1)
        return;
    // u is the unit direction from start to end and n is perpendicular to it; both size and place
    // the two triangles.
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    constexpr double kHead = 5, kHalf = 2.5;
    // Each head's base lies 5 pixels inwards from its tip, so the heads point outwards. From (0,0)
    // to (100,0): u = (1,0), n = (0,1), and the first head is (0,0), (5,2.5), (5,-2.5). The heads
    // are filled with the painter's current brush.
    for (const auto &[tip, dir] : {std::pair{QPointF(from), u}, std::pair{QPointF(to), -u}}) {
        const QPointF base = tip + dir * kHead;
        painter.drawPolygon(QPolygonF({tip, base + n * kHalf, base - n * kHalf}));
    }
}

// A box's rectangle in twips, with the fixed box height rather than a height from the spec.
QRect BoxRect(const GuideBoxSpec &box) {
    return {box.Left, box.Top, box.Width, kBoxHeight_tw};
}

// A null target counts as unable to take focus, so the switch in OkClick may leave target empty.
bool CanTakeFocus(const QWidget *widget) {
    return widget && widget->isEnabled() && widget->isVisible() &&
           widget->focusPolicy() != Qt::NoFocus;
}

// Steel fibres while line and point loads are not allowed with them: the hosts offer only
// area loads, so the area guide's OK moves on to the next row's guide button.
bool FibreCase() {
    // Without a main object the line and point loads count as not allowed.
    const bool allowed = g_objMain && g_objMain->AllowStrovanePointAndLineLoads();
    return fire::ReinforcementType() == 1 && !allowed;
}

} // namespace

// Only the conventions object is made here; no control exists until Load runs buildLayout, so box,
// caption and button pointers are null before then.
LoadGuideForm::LoadGuideForm(const LoadGuideSpec &spec, forms::DesignFormHost &host,
                             int16_t loadNumber, QWidget *parent)
    : QWidget(parent), spec_(spec), loadNumber_(loadNumber),
      conventions_(new DesignFormConventions(this, host, forms::FormKind::Input)) {
    // Pairs with Load hiding the host: whenever the guide unloads, by OK, Cancel or the close box,
    // the active host form is shown again.
    conventions_->onUnload = [] {
        if (PartialLoadHost *h = ActiveForm())
            ShowForm(h->HostForm(), true);
    };
}

LoadGuideForm::~LoadGuideForm() = default;

QSTextBox *LoadGuideForm::txtTextBox(int index) const {
    // Maps the control array's numbers to guide boxes: 0 X start, 1 to 3 the loads, 4 Y start, 5
    // width, 6 length; any other index gives null.
    static constexpr GuideBox kByIndex[] = {
        GuideBox::XStart, GuideBox::DeadLoad, GuideBox::SuperLoadPerm, GuideBox::SuperLoadTemp,
        GuideBox::YStart, GuideBox::Width,    GuideBox::Length};
    return index >= 0 && index <= 6 ? Box(kByIndex[index]) : nullptr;
}

void LoadGuideForm::KeepCaptionClear(QS2Label *caption, QWidget *box, QWidget *unit) {
    // Forwards with the unit label as the neighbour to avoid and a 3-pixel gap.
    forms::KeepCaptionClear(caption, box, {unit}, kCaptionGap_px);
}

uint32_t LoadGuideForm::LoadColourShown() const {
    // The colour actually in the swatch; it stays at the 0 it was built with unless fillFromRow
    // found a row from 1 to 5.
    return loadSquare_->FillColor();
}

void LoadGuideForm::buildLayout() {
    setObjectName(QString::fromLatin1(spec_.FormName));
    shell::PlaceTwips(this, 0, 0, spec_.Width_tw, spec_.Height_tw);
    // Freezes the window at the spec's size so the twip-placed diagram and controls keep their
    // places.
    setFixedSize(size());
    vx::ui::SetBorderStyle(this, vx::ui::BorderStyle::FixedDialog);
    setFont(shell::DialogFont());

    loadSquare_ = new ColourSwatch(0, this);
    loadSquare_->setObjectName(QString::fromLatin1(spec_.LoadSquareName));
    const QRect &sq = spec_.LoadSquare_tw;
    shell::PlaceTwips(loadSquare_, sq.x(), sq.y(), sq.width(), sq.height());

    // Runs before the captions and boxes are made, so whatever it creates comes earlier in
    // creation order.
    buildLeadingControls();
    // Each caption comes right before its unit and its box, so its access key leads there.
    for (int i = 0; i < 7; ++i) {
        const GuideBoxSpec &b = spec_.Boxes[i];
        const QString caption = QString::fromLatin1(kBoxCaptions[i]);
        QS2Label *label = forms::AddLabel(this, "lblLabel", caption, 0, 0);
        const bool load = !IsPositionBox(i);
        // Load captions share one left edge when the spec gives one; otherwise a caption ends
        // kLabelGap_tw left of its box. A caption 900 twips wide beside a box at 2000 starts at
        // 2000 - 45 - 900 = 1055.
        const int labelLeft = load && spec_.LoadLabelLeft > 0
                                  ? spec_.LoadLabelLeft
                                  : b.Left - kLabelGap_tw - vx::ui::PixelsToTwips(label->width());
        // Only the Y start box, and only when the spec asks, has its caption above it at the box's
        // left edge; such a caption is not kept clear of the box below.
        const bool above = i == static_cast<int>(GuideBox::YStart) && spec_.YStartCaptionAbove;
        if (above)
            shell::MoveTwips(label, b.Left, b.Top - vx::ui::PixelsToTwips(label->height() + 1));
        else
            shell::MoveTwips(label, labelLeft, b.Top + kCaptionDrop_tw);
        const QString unit = load ? QString::fromUtf8(spec_.Unit) : QStringLiteral("m");
        QS2Label *unitLabel = forms::AddLabel(this, "lblLabel", unit, 0, 0);
        shell::MoveTwips(unitLabel, b.Left + b.Width + kLabelGap_tw, b.Top + kCaptionDrop_tw);
        captions_[i] = label;
        units_[i] = unitLabel;
        boxes_[i] = forms::AddText(this, b.Name, b.Left, b.Top, b.Width, kBoxHeight_tw);
        if (!above)
            KeepCaptionClear(label, boxes_[i], unitLabel);
        // The punching note is created only once, right after the Width box, and only when the
        // spec has note text.
        if (i == static_cast<int>(GuideBox::Width) && spec_.PunchingNote) {
            QS2Label *note =
                forms::AddLabel(this, "lblArray(0)", QString::fromUtf8(spec_.PunchingNote), 0, 0);
            QFont bold = note->Font();
            bold.setBold(true);
            note->Font(bold);
            note->AutoSize(false);
            note->WordWrap(true);
            note->Alignment(2);
            // The bold note wraps onto a fourth line in the substituted font; it grows down
            // into the free space above the load boxes rather than losing its last words.
            const QRect wrapped = QFontMetrics(bold).boundingRect(
                QRect(0, 0, vx::ui::TwipsToPixels(2145), 10000),
                Qt::AlignHCenter | Qt::TextWordWrap, note->Caption());
            shell::PlaceTwips(note, 6720, 480, 2145,
                              std::max(630, vx::ui::PixelsToTwips(wrapped.height() + 2)));
        }
    }
    cmdOk_ = forms::AddCommand(this, "cmdOk", QStringLiteral("&OK"), spec_.OkLeft, kButtonTop_tw,
                               kButtonWidth_tw, kButtonHeight_tw);
    cmdCancel_ = forms::AddCommand(this, "cmdCancel", QStringLiteral("&Cancel"), spec_.CancelLeft,
                                   kButtonTop_tw, kButtonWidth_tw, kButtonHeight_tw);
    // These fixed captions are direct children too, so paintEvent's lines break around them.
    forms::AddLabel(this, "lblLabel(12)", QStringLiteral("Span of Slab"), 3390, 3210);
    forms::AddLabel(this, "lblLabel(13)", QStringLiteral("Support"), 1200, 30);
    forms::AddLabel(this, "lblLabel(14)", QStringLiteral("Support"), 5940, 30);

    connect(cmdOk_, &QPushButton::clicked, this,
            [this] { DesignFormConventions::Guarded("Load guide OK", [this] { OkClick(); }); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] {
        DesignFormConventions::Guarded("Load guide Cancel", [this] { CancelClick(); });
    });
    // The cast relies on boxes_ being held in GuideBox order.
    for (int i = 0; i < 7; ++i)
        connect(boxes_[i], &QSTextBox::Change, this, [this, i] {
            DesignFormConventions::Guarded("Load guide box change",
                                           [this, i] { boxChange(static_cast<GuideBox>(i)); });
        });
}

// The layout is built outside the guard and first, because persistence, formats and focus all need
// the controls to exist.
void LoadGuideForm::Load() {
    buildLayout();
    DesignFormConventions::Guarded("Load guide load", [this] {
        const QString name = QString::fromLatin1(spec_.FormName);
        // Saved size and placement are keyed by the spec's form name, with the spec's height and
        // width and bottom-right anchoring.
        QSForm *qsfrm = conventions_->SetUpPersistence(spec_.Height_tw, spec_.Width_tw,
                                                       QSForm::BottomRight, name);
        // Escape presses Cancel, the window's cancel button, before the form would close on it;
        // the close box alone only unloads.
        qsfrm->EnableEscape(false);
        auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        // The shortcut fires while the focus is anywhere inside the guide, including in a text
        // box.
        escape->setContext(Qt::WidgetWithChildrenShortcut);
        connect(escape, &QShortcut::activated, cmdCancel_, &QPushButton::click);

        for (int i = 0; i < 7; ++i) {
            QSTextBox *box = boxes_[i];
            conventions_->GiveHelp(box, QString::fromUtf8(spec_.Boxes[i].Help));
            box->Format(QStringLiteral("0.000"));
            // All boxes show three decimals; only the load boxes show zero as empty, and no box
            // accepts a typed minus sign.
            box->FormatZeroAsBlank(!IsPositionBox(i));
            box->InputMask(IsPositionBox(i) ? QStringLiteral("0.000")
                                            : QString::fromLatin1(spec_.LoadMask));
            box->DisabledKeys(QStringLiteral("-"));
        }

        // The host stays hidden while the guide is open; onUnload shows it again.
        if (PartialLoadHost *h = ActiveForm())
            ShowForm(h->HostForm(), false);
        // Load number 2 gives "Partial Area Load 2" followed by the spec's suffix.
        setWindowTitle(QStringLiteral("Partial Area Load %1%2")
                           .arg(loadNumber_)
                           .arg(QString::fromUtf8(spec_.CaptionSuffix)));
        // Filling comes last so the values are shown through the formats and masks just set.
        fillFromRow();
    });
    PreviewKeysFirst(this, "Load guide keys");
}

void LoadGuideForm::fillFromRow() {
    // Load numbers outside 1 to 5 leave the swatch and boxes as built; the focus still goes to the
    // X start box.
    if (loadNumber_ >= 1 && loadNumber_ <= 5) {
        loadSquare_->FillColor(LoadColour(loadNumber_));
        for (int i = 0; i < 7; ++i)
            boxes_[i]->NumericValue(vx::Variant(RowValue(kRowFields[i], loadNumber_)));
    }
    boxes_[0]->setFocus(Qt::OtherFocusReason);
}

GuideCheck LoadGuideForm::checkEntries(const GuideEntries &entries) const {
    // The entries are judged against the current span and slab width and the spec's unit and
    // limit, not against any stored row.
    return CheckGuideEntries(entries, Span(), SlabWidth(), spec_.Unit, spec_.Limit);
}

void LoadGuideForm::boxChange(GuideBox box) {
    conventions_->MarkEdit();
    QSTextBox *b = Box(box);
    // Every change marks the form edited, but only a position box whose value really differs from
    // the remembered one updates that memory and redraws the preview; load boxes never redraw it.
    if (IsPositionBox(static_cast<int>(box)) && !(b->NumericValue() == b->OldNumericValue())) {
        b->OldNumericValue(b->NumericValue());
        RefreshPreview();
    }
}

GuideCheck LoadGuideForm::Check() const {
    GuideEntries entries;
    // The raw texts are checked, not the numeric values; this list must stay in boxes_ order.
    std::string *texts[] = {&entries.XStart, &entries.Length, &entries.YStart, &entries.Width,
                            &entries.Dead,   &entries.Perm,   &entries.Temp};
    for (int i = 0; i < 7; ++i)
        *texts[i] = boxes_[i]->Text().toStdString();
    return checkEntries(entries);
}

// A click arriving after the guide began closing does nothing.
void LoadGuideForm::OkClick() {
    if (closing_)
        return;
    const GuideCheck check = Check();
    if (!check.Passed()) {
        DesignFormConventions::ShowCheckMessage(check.Message);
        common_ui::FocusIfOpen(Box(check.Focus));
        return;
    }

    const int16_t n = loadNumber_;
    // The host is looked up before the guide closes, and the row is written before closeGuide.
    PartialLoadHost *host = ActiveForm();
    const bool ownRow = n >= 1 && n <= 5;
    if (ownRow) {
        // Only rows 1 to 5 are written: the spec's extra fields first, then the seven values
        // converted to single precision, then the concentrated flag if the spec ticks it.
        writeRowExtras(n);
        for (int i = 0; i < 7; ++i)
            RowValue(kRowFields[i], n, vx::ToSingle(boxes_[i]->NumericValue()));
        if (spec_.TicksConcentrated)
            Concentrated(n, true);
    }
    closeGuide();
    if (!ownRow || !host)
        return;
    // Remembers the row's current load type, the value Cancel later restores from.
    if (QSComboBox *type = LoadTypeBox(n))
        PreviousLoadType(type->Text().toStdString());

    // The fibre path is taken only when the spec allows it and FibreCase holds.
    const GuideFocus focus = FocusAfterGuideOk(n, spec_.FibreFocus && FibreCase());
    QWidget *target = nullptr;
    switch (focus.Target) {
    case GuideFocusTarget::NextTypeBox:
        target = host->LoadRowControls(focus.Row).TypeBox;
        break;
    case GuideFocusTarget::NextGuideButton:
        target = host->LoadRowControls(focus.Row).GuideButton;
        break;
    case GuideFocusTarget::ConfirmButton:
        target = host->ConfirmButton();
        break;
    }
    // A control that cannot take the focus is passed over; the host keeps its own focus.
    FocusOnForm(host->HostForm(), CanTakeFocus(target) ? target : nullptr);
}

void LoadGuideForm::CancelClick() {
    if (closing_)
        return;
    // The type restore, preview refresh and close all run in the guide-cancel loading state, which
    // returns to idle afterwards.
    LoadingState(kLoadingGuideCancel);
    // A row without a remembered type keeps its type: a row with no type would be stored as
    // no load type at all.
    const std::string previous = PreviousLoadType();
    if (loadNumber_ >= 1 && loadNumber_ <= 5 && !previous.empty())
        if (QSComboBox *type = LoadTypeBox(loadNumber_))
            type->Text(QString::fromStdString(previous));
    RefreshPreview();
    closeGuide();
    LoadingState(kLoadingIdle);
}

void LoadGuideForm::closeGuide() {
    // Set before CloseForm, so an OK or Cancel reached while closing returns at once.
    closing_ = true;
    CloseForm(this);
}

void LoadGuideForm::paintEvent(QPaintEvent *) {
    // The fixed diagram: the slab between its supports, the span below it and the dimension
    // lines from the supports and the slab's edge to the load and across it. It does not move
    // with the values.
    QPainter painter(this);
    // A line that meets a caption or a unit stops short of it and goes on past it, as on a
    // drawing, so that no letter is struck through.
    QRegion clear(rect());
    // Every visible direct child label removes its own rectangle, grown by 2 pixels at the sides
    // and 1 at top and bottom, from the clip; this also breaks the slab outline and the dashed
    // support lines.
    for (const QS2Label *label : findChildren<QS2Label *>(Qt::FindDirectChildrenOnly))
        if (label->isVisibleTo(this))
            clear -= label->geometry().adjusted(-2, -1, 2, 1);
    painter.setClipRegion(clear);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    // The black brush fills the arrowheads; the slab outline is drawn unfilled between save and
    // restore.
    painter.setBrush(Qt::black);
    const QRect &slab = spec_.Slab_tw;
    const QRect &load = spec_.LoadSquare_tw;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(
        QRect(PxPoint(slab.left(), slab.top()), QSize(Px(slab.width()), Px(slab.height()))));
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    // Dashed support lines at the slab's left and right edges, from 255 to 3000 twips.
    const int supportTop = 255, supportBottom = 3000;
    for (const int x : {slab.left(), slab.left() + slab.width()})
        painter.drawLine(PxPoint(x, supportTop), PxPoint(x, supportBottom));
    painter.restore();

    const int slabRight = slab.left() + slab.width();
    const int slabBottom = slab.top() + slab.height();
    const int loadRight = load.left() + load.width();
    const int loadBottom = load.top() + load.height();
    const QRect xBox = BoxRect(spec_.Boxes[0]);
    const QRect lengthBox = BoxRect(spec_.Boxes[1]);
    const QRect widthBox = BoxRect(spec_.Boxes[3]);

    // Span of slab, along the bottom.
    DimensionLine(painter, PxPoint(slab.left(), 3120), PxPoint(slabRight, 3120));
    // X start, from the left support to the load; its box sits on the line.
    const int xLine = xBox.center().y();
    DimensionLine(painter, PxPoint(slab.left(), xLine), PxPoint(load.left(), xLine));
    painter.drawLine(PxPoint(load.left(), loadBottom), PxPoint(load.left(), xLine));
    // Length, along the load below it, led out to its box.
    const int lengthLine = loadBottom + 120;
    DimensionLine(painter, PxPoint(load.left(), lengthLine), PxPoint(loadRight, lengthLine));
    painter.drawLine(PxPoint(loadRight, lengthLine), PxPoint(lengthBox.left(), lengthLine));
    // Y start, from the slab's bottom edge up to the load, beside the slab.
    const int yLine = slab.left() - 120;
    DimensionLine(painter, PxPoint(yLine, slabBottom), PxPoint(yLine, loadBottom));
    painter.drawLine(PxPoint(yLine, loadBottom), PxPoint(load.left(), loadBottom));
    // Width, across the load on the side of its box.
    const bool widthLeft = widthBox.center().x() < load.center().x();
    const int wLine = widthLeft ? load.left() - 120 : loadRight + 120;
    DimensionLine(painter, PxPoint(wLine, load.top()), PxPoint(wLine, loadBottom));
    const int wBoxEdge = widthLeft ? widthBox.left() + widthBox.width() : widthBox.left();
    // From a box on the left the leader runs level from its right edge; from a box on the right it
    // runs from the box's left edge to the top of the dimension line.
    painter.drawLine(PxPoint(wBoxEdge, widthBox.center().y()),
                     PxPoint(wLine, widthLeft ? widthBox.center().y() : load.top()));
}

LoadGuideForm *OpenLoadGuide(forms::DesignFormHost &host, int16_t typeIndex, int16_t n) {
    PartialLoadHost *registered = ActiveForm();
    QWidget *beside = registered ? registered->HostForm() : nullptr;
    LoadGuideForm *guide = nullptr;
    // Type 0 opens frmALdGuide, 1 frmLLdGuide, 2 frmPLdGuide; any other index creates nothing and
    // returns null.
    if (typeIndex == 0)
        guide = new frmALdGuide(host, n);
    else if (typeIndex == 1)
        guide = new frmLLdGuide(host, n);
    else if (typeIndex == 2)
        guide = new frmPLdGuide(host, n);
    if (guide)
        OpenBeside(guide, beside);
    return guide;
}

void PreviewKeysFirst(QWidget *form, const char *what) {
    // Keys are offered to PreviewTakesKey and handled by PreviewHotKeys before the focused
    // control; the label names the handler.
    new forms::FormKeyPreview(
        form, &PreviewTakesKey,
        [](int16_t &KeyCode, int16_t Shift) { PreviewHotKeys(KeyCode, Shift); }, what);
}

} // namespace basPALoads
