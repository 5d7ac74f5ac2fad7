// The results page's controls at their places (twips, on the page itself), its group frames,
// the rules it paints, the steel-fibre button's word mark, and applying a worked-out layout to
// the labels and frames.
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <map>
#include <vector>

#include "controls/QS2Label/QS2Label.h"
#include "forms/common/FormPieces.h"
#include "forms/wizard/WizardPagePieces.h"
#include "forms/wizard/frmFDWizard4.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/WindowBorder.h"
#include "shell/ShellDialog.h"
#include "shell/ShellDialogFields.h"

using forms::AddCommand;
using wizard::ResultsLabel;

namespace {

// One line of 8-point text.
constexpr int kLineHeight_tw = 195;
// The room a caption keeps before its value once it has moved the values of its group.
constexpr int kCaptionGap_px = 4;

// Every style starts from the dialog font. Title swaps in 9.75-point MS Sans Serif, and every
// style except Plain is bold.
QFont LabelFont(ResultsLabel::Style style) {
    QFont font = shell::DialogFont();
    if (style == ResultsLabel::Style::Title) {
        font = QFont(QStringLiteral("MS Sans Serif"));
        font.setPointSizeF(9.75);
    }
    font.setBold(style != ResultsLabel::Style::Plain);
    return font;
}

// Every bottom-row button sits at top 6180 twips and is 315 twips high; only left and width vary.
// Auto-default is off, so focus does not make it the default button.
QPushButton *Button(QWidget *parent, const char *name, const QString &caption, int left,
                    int width) {
    QPushButton *button = AddCommand(parent, name, caption, left, 6180, width, 315);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Draws "Strovane" in 15-pixel bold Arial, centred with 7 pixels kept for the 8-pixel registered
// sign at its top right. For example, a word 60 pixels wide gives left = (78 - 60 - 7) / 2 = 5;
// the word then spans x 5 to 65 and the sign starts at x 65.
QPixmap frmFDWizard4::FibreWordMark() {
    QPixmap mark(78, 21);
    // A transparent fill lets the mark lie on the button face.
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(vx::ui::ColorFromVb(wizard::kBrandBlue));
    QFont word(QStringLiteral("Arial"));
    word.setPixelSize(15);
    word.setBold(true);
    painter.setFont(word);
    const QRect wordBox = painter.boundingRect(
        QRect(0, 0, 78, 21), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Strovane"));
    const int left = (78 - wordBox.width() - 7) / 2;
    painter.drawText(QRect(left, 0, wordBox.width(), 21), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Strovane"));
    QFont mark8(QStringLiteral("Arial"));
    mark8.setPixelSize(8);
    painter.setFont(mark8);
    painter.drawText(QRect(left + wordBox.width(), 2, 8, 9), Qt::AlignLeft | Qt::AlignTop,
                     QString(QChar(0x00AE)));
    return mark;
}

void frmFDWizard4::buildLayout() {
    setObjectName(QStringLiteral("frmFDWizard4"));
    setWindowTitle(QString::fromLatin1(kCaption));
    vx::ui::SetBorderStyle(this, vx::ui::BorderStyle::FixedDialog);
    // PlaceTwips sizes the page in pixels, and setFixedSize then locks that size.
    shell::PlaceTwips(this, 0, 0, kWidth_tw, kHeight_tw);
    setFixedSize(size());
    setFont(shell::DialogFont());
    wizard::UseWizardBackground(this);

    // labels_ is filled in the order of Home's labels; applyLayout relies on this order when it
    // pairs labels with specs by index.
    const wizard::ResultsLayout home = wizard::ResultsLayout::Home();
    for (const ResultsLabel &spec : home.labels()) {
        auto *label = new QS2Label(this);
        label->setObjectName(QString::fromStdString(spec.name));
        label->BackStyle(QS2Label::BackTransparent);
        label->Font(LabelFont(spec.style));
        // A width fixes the label's box, and a height also turns word wrap on; with no height the
        // box is one 8-point line of 195 twips. Without a width, the label sizes itself to its
        // text.
        if (spec.width_tw > 0) {
            label->AutoSize(false);
            label->WordWrap(spec.height_tw > 0);
            label->Alignment(spec.align == ResultsLabel::Align::Right ? QS2Label::AlignRightJustify
                             : spec.align == ResultsLabel::Align::Centre
                                 ? QS2Label::AlignCenter
                                 : QS2Label::AlignLeftJustify);
            shell::PlaceTwips(label, spec.left_tw, spec.top_tw, spec.width_tw,
                              spec.height_tw > 0 ? spec.height_tw : kLineHeight_tw);
        } else {
            label->AutoSize(true);
        }
        labels_.push_back(label);
    }
    // label() searches by name, so this is null when Home has no label of that name.
    lblToggleMessage = label("lblToggleMessage");

    // The reinforcement buttons share one place; at most one of them shows.
    cmdToggleToStrovane = AddCommand(this, "cmdToggleToStrovane", QString(), 7440, 3540, 1635, 555);
    cmdToggleToStrovane->setAutoDefault(false);
    // The steel-fibre button carries the drawn mark as its icon and has no caption text, so its
    // accessible name supplies the word.
    cmdToggleToStrovane->setIcon(QIcon(FibreWordMark()));
    cmdToggleToStrovane->setIconSize(QSize(78, 21));
    cmdToggleToStrovane->setAccessibleName(QStringLiteral("Strovane"));
    cmdToggleToMesh =
        AddCommand(this, "cmdToggleToMesh", QStringLiteral("&Mesh"), 7440, 3540, 1635, 555);
    cmdToggleToMesh->setAutoDefault(false);
    QFont mesh(QStringLiteral("Arial"));
    mesh.setPointSizeF(14.25);
    mesh.setBold(true);
    cmdToggleToMesh->setFont(mesh);
    // Both buttons start hidden; applyChoice decides which one shows.
    cmdToggleToStrovane->setVisible(false);
    cmdToggleToMesh->setVisible(false);

    cmdCancel = Button(this, "cmdCancel", QStringLiteral("&Cancel"), 120, 1395);
    cmdBack = Button(this, "cmdBack", QStringLiteral("<  &Back"), 5100, 1335);
    cmdPage1 = Button(this, "cmdPage1", QStringLiteral("Page &1"), 6660, 735);
    cmdPage2 = Button(this, "cmdPage2", QStringLiteral("Page &2"), 7560, 735);
    cmdFinish = Button(this, "cmdFinish", QStringLiteral("&Finish"), 8520, 1335);
    // The tab order follows the row from left to right: Cancel at 120, Back at 5100, Page 1 at
    // 6660, Page 2 at 7560 and Finish at 8520 twips.
    setTabOrder(cmdCancel, cmdBack);
    setTabOrder(cmdBack, cmdPage1);
    setTabOrder(cmdPage1, cmdPage2);
    setTabOrder(cmdPage2, cmdFinish);

    for (const wizard::ResultsFrame &f : wizard::kResultsFrames) {
        // lblCapSlabDetails heads fraSlabDetails.
        const QByteArray name = "fra" + QByteArray(f.heading).mid(6);
        // frames_ follows the order of kResultsFrames, which applyLayout indexes in parallel.
        frames_.push_back(wizard::AddGroupFrame(this, name.constData(), f.left_tw, f.top_tw,
                                                f.right_tw, f.bottom_tw, {label(f.heading)}));
    }
    applyLayout(home);
}

QS2Label *frmFDWizard4::label(const char *name) const {
    // A linear search by object name that returns the first match, or nullptr when no label has
    // that name.
    const QString wanted = QString::fromLatin1(name);
    for (QS2Label *l : labels_)
        if (l->objectName() == wanted)
            return l;
    return nullptr;
}

void frmFDWizard4::applyLayout(const wizard::ResultsLayout &layout) {
    const auto &specs = layout.labels();
    // Specs and labels pair by index, and the shorter list bounds the loop, so extra entries on
    // either side are left untouched.
    for (std::size_t i = 0; i < specs.size() && i < labels_.size(); ++i) {
        const ResultsLabel &spec = specs[i];
        QS2Label *l = labels_[i];
        // A carriage return in a text starts a new line on screen.
        l->Caption(QString::fromStdString(spec.text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        l->ForeColor(spec.colour);
        shell::MoveTwips(l, spec.left_tw, spec.top_tw);
        l->setVisible(spec.visible);
    }
    // Captions are checked only after every label has its new text and place, because the
    // positions and widths it measures come from them.
    keepCaptionsClear(layout);
    // lineVisible_ must be set before the frame loop below, which reads it through LineVisible.
    lineVisible_ = layout.lineVisible;
    // A frame's five lines show and hide together.
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const wizard::ResultsFrame &frame = wizard::kResultsFrames[i];
        bool drawn = true;
        for (int line = frame.firstLine; line < frame.firstLine + 5; ++line)
            drawn = drawn && LineVisible(line);
        frames_[i]->setVisible(drawn);
    }
    // Schedules a repaint, in which paintEvent draws the wizard rules again.
    update();
}

void frmFDWizard4::keepCaptionsClear(const wizard::ResultsLayout &layout) {
    // A group's values stand in one column: a caption that reaches into the column ("Strovane
    // Fibres:" in the program font) moves the whole column right, clear of itself. The designed
    // columns leave their widest captions a pixel, and stay where they are.
    std::map<int, int> columns; // a column's designed left (twips) -> its left (pixels)
    // Several lines can share a column's designed left; the map keeps one pixel left per column,
    // which only moves right. For example, a column at 3000 twips starts at, say, 200 pixels. A
    // caption ending at x 205 moves it to 209, and a later caption ending at 190 leaves it there.
    const auto lines = wizard::ResultsLayout::InputLines();
    for (const auto &line : lines) {
        const wizard::ResultsLabel &value = layout.at(line.value);
        int &left =
            columns.try_emplace(value.left_tw, vx::ui::TwipsToPixels(value.left_tw)).first->second;
        const QS2Label *caption = label(line.caption.c_str());
        if (!caption || !layout.at(line.caption).visible || !value.visible)
            continue;
        // The >= test means a caption that only touches the column still moves it.
        if (const int right = caption->x() + caption->width(); right >= left)
            left = right + kCaptionGap_px;
    }
    // The second pass moves each value to its column's final left and keeps its vertical position,
    // so a column's values move together.
    for (const auto &line : lines)
        if (QS2Label *value = label(line.value.c_str()))
            value->move(columns.at(layout.at(line.value).left_tw), value->y());
}

void frmFDWizard4::paintEvent(QPaintEvent *event) {
    // The base paint runs first, and the rules are drawn over it.
    QWidget::paintEvent(event);
    wizard::PaintWizardRules(this);
}
