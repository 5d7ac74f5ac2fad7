/*
 * Describes the area load guide's boxes, help texts, format and unit in one static LoadGuideSpec.
 * The LoadGuideForm base builds the form from that spec, and the constructor calls Load once the
 * base is built.
 */
#include "forms/partialloads/frmALdGuide.h"

#include "model/PartialLoadValues.h"

const basPALoads::LoadGuideSpec &frmALdGuide::Spec() {
    // Built once, on the first call, and returned by reference after that, so every area guide
    // shares one spec. The help texts give a range of 0 to 99999.999 kN/m², which the "####0.000"
    // format holds with five whole digits and three decimals.
    static const basPALoads::LoadGuideSpec spec{
        "frmALdGuide",
        " - Area Load Guide",
        9315,
        3435,
        {{{"txtXStart", 2160, 2610, 675, basPALoads::kXStartHelp},
          {"txtLength", 5250, 1860, 675, basPALoads::kAlongHelp},
          {"txtYStart", 60, 2055, 675, basPALoads::kYStartHelp},
          {"txtWidth", 2400, 1290, 675, basPALoads::kAcrossHelp},
          {"txtDeadLoad", 7800, 1560, 915,
           "Enter the Dead Load as a UDL Acting Over the Whole Load Area (0 - 99999.999 kN/m²)"},
          {"txtSuperLoadPerm", 7800, 1920, 915,
           "Enter the Permanent Super Load as a UDL Acting Over the Whole Load Area (0 - "
           "99999.999 kN/m²)"},
          {"txtSuperLoadTemp", 7800, 2280, 915,
           "Enter the Temporary Super Load as a UDL Acting Over the Whole Load Area (0 - "
           "99999.999 kN/m²)"}}},
        0,
        "####0.000",
        "kN/m²",
        basPALoads::kAreaLoadLimit_kN_m2,
        6390,
        8070,
        QRect(1470, 480, 4755, 2040),
        QRect(3360, 960, 975, 975),
        "shpLoadArea",
        "A Punching Shear check will not be carried out for this load type",
        false,
        true,
        true};
    return spec;
}

frmALdGuide::frmALdGuide(forms::DesignFormHost &host, int16_t loadNumber, QWidget *parent)
    : LoadGuideForm(Spec(), host, loadNumber, parent) {
    // Runs after the base constructor has built the form from Spec().
    Load();
}
