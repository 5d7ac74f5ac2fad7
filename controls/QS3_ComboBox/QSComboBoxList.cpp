// The list of the control and how a text selects an item.
#include "controls/QS3_ComboBox/QSComboBox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <stdexcept>

#include "common/CommonCopies.h"
#include "controls/QS3_ComboBox/ComboConstituent.h"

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
