#include "forms/partialloads/frmLLdGuide.h"

#include <QFrame>
#include <QPainter>
#include <algorithm>

#include "controls/QS2Label/QS2Label.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/DesignFormConventions.h"
#include "forms/common/FormPieces.h"
#include "forms/partialloads/LineGuideDiagram.h"
#include "forms/partialloads/LineGuideLayout.h"
#include "forms/partialloads/PartialLoadFormPieces.h"
#include "forms/partialloads/PartialLoadHost.h"
#include "forms/partialloads/PartialLoadState.h"
#include "model/PartialLoadValues.h"
#include "shell/ShellDialog.h"

using namespace basPALoads;
using forms::DesignFormConventions;

namespace {

// The room kept between a frame's edge and what it holds.
constexpr int kFrameEdge_px = 2;

void MoveTo(QWidget *widget, TwipPoint place, int drop_tw = 0) {
    shell::MoveTwips(widget, place.X, place.Y + drop_tw);
}

} // namespace

const LoadGuideSpec &frmLLdGuide::Spec() {
    static const LoadGuideSpec spec{
        "frmLLdGuide",
        " - Line Load Guide",
        9210,
        3435,
        {{{"txtTextBox(0)", 2085, 2610, 675, kXStartHelp},
          {"txtTextBox(6)", 5250, 1860, 675, kAlongHelp},
          {"txtTextBox(4)", 630, 1935, 585, kYStartHelp},
          {"txtTextBox(5)", 3675, 840, 675, kAcrossHelp},
          {"txtTextBox(1)", 7920, 1470, 675,
           "Enter the dead load as a line load acting along the longer dimension (0 - 999.999 "
           "kN/m)"},
          {"txtTextBox(2)", 7920, 1830, 675,
           "Enter the permanent super load as a line load acting along the longer dimension (0 - "
           "999.999 kN/m)"},
          {"txtTextBox(3)", 7920, 2190, 675,
           "Enter the temporary super load as a line load acting along the longer dimension (0 - "
           "999.999 kN/m)"}}},
        6450,
        "##0.000",
        "kN/m",
        basPALoads::kLineLoadLimit_kN_m,
        6450,
        7920,
        QRect(1470, 480, 4755, 2040),
        QRect(3105, 1320, 1335, 345),
        "shpShape(0)",
        nullptr,
        true,
        false,
        false};
    return spec;
}

frmLLdGuide::frmLLdGuide(forms::DesignFormHost &host, int16_t loadNumber, QWidget *parent)
    : LoadGuideForm(Spec(), host, loadNumber, parent) {
    Load();
}

void frmLLdGuide::buildLeadingControls() {
    // The direction comes first in the tab order, so the guide opens on it.
    QWidget *frame = forms::AddFrame(this, "fraArray(0)", 6435, 390, 2640, 675);
    forms::AddFrameTitle(frame, "lblFrame(0)", QStringLiteral("Lo&ad Orientation"));
    optOptionButton[0] =
        forms::AddOption(frame, "optOptionButton(0)", QStringLiteral("Transverse"), 150, 300, 1200);
    optOptionButton[1] = forms::AddOption(frame, "optOptionButton(1)",
                                          QStringLiteral("Longitudinal"), 1380, 300, 1155);
    fitOptionsInFrame(frame);
    for (int i = 0; i < 2; ++i) {
        conventions().GiveHelp(optOptionButton[i], QString());
        connect(optOptionButton[i], &QS2OptionButton::Click, this, [this, i] {
            DesignFormConventions::Guarded("Line load guide direction",
                                           [this, i] { directionClick(i == 0); });
        });
    }
}

void frmLLdGuide::fitOptionsInFrame(QWidget *frame) {
    // The frame's design width fits the two captions in the font the layout was drawn in; in a
    // wider font the options close up and the frame grows to the left, towards the slab, so
    // that no caption is cut.
    QS2OptionButton *first = optOptionButton[0];
    QS2OptionButton *second = optOptionButton[1];
    const int firstWidth = first->sizeHint().width();
    const int secondWidth = second->sizeHint().width();
    if (second->x() + secondWidth <= frame->width() - kFrameEdge_px)
        return;
    const int indent = std::min(first->x(), kFrameEdge_px * 2);
    const int needed = indent + firstWidth + secondWidth + kFrameEdge_px;
    const int grow = std::max(0, needed - frame->width());
    frame->setGeometry(frame->x() - grow, frame->y(), frame->width() + grow, frame->height());
    for (QFrame *line : frame->findChildren<QFrame *>(Qt::FindDirectChildrenOnly))
        line->resize(line->width() + grow, line->height());
    first->setGeometry(indent, first->y(), firstWidth, first->height());
    second->setGeometry(indent + firstWidth, second->y(), secondWidth, second->height());
}

QS2Label *frmLLdGuide::lblLabel(int index) const {
    switch (index) {
    case 4:
        return CaptionLabel(GuideBox::Width);
    case 5:
        return CaptionLabel(GuideBox::Length);
    case 6:
        return CaptionLabel(GuideBox::XStart);
    case 7:
        return CaptionLabel(GuideBox::YStart);
    case 8:
        return UnitLabel(GuideBox::Width);
    case 9:
        return UnitLabel(GuideBox::YStart);
    case 10:
        return UnitLabel(GuideBox::XStart);
    case 11:
        return UnitLabel(GuideBox::Length);
    default:
        return nullptr;
    }
}

QWidget *frmLLdGuide::shpShape() const {
    return LoadShape();
}

bool frmLLdGuide::Transverse() const {
    return optOptionButton[0]->Value();
}

QWidget *frmLLdGuide::ChosenDirection() const {
    return optOptionButton[Transverse() ? 0 : 1];
}

void frmLLdGuide::fillFromRow() {
    // The row's type boxes change nothing while the guide fills itself; the state goes back to
    // idle however the filling ends.
    struct FillBracket {
        FillBracket() { LoadingState(kLoadingFill); }
        ~FillBracket() { LoadingState(kLoadingIdle); }
    } bracket;
    const int16_t n = LoadNumber();
    const bool ownRow = n >= 1 && n <= 5;
    const float along = ownRow ? DimAlongSpan(n) : 0.0f;
    const float across = ownRow ? DimAcrossSpan(n) : 0.0f;
    // The guide opens in the direction of the load's longer extent; equal extents run along.
    const bool transverse = across > along;
    optOptionButton[transverse ? 0 : 1]->Value(true);
    // The option raises Click only when it becomes chosen: the layout, its help texts and the
    // changed design follow from the load whatever the option was before.
    directionClick(transverse);
    Box(GuideBox::Length)->NumericValue(vx::Variant(along));
    Box(GuideBox::Width)->NumericValue(vx::Variant(across));
    if (ownRow) {
        LoadShape()->FillColor(LoadColour(n));
        Box(GuideBox::XStart)->NumericValue(vx::Variant(XStart(n)));
        Box(GuideBox::YStart)->NumericValue(vx::Variant(YStart(n)));
        Box(GuideBox::DeadLoad)->NumericValue(vx::Variant(DeadLoad(n)));
        Box(GuideBox::SuperLoadPerm)->NumericValue(vx::Variant(SuperLoadPerm(n)));
        Box(GuideBox::SuperLoadTemp)->NumericValue(vx::Variant(SuperLoadTemp(n)));
    }
    optOptionButton[0]->setFocus(Qt::OtherFocusReason);
}

void frmLLdGuide::directionClick(bool transverse) {
    conventions().MarkEdit();
    // The two extents change places only when the direction really changes: the length and
    // the width keep their values while the bar turns.
    if (transverse != shownTransverse_) {
        QSTextBox *along = Box(GuideBox::Length);
        QSTextBox *across = Box(GuideBox::Width);
        const QString kept = along->Text();
        along->Text(across->Text());
        across->Text(kept);
        shownTransverse_ = transverse;
    }
    layOut(transverse);
}

void frmLLdGuide::layOut(bool transverse) {
    const LineGuideLayout &layout = LineGuideLayoutFor(transverse);
    const TwipRect &bar = layout.Bar;
    shell::PlaceTwips(LoadShape(), bar.Left, bar.Top, bar.Width, bar.Height);
    MoveTo(Box(GuideBox::Length), layout.AlongBox);
    MoveTo(Box(GuideBox::Width), layout.AcrossBox);
    MoveTo(Box(GuideBox::XStart), layout.XStartBox);
    MoveTo(Box(GuideBox::YStart), layout.YStartBox);
    for (int index = 4; index <= 11; ++index)
        MoveTo(lblLabel(index), layout.Labels[index - 4], kCaptionDrop_tw);
    // Each caption names the box beside it, which changes with the direction for the extents.
    const GuideBox lengthBox = transverse ? GuideBox::Width : GuideBox::Length;
    const GuideBox widthBox = transverse ? GuideBox::Length : GuideBox::Width;
    const std::pair<int, GuideBox> captioned[] = {
        {4, widthBox}, {5, lengthBox}, {6, GuideBox::XStart}, {7, GuideBox::YStart}};
    for (const auto &[index, box] : captioned)
        KeepCaptionClear(lblLabel(index), Box(box), UnitLabel(box));
    conventions().GiveHelp(Box(GuideBox::Length), QString::fromLatin1(kAlongHelp));
    conventions().GiveHelp(Box(GuideBox::Width), QString::fromLatin1(kAcrossHelp));
    update();
}

GuideCheck frmLLdGuide::checkEntries(const GuideEntries &entries) const {
    return CheckLineGuideEntries(entries, Transverse(), Span(), SlabWidth());
}

void frmLLdGuide::writeRowExtras(int16_t n) {
    LineLoadTransverse(n, Transverse() ? int16_t{-1} : int16_t{0});
}

void frmLLdGuide::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    PaintLineGuideDiagram(painter, LineGuideLayoutFor(shownTransverse_), spec().Slab_tw);
}
