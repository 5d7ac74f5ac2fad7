#include "tests/tools/CaptionFit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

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

QString ControlName(const QWidget &control, const QWidget &window) {
    QStringList names;
    for (const QWidget *w = &control; w && w != &window; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(w->objectName());
    return names.join(u'.') + QStringLiteral(" (") +
           QString::fromLatin1(control.metaObject()->className()) + u')';
}

int LongestLine(const QFontMetrics &metrics, const QString &text) {
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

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

class Measurer {
public:
    Measurer(const QString &windowName, QWidget &window) : name_(windowName), window_(window) {
        for (QWidget *w : window.findChildren<QWidget *>())
            if (w->isVisibleTo(&window) && Obstacle(*w))
                obstacles_.push_back(w);
    }

    void Label(QLabel &label) {
        if (EtchedShadow(label))
            return;
        const QString text = LabelText(label);
        if (text.trimmed().isEmpty() || !label.pixmap().isNull())
            return;
        const QFontMetrics metrics(label.font());
        const int margin = label.margin();
        const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
        int width = 0;
        int height = 0;
        if (label.wordWrap()) {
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
            const int lines = static_cast<int>(text.count(u'\n')) + 1;
            height = metrics.lineSpacing() * (lines - 1) + metrics.height();
            if (lines > 1 && height > room.height())
                add(label, text, QStringLiteral("the lines are taller than the label"), height,
                    room.height());
        }
        width = std::min(width, room.width());
        height = std::min(height, room.height());
        const Qt::Alignment align =
            QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        QRect drawn(room.left(), room.top(), width, height);
        if (align & Qt::AlignRight)
            drawn.moveLeft(room.right() + 1 - width);
        else if (align & Qt::AlignHCenter)
            drawn.moveLeft(room.left() + (room.width() - width) / 2);
        if (align & Qt::AlignBottom)
            drawn.moveTop(room.bottom() + 1 - height);
        else if (!(align & Qt::AlignTop))
            drawn.moveTop(room.top() + (room.height() - height) / 2);
        if (!label.wordWrap() && !text.contains(u'\n'))
            drawn = InkBand(metrics, text, drawn);
        inside(label, text, drawn);
    }

    void Button(QAbstractButton &button) {
        if (qobject_cast<QToolButton *>(&button))
            return; // a tool button sizes itself to its picture and text
        const QString text = WithoutAccessKeys(button.text());
        if (text.trimmed().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox *>(&button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton *>(&button))
            contents = QStyle::SE_RadioButtonContents;
        const QRect room = button.style()->subElementRect(contents, &option, &button);
        const QFontMetrics metrics(button.font());
        int width = LongestLine(metrics, text);
        if (!button.icon().isNull() && contents == QStyle::SE_PushButtonContents)
            width += button.iconSize().width() + 4;
        if (width > room.width())
            add(button, text, QStringLiteral("wider than the button's room for text"), width,
                room.width());
        // The caption is drawn one line high across the middle of its room.
        const int height = std::min(metrics.height(), room.height());
        QRect drawn(room.left(), room.top() + (room.height() - height) / 2,
                    std::min(width, room.width()), height);
        if (contents == QStyle::SE_PushButtonContents)
            drawn.moveLeft(room.left() + std::max(0, (room.width() - width) / 2));
        inside(button, text, InkBand(metrics, text, drawn));
    }

    void Combo(QComboBox &combo) {
        const QString text = combo.currentText();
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

    std::vector<Offender> offenders;

private:
    // The drawn caption (in the control's coordinates) stays inside every window part that
    // holds it and clear of the input boxes and buttons around it.
    void inside(QWidget &control, const QString &text, const QRect &drawn) {
        if (drawn.isEmpty())
            return;
        for (QWidget *holder = control.parentWidget(); holder; holder = holder->parentWidget()) {
            const QRect there(control.mapTo(holder, drawn.topLeft()), drawn.size());
            const QRect part = holder->rect();
            if (there.left() < part.left() || there.right() > part.right()) {
                add(control, text, QStringLiteral("runs past the edge of ") + holder->objectName(),
                    drawn.width(),
                    drawn.width() - std::max(part.left() - there.left(), 0) -
                        std::max(there.right() - part.right(), 0));
                return;
            }
            if (holder == &window_)
                break;
        }
        const QRect mine(control.mapTo(&window_, drawn.topLeft()), drawn.size());
        for (QWidget *other : obstacles_) {
            if (other == &control || other->isAncestorOf(&control) || control.isAncestorOf(other))
                continue;
            const QRect theirs(other->mapTo(&window_, QPoint(0, 0)), other->size());
            const QRect overlap = mine.intersected(theirs);
            if (!overlap.isEmpty())
                add(control, text, QStringLiteral("runs under ") + ControlName(*other, window_),
                    mine.width(), mine.width() - overlap.width());
        }
    }

    void add(QWidget &control, const QString &text, const QString &fault, int needed,
             int available) {
        offenders.push_back({name_, ControlName(control, window_), text, fault, needed, available});
    }

    QString name_;
    QWidget &window_;
    std::vector<QWidget *> obstacles_;
};

} // namespace

std::vector<Offender> Measure(const QString &windowName, QWidget &window) {
    Measurer measurer(windowName, window);
    QList<QWidget *> controls = window.findChildren<QWidget *>();
    controls.prepend(&window);
    for (QWidget *w : controls) {
        if (w != &window && !w->isVisibleTo(&window))
            continue;
        if (w->width() <= 0 || w->height() <= 0)
            continue;
        if (auto *label = qobject_cast<QLabel *>(w))
            measurer.Label(*label);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            measurer.Button(*button);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            measurer.Combo(*combo);
    }
    return measurer.offenders;
}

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
