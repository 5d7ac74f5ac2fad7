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
#include "reports/ReportSources.h"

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

namespace designinputs {

// A two-span VX60 office floor of 3.2 m spans, 130 mm deep, normal-weight grade 30, with
// uniform loads; no fire rating. The others change from here.
inline void OfficeFloor() {
    deck::CompositeDesign("Y");
    deck::AnalysisAndDesign("Y");
    deck::qs_profile("VX60");
    deck::Gauge("0.90");
    deck::qs_inp_span(3.2f);
    deck::NumberOfSpans(2);
    deck::UnequalSpans("N");
    deck::NumberOfProps(0);
    deck::SlabWidth(3.0f);
    deck::SlabDepth(130);
    deck::MaxSlabDepth(200);
    deck::qs_fire_rate(0.0f);
    deck::ConcreteType(0);
    deck::ConcreteGrade(30.0f);
    loads::DeadLoad(1.0f);
    loads::SuperLoad(3.5f);
    loads::ConstructionLoad(1.5f);
    UDL::Finishes(0.5f);
    UDL::Ceilings(0.5f);
    UDL::Temporary(2.5f);
    UDL::Partitions(1.0f);
    fire::ReinforcementType(0);
    fire::Mesh("Min");
    fire::BarsPerTrough("0");
    PaIn::NumLoads(0);
}

inline void MeshAndBars(float rating_h, const char *mesh, const char *barsPerTrough) {
    deck::qs_fire_rate(rating_h);
    fire::ReinforcementType(0);
    fire::Mesh(mesh);
    fire::BarsPerTrough(barsPerTrough);
    fire::BarCentres(300);
    fire::BarHeight(35);
    fire::BarDiameter(12);
    fire::BarYield(460);
}

// Five partial loads, one of every kind, each with every optional value: a point load treated
// as concentrated, an area load that is and one that is not, a transverse and a longitudinal
// line load.
inline void FivePartialLoads() {
    PaIn::NumLoads(5);
    PaIn::LoadType(1, 2);
    PaIn::DeadLoad(1, 12.0);
    PaIn::SuperLoadPerm(1, 6.0);
    PaIn::SuperLoadTemp(1, 4.0);
    PaIn::XStart(1, 1.5f);
    PaIn::YStart(1, 1.4f);
    PaIn::DimAlongSpan(1, 0.1f);
    PaIn::DimAcrossSpan(1, 0.1f);
    PaIn::Concentrated(1, "Y");
    PaIn::LoadType(2, 0);
    PaIn::DeadLoad(2, 2.0);
    PaIn::SuperLoadPerm(2, 1.0);
    PaIn::SuperLoadTemp(2, 1.0);
    PaIn::XStart(2, 0.4f);
    PaIn::YStart(2, 0.2f);
    PaIn::DimAlongSpan(2, 0.8f);
    PaIn::DimAcrossSpan(2, 0.8f);
    PaIn::Concentrated(2, "N");
    PaIn::LoadType(3, 0);
    PaIn::DeadLoad(3, 5.0);
    PaIn::SuperLoadPerm(3, 2.0);
    PaIn::SuperLoadTemp(3, 1.0);
    PaIn::XStart(3, 2.2f);
    PaIn::YStart(3, 2.2f);
    PaIn::DimAlongSpan(3, 0.3f);
    PaIn::DimAcrossSpan(3, 0.3f);
    PaIn::Concentrated(3, "Y");
    PaIn::LoadType(4, 1);
    PaIn::DeadLoad(4, 3.0);
    PaIn::SuperLoadPerm(4, 1.0);
    PaIn::SuperLoadTemp(4, 0.5);
    PaIn::XStart(4, 1.0f);
    PaIn::YStart(4, 0.5f);
    PaIn::DimAlongSpan(4, 0.1f);
    PaIn::DimAcrossSpan(4, 2.0f);
    PaIn::LineLoadTransverse(4, -1);
    PaIn::Concentrated(4, "N");
    PaIn::LoadType(5, 1);
    PaIn::DeadLoad(5, 3.0);
    PaIn::SuperLoadPerm(5, 1.5);
    PaIn::SuperLoadTemp(5, 0.5);
    PaIn::XStart(5, 0.5f);
    PaIn::YStart(5, 2.6f);
    PaIn::DimAlongSpan(5, 2.0f);
    PaIn::DimAcrossSpan(5, 0.1f);
    PaIn::LineLoadTransverse(5, 0);
    PaIn::Concentrated(5, "N");
}

} // namespace designinputs

// The designs, each on a reset design (the data model reset from the reference data, the
// engine's data at its start).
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
    using namespace designinputs;
    static const std::vector<ReportDesign> designs = {
        {"shuttering only",
         [] {
             OfficeFloor();
             deck::CompositeDesign("N");
             deck::NumberOfSpans(1);
             deck::qs_inp_span(2.8f);
         }},
        {"single span",
         [] {
             OfficeFloor();
             deck::NumberOfSpans(1);
             deck::qs_inp_span(3.0f);
             deck::SlabDepth(140);
         }},
        {"double span", [] { OfficeFloor(); }},
        {"single span on one prop",
         [] {
             OfficeFloor();
             deck::NumberOfSpans(1);
             deck::qs_inp_span(4.5f);
             deck::NumberOfProps(1);
             deck::SlabDepth(150);
         }},
        {"VX146",
         [] {
             OfficeFloor();
             deck::qs_profile("VX146");
             deck::Gauge("1.00");
             deck::NumberOfSpans(1);
             deck::qs_inp_span(5.4f);
             deck::NumberOfProps(1);
             deck::SlabDepth(280);
             deck::MaxSlabDepth(350);
         }},
        {"five partial loads of every kind",
         [] {
             OfficeFloor();
             FivePartialLoads();
         }},
        {"fire 1 h with mesh",
         [] {
             OfficeFloor();
             MeshAndBars(1.0f, "A193", "0");
         }},
        {"fire 1.5 h with bars",
         [] {
             OfficeFloor();
             deck::SlabDepth(150);
             MeshAndBars(1.5f, "A252", "1");
         }},
        {"failing at the construction stage",
         [] {
             OfficeFloor();
             deck::NumberOfSpans(1);
             deck::qs_inp_span(4.6f);
         },
         true},
        {"steel fibres at 1 h",
         [] {
             OfficeFloor();
             deck::qs_inp_span(2.8f);
             deck::qs_fire_rate(1.0f);
             fire::ReinforcementType(1);
             fire::FibreDosage(30);
         },
         false, true},
        {"steel fibres on VX80 at 1.5 h",
         [] {
             OfficeFloor();
             deck::qs_profile("VX80");
             deck::SlabDepth(160);
             deck::qs_inp_span(2.6f);
             deck::qs_fire_rate(1.5f);
             fire::ReinforcementType(1);
             fire::FibreDosage(30);
         },
         false, true},
        {"the fullest: five partial loads, screed, fire 1 h with bars",
         [] {
             OfficeFloor();
             FivePartialLoads();
             deck::ScreedDepth(40.0f);
             deck::EndAnchorsPerMetre(2.0f);
             deck::EndAnchorStrength(20.0f);
             deck::EndAnchorHeight(95.0f);
             MeshAndBars(1.0f, "A252", "1");
         },
         false, false, true},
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
