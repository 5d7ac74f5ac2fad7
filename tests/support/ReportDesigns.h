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

// All eight client fields filled with long lines, the telephone line 60 characters long (two
// numbers, as a site office gives them): it runs past where the fax would stand beside it.
inline reports::ClientDetails LongLineClient() {
    return {"Hartfield Kensington Consulting Structural and Civil Engineers LLP",
            "Unit 14, The Old Granary Business Park, Upper Farm Courtyard",
            "Long Sutton Road, Little Wittenham near Long Wittenham",
            "Abingdon, Oxfordshire",
            "OX14 4RA, United Kingdom (deliveries to the rear entrance)",
            "+44 (0)1235 867 530 or +44 (0)7700 900 123 (mobile, on site)",
            "+44 (0)1235 867 531",
            "structures.design.team@hartfield-kensington-consulting.example.co.uk"};
}

// A job title of four lines in the job table.
inline const char *FourLineJobTitle() {
    return "Riverside Quarter Phase 2, Block C: office floors levels 2 to 7 and the roof plant "
           "deck, composite slab on profiled steel decking over the plant room and loading bay";
}

// A job title of 294 characters, a paragraph rather than a title: the job details window sets no
// length limit.
inline const char *ParagraphJobTitle() {
    return "Riverside Quarter Phase 2, Block C: office floors levels 2 to 7 and the roof plant "
           "deck, composite slab on profiled steel decking over the plant room and loading bay, "
           "with the transfer slab at level 1 over the basement car park ramp and the "
           "cantilevered balconies on the east and the west sides";
}

// The longest job title the settings keep: 1,023 characters, the last word cut where the
// settings cut it.
inline std::string LongestJobTitle() {
    const std::string brief =
        "Riverside Quarter Phase 2, Block C, grid lines A to H and 1 to 9: composite floor "
        "slabs on profiled steel decking, levels 2 to 7 offices at 3.5 kN/m2 imposed plus 1.0 "
        "kN/m2 partitions, level 8 roof plant deck at 7.5 kN/m2 with the chiller plinths as "
        "line loads, the transfer slab at level 1 over the basement car park ramp, the "
        "cantilevered balconies on the east and west elevations with their glass balustrade "
        "line loads, the loading bay canopy, the stair and lift core infill panels, the riser "
        "openings trimmed with angles, 90 minutes fire resistance throughout with 60 minutes "
        "to the roof plant deck, lightweight concrete to levels 2 to 7 and normal weight "
        "concrete to the roof and the transfer slab, unpropped construction except the 4.2 m "
        "bays on grid lines C to D which are propped at mid span, screed allowance of 50 mm to "
        "the office floors and 75 mm to the plant deck, design to the client's brief revision "
        "D of the structural design criteria issued for tender and construction, checked "
        "against the architect's general arrangement drawings and the services model";
    return brief.substr(0, 1023);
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
    // The client block and job title its reports are printed with.
    reports::ClientDetails (*client)() = EightLineClient;
    const char *(*jobTitle)() = LongJobTitle;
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
        {"the fullest on VX80: props, lightweight, screed, anchors, fire 2 h with bars M, five "
         "partial loads, long client lines and a four-line job title",
         [] { LoadSampleDesign("DoubleSpanVX80Fullest.VXF"); }, false, false, true, LongLineClient,
         FourLineJobTitle},
    };
    return designs;
}

// Designs at the limits the forms accept (see tests/designs/README.md): every one fails, and
// their deflections, moments and punching shears run to thousands and millions, wider than the
// columns the reports give them.
inline const std::vector<ReportDesign> &DesignsAtTheFormsLimits() {
    using sampledesigns::LoadSampleDesign;
    static const std::vector<ReportDesign> designs = {
        {"VX50, 10 m spans, 99.999 kN/m² dead and super",
         [] { LoadSampleDesign("VX50Span10HeaviestUdl.VXF"); }, true},
        {"five partial loads at their limits on a 10 x 10 m VX146 slab",
         [] { LoadSampleDesign("VX146FivePartialLoadsAtLimits.VXF"); }, true},
        {"five partial loads at their limits on a 10 x 10 m VX50 slab of 100 mm",
         [] { LoadSampleDesign("VX50FivePartialLoadsAtLimits.VXF"); }, true},
        {"a concentrated area load of 99,999.999 kN/m² over 4 x 4 m",
         [] { LoadSampleDesign("VX60ConcentratedAreaLoadAtLimit.VXF"); }, true},
    };
    return designs;
}

// Puts the design's inputs into the reset data model and runs the design as its front end does;
// the results of the run.
inline results::DesignResults PutAndDesign(const ReportDesign &design) {
    design.put();
    return design_run::RunDesign(design.wizard ? design_run::FrontEnd::Wizard
                                               : design_run::FrontEnd::Expert);
}

} // namespace vxtest
