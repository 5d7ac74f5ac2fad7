#pragma once
// The line load guide: one partial load of the type "Line" (loads in kN/m) for row n of the
// registered host, running across the span (Transverse) or along it (Longitudinal). The boxes
// keep their plan directions, the extent along the span in txtTextBox(6) and across it in
// txtTextBox(5); the diagram, the bar and the "&Length:" and "&Width:" captions turn with the
// direction, so that the length is always the extent the line runs along. Its OK stores the
// direction for the row and ticks the row's Concentrated box.

#include <array>

#include "forms/partialloads/LoadGuideForm.h"

class QS2OptionButton;

class frmLLdGuide : public basPALoads::LoadGuideForm {
    Q_OBJECT
public:
    static const basPALoads::LoadGuideSpec &Spec();

    frmLLdGuide(forms::DesignFormHost &host, int16_t loadNumber, QWidget *parent = nullptr);

    // 0 "Transverse", 1 "Longitudinal", in the frame "Lo&ad Orientation".
    std::array<QS2OptionButton *, 2> optOptionButton{};
    // The captions and units of the position and extent boxes, 4 to 11: 4 "&Width:", 5
    // "&Length:", 6 "&X Start:", 7 "&Y Start:", 8 to 11 "m" of the width, Y start, X start and
    // length boxes (of the Longitudinal layout); nullptr for another index.
    QS2Label *lblLabel(int index) const;
    // The load bar.
    QWidget *shpShape() const;

    // The direction chosen: True when the line runs across the span.
    bool Transverse() const;
    QWidget *ChosenDirection() const override;

protected:
    void buildLeadingControls() override;
    void fillFromRow() override;
    basPALoads::GuideCheck checkEntries(const basPALoads::GuideEntries &entries) const override;
    void writeRowExtras(int16_t n) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitOptionsInFrame(QWidget *frame);
    void directionClick(bool transverse);
    void layOut(bool transverse);

    // The direction the extent boxes and the diagram show now; the design layout runs along.
    bool shownTransverse_ = false;
};
