#pragma once
// One of the two standard combo boxes the combo box control is built from: the drop-down
// combo (an editable text with a list) or the drop-down list (a choice from the list only).
//
// Qt's combo box does a few things on its own that the control's hosts have never seen: it
// selects the first item added to an empty list, completes typed text inline from the list,
// inserts a typed text into the list on Return, and selects the item that matches the text
// when editing finishes. The constituent turns all of these off, so that the selection changes
// only where the control or the user chooses an item.

#include <QComboBox>
#include <QCursor>
#include <cstdint>

class ComboConstituent : public QComboBox {
    Q_OBJECT

public:
    ComboConstituent(bool editable, QWidget *parent);

    // Opens the list for the program, also while the constituent is locked.
    void openList();
    bool listVisible() const;
    // Whether the keyboard focus is in the constituent's own list, which takes it while shown.
    bool focusInOwnList() const;

    // Locked: the text cannot be typed over and the user cannot choose another item, while the
    // constituent keeps its look and the focus.
    bool locked() const { return locked_; }
    void setLocked(bool locked);

    // The index the user's typing has left behind: a text typed into the drop-down combo
    // belongs to no item, whatever was selected before, until an item is chosen again.
    int listIndex() const { return typedOver_ ? -1 : currentIndex(); }
    // Selects an item (-1: none) for the program. The drop-down combo shows the item's text,
    // or an empty text for none.
    void selectIndex(int index);
    // Keeps the edit text and selects nothing, as a typed text does.
    void forgetSelection() { typedOver_ = true; }

    // What the constituent keeps for the control and a style switch carries across.
    int16_t appearance = 1; // 3D
    uint32_t foreColor = 0x80000008u;
    QCursor mouseIcon;
    bool hasMouseIcon = false;
    int16_t newIndex = -1;
    int16_t topIndex = 0;

    void showPopup() override;

signals:
    // The list is about to drop down (by the user or the program).
    void droppedDown();
    // The list scrolled while it was shown.
    void listScrolled();
    // The user changed the edit text (typing, pasting, deleting).
    void textEditedByUser();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool locked_ = false;
    bool typedOver_ = false;
};
