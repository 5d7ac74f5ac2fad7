/*
 * Finds where a window's captions do not fit or collide, measuring where each is drawn as Qt would
 * draw it. Measure builds a Measurer, whose constructor sorts the visible widgets into input
 * controls, opaque covers and frames with lines, then passes each label, button, combo box and
 * line edit to its own check. Label and button checks compute the text's drawn rectangle, test it
 * against every enclosing widget and nearby input controls, and record it; Finish, run once
 * afterwards, compares those records with each other, the covers and the frame lines. Each fault
 * becomes an Offender with needed and available pixels, which Describe prints.
 */
#include "tests/tools/CaptionFit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>

namespace captionfit {

namespace {

// The text as drawn: "&x" marks an access key and "&&" is one "&".
QString WithoutAccessKeys(const QString &text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A lone trailing & is kept; otherwise the & is skipped and the next character kept, so
        // "&Save" gives "Save" and "A&&B" gives "A&B".
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// Rich text, declared or guessed by Qt::mightBeRichText, is reduced to its plain text; plain text
// loses its access-key marks only when the label has a buddy, since only then does QLabel treat &
// as one.
QString LabelText(const QLabel &label) {
    const QString text = label.text();
    if (label.textFormat() == Qt::RichText ||
        (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
    return label.buddy() ? WithoutAccessKeys(text) : text;
}

// Joins the object names from the window down to the control, skipping unnamed widgets and Qt's
// internal qt_ ones, and adds the class, e.g. "group.ok (QPushButton)".
QString ControlName(const QWidget &control, const QWidget &window) {
    QStringList names;
    for (const QWidget *w = &control; w && w != &window; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(w->objectName());
    return names.join(u'.') + QStringLiteral(" (") +
           QString::fromLatin1(control.metaObject()->className()) + u')';
}

// The width in pixels of the widest line of a caption split at newlines, in the given font.
int LongestLine(const QFontMetrics &metrics, const QString &text) {
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The width of the widest whitespace-separated word: a wrapping label cannot break inside it.
int LongestWord(const QFontMetrics &metrics, const QString &text) {
    int widest = 0;
    for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+"))))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

// The part of a one-line caption's line that its letters cover from top to bottom: a line's
// leading may touch the control above without any letter doing so.
QRect InkBand(const QFontMetrics &metrics, const QString &text, const QRect &line) {
    const QRect tight = metrics.tightBoundingRect(text);
    // tightBoundingRect measures from the baseline, its top negative above it, so the band starts
    // at the line's baseline plus that top and keeps the line's left and width.
    const int baseline = line.top() + metrics.ascent();
    return QRect(line.left(), baseline + tight.top(), line.width(), tight.height());
}

// A control a caption must not run under: one that takes input or a click.
bool Obstacle(const QWidget &w) {
    return qobject_cast<const QLineEdit *>(&w) || qobject_cast<const QComboBox *>(&w) ||
           qobject_cast<const QAbstractSpinBox *>(&w) || qobject_cast<const QTextEdit *>(&w) ||
           qobject_cast<const QAbstractButton *>(&w);
}

// The lower copy of a disabled caption's etching: a copy of a caption that sits a pixel or
// two below and right of it, so that it may poke out by as much.
bool EtchedShadow(const QLabel &label) {
    // Only a label that ignores the mouse and has a sibling with the same text, offset equally
    // down and right by 1 to 3 px, counts as the shadow copy; Label skips it.
    if (!label.testAttribute(Qt::WA_TransparentForMouseEvents) || !label.parentWidget())
        return false;
    for (const QLabel *other :
         label.parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const QPoint offset = label.pos() - other->pos();
        if (other != &label && other->text() == label.text() && offset.x() == offset.y() &&
            offset.x() >= 1 && offset.x() <= 3)
            return true;
    }
    return false;
}

// The hosted control a widget is part of (a label, a check box, an option, a text or combo
// box); the widget itself when it is part of none. The parts of one control may overlap.
const QWidget *Host(const QWidget *w, const QWidget *window) {
    // The loop climbs to just below the window and keeps overwriting host, so the outermost
    // matching ancestor wins when such controls nest.
    const QWidget *host = w;
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (p->inherits("QS2Label") || p->inherits("QS2CheckBox") ||
            p->inherits("QS2OptionButton") || p->inherits("QSTextBox") || p->inherits("QSComboBox"))
            host = p;
    return host;
}

// Two widgets count as one control when either contains the other or both share a host, so a
// control's own parts never report against each other.
bool Related(const QWidget *a, const QWidget *b, const QWidget *window) {
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a) || Host(a, window) == Host(b, window);
}

// Whether `upper` is painted over `lower`: one of its children, or later in the stacking order
// of the two's closest common ancestor.
bool PaintedOver(const QWidget *upper, const QWidget *lower) {
    if (lower->isAncestorOf(upper))
        return true;
    if (upper->isAncestorOf(lower))
        return false;
    // Climbs from lower until a parent also holds upper: that parent is the closest common
    // ancestor, and a and u are the two branches just below it.
    for (const QWidget *a = lower; a->parentWidget(); a = a->parentWidget()) {
        const QWidget *parent = a->parentWidget();
        if (!parent->isAncestorOf(upper))
            continue;
        const QWidget *u = upper;
        while (u->parentWidget() != parent)
            u = u->parentWidget();
        // Qt paints siblings in the order of this list, so the later branch is on top; with no
        // common ancestor the result is false.
        const QObjectList &stack = parent->children();
        return stack.indexOf(const_cast<QWidget *>(u)) > stack.indexOf(const_cast<QWidget *>(a));
    }
    return false;
}

// The lines a frame draws, in its own coordinates.
QRegion FrameLines(const QFrame &frame) {
    const int width = frame.frameWidth();
    const QRect r = frame.frameRect();
    if (width <= 0 || r.isEmpty())
        return {};
    switch (frame.frameShape()) {
    case QFrame::HLine:
        // A horizontal line is width pixels tall, centred on the frame's middle row; a vertical
        // line is likewise centred on its middle column.
        return QRegion(r.left(), r.center().y() - width / 2, r.width(), width);
    case QFrame::VLine:
        return QRegion(r.center().x() - width / 2, r.top(), width, r.height());
    case QFrame::NoFrame:
        return {};
    default:
        // Boxed shapes draw a ring: for a 100 x 20 rect and width 2, the rect less its 96 x 16
        // interior.
        return QRegion(r).subtracted(QRegion(r.adjusted(width, width, -width, -width)));
    }
}

// One caption as measured, kept so Finish can test captions against each other, the covers and the
// frame lines.
struct DrawnText {
    QWidget *control;
    QString text;
    QRect rect; // in the window's coordinates
};

class Measurer {
public:
    // Sorts every visible descendant once, before any caption is measured; one widget may be an
    // obstacle, a cover that paints its own background, and a frame all at once.
    Measurer(const QString &windowName, QWidget &window) : name_(windowName), window_(window) {
        for (QWidget *w : window.findChildren<QWidget *>()) {
            if (!w->isVisibleTo(&window))
                continue;
            if (Obstacle(*w))
                obstacles_.push_back(w);
            if (w->autoFillBackground())
                covers_.push_back(w);
            if (auto *frame = qobject_cast<QFrame *>(w); frame && !FrameLines(*frame).isEmpty())
                frames_.push_back(frame);
        }
    }

    void Label(QLabel &label) {
        if (EtchedShadow(label))
            return;
        const QString text = LabelText(label);
        // Blank captions and picture labels have no letters to measure.
        if (text.trimmed().isEmpty() || !label.pixmap().isNull())
            return;
        const QFontMetrics metrics(label.font());
        const int margin = label.margin();
        // The text's room is the contents rect less the label's margin on each side.
        const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
        int width = 0;
        int height = 0;
        if (label.wordWrap()) {
            // The 100000 px height leaves the wrap unlimited, so the returned height is what the
            // wrapped lines really need.
            const QRect wrapped =
                metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
            width = std::min(room.width(), wrapped.width());
            height = wrapped.height();
            const int word = LongestWord(metrics, text);
            if (word > room.width())
                add(label, text, QStringLiteral("a word is wider than the label"), word,
                    room.width());
            if (height > room.height())
                add(label, text, QStringLiteral("the wrapped lines are taller than the label"),
                    height, room.height());
        } else {
            width = LongestLine(metrics, text);
            if (width > room.width())
                add(label, text, QStringLiteral("wider than the label"), width, room.width());
            // n lines need n-1 line spacings plus one line's height, e.g. 3 lines at spacing 16
            // and height 15 need 47 px; a single line is never reported as too tall.
            const int lines = static_cast<int>(text.count(u'\n')) + 1;
            height = metrics.lineSpacing() * (lines - 1) + metrics.height();
            if (lines > 1 && height > room.height())
                add(label, text, QStringLiteral("the lines are taller than the label"), height,
                    room.height());
        }
        // Clamped to the room, the text is then placed as QLabel places it; visualAlignment swaps
        // left and right for right-to-left layouts.
        width = std::min(width, room.width());
        height = std::min(height, room.height());
        const Qt::Alignment align =
            QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        QRect drawn(room.left(), room.top(), width, height);
        // E.g. room left 10 and width 100, text 60 wide and right-aligned: left becomes 10 + 99 +
        // 1 - 60 = 50, ending at the room's last column 109.
        if (align & Qt::AlignRight)
            drawn.moveLeft(room.right() + 1 - width);
        else if (align & Qt::AlignHCenter)
            drawn.moveLeft(room.left() + (room.width() - width) / 2);
        // Neither top nor bottom alignment means vertically centred, QLabel's default.
        if (align & Qt::AlignBottom)
            drawn.moveTop(room.bottom() + 1 - height);
        else if (!(align & Qt::AlignTop))
            drawn.moveTop(room.top() + (room.height() - height) / 2);
        // Only a single plain line is cut down to its ink band, so leading alone does not count as
        // touching a neighbour.
        if (!label.wordWrap() && !text.contains(u'\n'))
            drawn = InkBand(metrics, text, drawn);
        // caption=true asks inside for the gap check as well as the overflow and overlap checks.
        inside(label, text, drawn, true);
    }

    void Button(QAbstractButton &button) {
        if (qobject_cast<QToolButton *>(&button))
            return; // a tool button sizes itself to its picture and text
        // The option carries text, icon and icon size so the style computes the same content rect
        // it paints into.
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        // Check boxes and option buttons measure the text beside their indicator and also check
        // that the indicator itself is not clipped.
        if (qobject_cast<QCheckBox *>(&button)) {
            contents = QStyle::SE_CheckBoxContents;
            indicator(button, option, QStyle::SE_CheckBoxIndicator, QStringLiteral("square"));
        } else if (qobject_cast<QRadioButton *>(&button)) {
            contents = QStyle::SE_RadioButtonContents;
            indicator(button, option, QStyle::SE_RadioButtonIndicator, QStringLiteral("circle"));
        }
        const QString text = WithoutAccessKeys(button.text());
        // Blank text leaves nothing to measure, though an indicator has already been checked by
        // then.
        if (text.trimmed().isEmpty())
            return;
        const QRect room = button.style()->subElementRect(contents, &option, &button);
        const QFontMetrics metrics(button.font());
        int width = LongestLine(metrics, text);
        // A push button's contents rect holds icon and text together, so the icon's width plus a 4
        // px spacing is counted.
        if (!button.icon().isNull() && contents == QStyle::SE_PushButtonContents)
            width += button.iconSize().width() + 4;
        if (width > room.width())
            add(button, text, QStringLiteral("wider than the button's room for text"), width,
                room.width());
        // The caption is drawn one line high across the middle of its room.
        const int height = std::min(metrics.height(), room.height());
        QRect drawn(room.left(), room.top() + (room.height() - height) / 2,
                    std::min(width, room.width()), height);
        // A push button centres its caption; the max with 0 keeps an overflowing caption at the
        // room's left edge rather than left of it.
        if (contents == QStyle::SE_PushButtonContents)
            drawn.moveLeft(room.left() + std::max(0, (room.width() - width) / 2));
        // caption=false: buttons are checked for overflow and overlap, but not for a gap.
        inside(button, text, InkBand(metrics, text, drawn), false);
    }

    void Combo(QComboBox &combo) {
        const QString text = combo.currentText();
        // Only a read-only combo's current text is checked, against the edit field rect the style
        // reports.
        if (text.isEmpty() || combo.isEditable())
            return;
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = false;
        option.currentText = text;
        const QRect room = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, &combo);
        const int width = QFontMetrics(combo.font()).horizontalAdvance(text);
        if (width > room.width())
            add(combo, text, QStringLiteral("wider than the combo box's text field"), width,
                room.width());
    }

    // A one-line box the user is not in shows the start of its text, as a reader expects.
    void Edit(QLineEdit &edit) {
        // A focused box may be scrolled to its cursor, so only unfocused ones are checked.
        const QString text = edit.displayText();
        if (text.isEmpty() || edit.hasFocus())
            return;
        const int width = QFontMetrics(edit.font()).horizontalAdvance(text);
        const int room = edit.contentsRect().width();
        // The fault needs both overflow and a cursor away from 0: a short text shows whole
        // wherever the cursor is.
        if (width > room && edit.cursorPosition() != 0)
            add(edit, text, QStringLiteral("shows the end of its text, not its beginning"), width,
                room);
    }

    // The checks between controls, once every caption has been measured.
    void Finish() {
        // Each unrelated pair is tested once; the later caption is blamed, its available width
        // being its width less the overlap.
        for (std::size_t i = 0; i < texts_.size(); ++i)
            for (std::size_t j = i + 1; j < texts_.size(); ++j) {
                const DrawnText &a = texts_[i];
                const DrawnText &b = texts_[j];
                if (Related(a.control, b.control, &window_))
                    continue;
                const QRect overlap = a.rect.intersected(b.rect);
                if (!overlap.isEmpty())
                    add(*b.control, b.text,
                        QStringLiteral("is drawn over the text of ") +
                            ControlName(*a.control, window_),
                        b.rect.width(), b.rect.width() - overlap.width());
            }
        // A cover only hides text it is painted over, so one painted beneath the caption is
        // skipped.
        for (const DrawnText &t : texts_)
            for (QWidget *cover : covers_) {
                if (Related(cover, t.control, &window_) || !PaintedOver(cover, t.control))
                    continue;
                const QRect theirs(cover->mapTo(&window_, QPoint(0, 0)), cover->size());
                const QRect overlap = t.rect.intersected(theirs);
                if (!overlap.isEmpty())
                    add(*t.control, t.text,
                        QStringLiteral("is covered by ") + ControlName(*cover, window_),
                        t.rect.width(), t.rect.width() - overlap.width());
            }
        for (QFrame *frame : frames_) {
            // Frame lines go to window coordinates, less any cover painted above them, since a
            // hidden part of a line cannot touch a caption.
            QRegion lines = FrameLines(*frame).translated(frame->mapTo(&window_, QPoint(0, 0)));
            for (QWidget *cover : covers_)
                if (cover != frame && !cover->isAncestorOf(frame) && PaintedOver(cover, frame))
                    lines -= QRect(cover->mapTo(&window_, QPoint(0, 0)), cover->size());
            for (const DrawnText &t : texts_) {
                // A caption of the frame's own control, or of one containing the frame, may touch
                // its lines.
                if (Host(t.control, &window_) == Host(frame, &window_) ||
                    t.control->isAncestorOf(frame))
                    continue;
                // Text within kCaptionGap_px of a line is reported: a crossed caption has 0 px
                // available, one with the line in its margin at most kCaptionGap_px - 1.
                const QRect near = t.rect.adjusted(-kCaptionGap_px, -kCaptionGap_px, kCaptionGap_px,
                                                   kCaptionGap_px);
                if (!lines.intersects(near))
                    continue;
                add(*t.control, t.text,
                    (lines.intersects(t.rect) ? QStringLiteral("is crossed by the line of ")
                                              : QStringLiteral("has the line of ")) +
                        ControlName(*frame, window_) +
                        (lines.intersects(t.rect) ? QString()
                                                  : QStringLiteral(" running into its gap")),
                    kCaptionGap_px, lines.intersects(t.rect) ? 0 : kCaptionGap_px - 1);
            }
        }
    }

    // Every fault found so far, in the order found; Measure returns it after Finish.
    std::vector<Offender> offenders;

private:
    // An option's circle or a check box's square is whole inside its button and every window
    // part holding it.
    void indicator(QAbstractButton &button, const QStyleOptionButton &option,
                   QStyle::SubElement element, const QString &what) {
        // The indicator rect is in the button's coordinates; an empty one means the style draws
        // none.
        const QRect mark = button.style()->subElementRect(element, &option, &button);
        if (mark.isEmpty())
            return;
        for (QWidget *holder = &button; holder; holder = holder->parentWidget()) {
            const QRect there(button.mapTo(holder, mark.topLeft()), mark.size());
            const QRect seen = there.intersected(holder->rect());
            // The first holder that clips the mark is reported along the cut axis, width if cut
            // across and height otherwise, and the walk stops there.
            if (seen != there) {
                const bool across = seen.width() != there.width();
                add(button, WithoutAccessKeys(button.text()),
                    QStringLiteral("its ") + what + QStringLiteral(" is cut by the edge of ") +
                        (holder == &button ? QStringLiteral("the control") : holder->objectName()),
                    across ? there.width() : there.height(), across ? seen.width() : seen.height());
                return;
            }
            // The walk ends at the window being measured rather than going on to its parents.
            if (holder == &window_)
                break;
        }
    }

    // The drawn caption (in the control's coordinates) stays inside every window part that
    // holds it and clear of the input boxes and buttons around it; a label's caption keeps a
    // gap from them.
    void inside(QWidget &control, const QString &text, const QRect &drawn, bool caption) {
        if (drawn.isEmpty())
            return;
        // Only left and right edges are tested against each holder; the first one overrun is
        // reported and the caption is then not recorded for later checks.
        for (QWidget *holder = control.parentWidget(); holder; holder = holder->parentWidget()) {
            const QRect there(control.mapTo(holder, drawn.topLeft()), drawn.size());
            const QRect part = holder->rect();
            if (there.left() < part.left() || there.right() > part.right()) {
                // Available is the width less what sticks out on each side: 80 px wide, 5 past the
                // left and 10 past the right leaves 65.
                add(control, text, QStringLiteral("runs past the edge of ") + holder->objectName(),
                    drawn.width(),
                    drawn.width() - std::max(part.left() - there.left(), 0) -
                        std::max(there.right() - part.right(), 0));
                return;
            }
            if (holder == &window_) {
                // The window's edge is a line of its own: the letters keep clear of it too.
                const int margin =
                    std::min(there.left() - part.left(), part.right() - there.right());
                // The nearer side's free space must be at least kCaptionGap_px.
                if (margin < kCaptionGap_px)
                    add(control, text, QStringLiteral("touches the edge of the window"),
                        kCaptionGap_px, margin);
                break;
            }
        }
        // Recorded in window coordinates, the common frame for every cross-control check in
        // Finish.
        const QRect mine(control.mapTo(&window_, drawn.topLeft()), drawn.size());
        texts_.push_back({&control, text, mine});
        // Overlapping an unrelated input control is always a fault; a label's caption also needs
        // kCaptionGap_px clear to its left and right.
        for (QWidget *other : obstacles_) {
            if (Related(other, &control, &window_))
                continue;
            const QRect theirs(other->mapTo(&window_, QPoint(0, 0)), other->size());
            const QRect overlap = mine.intersected(theirs);
            if (!overlap.isEmpty()) {
                add(control, text, QStringLiteral("runs under ") + ControlName(*other, window_),
                    mine.width(), mine.width() - overlap.width());
            } else if (caption &&
                       mine.adjusted(-kCaptionGap_px, 0, kCaptionGap_px, 0).intersects(theirs)) {
                // Counts the free pixels between the two: mine.right 100 and theirs.left 103 leave
                // columns 101 and 102, a gap of 2.
                const int gap = theirs.left() > mine.right() ? theirs.left() - mine.right() - 1
                                                             : mine.left() - theirs.right() - 1;
                add(control, text,
                    QStringLiteral("has no gap before ") + ControlName(*other, window_),
                    kCaptionGap_px, gap);
            }
        }
    }

    void add(QWidget &control, const QString &text, const QString &fault, int needed,
             int available) {
        // Each fault is stamped with the window name and the control's dotted name.
        offenders.push_back({name_, ControlName(control, window_), text, fault, needed, available});
    }

    QString name_;
    QWidget &window_;
    // Filled once by the constructor; texts_ grows as captions are measured and is read only by
    // Finish.
    std::vector<QWidget *> obstacles_;
    std::vector<QWidget *> covers_;
    std::vector<QFrame *> frames_;
    std::vector<DrawnText> texts_;
};

} // namespace

// The window itself is measured first, then every visible descendant of nonzero size.
std::vector<Offender> Measure(const QString &windowName, QWidget &window) {
    Measurer measurer(windowName, window);
    QList<QWidget *> controls = window.findChildren<QWidget *>();
    controls.prepend(&window);
    for (QWidget *w : controls) {
        if (w != &window && !w->isVisibleTo(&window))
            continue;
        if (w->width() <= 0 || w->height() <= 0)
            continue;
        // Each widget gets at most one check, tried in this order.
        if (auto *label = qobject_cast<QLabel *>(w))
            measurer.Label(*label);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            measurer.Button(*button);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            measurer.Combo(*combo);
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            measurer.Edit(*edit);
    }
    // Finish runs last so that every caption recorded by the checks above is compared.
    measurer.Finish();
    return measurer.offenders;
}

// One line per offender, e.g. Options: group.ok (QPushButton) "OK" wider than the button's room
// for text: needs 80 px, has 72 px.
QString Describe(const std::vector<Offender> &offenders) {
    QString text;
    for (const Offender &o : offenders)
        text += QStringLiteral("%1: %2 \"%3\" %4: needs %5 px, has %6 px\n")
                    .arg(o.window, o.control, o.caption, o.fault)
                    .arg(o.needed_px)
                    .arg(o.available_px);
    return text;
}

} // namespace captionfit
