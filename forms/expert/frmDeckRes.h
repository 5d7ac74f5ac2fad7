#pragma once
// The expert mode's read-only results window: the deck reached with the verdict, an echo of the
// main inputs and the table of design checks with critical value, capacity and ratio, the
// governing check marked. It fills itself once, when it is created, from the design results it
// is given and the data model, and never refreshes: Select closes it and shows a new one after
// each run. A permanent-shuttering design shows the deck and concrete and the construction stage
// only.
//
// Its labels are one array addressed by index, as the rest of the program addresses them. The
// window's size follows its rows: rows without a check (no punching, no fire) are hidden and
// the rows below close up. Sizes are kept in twips.

#include <QWidget>
#include <array>
#include <vector>

#include "engine/DesignResults.h"

class QPushButton;
class QS2Label;

class frmDeckRes : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth_tw = 8340;
    static constexpr int kRowStep_tw = 240;
    // Both follow from the rows of the check table: the composite window is as high as all its
    // rows need, and the labels run to the highest number a row or a line uses.
    static const int kHeight_tw;
    static const int kLabelCount;

    // Builds the window and fills it from the results of a design run. shuttering: the expert
    // form's "Permanent Shuttering" option.
    frmDeckRes(const results::DesignResults &results, bool shuttering, QWidget *parent = nullptr);

    QS2Label *lblLabel(int index) const { return labels_.at(static_cast<std::size_t>(index)); }
    // The label numbers of a row of the check table (1 to results::kCheckRowCount): caption,
    // unit, critical value, capacity and ratio.
    static std::array<int, 5> CheckRowLabels(int row);
    QPushButton *cmdCommand(int index) const { return index == 0 ? cmdOK_ : nullptr; }
    // The window's height in twips as the rows left it.
    int Height_tw() const { return height_tw_; }
    // The OK button's top in twips.
    int OKTop_tw() const { return okTop_tw_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildLayout();
    void formLoad(const results::DesignResults &results, bool shuttering);
    void setHeight_tw(int height_tw);
    void moveOK(int top_tw);
    int top(int index) const;
    void top(int index, int top_tw);
    void hide(std::initializer_list<int> indices);

    std::vector<QS2Label *> labels_;
    QPushButton *cmdOK_ = nullptr;
    int height_tw_;
    int okTop_tw_;
};
