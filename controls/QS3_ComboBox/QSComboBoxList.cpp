// The list of the control, how a text selects an item, the auto-completion with its limit to
// the list, and the keys the control acts on itself: the down arrow, Return, Delete and
// Backspace, and Tab for the host.
#include "QSComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>
#include <stdexcept>

#include "ComboConstituent.h"
#include "DisplayFormat.h"
#include "FormNavigation.h"
#include "TextRules.h"
#include "VbKeys.h"
#include "common/CommonCopies.h"

namespace {

constexpr int ItemDataRole = Qt::UserRole;

// Blanks (spaces only) removed at both ends.
QString trimBlanks(const QString &text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

// Keys that act on a shown list: moving in it, choosing from it, closing it. Every other key
// goes on typing into the edit of the drop-down combo while its list is shown.
bool actsOnShownList(const QKeyEvent &event) {
    if (event.modifiers() & Qt::AltModifier)
        return true;
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_F4:
        return true;
    default:
        return false;
    }
}

bool isTabKey(const QKeyEvent &event) {
    return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

// Shift 1 and Ctrl 2; Alt is not reported with Tab.
int16_t tabShiftState(Qt::KeyboardModifiers modifiers) {
    return static_cast<int16_t>(vx::ui::VbShiftState(modifiers) & 3);
}

} // namespace

// --- List members ---------------------------------------------------------------------------

void QSComboBox::checkIndex(int index, int upperBound) const {
    if (index < 0 || index > upperBound)
        throw std::out_of_range("Invalid property array index");
}

void QSComboBox::AddItem(const QString &Item, std::optional<int> Index,
                         const std::optional<vx::Variant> &ItemData) {
    const int at = Index ? *Index : active_->count();
    checkIndex(at, active_->count());
    // Converted first, so that an item data that is no number adds nothing.
    const std::optional<int32_t> data =
        ItemData ? std::optional<int32_t>(vx::ToLong(*ItemData)) : std::nullopt;
    active_->insertItem(at, Item);
    active_->newIndex = static_cast<int16_t>(at);
    if (data)
        active_->setItemData(at, *data, ItemDataRole);
}

void QSComboBox::AddItems(const vx::Variant &avntItems) {
    if (avntItems.kind() != vx::Variant::Kind::Array)
        throw vx::VbError(vx::VbErrorCode::TypeMismatch);
    for (const vx::Variant &item : avntItems.asArray().items)
        AddItem(QString::fromStdString(vx::ToString(item)));
}

void QSComboBox::Clear() {
    // The list and the text go; nothing is chosen, so nothing is raised.
    active_->clear();
    active_->selectIndex(-1);
    active_->newIndex = -1;
}

void QSComboBox::RemoveItem(int Index) {
    checkIndex(Index, active_->count() - 1);
    const bool wasSelected = Index == active_->listIndex();
    const QString text = Text();
    // Qt moves the selection to a neighbour of a removed selected item; here the selection
    // goes, and a typed text stays.
    active_->removeItem(Index);
    active_->newIndex = -1;
    if (wasSelected) {
        active_->selectIndex(-1);
        if (QLineEdit *edit = active_->lineEdit()) {
            edit->setText(text);
            active_->forgetSelection();
        }
    }
}

QString QSComboBox::List(int Index) const {
    checkIndex(Index, active_->count() - 1);
    return active_->itemText(Index);
}

void QSComboBox::List(int Index, const QString &value) {
    checkIndex(Index, active_->count() - 1);
    // The item changes; the edit text of the drop-down combo stays as it is.
    QLineEdit *edit = active_->lineEdit();
    const QString shown = edit ? edit->text() : QString();
    active_->setItemText(Index, value);
    if (edit && edit->text() != shown)
        edit->setText(shown);
    notify("List");
}

int32_t QSComboBox::ItemData(int Index) const {
    checkIndex(Index, active_->count() - 1);
    return active_->itemData(Index, ItemDataRole).toInt();
}

void QSComboBox::ItemData(int Index, int32_t value) {
    checkIndex(Index, active_->count() - 1);
    active_->setItemData(Index, value, ItemDataRole);
    notify("ItemData");
}

int16_t QSComboBox::ListCount() const {
    return static_cast<int16_t>(active_->count());
}

int16_t QSComboBox::ListIndex() const {
    return static_cast<int16_t>(active_->listIndex());
}

void QSComboBox::ListIndex(int value) {
    if (value != -1)
        checkIndex(value, active_->count() - 1);
    selectItem(value);
    notify("ListIndex");
}

int16_t QSComboBox::NewIndex() const {
    return active_->newIndex;
}

int16_t QSComboBox::TopIndex() const {
    return active_->topIndex;
}

void QSComboBox::TopIndex(int value) {
    checkIndex(value, qMax(active_->count() - 1, 0));
    active_->topIndex = static_cast<int16_t>(value);
    if (active_->listVisible() && value < active_->count())
        active_->view()->scrollTo(active_->model()->index(value, active_->modelColumn()),
                                  QAbstractItemView::PositionAtTop);
}

int16_t QSComboBox::Find(const QString &Text, const std::optional<vx::Variant> &ItemData) const {
    const bool byText = Text != MissingText;
    const QString wanted = trimBlanks(Text);
    const std::optional<int32_t> data =
        ItemData ? std::optional<int32_t>(vx::ToLong(*ItemData)) : std::nullopt;
    for (int i = 0; i < active_->count(); ++i) {
        if (byText && trimBlanks(active_->itemText(i)) == wanted)
            return static_cast<int16_t>(i);
        if (data && active_->itemData(i, ItemDataRole).toInt() == *data)
            return static_cast<int16_t>(i);
    }
    return -1;
}

bool QSComboBox::DropDownVisible() const {
    // The dropped state as the list reports it, read by the control's own Boolean rule.
    const int32_t dropped = active_->listVisible() ? 1 : 0;
    return common_copies::MakeBooleanControls(vx::Variant(dropped), vx::Variant(false));
}

void QSComboBox::DropDownVisible(bool value) {
    if (value == active_->listVisible())
        return;
    if (value)
        active_->openList();
    else
        active_->hidePopup();
}

// The selection made by the program (ListIndex, Text and the completion): the host sees it as
// a Click when it changes the chosen item.
void QSComboBox::selectItem(int index) {
    const int before = active_->listIndex();
    active_->selectIndex(index);
    if (index != before && !switching_)
        emit Click();
}

int QSComboBox::findItemText(const QString &text) const {
    const QString wanted = trimBlanks(text);
    for (int i = 0; i < active_->count(); ++i)
        if (trimBlanks(active_->itemText(i)) == wanted)
            return i;
    return -1;
}

// The first item that begins with prefix, regardless of case; every item begins with "".
int QSComboBox::prefixSearch(const QString &prefix) const {
    for (int i = 0; i < active_->count(); ++i)
        if (active_->itemText(i).startsWith(prefix, Qt::CaseInsensitive))
            return i;
    return -1;
}

// --- Text -----------------------------------------------------------------------------------

QString QSComboBox::Text() const {
    return active_->currentText();
}

void QSComboBox::Text(const QString &value) {
    const int index = findItemText(value);
    if (index >= 0) {
        selectItem(index);
    } else if (!isDropdownCombo()) {
        selectItem(-1);
    } else {
        // A text that names no item goes into the edit as it is, with no Change.
        settingText_ = true;
        active_->lineEdit()->setText(value);
        active_->forgetSelection();
        settingText_ = false;
    }
    notify("Text");
}

int32_t QSComboBox::SelStart() const {
    const QLineEdit *edit = active_->lineEdit();
    if (!edit)
        return 0;
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void QSComboBox::SelStart(int32_t value) {
    if (value < 0)
        throw std::invalid_argument("Invalid property value");
    if (QLineEdit *edit = active_->lineEdit())
        edit->setCursorPosition(qMin<int32_t>(value, static_cast<int32_t>(edit->text().size())));
}

int32_t QSComboBox::SelLength() const {
    const QLineEdit *edit = active_->lineEdit();
    return edit ? static_cast<int32_t>(edit->selectedText().size()) : 0;
}

void QSComboBox::SelLength(int32_t value) {
    if (value < 0)
        throw std::invalid_argument("Invalid property value");
    QLineEdit *edit = active_->lineEdit();
    if (!edit)
        return;
    const int32_t start = SelStart();
    const int32_t room = static_cast<int32_t>(edit->text().size()) - start;
    edit->setSelection(start, qMin(value, room));
}

QString QSComboBox::SelText() const {
    const QLineEdit *edit = active_->lineEdit();
    return edit ? edit->selectedText() : QString();
}

void QSComboBox::SelText(const QString &value) {
    // An edit of the text like any other: the host sees it as a Change.
    if (QLineEdit *edit = active_->lineEdit())
        edit->insert(value);
}

// --- Completion -----------------------------------------------------------------------------

// Completes a candidate text from the list: the first item that begins with it is chosen and
// its untyped tail selected, so that typing goes on over it. Under LimitToList a candidate
// that begins no item is cut back until one matches. Answers false when it gave up (no match,
// no limit): the key then takes its normal course.
bool QSComboBox::complete(QString candidate, int16_t &key) {
    int index = prefixSearch(candidate);
    if (index < 0) {
        if (!limitToList_)
            return false;
        while (index < 0 && !candidate.isEmpty()) {
            candidate.chop(1);
            if (!candidate.isEmpty())
                index = prefixSearch(candidate);
        }
        if (candidate.isEmpty())
            index = active_->count() > 0 ? 0 : -1;
    }
    selectItem(index);
    if (QLineEdit *edit = active_->lineEdit()) {
        const int typed = static_cast<int>(candidate.size());
        edit->setSelection(typed, static_cast<int>(edit->text().size()) - typed);
    }
    key = 0;
    return true;
}

// --- Keyboard -------------------------------------------------------------------------------

bool QSComboBox::onKeyPress(ComboConstituent *constituent, QKeyEvent *event) {
    if (isTabKey(*event)) {
        // Without interception Tab is the form's alone; with it the host may keep the focus
        // here by clearing the key code.
        if (!interceptTabs_)
            return false;
        int16_t keyCode = vx::ui::vbKeyTab;
        int16_t shift = tabShiftState(event->modifiers());
        runKeyDown(keyCode, shift);
        return keyCode != vx::ui::vbKeyTab;
    }

    const int originalCode = vx::ui::VbKeyCode(*event);
    int16_t keyCode = static_cast<int16_t>(originalCode);
    int16_t shift = static_cast<int16_t>(vx::ui::VbShiftState(event->modifiers()));
    runKeyDown(keyCode, shift);
    if (active_ != constituent)
        return true; // the host switched the style inside its handler

    // Delete edits on its key-down and types no character.
    int16_t keyAscii = originalCode == vx::ui::vbKeyDelete
                           ? int16_t{0}
                           : static_cast<int16_t>(vx::ui::VbKeyAscii(*event));
    if (keyAscii == 0)
        return keyCode == 0; // a cleared key code stops the constituent's own handling
    const int16_t typed = keyAscii;
    runKeyPress(keyAscii);
    if (keyAscii == 0 || active_ != constituent)
        return true;
    if (keyAscii != typed) {
        // The filter or the host changed the character: that one goes in.
        deliverCharacter(constituent, *event, static_cast<char16_t>(keyAscii));
        return true;
    }
    return false;
}

void QSComboBox::deliverCharacter(ComboConstituent *constituent, const QKeyEvent &original,
                                  char16_t character) {
    QKeyEvent changed(QEvent::KeyPress, Qt::Key_unknown,
                      original.modifiers() & ~(Qt::ControlModifier | Qt::AltModifier),
                      QString(QChar(character)));
    forwardingKey_ = true;
    QCoreApplication::sendEvent(constituent, &changed);
    forwardingKey_ = false;
}

bool QSComboBox::onKeyRelease(QKeyEvent *event) {
    // Only the key coming up raises KeyUp, not each repetition of a held key.
    if (event->isAutoRepeat())
        return false;
    if (isTabKey(*event)) {
        if (!interceptTabs_)
            return false;
        int16_t keyCode = vx::ui::vbKeyTab;
        int16_t shift = tabShiftState(event->modifiers());
        emit KeyUp(keyCode, shift);
        return keyCode != vx::ui::vbKeyTab;
    }
    int16_t keyCode = static_cast<int16_t>(vx::ui::VbKeyCode(*event));
    int16_t shift = static_cast<int16_t>(vx::ui::VbShiftState(event->modifiers()));
    emit KeyUp(keyCode, shift);
    return false;
}

void QSComboBox::runKeyDown(int16_t &keyCode, int16_t &shift) {
    // The down arrow opens a closed list instead of choosing the next item.
    if (keyCode == vx::ui::vbKeyDown && !active_->listVisible() && !active_->locked()) {
        DropDownVisible(true);
        keyCode = 0;
    }

    emit KeyDown(keyCode, shift);

    // The control acts on the key as the host left it.
    switch (keyCode) {
    case vx::ui::vbKeyReturn:
        if (enableReturn_)
            controls::sendTabKeystroke(shift == 1);
        break;
    case vx::ui::vbKeyDelete:
        if (isDropdownCombo() && !active_->locked()) {
            // The text without the selection and without the character after it; the list
            // completes it whether or not AutoComplete is on.
            const QString text = Text();
            const int start = SelStart();
            const int length = SelLength();
            complete(text.left(start) + text.mid(start + length + 1), keyCode);
        }
        break;
    default:
        break;
    }
}

char16_t QSComboBox::filterCharacter(char16_t c) const {
    controls::KeystrokeRules rules;
    rules.disabledKeys = disabledKeys_;
    rules.inputMask = inputMask_;
    rules.decimalSeparator = controls::decimalSeparator();
    rules.thousandsSeparator = controls::thousandsSeparator();
    rules.maxLength = maxLength_;
    const controls::TypingState state{Text(), SelStart(), SelLength()};
    return controls::filterKeystroke(c, state, rules);
}

void QSComboBox::runKeyPress(int16_t &keyAscii) {
    constexpr int16_t Backspace = 8, Return = 13;
    bool hasCandidate = false;
    QString candidate;

    if (keyAscii == Return) {
        if (enableReturn_)
            keyAscii = 0; // the key-down sent the Tab
    } else if (keyAscii != 0 && isDropdownCombo()) {
        // The selection counts as not typed: with auto-completion it is the suggestion.
        const QString text = Text();
        const int start = SelStart();
        const int length = SelLength();
        hasCandidate = true;
        if (keyAscii == Backspace) {
            candidate = text.left(qMax(start - 1, 0)) + text.mid(start + length);
        } else {
            const char16_t accepted = filterCharacter(static_cast<char16_t>(keyAscii));
            if (accepted == 0) {
                QApplication::beep();
                keyAscii = 0;
                candidate = text.left(start);
            } else {
                keyAscii = static_cast<int16_t>(accepted);
                candidate = text.left(start) + QChar(accepted) + text.mid(start + length);
            }
        }
    }
    // In the drop-down list the list does its own selection by key.

    // A locked text is not completed either.
    if (hasCandidate && autoComplete_ && !active_->locked())
        complete(candidate, keyAscii); // when it gives up the key goes on unchanged
    // The host sees refused and completed characters as 0.
    emit KeyPress(keyAscii);
}

// --- Events of the constituents -------------------------------------------------------------

bool QSComboBox::eventFilter(QObject *watched, QEvent *event) {
    auto *constituent = qobject_cast<ComboConstituent *>(watched);
    if (!constituent && watched == combo_->view()) {
        // The shown list of the drop-down combo has the keyboard; the text goes on being
        // typed in the edit, through the same key logic.
        const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!isKey || combo_ != active_ || actsOnShownList(*static_cast<QKeyEvent *>(event)))
            return false;
        const std::unique_ptr<QEvent> copy(event->clone());
        QCoreApplication::sendEvent(combo_, copy.get());
        return true;
    }
    if (!constituent) {
        // The edit of the drop-down combo: only its double clicks are of interest.
        if (event->type() == QEvent::MouseButtonDblClick && combo_ == active_ &&
            watched == combo_->lineEdit() && !switching_)
            emit DblClick();
        return QWidget::eventFilter(watched, event);
    }
    if (constituent != active_ || forwardingKey_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return onKeyPress(constituent, static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease:
        return onKeyRelease(static_cast<QKeyEvent *>(event));
    case QEvent::FocusIn:
        if (!switching_)
            onGotFocus(*static_cast<QFocusEvent *>(event));
        return false;
    case QEvent::FocusOut:
        if (!switching_)
            onLostFocus(*static_cast<QFocusEvent *>(event));
        return false;
    case QEvent::MouseButtonDblClick:
        emit DblClick();
        return false;
    default:
        return false;
    }
}
