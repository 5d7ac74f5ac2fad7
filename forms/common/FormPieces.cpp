/*
 * Builds the design forms' controls in twips, keeps their captions readable, reads numbers from
 * text and combo boxes, and turns list changes into clicks. Each Add function creates a widget
 * under its container, gives it its object name and the dialog font, and places it through the
 * shell's twip helpers. A frame title sits on the frame's line, and a backdrop widget, kept in
 * step with the caption by an event filter, blanks the line behind it. KeepCaptionClear works in
 * pixels on controls already placed, taking room first from the caption's left and then by pushing
 * the box right. List clicks combine changes of the current row with clicks on the row already
 * current, told apart by a count taken at each mouse press.
 */
#include "forms/common/FormPieces.h"
#include <algorithm>

#include <QEvent>
#include <QFrame>
#include <QPushButton>

#include "controls/QS2CheckBox/QS2CheckBox.h"
#include "controls/QS2Label/QS2Label.h"
#include "controls/QS2OptionButton/QS2OptionButton.h"
#include "controls/QS3_ComboBox/QSComboBox.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "shell/ShellDialog.h"
#include "shell/ShellDialogFields.h"

namespace forms {

namespace {
// Heights in twips: option buttons and check boxes use the first, and text boxes use the second
// unless the caller gives a height.
constexpr int kChoiceHeight_tw = 255;
constexpr int kBoxHeight_tw = 285;
// The frame's line runs through the middle of its title.
constexpr int kTitleHalf_tw = 105;

// Returns the same pointer, so a widget can be created, named and kept in one expression.
template <class W> W *Named(W *widget, const char *name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
} // namespace

QS2Label *AddLabel(QWidget *parent, const char *name, const QString &caption, int left, int top) {
    auto *label = Named(new QS2Label(parent), name);
    label->Font(shell::DialogFont());
    label->BackStyle(QS2Label::BackTransparent);
    label->Caption(caption);
    label->AutoSize(true);
    shell::MoveTwips(label, left, top);
    return label;
}

QSTextBox *AddText(QWidget *parent, const char *name, int left, int top, int width, int height) {
    auto *box = Named(new QSTextBox(parent), name);
    box->Font(shell::DialogFont());
    box->Text(QString());
    // A height of 0 or less takes the default, so callers pass 0 for an ordinary one-line box.
    shell::PlaceTwips(box, left, top, width, height > 0 ? height : kBoxHeight_tw);
    return box;
}

QSComboBox *AddCombo(QWidget *parent, const char *name, int style, int left, int top, int width) {
    auto *combo = Named(new QSComboBox(style, parent), name);
    combo->Font(shell::DialogFont());
    combo->Clear();
    // Every combo gets the same fixed height of 315 twips, whatever its style.
    shell::PlaceTwips(combo, left, top, width, 315);
    return combo;
}

QS2OptionButton *AddOption(QWidget *parent, const char *name, const QString &caption, int left,
                           int top, int width) {
    auto *option = Named(new QS2OptionButton(parent), name);
    option->Font(shell::DialogFont());
    option->Caption(caption);
    shell::PlaceTwips(option, left, top, width, kChoiceHeight_tw);
    return option;
}

QS2CheckBox *AddCheck(QWidget *parent, const char *name, const QString &caption, int left, int top,
                      int width) {
    auto *check = Named(new QS2CheckBox(parent), name);
    check->Font(shell::DialogFont());
    check->Caption(caption);
    shell::PlaceTwips(check, left, top, width, kChoiceHeight_tw);
    return check;
}

QPushButton *AddCommand(QWidget *parent, const char *name, const QString &caption, int left,
                        int top, int width, int height) {
    auto *button = Named(new QPushButton(caption, parent), name);
    button->setFont(shell::DialogFont());
    // With auto-default on, a button focused in a dialog would become the default and take Enter.
    button->setAutoDefault(false);
    shell::PlaceTwips(button, left, top, width, height);
    return button;
}

// Unnamed, since only its option buttons are looked up.
QWidget *AddGroup(QWidget *parent, int left, int top, int width, int height) {
    auto *group = new QWidget(parent);
    shell::PlaceTwips(group, left, top, width, height);
    return group;
}

QWidget *AddFrame(QWidget *parent, const char *name, int left, int top, int width, int height) {
    auto *frame = Named(new QWidget(parent), name);
    shell::PlaceTwips(frame, left, top, width, height);
    auto *line = new QFrame(frame);
    line->setFrameShape(QFrame::Box);
    line->setFrameShadow(QFrame::Sunken);
    // The line starts half a title below the frame's top: a frame 1000 twips high gets a line from
    // 105 to 1000, 895 twips high.
    shell::PlaceTwips(line, 0, kTitleHalf_tw, width, height - kTitleHalf_tw);
    // Lowered so the controls later placed in the frame draw over the line.
    line->lower();
    return frame;
}

QS2Label *AddFrameTitle(QWidget *frame, const char *name, const QString &caption) {
    // Placed 120 twips in from the frame's left at its top edge, over the line.
    QS2Label *title = AddLabel(frame, name, caption, 120, 0);
    QFont font = title->Font();
    font.setBold(true);
    title->Font(font);
    // Opaque, raised above the line and given a backdrop so the line breaks around the text.
    title->BackStyle(QS2Label::BackOpaque);
    title->raise();
    KeepFrameLineClear(title);
    return title;
}

namespace {
// The pixels of background either side of a caption on a frame's line.
constexpr int kLineGap_px = 4;

class CaptionBackdrop : public QWidget {
public:
    explicit CaptionBackdrop(QWidget *caption)
        : QWidget(caption->parentWidget()), caption_(caption) {
        setObjectName(caption->objectName() + QStringLiteral("_backdrop"));
        // Clicks pass through the patch to whatever lies under it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAutoFillBackground(true);
        // Follows the caption by watching its geometry, visibility and stacking events; the filter
        // returns false so the caption still gets them.
        caption->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
            follow();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void follow() {
        // Widens by the gap on each side: a caption at x 50, 60 wide, gets a patch at x 46, 68
        // wide.
        setGeometry(caption_->geometry().adjusted(-kLineGap_px, 0, kLineGap_px, 0));
        // Visibility relative to the shared parent, so the patch hides exactly when the caption
        // itself is hidden.
        setVisible(caption_->isVisibleTo(parentWidget()));
        stackUnder(caption_);
    }

    QWidget *caption_;
};
} // namespace

void KeepFrameLineClear(QWidget *caption) {
    // The patch is parented to the caption's container, which owns and deletes it.
    new CaptionBackdrop(caption);
}

// Example with gap 0: caption at x 10, 80 wide, box at x 60 gives an overlap of 30. The caption
// would move to -20 but stops at 2, still 22 short, so the box and each non-null follower move
// right by 22.
void KeepCaptionClear(QWidget *caption, QWidget *box, std::initializer_list<QWidget *> followers,
                      int gap) {
    int left = caption->x();
    const int overlap = left + caption->width() + gap - box->x();
    if (overlap > 0)
        left -= overlap;
    // The container's edge is a line too: the letters keep a little clear of it.
    constexpr int kEdgeMargin_px = 2;
    left = std::max(left, kEdgeMargin_px);
    caption->move(left, caption->y());
    const int still = left + caption->width() + gap - box->x();
    if (still > 0) {
        box->move(box->x() + still, box->y());
        for (QWidget *w : followers)
            if (w)
                w->move(w->x() + still, w->y());
    }
}

} // namespace forms

#include "platform/VbText.h"

namespace forms {
// The text goes to vx::EnteredNumber as UTF-8.
double BoxNumber(const QString &text) {
    return vx::EnteredNumber(text.toStdString());
}

// Narrows the double to float, so a NaN stays NaN.
float BoxSingle(const QSTextBox *box) {
    return static_cast<float>(BoxNumber(box->Text()));
}

// A control of any other type is left unchanged.
void ShowNumber(QWidget *control, const vx::Variant &value) {
    if (auto *box = qobject_cast<QSTextBox *>(control))
        box->NumericValue(value);
    else if (auto *combo = qobject_cast<QSComboBox *>(control))
        combo->NumericValue(value);
}

// Returns an empty Variant for anything but a text or combo box.
vx::Variant NumberIn(const QWidget *control) {
    if (const auto *box = qobject_cast<const QSTextBox *>(control))
        return box->NumericValue();
    if (const auto *combo = qobject_cast<const QSComboBox *>(control))
        return combo->NumericValue();
    return {};
}

std::string TextIn(const QWidget *control) {
    if (const auto *box = qobject_cast<const QSTextBox *>(control))
        return box->Text().toStdString();
    if (const auto *combo = qobject_cast<const QSComboBox *>(control))
        return combo->Text().toStdString();
    return {};
}
} // namespace forms

#include <QEvent>
#include <QListWidget>

namespace forms {

namespace {
// Qt reports a change of row on the press and the click on the release; a click that changed
// nothing is a Click of its own.
class ListClickWatch : public QObject {
public:
    // Parented to the list, so it is deleted with it.
    ListClickWatch(QListWidget *list, std::function<void()> click)
        : QObject(list), click_(std::move(click)) {
        // Mouse presses reach a list's viewport, not the list itself.
        list->viewport()->installEventFilter(this);
        connect(list, &QListWidget::currentRowChanged, this, [this] {
            ++changes_;
            click_();
        });
        // Fires only when no row change came since the press: a press that moved from row 2 to row
        // 4 already fired through currentRowChanged, so its release does not fire again.
        connect(list, &QListWidget::itemClicked, this, [this] {
            if (changes_ == changesAtPress_)
                click_();
        });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        // Records the change count at each press, the point later clicks are compared with.
        if (event->type() == QEvent::MouseButtonPress)
            changesAtPress_ = changes_;
        return false;
    }

private:
    std::function<void()> click_;
    unsigned changes_ = 0;
    unsigned changesAtPress_ = 0;
};
} // namespace

void OnListClick(QListWidget *list, std::function<void()> click) {
    new ListClickWatch(list, std::move(click));
}

void ChooseNoEntry(QListWidget *list) {
    // Through the view, not the selection model: the view then counts its current entry as set
    // and makes none current when it takes the focus.
    list->setCurrentIndex(QModelIndex());
}

// Exact, case-sensitive match; an empty list holds nothing.
bool ListHolds(const QListWidget *list, const std::string &text) {
    const QString wanted = QString::fromStdString(text);
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() == wanted)
            return true;
    return false;
}

} // namespace forms
