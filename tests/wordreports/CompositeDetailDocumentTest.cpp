// The calculation pages of the composite detailed document: the template's bookmarks against
// what a table of designs fills, the construction stage, the critical-load blocks and their
// per-load tables, the punching shear notes, the deflections and the fire blocks.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "model/StrovaneFireTable.h"
#include "tests/wordreports/WordReportsFixture.h"

using namespace wordreporttest;
using basVxDsn::LoadOf;
using basVxDsn::PaTable;
using basVxDsn::StripOf;

namespace {

// Bookmarks of the calculation pages that no design fills: the spare note beside the special
// note, and the units and spacer beside fire lines that have none.
const std::set<std::string> kNeverFilled = {"PASpecialNote1",       "FSCapacityHeading_Spacer",
                                            "FSConcreteType_Units", "FSProfile_Units",
                                            "FSSpanLocation_Units", "FSNoOfProps_Units",
                                            "FIProfileType_Units",  "FIConcreteType_Units"};

// Every table the word pages read, dead and super alike.
const std::vector<PaTable results::DesignResults::*> kAllTables = {
    &results::DesignResults::pa_tdm,   &results::DesignResults::pa_tsm,
    &results::DesignResults::pa_tpm,   &results::DesignResults::pa_ttm,
    &results::DesignResults::pa_tds_a, &results::DesignResults::pa_tss_a,
    &results::DesignResults::pa_tds_b, &results::DesignResults::pa_tss_b};

class CompositeDetail : public WordReportTest {
protected:
    void SetUp() override {
        WordReportTest::SetUp();
        // An empty mesh table, and a fibre product for the VX60 at one hour.
        fireTables.emplace(
            clsFireTable::FromText(""),
            StrovaneFireTable::FromText(
                "<Profile>VX60</Profile>\r\n<FireRating>1</FireRating>\r\n"
                "<FibreReference>SF 65/35</FibreReference>\r\n<Value>3.0</Value>\r\n"));
        deck::SlabWidth(1.0f);
        deck::qs_inp_span(4.5f);
        deck::SuperLoadSpanOver(350);
        deck::SuperLoadMaxDeflection(20);
        deck::TotalLoadSpanOver(250);
        deck::ConstructionStageSpanOver(180);
        deck::ConstructionStageMaxDeflection(20);
    }
    void TearDown() override {
        fireTables.reset();
        WordReportTest::TearDown();
    }

    // n partial loads; every check's critical load is c; load k adds k kN (dead) and 10 k kN
    // (super) of every table to the strip of c, except the loads listed as adding nothing.
    void SetPartialLoads(int n, int c, std::set<int> addingNothing = {}) {
        PaIn::NumLoads(static_cast<int16_t>(n));
        for (int16_t *index :
             {&results.out.mom_crit_load, &results.out.sb_crit_load, &results.out.vs_crit_load,
              &results.out.sl_crit_load, &results.out.tl_crit_load, &results.out.fire_crit_load})
            *index = static_cast<int16_t>(c);
        for (int k = 1; k <= n; ++k) {
            const bool adds = !addingNothing.count(k);
            for (std::size_t t = 0; t < kAllTables.size(); ++t)
                (results.*kAllTables[t])(StripOf{c}, LoadOf{k}) =
                    adds ? static_cast<float>(k) * (t % 2 == 0 ? 1.0f : 10.0f) : 0.0f;
        }
        results.pa_widths(c).mom_from = 0.25f;
        results.pa_widths(c).mom_to = 0.75f;
        results.sbEffectiveWidthFrom_m = 0.2f;
        results.sbEffectiveWidthTo_m = 0.8f;
        results.vsEffectiveWidthFrom_m = 0.3f;
        results.vsEffectiveWidthTo_m = 0.7f;
    }

    // Load n entered as concentrated, with a critical perimeter or without one; the summary
    // pages count the loads treated as concentrated for the punching block.
    void SetConcentrated(int16_t n, bool withPerimeter) {
        PaIn::Concentrated(n, "Y");
        results.pa_zero_perimeter(n) = withPerimeter ? int16_t{0} : n;
    }

    // What fills the most lines: five loads in every table, a treated concentrated load and
    // two without a perimeter, end anchors, both deflections judged by span/depth and the fire
    // moment.
    void SetFullestDesign() {
        SetPartialLoads(5, 1);
        SetConcentrated(1, true);
        SetConcentrated(2, false);
        SetConcentrated(4, false);
        deck::EndAnchorsPerMetre(2.0f);
        results.out.sl_use_ratio = 1;
        results.out.tl_use_ratio = 1;
        deck::qs_fire_rate(1.0f);
        FireTablesUsed(false, false);
    }

    void FireTablesUsed(bool fibreTable, bool meshTable) {
        results.fibreFireTableUsed = fibreTable;
        results.meshFireTableUsed = meshTable;
    }

    bool Has(const std::string &name) const { return filled.count(name) != 0; }
    std::string At(const std::string &name) const {
        const auto it = filled.find(name);
        return it == filled.end() ? "<unfilled>" : it->second;
    }
    // The names filled that begin with the prefix.
    std::set<std::string> FilledWith(const std::string &prefix) const {
        std::set<std::string> names;
        for (const auto &[name, value] : filled)
            if (name.rfind(prefix, 0) == 0)
                names.insert(name);
        return names;
    }

    std::optional<ScopedFireTables> fireTables;
};

TEST_F(CompositeDetail, EveryCalculationBookmarkIsFilledBySomeDesignAndNoneRemains) {
    const std::vector<std::string> names = TemplateBookmarks("repCompositeSlabDesign_Detailed");
    const std::set<std::string> inTemplate(names.begin(), names.end());
    EXPECT_EQ(names.size(), 603u + kFirmBlockBookmarks);
    EXPECT_EQ(inTemplate.size(), names.size()); // no name twice
    for (const std::string &name : kNeverFilled)
        EXPECT_TRUE(inTemplate.count(name)) << name;
    // The summary's pages and the construction requirements are the summary template's, filled
    // by the same members, and checked with it; here the calculation pages.
    const std::vector<std::string> summary = TemplateBookmarks("repCompositeSlabDesign_Summary");
    std::set<std::string> calculationPages = inTemplate;
    for (const std::string &name : summary)
        calculationPages.erase(name);
    EXPECT_EQ(calculationPages.size(), 603u - 251u);

    struct Design {
        const char *what;
        std::function<void()> set;
    };
    const std::vector<Design> designs = {
        {"uniform load, no fire", [] {}},
        {"the fullest pages", [this] { SetFullestDesign(); }},
        {"one load not concentrated, steel fibres from their table",
         [this] {
             SetPartialLoads(1, 1);
             deck::qs_fire_rate(1.0f);
             fire::ReinforcementType(1);
             fire::FibreDosage(30);
             FireTablesUsed(true, false);
         }},
    };
    std::set<std::string> everFilled;
    for (const Design &d : designs) {
        SCOPED_TRACE(d.what);
        basVxDsn::ResetEngineDataToStart();
        PaIn::Reset();
        results = {};
        SetPassingVx60Results();
        deck::SlabWidth(1.0f);
        d.set();
        const auto saved = Run("repDetailed");
        ASSERT_TRUE(saved);
        EXPECT_TRUE(saved->BookmarkNames().empty()); // every bookmark goes at the end of the run
        for (const auto &[name, value] : filled) {
            EXPECT_TRUE(inTemplate.count(name)) << "the template lacks " << name;
            EXPECT_FALSE(kNeverFilled.count(name)) << name;
            everFilled.insert(name);
        }
    }
    for (const std::string &name : calculationPages)
        if (!kNeverFilled.count(name))
            EXPECT_TRUE(everFilled.count(name)) << name << " is filled by no design";
}

TEST_F(CompositeDetail, ConstructionStageLimitsAndCapacityLines) {
    // 3.000 m is 3000 mm; 3000 / 180 = 16.67 mm, the lesser of it and a 20 mm limit; against a
    // 15 mm limit the limit governs.
    results.out.ConStageEffSpan = 3.0f;
    for (const auto &[limit_mm, allowable] : {std::pair{20, "16.67"}, std::pair{15, "15.00"}}) {
        deck::ConstructionStageMaxDeflection(static_cast<float>(limit_mm));
        ASSERT_TRUE(Run("repDetailed"));
        EXPECT_EQ(At("AllowableDeflectionSpan_mm"), "3000");
        EXPECT_EQ(At("AllowableDeflectionLimit_mm"), "16.67");
        EXPECT_EQ(At("AllowableDeflectionLimit_Ratio1"), "180");
        EXPECT_EQ(At("AllowableDeflectionLimit_Ratio2"), "180");
        EXPECT_EQ(At("AllowableDeflection_mm"), allowable) << limit_mm;
    }

    struct Case {
        int deflectionMode;
        const char *ratioMode;
        std::set<std::string> lines;
    };
    const Case cases[] = {
        {0,
         "N",
         {"DeflectionSpanCapacity", "MomentSpanCapacity", "ConstructionEffectiveSpan",
          "ConstructionStageCapacity"}},
        {1, "N", {"MomentSpanCapacity"}},
        {1, "Y", {}},
    };
    for (const Case &c : cases) {
        results.out.cons_defl_mode = static_cast<int16_t>(c.deflectionMode);
        results.out.cons_ratio_mode = c.ratioMode;
        ASSERT_TRUE(Run("repDetailed"));
        for (const char *line : {"DeflectionSpanCapacity", "MomentSpanCapacity",
                                 "ConstructionEffectiveSpan", "ConstructionStageCapacity"})
            EXPECT_EQ(Has(std::string(line) + "_Caption"), c.lines.count(line) == 1)
                << line << " with " << c.deflectionMode << c.ratioMode;
    }
}

TEST_F(CompositeDetail, WithoutPartialLoadsEveryBlockIsTheUniformLoad) {
    ASSERT_TRUE(Run("repDetailed"));
    for (const char *p : {"", "SB", "VS"}) {
        const std::string prefix = p;
        EXPECT_EQ(At(prefix + "CriticalLoad_Caption"), "Critical Load: UDL");
        EXPECT_EQ(At(prefix + "EffectiveSlabWidthFrom_m"), "0.000");
        EXPECT_EQ(At(prefix + "EffectiveSlabWidthTo_m"), "1.000");
        EXPECT_TRUE(FilledWith(prefix + "PAHeading").empty()) << prefix;
        EXPECT_TRUE(FilledWith(prefix + "PACaption_Load").empty()) << prefix;
    }
    EXPECT_EQ(At("SuperLoadCritical_Caption"), "Critical Load: UDL");
    EXPECT_EQ(At("TotalLoadEffectiveSlabWidthTo"), "1.000");
    EXPECT_EQ(At("CriticalSuperLoad_Heading"), "UDL");
    EXPECT_EQ(At("CriticalTotalLoad_Heading"), "UDL");
    EXPECT_TRUE(FilledWith("SLPA").empty());
    EXPECT_TRUE(FilledWith("TLPA").empty());
    // Only partial loads punch: the whole block stays empty, its heading too.
    EXPECT_TRUE(FilledWith("PunchingShear").empty());
    EXPECT_FALSE(Has("PunchingShearCalcNote"));
}

TEST_F(CompositeDetail, BlocksListOnlyTheLoadsThatAddToTheStrip) {
    SetPartialLoads(3, 1, {2});
    ASSERT_TRUE(Run("repDetailed"));
    EXPECT_EQ(At("CriticalLoad_Caption"), "Critical Load: Load 1");
    EXPECT_EQ(At("EffectiveSlabWidthFrom_m"), "0.250");
    EXPECT_EQ(At("EffectiveSlabWidthTo_m"), "0.750");
    EXPECT_EQ(At("SBEffectiveSlabWidthFrom_m"), "0.200");
    EXPECT_EQ(At("VSEffectiveSlabWidthTo_m"), "0.700");
    EXPECT_EQ(At("PAHeading1"), "Partial area");
    EXPECT_EQ(At("PAHeading5"), "Unfactored load contributions");
    EXPECT_EQ(At("PAHeading6"), "Total Dead (kN)");
    EXPECT_EQ(At("PAHeading7"), "Total Super (kN)");
    // Load 2 adds nothing: rows 1 and 3 keep their numbers, each with both values.
    EXPECT_EQ(FilledWith("PACaption_Load"),
              (std::set<std::string>{"PACaption_Load1", "PACaption_Load3"}));
    EXPECT_EQ(At("PACaption_Load3"), "Load 3");
    EXPECT_EQ(At("PATotalDead_Load3"), "3.000");
    EXPECT_EQ(At("PATotalSuper_Load3"), "30.000");
    EXPECT_EQ(FilledWith("SBPATotalSuper_Load").size(), 2u);
    EXPECT_EQ(FilledWith("VSPACaption_Load").size(), 2u);
    // The super load lists the super loads alone; the fire moment the permanent and the
    // temporary part.
    EXPECT_EQ(At("SLPAHeading6"), "Total Super (kN)");
    EXPECT_FALSE(Has("SLPAHeading7"));
    EXPECT_EQ(At("SLPATotalSuper_Load1"), "10.000");
    EXPECT_EQ(At("TLPATotalDead_Load1"), "1.000");
}

TEST_F(CompositeDetail, CriticalIndexThatIsNoPartialLoadInUseIsTheUniformLoad) {
    // An index of 0 (no case chosen), 6 (the uniform load alone) or a slot the design does not
    // use names no load: the block reads no table at it.
    for (const int c : {0, 6, 4}) {
        SetPartialLoads(3, 1);
        for (int16_t *index :
             {&results.out.mom_crit_load, &results.out.sb_crit_load, &results.out.vs_crit_load,
              &results.out.sl_crit_load, &results.out.tl_crit_load, &results.out.fire_crit_load})
            *index = static_cast<int16_t>(c);
        deck::qs_fire_rate(1.0f);
        FireTablesUsed(false, false);
        ASSERT_TRUE(Run("repDetailed"));
        for (const char *caption :
             {"CriticalLoad_Caption", "SBCriticalLoad_Caption", "VSCriticalLoad_Caption",
              "SuperLoadCritical_Caption", "TotalLoadCritical_Caption", "FMCritical_Caption"})
            EXPECT_EQ(At(caption), "Critical Load: UDL") << caption << " at " << c;
        EXPECT_EQ(At("CriticalTotalLoad_Heading"), "UDL") << c;
        EXPECT_EQ(At("FMEffectiveSlabWidthTo"), "1.000") << c;
        for (const char *p : {"", "SB", "VS", "SL", "TL", "FM"})
            for (const char *stem : {"PAHeading", "PACaption_Load"})
                EXPECT_TRUE(FilledWith(std::string(p) + stem).empty()) << p << stem << " at " << c;
    }
}

TEST_F(CompositeDetail, EndAnchorNotesFollowTheAnchors) {
    deck::EndAnchorsPerMetre(0.0f);
    ASSERT_TRUE(Run("repDetailed"));
    EXPECT_TRUE(FilledWith("EndAnchorNote").empty());

    deck::EndAnchorsPerMetre(2.0f);
    ASSERT_TRUE(Run("repDetailed"));
    EXPECT_EQ(At("EndAnchorNote1").rfind("Note: Where end anchors are included", 0), 0u);
    EXPECT_EQ(At("EndAnchorNote3"), "with BS5950: Part 4: 1994 Cl 6.10");
    EXPECT_EQ(At("EndAnchorNote4"), "");
}

TEST_F(CompositeDetail, PunchingBlockFollowsTheConcentratedLoads) {
    const std::string zeroPerimeterNote =
        "Partial area load(s) 2, 4, input as concentrated, could not be treated as concentrated "
        "load(s) due to zero critical perimeter";

    // No load treated as concentrated: the heading and the calculation note with its spacer.
    SetPartialLoads(4, 1);
    ASSERT_TRUE(Run("repDetailed"));
    EXPECT_EQ(FilledWith("PunchingShear"),
              (std::set<std::string>{"PunchingShearHeading", "PunchingShearCalcNote",
                                     "PunchingShear_Spacer_8"}));
    EXPECT_TRUE(FilledWith("PS").empty());
    for (const char *name : {"PASpecialNote", "ManualPunchingShearNote", "CriticalShearPerimeter_m",
                             "DesignPunchingShear_kN"})
        EXPECT_FALSE(Has(name)) << name;
    EXPECT_EQ(At("PunchingShearHeading"), "Punching Shear");
    EXPECT_EQ(At("PunchingShear_Spacer_8"), "\r");

    // Loads 2 and 4 without a critical perimeter, none treated: the special note alone.
    SetConcentrated(2, false);
    SetConcentrated(4, false);
    ASSERT_TRUE(Run("repDetailed"));
    EXPECT_EQ(At("PASpecialNote"), zeroPerimeterNote);
    EXPECT_EQ(At("PunchingShear_Spacer_6"), "\r");
    EXPECT_FALSE(Has("ManualPunchingShearNote"));
    EXPECT_FALSE(Has("PunchingShearCalcNote"));
    EXPECT_FALSE(Has("PSCriticalLoad_Caption"));

    // One load treated: its calculation and the manual note as well.
    SetConcentrated(3, true);
    results.out.punch_crit_load = 3;
    results.out.l_len = 0.45f;
    results.out.punch_steel_area = 1234.5f;
    results.out.punch_capacity = 95.0f;
    ASSERT_TRUE(Run("repDetailed"));
    EXPECT_EQ(At("PSCriticalLoad_Caption"), "Critical load: Load 3");
    EXPECT_EQ(At("PSLeftLen_Caption"), "Left len:");
    EXPECT_EQ(At("PSLeftLen"), "0.450");
    EXPECT_EQ(At("PSLeftLen_Units"), "m");
    EXPECT_EQ(At("TotalDeckSteelArea_mm2"), "1234.500");
    EXPECT_EQ(At("TotalDeckSteelArea_Units"), "mm²");
    EXPECT_EQ(At("PunchingShearCapacity_kN"), "95.000");
    EXPECT_EQ(At("PASpecialNote"), zeroPerimeterNote);
    EXPECT_EQ(At("ManualPunchingShearNote").rfind("Note: Manual punching shear", 0), 0u);
    EXPECT_FALSE(Has("PunchingShearCalcNote"));
}

TEST_F(CompositeDetail, DeflectionHeadingsFollowTheirOwnCriticalLoads) {
    SetPartialLoads(3, 2);
    results.out.tl_crit_load = 6;
    ASSERT_TRUE(Run("repDetailed"));
    EXPECT_EQ(At("CriticalSuperLoad_Heading"), "Load 2");
    EXPECT_EQ(At("CriticalTotalLoad_Heading"), "UDL");
    EXPECT_EQ(At("SuperLoadCritical_Caption"), "Critical Load: Load 2");
    EXPECT_EQ(At("SuperLoadEffectiveSlabWidthFrom"), "0.250");
    EXPECT_EQ(At("SLPATotalSuper_Load2"), "20.000");
    EXPECT_EQ(At("TotalLoadCritical_Caption"), "Critical Load: UDL");
    EXPECT_EQ(At("TotalLoadEffectiveSlabWidthTo"), "1.000");
    EXPECT_TRUE(FilledWith("TLPA").empty());

    results.out.sl_crit_load = 0;
    results.out.tl_crit_load = 2;
    ASSERT_TRUE(Run("repDetailed"));
    EXPECT_EQ(At("CriticalSuperLoad_Heading"), "UDL");
    EXPECT_TRUE(FilledWith("SLPA").empty());
    EXPECT_EQ(At("TotalLoadCritical_Caption"), "Critical Load: Load 2");
    EXPECT_EQ(At("TLPATotalDead_Load3"), "3.000");
}

TEST_F(CompositeDetail, DeflectionLimitsAndProperties) {
    results.out.sl_I_cracked = 987.6f; // whole mm4/m: rounds to 988
    results.out.tl_mod_ratio = 9.5f;
    results.out.sl_allow = 12.857f;
    ASSERT_TRUE(Run("repDetailed"));
    EXPECT_EQ(At("SuperLoad_InertiaOfCrackedSection"), "988");
    EXPECT_EQ(At("TotalLoad_ModularRatio"), "9.50");
    // 4.5 m = 4500 mm; 4500 / 350 = 12.857 mm against the 20 mm limit.
    EXPECT_EQ(At("SLAllowableDeflection1"),
              "Allowable deflection is lesser of span/350 = 4500/350 = 12.857 mm");
    EXPECT_EQ(At("SLAllowableDeflection2"), "or limit = 20.000 mm");
    EXPECT_EQ(At("SLDeflection_mm"), "12.857 mm");
    EXPECT_EQ(At("MaximumSuperLoadDeflection_mm"), "4.000 mm");
    // 4500 / 250 = 18.000 mm, worked out from the inputs.
    EXPECT_EQ(At("TLAllowableDeflection"),
              "Allowable deflection is given as span/250 = 4500/250 = 18.000 mm");
    EXPECT_EQ(At("TLDeflection_mm"), "18.000 mm");

    // 5 m over 250: 5000 / 250 = 20.000 mm.
    deck::qs_inp_span(5.0f);
    ASSERT_TRUE(Run("repDetailed"));
    EXPECT_EQ(At("TLAllowableDeflection"),
              "Allowable deflection is given as span/250 = 5000/250 = 20.000 mm");
    EXPECT_EQ(At("TLDeflection_mm"), "20.000 mm");

    // A span/n of 0 has no quotient: the sentence and the value say so.
    deck::SuperLoadSpanOver(0);
    deck::TotalLoadSpanOver(0);
    ASSERT_TRUE(Run("repDetailed"));
    EXPECT_EQ(At("SLAllowableDeflection1"),
              "Allowable deflection is lesser of span/0 = 5000/0 = n/a");
    EXPECT_EQ(At("TLAllowableDeflection"),
              "Allowable deflection is given as span/0 = 5000/0 = n/a");
    EXPECT_EQ(At("TLDeflection_mm"), "n/a");

    // Judged by span/depth: the ratio lines instead of the allowable deflections.
    results.out.sl_use_ratio = 1;
    results.out.tl_use_ratio = 1;
    results.out.sl_span_depth = 31.25f;
    results.out.sl_allow = 35.0f;
    ASSERT_TRUE(Run("repDetailed"));
    for (const char *name :
         {"SLAllowableDeflection1", "SLAllowableDeflection2", "SLDeflection_Caption",
          "SLDeflection_mm", "TLAllowableDeflection", "TLDeflection_Caption", "TLDeflection_mm"})
        EXPECT_FALSE(Has(name)) << name;
    EXPECT_EQ(At("SLActualSpanDepthRatio_Caption"), "Actual span/depth ratio:");
    EXPECT_EQ(At("SLActualSpanDepthRatio"), "31.25");
    EXPECT_EQ(At("SLAllowableSpanDepthRatio"), "35.00");
    EXPECT_EQ(At("MaximumTotalDeflection_mm"), "6.000 mm");
}

TEST_F(CompositeDetail, FireBlocksFollowTheRatingAndTheTables) {
    // Half an hour: no fire check, the insulation alone.
    deck::qs_fire_rate(0.5f);
    FireTablesUsed(true, true);
    ASSERT_TRUE(Run("repDetailed"));
    EXPECT_TRUE(FilledWith("FS").empty());
    EXPECT_TRUE(FilledWith("FM").empty());
    EXPECT_EQ(At("FIFireRating_hrs"), "0.5");
    EXPECT_EQ(At("FIHeading"), "Fire Insulation");

    // The mesh table, a two-span VX60 at 0.90 mm, internal span.
    deck::qs_fire_rate(1.0f);
    deck::NumberOfSpans(2);
    fire::SpanLocation("I");
    results.out.mesh_curr = "A193";
    FireTablesUsed(false, true);
    ASSERT_TRUE(Run("repDetailed"));
    EXPECT_EQ(At("FSMeshSize_Caption"), "Mesh Size:");
    EXPECT_EQ(At("FSMeshSize"), "A193");
    EXPECT_FALSE(Has("FSMeshSize_Units"));
    EXPECT_EQ(At("FSFireSpan_Caption"), "Fire Span:");
    EXPECT_FALSE(Has("FSEffectiveTotalUltimateFireLoad"));
    EXPECT_EQ(At("FSProfile"), "VX60 x 0.90 mm");
    EXPECT_EQ(At("FSSpanLocation"), "INTERNAL SPAN");
    EXPECT_EQ(At("FSFireRating_hrs"), "1.0");
    EXPECT_TRUE(FilledWith("FM").empty());

    // Steel fibres from their table.
    deck::NumberOfSpans(1);
    fire::ReinforcementType(1);
    fire::FibreDosage(30);
    FireTablesUsed(true, false);
    ASSERT_TRUE(Run("repDetailed"));
    EXPECT_EQ(At("FSMeshSize_Caption"), "Strovane Fibres:");
    EXPECT_EQ(At("FSMeshSize"), "30 kg/m³");
    EXPECT_EQ(At("FSMeshSize_Units"), "SF 65/35");
    EXPECT_EQ(At("FSEffectiveTotalUltimateFireLoad_Units"), "kN/m²");
    EXPECT_EQ(At("FSFireSpan_Caption"), "Fire Effective Span:");
    EXPECT_EQ(At("FSSpanLocation"), ""); // one span

    // Neither table: the fire moment.
    fire::ReinforcementType(0);
    FireTablesUsed(false, false);
    results.out.fire_mom_x = 1.5f;
    results.out.Mf = 7.25f;
    ASSERT_TRUE(Run("repDetailed"));
    EXPECT_TRUE(FilledWith("FS").empty());
    EXPECT_EQ(At("FMCapacityHeading"), "Fire Moment");
    EXPECT_EQ(At("FMCritical_Caption"), "Critical Load: UDL");
    EXPECT_EQ(At("FMEffectiveSlabWidthFrom_Caption"), "Effective Slab Width From:");
    EXPECT_EQ(At("FMMaxMomentLocFromLHSupport"), "1.500 m");
    EXPECT_EQ(At("FMDesignFireMoment"), "7.250 kNm/m");

    deck::qs_fire_rate(0.0f);
    ASSERT_TRUE(Run("repDetailed"));
    EXPECT_TRUE(FilledWith("FI").empty());
}

TEST_F(CompositeDetail, FullestPagesStayOnePageEach) {
    SetFullestDesign();
    ASSERT_TRUE(Run("repDetailed"));
    const auto pages = PagesViaLibreOffice(saved);
    if (!pages)
        GTEST_SKIP() << "soffice is not installed: the document was not converted";
    ASSERT_EQ(pages->size(), kCompositeDetailedPages);
    // The last line of each page's last section.
    const std::pair<std::size_t, const char *> lastLines[] = {
        {1, "Moment Capacity:"},
        {2, "Vertical Shear Capacity:"},
        {3, "Allowable span/depth ratio:"},
        {4, "Insulation Slab Depth Provided:"}};
    for (const auto &[page, line] : lastLines) {
        const std::string &text = (*pages)[kPagesBeforeCalculations + page - 1];
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    }
}

} // namespace
