/*
 * Describes the point load guide in one static LoadGuideSpec, with its loads in kN. The
 * LoadGuideForm base builds the form from that spec, and the constructor then calls Load.
 */
#include "forms/partialloads/frmPLdGuide.h"

#include "model/PartialLoadValues.h"

const basPALoads::LoadGuideSpec &frmPLdGuide::Spec() {
    // Built on the first call and shared by every point guide after that. The help texts give a
    // range of 0 to 999.999 kN, which the "##0.000" format holds with three whole digits and three
    // decimals.
    static const basPALoads::LoadGuideSpec spec{
        "frmPLdGuide",
        " - Point Load Guide",
        9210,
        3435,
        {{{"txtTextBox(0)", 2400, 2610, 675, basPALoads::kXStartHelp},
          {"txtTextBox(6)", 5130, 1860, 675, basPALoads::kAlongHelp},
          {"txtTextBox(4)", 60, 1935, 675, basPALoads::kYStartHelp},
          {"txtTextBox(5)", 4200, 690, 675, basPALoads::kAcrossHelp},
          {"txtTextBox(1)", 8040, 960, 675, "Enter the dead load as a point load (0 - 999.999 kN)"},
          {"txtTextBox(2)", 8040, 1320, 675,
           "Enter the permanent super load as a point load (0 - 999.999 kN)"},
          {"txtTextBox(3)", 8040, 1680, 675,
           "Enter the temporary super load as a point load (0 - 999.999 kN)"}}},
        6630,
        "##0.000",
        "kN",
        basPALoads::kPointLoadLimit_kN,
        6630,
        7830,
        QRect(1470, 480, 4755, 2040),
        QRect(3630, 1170, 495, 495),
        "shpShape(0)",
        nullptr,
        true,
        false,
        true};
    return spec;
}

frmPLdGuide::frmPLdGuide(forms::DesignFormHost &host, int16_t loadNumber, QWidget *parent)
    : LoadGuideForm(Spec(), host, loadNumber, parent) {
    // Runs once the base has been built from Spec().
    Load();
}
