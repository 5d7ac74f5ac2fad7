// The composite slab documents: the input-data page, the loads and design-summary page and the
// construction requirements page over a table of designs, the paragraphs the document keeps,
// and the summary document as LibreOffice reads it.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "model/DesignTraceSwitch.h"
#include "model/Loads.h"
#include "model/StrovaneFireTable.h"
#include "model/Udl.h"
#include "reports/texts/ConcentratedLoadCount.h"
#include "tests/docx/DocxFixtures.h"
#include "tests/wordreports/WordReportsFixture.h"

using namespace wordreporttest;

namespace {

// A bookmark's expected text; nothing for a bookmark the design leaves unfilled.
using Expected = std::vector<std::pair<const char *, std::optional<std::string>>>;

struct Case {
    const char *what;
    std::function<void()> set;
    Expected expected;
};

// Restores the diagnostics source and trace sink after every test, then hands over to the base
// fixture. The helpers reset or parse only what the fixture's base already produced: `filled`
// after `Run` and the file at `saved`.
class CompositeDocuments : public WordReportTest {
protected:
    void TearDown() override {
        // One test installs a trace sink whose lambda captures a local vector by reference.
        // Clearing both hooks here, before the base teardown, keeps a later test from tracing into
        // a vector that no longer exists.
        SetDiagnosticsSource({});
        SetTraceSink({});
        WordReportTest::TearDown();
    }

    // Runs the summary report of each case on a fresh passing design and checks its bookmarks.
    void Check(const std::vector<Case> &cases) {
        // Every case starts from the same state: engine data reset, design data reset against
        // `profiles`, results emptied, then the passing VX60 results. A setting made by one case
        // therefore never reaches the next.
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            basVxDsn::ResetEngineDataToStart();
            ResetDesignData(profiles);
            results = {};
            SetPassingVx60Results();
            // The case's setter runs last, so whatever it sets overrides the passing baseline just
            // installed.
            c.set();
            // A failed run stops the whole `Check` through `ASSERT_TRUE`, so the cases after it in
            // the list are not run.
            ASSERT_TRUE(Run("repSummary"));
            for (const auto &[name, text] : c.expected) {
                // A value means the bookmark must hold exactly that text. `nullopt` means the
                // bookmark must not appear in `filled` at all; on failure the message shows the
                // text it did get.
                if (text)
                    EXPECT_EQ(Text(name), *text) << name;
                else
                    EXPECT_EQ(filled.count(name), 0u) << name << " = [" << Text(name) << "]";
            }
        }
    }

    // A name missing from `filled` comes back as "<unfilled>" rather than an empty string. A
    // bookmark that was never written then shows up in a failed comparison, instead of looking
    // like one filled with nothing.
    std::string Text(const std::string &name) const {
        const auto it = filled.find(name);
        return it == filled.end() ? "<unfilled>" : it->second;
    }

    // Two partial loads: a line load and a point load, both stored as 2 kN/m² dead load over
    // 0.5 m along the span by 3 m across it.
    static void TwoPartialLoads(int16_t transverse) {
        // Slot 1 gets type 1 and slot 2 gets type 2, the line load and the point load of the
        // comment above. The loop then gives both the same dead load and footprint.
        PaIn::NumLoads(2);
        PaIn::LoadType(1, 1);
        PaIn::LoadType(2, 2);
        for (int16_t n = 1; n <= 2; ++n) {
            PaIn::DeadLoad(n, 2.0);
            PaIn::DimAlongSpan(n, 0.5f);
            PaIn::DimAcrossSpan(n, 3.0f);
            // The loads page passes -1 for a line load running across the span and 0 for one along
            // it. The line's shown dead load changes from 1.000 to 6.000 with it, while the point
            // stays at 3.000.
            PaIn::LineLoadTransverse(n, transverse);
        }
    }

    // The saved document's paragraphs.
    std::vector<std::string> Paragraphs() const {
        // Uses `EXPECT` rather than `ASSERT` because this helper returns a value. On a load
        // failure it returns an empty list, so a caller's `IndexOf` gives -1 and its `ASSERT_GE`
        // stops the test.
        std::string error;
        const auto document = vx::docx::Document::LoadFile(saved, error);
        EXPECT_TRUE(document) << error;
        std::vector<std::string> lines;
        if (!document)
            return lines;
        const std::string text = document->BodyText();
        std::size_t from = 0;
        // Each pass pushes the text before one newline, and the push after the loop adds the tail.
        // So "a\n\nb" gives "a", "", "b", a trailing newline leaves a final empty string, and
        // empty text gives one empty string. Empty paragraphs are kept, which the page-layout test
        // depends on.
        for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
            lines.push_back(text.substr(from, at - from));
        lines.push_back(text.substr(from));
        return lines;
    }
    // The index of the paragraph that begins with the text; -1 when none does.
    static int IndexOf(const std::vector<std::string> &lines, const std::string &start) {
        // `rfind(start, 0)` can only match at position 0, so `== 0` is a prefix test. The first
        // paragraph that matches wins.
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(start, 0) == 0)
                return static_cast<int>(i);
        return -1;
    }

    // The profile collection handed to `ResetDesignData` at the start of each case.
    ProfileCollection profiles;
};

TEST_F(CompositeDocuments, InputDataPageFollowsTheDesign) {
    UseFibreTable();
    // Lets the expected lists write `none` for a bookmark that must stay unfilled.
    const std::nullopt_t none = std::nullopt;
    Check({
        {"analysis only keeps no maximum depth",
         [] {
             // Analysis only: the maximum depth of 250 entered here still shows as 0.
             deck::AnalysisAndDesign("N");
             deck::MaxSlabDepth(250);
         },
         {{"AnalysisType", "Analysis Only"}, {"MaxSlabDepth_mm", "0"}}},
        {"single span with one prop",
         [] { deck::NumberOfProps(1); },
         {{"SpanTypeAndProps", "Single Span - 1 Prop"},
          {"SpanType", "EQUAL SPANS"},
          {"SpanLocations", ""}}},
        {"double span, unequal, internal",
         [] {
             // Two spans entered as unequal, with the fire span location "I", which the page shows
             // as INTERNAL.
             deck::NumberOfSpans(2);
             deck::UnequalSpans("Y");
             fire::SpanLocation("I");
         },
         {{"SpanTypeAndProps", "Double Span"},
          {"SpanType", "UNEQUAL SPANS"},
          {"SpanLocations", "INTERNAL"}}},
        {"no screed",
         [] { deck::ScreedDepth(0); },
         {{"ScreedDepth_mm", "0"}, {"ScreedMessage", none}}},
        {"a screed",
         [] { deck::ScreedDepth(50); },
         {{"ScreedDepth_mm", "50"},
          {"ScreedMessage",
           "(Screed assumed to be fire resistant and supports Partial area loads)"}}},
        {"no fire rating, mesh: the mesh the design selected and no bar lines",
         [this] { results.out.mesh_curr = "A142"; },
         {{"FireRating_hrs", "0.0"},
          {"Mesh_Caption", "Min Mesh:"},
          {"Mesh_Value", "A142"},
          {"Mesh_Units", none},
          {"SelectedMesh_Caption", none},
          {"BottomBarDetails_CaptionHeading", none},
          {"NoOfBarsPerTrough_Input", none},
          {"BarCentres_Caption", none}}},
        {"fibres for 1.5 hours without bars",
         [] {
             // Fibres at 30 kg/m³ for 1.5 hours. The "0" bars per trough is still written as the
             // input, but no bar-centres line appears.
             fire::ReinforcementType(1);
             fire::FibreDosage(30);
             deck::qs_fire_rate(1.5f);
             fire::BarsPerTrough("0");
         },
         {{"Mesh_Caption", "Strovane Fibres:"},
          {"Mesh_Value", "30 kg/m³"},
          {"Mesh_Units", "SF 65/35"},
          {"SelectedMesh_Caption", none},
          {"BottomBarDetails_CaptionHeading", "Bottom bar details:"},
          {"NoOfBarsPerTrough_Input", "0"},
          {"BarCentres_Caption", none}}},
        {"mesh for 1 hour, the design choosing the bars: both maximum diameters",
         [this] {
             // "M" is shown as "Min" for the bars per trough. The design's choice of 2 bars and
             // its maximum diameters, 16 for one bar and 12 for two, fill the output column next
             // to the input mesh A193 and the selected A252.
             deck::qs_fire_rate(1.0f);
             fire::Mesh("A193");
             fire::BarsPerTrough("M");
             fire::BarYield(500);
             results.out.mesh_curr = "A252";
             results.out.nbars_curr = 2;
             results.out.max_bar_dia1 = 16;
             results.out.max_bar_dia2 = 12;
         },
         {{"Mesh_Caption", "Input Mesh:"},
          {"Mesh_Value", "A193"},
          {"SelectedMesh_Caption", "Selected Mesh:"},
          {"SelectedMesh_Value", "A252"},
          {"NoOfBarsPerTrough_Input", "Min"},
          {"NoOfBarsPerTrough_Output", "2"},
          {"BarYield_Input", "500"},
          {"BarYield_Input_Units", "N/mm²"},
          {"BarDiameter_Output_Units", "mm"},
          {"MaxFeasibleBarDiaFor1_Output", "16"},
          {"MaxFeasibleBarDiaFor2_Input", "2"},
          {"MaxFeasibleBarDiaFor2_Input_Units", "bars/trough"},
          {"MaxFeasibleBarDiaFor2_Output", "12"}}},
        {"one bar per trough: the one-bar line only",
         [] {
             // With one bar per trough only the one-bar diameter line is written; the two-bar line
             // stays unfilled.
             deck::qs_fire_rate(1.0f);
             fire::BarsPerTrough("1");
         },
         {{"NoOfBarsPerTrough_Input", "1"},
          {"MaxFeasibleBarDiaFor1_Input", "1"},
          {"MaxFeasibleBarDiaFor1_Input_Units", "bar/trough"},
          {"MaxFeasibleBarDiaFor2_Input", none}}},
        {"half an hour still shows the mesh and bars as entered",
         [] {
             // Below an hour the input mesh and the bar-centres caption are still written as
             // entered.
             deck::qs_fire_rate(0.5f);
             fire::Mesh("A142");
             fire::BarsPerTrough("1");
         },
         {{"Mesh_Caption", "Input Mesh:"}, {"BarCentres_Caption", "Bar centres"}}},
        {"a modular ratio to be calculated",
         [] { deck::ModularRatio(0.0f); },
         {{"ModularRatio", "0.00"}}},
    });
}

// The global mesh fire table is loaded only when it is still empty, so a table already loaded is
// reused. The test asserts it is present before any case runs.
TEST_F(CompositeDocuments, Vx146BarFromTheMeshFireTableSaysHowItIsAnchored) {
    if (!g_objFireTable)
        g_objFireTable = clsFireTable::Load(vx::ProgramFolder());
    ASSERT_TRUE(g_objFireTable);
    // Builds the setter for one case: a VX146 deck rated for an hour, one bar per trough, the mesh
    // fire table marked as used, and `fire_internal` from the argument. -1 gives "mm anchored" and
    // 0 gives "mm unanchored".
    auto vx146Bar = [this](int16_t internal) {
        return [this, internal] {
            deck::qs_profile("VX146");
            deck::qs_fire_rate(1.0f);
            fire::BarsPerTrough("1");
            results.meshFireTableUsed = true;
            results.out.fire_internal = internal;
        };
    };
    Check({{"an internal bar", vx146Bar(-1), {{"BarDiameter_Output_Units", "mm anchored"}}},
           {"an end bar", vx146Bar(0), {{"BarDiameter_Output_Units", "mm unanchored"}}}});
}

// Loads 1 and 2 are concentrated and load 3 is not. Load 2 is flagged as having no critical
// perimeter, so only load 1 counts, giving 1. With the load count then set to 0, nothing counts
// even though load 2's flag is still set.
TEST_F(CompositeDocuments, OnlyConcentratedLoadsWithAPerimeterAreCounted) {
    PaIn::NumLoads(3);
    PaIn::Concentrated(1, "Y");
    PaIn::Concentrated(2, "Y");
    PaIn::Concentrated(3, "N");
    results.pa_zero_perimeter(2) = 1; // no critical perimeter found for load 2
    ASSERT_TRUE(Run("repSummary"));
    EXPECT_EQ(reports::CountTreatedConcentratedLoads(results), 1);

    PaIn::NumLoads(0);
    ASSERT_TRUE(Run("repSummary"));
    EXPECT_EQ(reports::CountTreatedConcentratedLoads(results), 0);
}

// Each case runs on the passing baseline; the loads table, punching row, beam load and load
// make-ups change with what each setter enters.
TEST_F(CompositeDocuments, LoadsPageFollowsTheDesign) {
    const std::nullopt_t none = std::nullopt;
    Check({
        // 2 kN/m² over 0.5 m along by 3 m across: 1 kN/m along a transverse line, 6 kN/m
        // across a line along the span, 3 kN on the point.
        {"a transverse line load and a point load",
         [] { TwoPartialLoads(-1); },
         {{"PACaption_Heading", "PARTIAL AREA LOADS"},
          {"PALoad5_Heading", "Load 5"},
          {"PALoadType_Load1", "Line kN/m"},
          {"PADeadLoad_Load1", "1.000 "},
          {"PALoadType_Load2", "Point kN"},
          {"PADeadLoad_Load2", "3.000 "},
          {"PADimAlongSpan_Load1", "0.500 "},
          {"PADimAcrossSpan_Load2", "3.000 "},
          // The slots not in use show what they hold: their reset values.
          {"PALoadType_Load3", "Area kN/m²"},
          {"PASuperLoadTemp_Load4", "0.000 "},
          {"PAXStart_Load5", "0.000 "},
          {"PAConcentratedLd_Load5", "No"}}},
        {"a line load along the span",
         [] { TwoPartialLoads(0); },
         {{"PADeadLoad_Load1", "6.000 "}, {"PADeadLoad_Load2", "3.000 "}}},
        {"no partial loads: no table and no punching row",
         [this] {
             // Punching values and a governing check are set, but with no partial loads neither
             // the loads table nor the punching row is written.
             results.out.punch_design = 5.0f;
             results.out.punch_capacity = 10.0f;
             results.out.crit_check = 5;
         },
         {{"PACaption_Heading", none},
          {"PADeadLoad_Load1", none},
          {"PAConcentratedLd_Caption", none},
          {"PunchingShear_Caption", none},
          {"PunchingShear_Suffix", none}}},
        {"a punching check",
         [this] {
             TwoPartialLoads(0);
             // 5 kN against a 10 kN capacity gives the ratio 5 / 10 = 0.500.
             results.out.punch_design = 5.0f;
             results.out.punch_capacity = 10.0f;
         },
         {{"PunchingShear_Caption", "Punching Shear"},
          {"PunchingShear_Units", "(kN)"},
          {"PunchingShear_Ratio", "0.500"}}},
        // A load the slab cannot carry in punching at all fails the check, which the summary
        // shows as the printed one does; with neither load nor capacity there is no check.
        {"a punching load without a capacity shows its failure",
         [this] {
             TwoPartialLoads(0);
             results.out.punch_design = 5.0f;
             // A load of 5 against a capacity of 0 keeps the row and shows the ratio 999.999.
             results.out.punch_capacity = 0.0f;
         },
         {{"PunchingShear_Caption", "Punching Shear"},
          {"PunchingShear_Capacity", "0.000"},
          {"PunchingShear_Ratio", "999.999"}}},
        {"no punching load and no capacity: no row",
         [this] {
             TwoPartialLoads(0);
             // Load and capacity both zero: the punching row is left out entirely.
             results.out.punch_design = 0.0f;
             results.out.punch_capacity = 0.0f;
         },
         {{"PunchingShear_Caption", none}, {"PunchingShear_Ratio", none}}},
        // The construction load without the 0.5 kN/m² the design carried as beam load.
        {"VX146 shows its beam load apart",
         [this] {
             // On VX146 the 2.0 kN/m² construction load shows as 2.0 − 0.5 = 1.500, with the 0.5
             // in a beam-load row of its own.
             deck::qs_profile("VX146");
             loads::ConstructionLoad(2.0f);
             results.out.beam_ld = 0.5f;
         },
         {{"ConstructionLoad_kN_m2", "1.500"},
          {"BeamLoad_Caption", "Support Beam deflection load allowance:"},
          {"BeamLoad_kN_m2", "0.500"},
          {"BeamLoad_Units", "kN/m²"}}},
        {"VX80 shows the construction load as entered",
         [this] {
             deck::qs_profile("VX80");
             // The same values on VX80 show the construction load as 2.000 and no beam-load row.
             loads::ConstructionLoad(2.0f);
             results.out.beam_ld = 0.5f;
         },
         {{"ConstructionLoad_kN_m2", "2.000"}, {"BeamLoad_Caption", none}}},
        {"a negative finishes value shows the dead-load make-up",
         [] { UDL::Finishes(-0.25f); },
         {{"DeadLoadMakeup_Heading", "Dead load makeup in kN/m²"},
          {"Finishes_kN_m2", "-0.250"},
          {"Ceilings_kN_m2", "0.000"}}},
        {"a negative permanent value does not show the super-load make-up",
         [] { UDL::Permanent(-0.25f); },
         {{"SuperLoadMakeup_Heading", none},
          {"Permanent_kN_m2", none},
          {"SuperLoadMessage", "(The input super load is taken to be entirely permanent load.)"}}},
        {"a positive temporary value shows the super-load make-up",
         [] { UDL::Temporary(1.5f); },
         {{"SuperLoadMakeup_Heading", "Super load makeup in kN/m²"},
          {"Temporary_kN_m2", "1.500"},
          {"Partitions_kN_m2", "0.000"},
          {"SuperLoadMessage", none}}},
        {"fibres: the end anchor factor",
         [] {
             // The end anchor factor is shown to two decimals, so 0.8 appears as "0.80".
             fire::ReinforcementType(1);
             deck::StrovaneReductionFactor(0.8f);
         },
         {{"StrovaneReductionFactor_Heading", "Strovane End Anchor Strength Adjustment Factor:"},
          {"StrovaneReductionFactor", "0.80"}}},
    });
}

// Each case sets result values on the passing baseline and checks which summary rows, ratios and
// "*" marks appear.
TEST_F(CompositeDocuments, DesignSummaryRowsFollowTheResults) {
    const std::nullopt_t none = std::nullopt;
    Check({
        // 12 kN/m against 30 kN/m.
        {"shear bond governs",
         [this] { results.out.crit_check = 3; },
         {{"DesignSummary", "VX60 x 0.90 mm for 150 mm slab"},
          {"ShearBond_CriticalValue", "12.000"},
          {"ShearBond_Capacity", "30.000"},
          {"ShearBond_Ratio", "0.400"},
          {"ShearBond_Suffix", "*"},
          {"UltimateMoment_Suffix", none},
          {"UltimateMoment_Caption", none},
          {"ConstructionEffective_Caption", "Construction Effective Span"},
          {"ConstructionEffective_Units", "(m)"},
          {"ConstructionEffective_Suffix", none}}},
        {"no governing check",
         [this] { results.out.crit_check = 0; },
         {{"ShearBond_Suffix", none}, {"UltimateMoment_Suffix", none}}},
        // A moment with no capacity to carry it fails: the verdict's ratio, as printed.
        {"a zero capacity fails the check",
         [this] { results.out.Mc = 0.0f; },
         {{"UltimateMoment_Capacity", "0.000"}, {"UltimateMoment_Ratio", "999.999"}}},
        {"deflections judged on span/depth",
         [this] {
             // 20 against an allowed 25 gives 20 / 25 = 0.800. The super-load row's units switch
             // to span/depth while the total-load row stays in mm.
             results.out.sl_use_ratio = 1;
             results.out.sl_span_depth = 20.0f;
             results.out.sl_allow = 25.0f;
         },
         {{"SuperLoadDeflection_Units", "(span/depth)"},
          {"SuperLoadDeflection_Ratio", "0.800"},
          {"TotalLoadDeflection_Units", "(mm)"}}},
        {"half an hour: the insulation row only",
         [this] {
             // At half an hour only the insulation row appears, with 60 required against 90
             // provided; the fire moment or span row is absent.
             deck::qs_fire_rate(0.5f);
             results.out.ins_required = 60.0f;
             results.out.ins_provided = 90.0f;
         },
         {{"FireLoadDeflection_Caption", none},
          {"FireInsulation_Caption", "Fire Insulation"},
          {"FireInsulation_Units", "(mm)"},
          {"FireInsulation_CriticalValue", "60.000"},
          {"FireInsulation_Capacity", "90.000"}}},
        {"no rating: neither fire row",
         [] {},
         {{"FireLoadDeflection_Caption", none}, {"FireInsulation_Caption", none}}},
        {"fibres without bars for an hour",
         [this] {
             // Fibres with no bars for an hour: the fire row becomes the effective span in metres,
             // with ratio 3 / 4 = 0.750. `crit_check` 8 puts the "*" on this row.
             deck::qs_fire_rate(1.0f);
             fire::ReinforcementType(1);
             results.out.nbars_curr = 0;
             results.out.Mf = 3.0f;
             results.out.Mfc = 4.0f;
             results.out.crit_check = 8;
         },
         {{"FireLoadDeflection_Caption", "Fire Effective Span"},
          {"FireLoadDeflection_Units", "(m)"},
          {"FireLoadDeflection_Ratio", "0.750"},
          {"FireLoadDeflection_Suffix", "*"},
          {"FireInsulation_Caption", "Fire Insulation"}}},
        {"mesh for an hour without the fire table: the fire moment",
         [] { deck::qs_fire_rate(1.0f); },
         {{"FireLoadDeflection_Caption", "Fire Moment"}, {"FireLoadDeflection_Units", "(kNm/m)"}}},
        // The heading carries the verdict the results window shows for a failure, and only then.
        {"a passed design",
         [this] {
             // With `resultText` set, the heading stays plain even though `failureText` holds a
             // ratio. The next case empties `resultText` with `crit_check` 1, and `failureText` is
             // then appended after " - ".
             results.resultText = "Passed Design";
             results.failureText = "Critical Ratio = 0.500";
         },
         {{"DesignSummary", "VX60 x 0.90 mm for 150 mm slab"}}},
        {"a design failed at the construction stage",
         [this] {
             results.out.crit_check = 1;
             results.resultText = "";
             results.failureText = "Failed Construction Stage";
         },
         {{"DesignSummary", "VX60 x 0.90 mm for 150 mm slab - Failed Construction Stage"}}},
    });
}

// The word summary lists the printed summary's rows, with its ratios: the verdict's own, so a
// check that failed for want of any capacity shows 999.999 in both and is never missing from
// either.
TEST_F(CompositeDocuments, DesignSummaryListsThePrintedRowsWithTheirRatios) {
    // One slot holding a concentrated load of type 2, the point load.
    const auto oneLoad = [] {
        PaIn::NumLoads(1);
        PaIn::LoadType(1, 2);
        PaIn::Concentrated(1, "Y");
    };
    // Labelled setters, each applied on top of the passing baseline after the same reset sequence
    // that `Check` uses.
    const std::vector<std::pair<const char *, std::function<void()>>> states = {
        {"every check passes", [] {}},
        {"a concentrated load with its punching capacity",
         [&] {
             oneLoad();
             results.out.punch_design = 60.0f;
             results.out.punch_capacity = 120.0f;
         }},
        // A concentrated load without a punching perimeter: no capacity, a failed check.
        {"a concentrated load with no punching capacity",
         [&] {
             oneLoad();
             results.out.punch_design = 60.0f;
             results.out.punch_capacity = 0.0f;
             results.out.crit_check = 5;
             results.failureText = "Failed Composite Stage";
         }},
        {"partial loads without a concentrated one", [&] { oneLoad(); }},
        {"no moment capacity",
         [this] {
             results.out.Mc = 0.0f;
             results.out.crit_check = 2;
         }},
        {"an hour's fire rating, deflections judged on span/depth",
         [this] {
             deck::qs_fire_rate(1.0f);
             results.out.Mf = 3.0f;
             results.out.Mfc = 4.0f;
             results.out.ins_required = 60.0f;
             results.out.ins_provided = 90.0f;
             results.out.sl_use_ratio = 1;
             results.out.sl_span_depth = 20.0f;
             results.out.sl_allow = 25.0f;
         }},
    };
    for (const auto &[what, set] : states) {
        SCOPED_TRACE(what);
        basVxDsn::ResetEngineDataToStart();
        ResetDesignData(profiles);
        results = {};
        SetPassingVx60Results();
        set();

        // The printed rows, each as its cells joined by tabs.
        RunReport("repSummary");
        // The printed report's summary table, found by its opening text. Cells are indexed from 1,
        // and rows from 3 on are the ones set against the word lines under the column headings.
        const vx::printview::TableRecord *table = TableStartingWith("Design Summary: ");
        ASSERT_NE(table, nullptr);
        std::vector<std::string> printed;
        for (int row = 3; row <= table->Rows(); ++row) {
            QStringList cells;
            for (int column = 1; column <= table->Columns(); ++column)
                cells << table->Cell(row, column).text;
            // Joining cells with tabs lets a printed row be compared directly with a word
            // paragraph, whose cells the body text also separates by tabs.
            printed.push_back(cells.join('\t').toStdString());
        }

        // The word rows: the lines under the column headings, as the document keeps them.
        ASSERT_TRUE(Run("repSummary"));
        const std::vector<std::string> lines = Paragraphs();
        // The headings line starts with a tab because its first cell is empty; `IndexOf` finds it
        // by prefix.
        const int headings = IndexOf(lines, "\tCritical Value\tCapacity\tRatio");
        ASSERT_GE(headings, 0);
        std::vector<std::string> written;
        // Table rows are the lines after the headings for as long as they contain a tab; the first
        // line without one ends the table.
        for (std::size_t i = static_cast<std::size_t>(headings) + 1;
             i < lines.size() && lines[i].find('\t') != std::string::npos; ++i)
            written.push_back(lines[i]);

        // Strips trailing tabs so empty end cells do not decide the comparison. For "a\t\t"
        // `find_last_not_of` gives 0 and the result is "a". For an all-tab or empty line it gives
        // npos, and npos + 1 wraps to 0, leaving "".
        const auto trimmed = [](std::string line) {
            line.erase(line.find_last_not_of('\t') + 1);
            return line;
        };
        // The counts are compared first so a missing or extra row fails here, before the pairwise
        // loop could index past the end of `written`.
        ASSERT_EQ(written.size(), printed.size());
        for (std::size_t i = 0; i < printed.size(); ++i)
            EXPECT_EQ(trimmed(written[i]), trimmed(printed[i]));
    }
}

TEST_F(CompositeDocuments, RequirementsFollowTheDesign) {
    const std::nullopt_t none = std::nullopt;
    // A bookmark holding only a carriage return: the spacer between two requirement paragraphs.
    const std::string cr = "\r";
    Check({
        {"single span: no support paragraphs",
         [] { deck::NumberOfSpans(1); },
         {{"ConstructionRequirements1", none},
          {"ConstructionRequirements7", none},
          {"ConstructionRequirements8",
           "Steel mesh reinforcement with a minimum area of 142 mm²/m is required transverse to "
           "the span of the slab."}}},
        {"double span, mesh, unpropped, no partial loads",
         [this] {
             // The areas are printed as whole numbers: 142.4 becomes 142 and 193.0 becomes 193.
             deck::NumberOfSpans(2);
             results.out.mesh_supp = 142.4f;
             results.out.mesh_trans = 193.0f;
         },
         {{"ConstructionRequirements1", "Nominal Reinforcement At Intermediate Supports"},
          {"ConstructionRequirements2", cr},
          {"ConstructionRequirements3",
           "The composite slab is designed as simply supported. Where the slab is continuous "
           "over intermediate supports and the exposure condition is mild anti-crack "
           "reinforcement with a minimum area of 142 mm²/m is required along the line of "
           "support."},
          {"ConstructionRequirements4", cr},
          {"ConstructionRequirements5", none},
          {"ConstructionRequirements6", none},
          {"ConstructionRequirements7",
           "For other exposure conditions reference should be made to BS 8110."},
          {"ConstructionRequirements8",
           "Steel mesh reinforcement with a minimum area of 193 mm²/m is required transverse to "
           "the span of the slab."},
          {"ConstructionRequirements9", none},
          {"ConstructionRequirements12", none}}},
        {"areas are whole numbers",
         [this] {
             // 142.6 is printed as 143, so the area is rounded rather than cut off.
             deck::NumberOfSpans(2);
             results.out.mesh_supp = 142.6f;
         },
         {{"ConstructionRequirements3",
           "The composite slab is designed as simply supported. Where the slab is continuous "
           "over intermediate supports and the exposure condition is mild anti-crack "
           "reinforcement with a minimum area of 143 mm²/m is required along the line of "
           "support."}}},
        {"double span, fibres, propped",
         [] {
             // Fibres on a propped double span: 30 kg/m³ at the supports, a contact line for other
             // exposure conditions, and 20 kg/m³ across the span.
             deck::NumberOfSpans(2);
             deck::NumberOfProps(1);
             fire::ReinforcementType(1);
         },
         {{"ConstructionRequirements1", "Nominal Reinforcement At Intermediate Supports"},
          {"ConstructionRequirements5",
           "When the slab is propped during construction Strovane fibres with a minimum dosage "
           "of 30 kg/m³ are required."},
          {"ConstructionRequirements6", cr},
          {"ConstructionRequirements7", "For other exposure conditions contact Quorvane Deck "
                                        "Systems Technical Services department."},
          {"ConstructionRequirements8",
           "Strovane fibres with a minimum dosage of 20 kg/m³ are required."}}},
        {"partial loads with mesh",
         [this] {
             // With mesh, the 193 mm²/m under concentrated loads goes into paragraph 10 and the
             // fibre alternative stays unfilled.
             PaIn::NumLoads(1);
             results.out.conc_load_reinf = 193.0f;
         },
         {{"ConstructionRequirements9", "Reinforcement Under Concentrated Loads"},
          {"ConstructionRequirements10",
           "Where concentrated loads or line loads are supported by the slab, transverse "
           "reinforcement with a minimum area of 193 mm²/m should be provided over the "
           "effective moment slab support width for the full length of the load along the "
           "span."},
          {"ConstructionRequirements11", none},
          {"ConstructionRequirements12", none}}},
        {"partial loads with fibres",
         [] {
             // With fibres, paragraph 11 is a spacer and paragraph 12 the 30 kg/m³ alternative.
             PaIn::NumLoads(1);
             fire::ReinforcementType(1);
         },
         {{"ConstructionRequirements11", cr},
          {"ConstructionRequirements12",
           "Alternatively Strovane fibres with a minimum dosage of 30 kg/m³ are required."}}},
        {"VX80: no bar notes",
         [] { deck::qs_profile("VX80"); },
         {{"BarReinforcementHeading", none}, {"BarReinforcementNotes", none}}},
        {"VX146: the bar notes",
         [] { deck::qs_profile("VX146"); },
         {{"BarReinforcementHeading", "Unanchored, anchored bar reinforcement"}}},
    });
}

// A single span leaves out the intermediate-support paragraphs. The test checks that their absence
// leaves no extra empty lines in the saved paragraphs.
TEST_F(CompositeDocuments, RequirementsPageClosesUpAroundWhatTheDesignNeeds) {
    // A single span on VX146 with partial loads and fibres.
    deck::NumberOfSpans(1);
    deck::qs_profile("VX146");
    fire::ReinforcementType(1);
    PaIn::NumLoads(1);
    ASSERT_TRUE(Run("repSummary"));
    const std::vector<std::string> lines = Paragraphs();
    // The bearing paragraph is found by its opening words; everything else is located relative to
    // it.
    const int bearing = IndexOf(lines, "At intermediate supports of continuous slabs");
    ASSERT_GE(bearing, 0);
    // From the second bearing paragraph, its empty line, straight to the empty line before
    // "Transverse Reinforcement".
    ASSERT_LT(bearing + 3, static_cast<int>(lines.size()));
    EXPECT_EQ(lines[bearing + 1], "");
    EXPECT_EQ(lines[bearing + 2], "");
    EXPECT_EQ(lines[bearing + 3], "Transverse Reinforcement");
    // The carriage return between the concentrated-load paragraph and the fibre alternative is
    // an empty paragraph.
    const int concentrated = IndexOf(lines, "Where concentrated loads or line loads");
    ASSERT_GE(concentrated, 0);
    EXPECT_EQ(lines[concentrated + 1], "");
    EXPECT_EQ(lines[concentrated + 2].rfind("Alternatively Strovane fibres", 0), 0u);
    // Three note paragraphs with an empty one between each two.
    const int notes = IndexOf(lines, "VX146 deck requires one reinforcement bar per trough");
    ASSERT_GE(notes, 0);
    ASSERT_LT(notes + 4, static_cast<int>(lines.size()));
    EXPECT_EQ(lines[notes + 1], "");
    EXPECT_EQ(lines[notes + 2].rfind("Bars that are described anchored", 0), 0u);
    EXPECT_EQ(lines[notes + 3], "");
    EXPECT_EQ(lines[notes + 4], "Bars that are described as unanchored need no anchorage.");
    // The double blank inside the first note is written as it is, not collapsed into one.
    EXPECT_NE(lines[notes].find("position.  Next"), std::string::npos); // two blanks kept
}

// Every heading of the requirements page is bold, those the design calls for as much as the
// page's own, as in the printed report; the paragraphs under them are not.
TEST_F(CompositeDocuments, RequirementsHeadingsAreBold) {
    // Two spans, VX146 and a partial load, so every optional heading of the page is written.
    deck::NumberOfSpans(2);
    deck::qs_profile("VX146");
    PaIn::NumLoads(1);
    ASSERT_TRUE(Run("repSummary"));
    pugi::xml_document xml;
    // Reads the body part straight out of the saved package and parses it as XML.
    ASSERT_TRUE(xml.load_string(docxtest::PartOf(saved, "word/document.xml").c_str()));
    std::map<std::string, bool> bold;
    // Visits every run that has a text element and maps its first text to whether its run
    // properties hold a `w:b` element at all. A text that occurs in several runs keeps the last
    // run's answer, and a heading split across runs would not be found as a whole.
    for (const pugi::xpath_node &found : xml.select_nodes("//w:r[w:t]"))
        bold[found.node().child("w:t").text().get()] =
            static_cast<bool>(found.node().child("w:rPr").child("w:b"));
    for (const char *heading :
         {"Composite Slab Construction Requirements", "Bearing Requirements",
          "Nominal Reinforcement At Intermediate Supports", "Transverse Reinforcement",
          "Reinforcement Under Concentrated Loads", "Unanchored, anchored bar reinforcement"}) {
        // The heading must first appear as the text of a single run; only then is its bold flag
        // checked.
        ASSERT_TRUE(bold.count(heading)) << heading;
        EXPECT_TRUE(bold[heading]) << heading;
    }
    // `at` throws when the paragraph is not a single run's text, and gtest reports the exception
    // as a failure.
    EXPECT_FALSE(bold.at("For other exposure conditions reference should be made to BS 8110."));
    EXPECT_FALSE(bold.at("Bars that are described as unanchored need no anchorage."));
}

TEST_F(CompositeDocuments, DiagnosticsTraceTheStoredProfileName) {
    std::vector<std::string> trace;
    // The sink appends each traced line to the local vector, captured by reference until teardown
    // clears the sink.
    SetTraceSink([&](const std::string &line) { trace.push_back(line); });
    deck::qs_profile("VX146");
    // A source returning true turns diagnostics on. The profile is traced with the trailing blanks
    // it is stored with, so the expected line fixes that padded width.
    SetDiagnosticsSource([] { return true; });
    ASSERT_TRUE(Run("repSummary"));
    const auto line = std::find(trace.begin(), trace.end(), "QS: deck.qs_profile [VX146    ]");
    ASSERT_NE(line, trace.end());
    // The matched line must not be the first, so the entry before it can be read; that entry must
    // be an empty line.
    ASSERT_NE(line, trace.begin());
    EXPECT_EQ(*(line - 1), "");

    trace.clear();
    // With the source cleared, a run traces nothing at all.
    SetDiagnosticsSource({});
    ASSERT_TRUE(Run("repSummary"));
    EXPECT_TRUE(trace.empty());
}

TEST_F(CompositeDocuments, DetailedDocumentRepeatsTheSummaryPages) {
    TwoPartialLoads(0);
    ASSERT_TRUE(Run("repSummary"));
    // A copy is taken because the check reads `filled` after the detailed run. Every bookmark the
    // summary filled must then hold the same text in the detailed document.
    const std::map<std::string, std::string> summary = filled;
    ASSERT_TRUE(Run("repDetailed"));
    for (const auto &[name, text] : summary)
        EXPECT_EQ(Text(name), text) << name;
}

TEST_F(CompositeDocuments, LibreOfficeReadsTheSummaryDocument) {
    TwoPartialLoads(0);
    results.out.punch_design = 5.0f;
    results.out.punch_capacity = 10.0f;
    // Two spans add the support paragraphs on the requirements page, and the punching values give
    // the loads page its punching row.
    deck::NumberOfSpans(2);
    ASSERT_TRUE(Run("repSummary"));
    const auto text = docxtest::PdfTextViaLibreOffice(saved);
    if (!text)
        GTEST_SKIP() << "soffice is not installed: the document was not converted";
    // Three form feeds are required. The split below keeps only the text before each one, so the
    // page count is exactly 3 and anything after the last form feed is dropped.
    ASSERT_EQ(std::count(text->begin(), text->end(), '\f'), 3) << *text;
    std::vector<std::string> pages;
    std::size_t from = 0;
    for (std::size_t at; (at = text->find('\f', from)) != std::string::npos; from = at + 1)
        pages.push_back(text->substr(from, at - from));
    ASSERT_EQ(pages.size(), 3u);
    // Every page carries the report's running heading.
    for (const std::string &page : pages)
        EXPECT_NE(page.find("Velantrix Design Software – Composite Slab Design Summary Report"),
                  std::string::npos)
            << page;
    EXPECT_NE(pages[0].find("Composite Slab Design"), std::string::npos);
    EXPECT_NE(pages[1].find("PARTIAL AREA LOADS"), std::string::npos) << pages[1];
    EXPECT_NE(pages[1].find("Punching Shear"), std::string::npos) << pages[1];
    EXPECT_NE(pages[2].find("Composite Slab Construction Requirements"), std::string::npos)
        << pages[2];
    EXPECT_NE(pages[2].find("Nominal Reinforcement At Intermediate Supports"), std::string::npos);
}

} // namespace
