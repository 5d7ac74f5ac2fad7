// Every check of the enumeration decides some design: for each, a whole design run on the
// shipped reference data in which it is the governing check. A check that the design run never
// calls keeps the ratio 0 that every run starts from, shows 0.000 and can never fail a design;
// no design makes it govern, and the test names it.
//
// Each design is the office slab (OfficeSlab.VXF: VX60 0.90, one unpropped 3.0 m span, 130 mm
// normal-weight C30, 1.0 kN/m² dead and 3.5 kN/m² super load), analysed as entered (analysis
// only, so no check moves the gauge or the depth away from what it judges), changed so that
// one check stands out as the engineering has it.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "engine/DesignResultRows.h"
#include "enginedata/EngineData.h"
#include "tests/engine/ShippedDataFixture.h"

namespace {

using shippeddatatest::SetOfficeSlab;
using shippeddatatest::ShippedDataTest;

struct GoverningCase {
    results::DesignCheck check; // the check the design is meant to be governed by
    const char *design;
    std::function<void()> put; // the changes to the office slab
};

// A uniform super load of `total` kN/m², all but the office's 1.0 kN/m² of partitions
// temporary.
void SuperLoad(float total) {
    loads::SuperLoad(total);
    UDL::Temporary(total - UDL::Partitions());
}

const GoverningCase kCases[] = {
    // The README of data/ puts the unpropped reach of 130 mm on VX60 1.00 at about 2.95 m: the
    // lighter 0.90 deck cannot carry the wet concrete over 3.0 m, while the composite slab,
    // lightly loaded, has ample room.
    {results::kConstructionCheck, "the office slab as entered", [] {}},
    // A long, shallow slab on the lightest VX50 deck and weak concrete, propped twice so that
    // the deck carries the wet concrete, with generous deflection limits: bending at mid-span.
    {results::kMomentCheck, "a 4.5 m VX50 0.90 span of C25 under 10 kN/m²",
     [] {
         deck::qs_profile("VX50");
         deck::SlabDepth(120);
         deck::NumberOfProps(2);
         deck::qs_inp_span(4.5f);
         deck::ConcreteGrade(25.0f);
         SuperLoad(10.0f);
         deck::SuperLoadSpanOver(100.0f);
         deck::SuperLoadMaxDeflection(100.0f);
         deck::TotalLoadSpanOver(100.0f);
     }},
    // Heavy load on a short span: the longitudinal shear between deck and concrete.
    {results::kShearBondCheck, "a 2.0 m span under 40 kN/m²",
     [] {
         deck::qs_inp_span(2.0f);
         SuperLoad(40.0f);
     }},
    // The same load on a span shorter still: the shear at the supports.
    {results::kVerticalShearCheck, "a 1.2 m span under 40 kN/m²",
     [] {
         deck::qs_inp_span(1.2f);
         SuperLoad(40.0f);
     }},
    // 60 kN on 50 x 50 mm in the middle of a thin, wide slab on the heaviest VX50 deck: the
    // concrete round the small load, not the strip that carries it.
    {results::kPunchingCheck, "60 kN on 50 mm square on a 100 mm VX50 1.20 slab",
     [] {
         deck::qs_profile("VX50");
         deck::Gauge("1.20");
         deck::SlabDepth(100);
         deck::SlabWidth(6.0f);
         deck::NumberOfProps(2);
         deck::ConcreteGrade(40.0f);
         PaIn::NumLoads(1);
         shippeddatatest::SetPartialLoad(1, 0, 60.0 / (0.05 * 0.05), 0, 0, 1.5f, 1.4f, 0.05f, 0.05f,
                                         "Y");
     }},
    // A limit of 1 mm on the deflection under the super load.
    {results::kSuperLoadDeflectionCheck, "a super-load deflection limit of 1 mm",
     [] { deck::SuperLoadMaxDeflection(1.0f); }},
    // A limit of span/2000 on the deflection under the whole load.
    {results::kTotalLoadDeflectionCheck, "a total-load deflection limit of span/2000",
     [] { deck::TotalLoadSpanOver(2000.0f); }},
    // Two hours of fire on 130 mm with no more than the minimum mesh.
    {results::kFireCheck, "a two-hour fire rating", [] { deck::qs_fire_rate(2.0f); }},
};

class GoverningCheckTest : public ShippedDataTest {
protected:
    results::DesignResults Run(const GoverningCase &c) {
        SetOfficeSlab();
        deck::AnalysisAndDesign("N");
        c.put();
        return design_run::RunDesign(design_run::FrontEnd::Expert);
    }
};

TEST_F(GoverningCheckTest, EveryCheckGovernsSomeDesign) {
    // The checks' names as the reports print them.
    SetOfficeSlab();
    const auto rows = results::CheckRows(design_run::RunDesign(design_run::FrontEnd::Expert),
                                         results::RowReader::Report);
    const auto name = [&rows](int check) {
        if (check < results::kConstructionCheck || check > results::kLastCheck)
            return std::string("none");
        return std::to_string(check) + " (" + rows.at(static_cast<std::size_t>(check - 1)).caption +
               ")";
    };

    for (int check = results::kConstructionCheck; check <= results::kLastCheck; ++check) {
        bool governs = false;
        std::ostringstream designs;
        for (const GoverningCase &c : kCases) {
            if (c.check != check)
                continue;
            const results::DesignResults r = Run(c);
            governs = governs || r.out.crit_check == check;
            designs << "\n  " << c.design << " is governed by check " << name(r.out.crit_check)
                    << " at " << r.out.crit_ratio;
        }
        EXPECT_TRUE(governs) << "No design makes check " << name(check)
                             << " govern; a check the design run never calls governs none."
                             << (designs.str().empty()
                                     ? std::string("\n  (no design is given for it)")
                                     : designs.str());
    }
}

} // namespace
