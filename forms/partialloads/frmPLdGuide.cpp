#include "forms/partialloads/frmPLdGuide.h"

using basPALoads::GuideBox;

const basPALoads::LoadGuideSpec &frmPLdGuide::Spec() {
    static const basPALoads::LoadGuideSpec spec{
        "frmPLdGuide",
        " - Point Load Guide",
        9210,
        3435,
        {{{"txtTextBox(0)", 2400, 2610, 675,
           "Enter the distance from the left side to the start of the load (0 - 9.999 m)"},
          {"txtTextBox(6)", 5130, 1860, 675,
           "Enter the distance from the X start point to the end of the load towards the span "
           "right side (0 - 9.999 m)"},
          {"txtTextBox(4)", 580, 1935, 675,
           "Enter the distance from the slab on the plan bottom edge to the start of the load "
           "(0 - 9.999 m)"},
          {"txtTextBox(5)", 4200, 690, 675,
           "Enter the distance from the Y start point to the end of the load towards the slab on "
           "the plan top edge (0 - 9.999 m)"},
          {"txtTextBox(1)", 8040, 960, 675, "Enter the dead load as a point load (0 - 999.999 kN)"},
          {"txtTextBox(2)", 8040, 1320, 675,
           "Enter the permanent super load as a point load (0 - 999.999 kN)"},
          {"txtTextBox(3)", 8040, 1680, 675,
           "Enter the temporary super load as a point load (0 - 999.999 kN)"}}},
        6630,
        "##0.000",
        "kN",
        1000,
        6630,
        7830,
        QRect(1470, 480, 4755, 2040),
        QRect(3630, 1170, 495, 495),
        "shpShape(0)",
        nullptr,
        true,
        false};
    return spec;
}

frmPLdGuide::frmPLdGuide(forms::DesignFormHost &host, int16_t loadNumber, QWidget *parent)
    : LoadGuideForm(Spec(), host, loadNumber, parent) {}

QSTextBox *frmPLdGuide::txtTextBox(int index) const {
    static constexpr GuideBox kByIndex[] = {
        GuideBox::XStart, GuideBox::DeadLoad, GuideBox::SuperLoadPerm, GuideBox::SuperLoadTemp,
        GuideBox::YStart, GuideBox::Width,    GuideBox::Length};
    return index >= 0 && index <= 6 ? Box(kByIndex[index]) : nullptr;
}
