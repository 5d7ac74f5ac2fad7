#include "controls/QS3_ComboBox/ComboConstituent.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

ComboConstituent::ComboConstituent(bool editable, QWidget *parent) : QComboBox(parent) {
    if (editable) {
        setEditable(true);
        QLineEdit *edit = lineEdit();
        setCompleter(nullptr);
        // Qt selects the item that matches the text when the edit loses the focus or takes
        // Return; the text stays as typed here.
        disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
        connect(edit, &QLineEdit::textEdited, this, [this] {
            typedOver_ = true;
            emit textEditedByUser();
        });
    }
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(true);
    // Without a placeholder Qt selects the first item added to an empty list. The blank
    // placeholder shows nothing, as an unselected list does.
    setPlaceholderText(QStringLiteral(" "));
    // A choice of the user's, and every selection made through the program, puts the typed
    // text behind it.
    connect(this, &QComboBox::activated, this, [this] { typedOver_ = false; });
    connect(view()->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (listVisible())
            emit listScrolled();
    });
}

void ComboConstituent::selectIndex(int index) {
    typedOver_ = false;
    setCurrentIndex(index);
    // Qt leaves the edit text alone when the index stays; the program's selection shows the
    // item (or nothing) in any case.
    if (QLineEdit *edit = lineEdit()) {
        const QString shown = index >= 0 ? itemText(index) : QString();
        if (edit->text() != shown)
            edit->setText(shown);
    }
    // A shown list follows, so that the keys of the list go on from the chosen item.
    if (listVisible())
        view()->setCurrentIndex(model()->index(index, modelColumn(), rootModelIndex()));
}

void ComboConstituent::openList() {
    emit droppedDown();
    QComboBox::showPopup();
}

void ComboConstituent::showPopup() {
    if (locked_)
        return;
    openList();
}

bool ComboConstituent::listVisible() const {
    return view()->isVisible();
}

bool ComboConstituent::focusInOwnList() const {
    // The shown list lives in a popup window of its own, which holds the focus while it is up.
    const QWidget *focus = QApplication::focusWidget();
    const QWidget *list = view();
    return focus && focus->window() == list->window() && list->window() != window();
}

void ComboConstituent::setLocked(bool locked) {
    locked_ = locked;
    if (QLineEdit *edit = lineEdit())
        edit->setReadOnly(locked);
}

void ComboConstituent::keyPressEvent(QKeyEvent *event) {
    if (locked_) {
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_F4:
            event->accept(); // would choose another item or open the list
            return;
        default:
            break;
        }
        if (!isEditable()) {
            // The list's own selection by key and Home/End stay off.
            event->ignore();
            return;
        }
    }
    QComboBox::keyPressEvent(event);
}

void ComboConstituent::wheelEvent(QWheelEvent *event) {
    if (locked_) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
