#pragma once
// Designs a checking engineer prints and sends: each puts its whole input into the data model
// and runs the design, over the reference data beside the test program (load it first: the
// profiles, the minimum depths and both fire tables). Every report of them is printed with the
// fullest job and client details, so the page header is as deep as it ever gets.
//
// The printed and the word reports share this table, so both paginate the same designs.

#include <string>
#include <vector>

#include "engine/DesignRun.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Udl.h"
#include "reports/texts/ReportSources.h"
#include "tests/designs/SampleDesigns.h"

namespace vxtest {

// All eight client fields filled, as a consultant's letterhead has them.
inline reports::ClientDetails EightLineClient() {
    return {"Hartfield Kensington Consulting Structural Engineers LLP",
            "Unit 14, The Old Granary Business Park",
            "Long Sutton Road, Little Wittenham",
            "Abingdon, Oxfordshire",
            "OX14 4RA, United Kingdom",
            "+44 (0)1235 867 530",
            "+44 (0)1235 867 531",
            "structures.design@hartfield-kensington.example.co.uk"};
}

// A job title that fills the three lines the job table gives it.
inline const char *LongJobTitle() {
    return "Riverside Quarter Phase 2, Block C: office floors levels 2 to 7, composite slab on "
           "profiled steel decking over the plant room";
}

// The designs, kept as design files (see tests/designs/README.md), each on a reset design (the data
// model reset from the reference data, the engine's data at its start).
struct ReportDesign {
    const char *name;
    void (*put)();
    // The expected verdict of the design run.
    bool fails = false;
    // Steel fibres: only the wizard designs with them and works out their fire load.
    bool wizard = false;
    // The fullest inputs, which may run onto continuation pages beyond those every report
    // starts.
    bool fullestInput = false;
};

inline const std::vector<ReportDesign> &ReportDesigns() {
    using sampledesigns::LoadSampleDesign;
    static const std::vector<ReportDesign> designs = {
        {"shuttering only", [] { LoadSampleDesign("ShutteringOnlyVX60.VXF"); }},
        {"single span", [] { LoadSampleDesign("SingleSpanVX60.VXF"); }},
        {"double span", [] { LoadSampleDesign("DoubleSpanVX60.VXF"); }},
        {"single span on one prop", [] { LoadSampleDesign("SingleSpanVX60OneProp.VXF"); }},
        {"VX146", [] { LoadSampleDesign("SingleSpanVX146OneProp.VXF"); }},
        {"five partial loads of every kind",
         [] { LoadSampleDesign("DoubleSpanVX60FivePartialLoads.VXF"); }},
        {"fire 1 h with mesh", [] { LoadSampleDesign("DoubleSpanVX60FireMesh.VXF"); }},
        {"fire 1.5 h with bars", [] { LoadSampleDesign("DoubleSpanVX60FireBars.VXF"); }},
        {"failing at the construction stage",
         [] { LoadSampleDesign("SingleSpanVX60FailsConstruction.VXF"); }, true},
        {"steel fibres at 1 h", [] { LoadSampleDesign("DoubleSpanVX60SteelFibres.VXF"); }, false,
         true},
        {"steel fibres on VX80 at 1.5 h", [] { LoadSampleDesign("DoubleSpanVX80SteelFibres.VXF"); },
         false, true},
        {"the fullest: five partial loads, screed, fire 1 h with bars",
         [] { LoadSampleDesign("DoubleSpanVX60Fullest.VXF"); }, false, false, true},
    };
    return designs;
}

// Puts the design's inputs into the reset data model and runs the design as its front end does.
inline void PutAndDesign(const ReportDesign &design) {
    design.put();
    design_run::RunDesign(design.wizard ? design_run::FrontEnd::Wizard
                                        : design_run::FrontEnd::Expert);
}

} // namespace vxtest
