// The first two pages of a composite slab design's word-processor reports, which the summary
// and the detailed report share: the input data, and the loads with the design summary. Each
// bookmark gets the text of its printed cell; a line whose bookmarks a design leaves unfilled
// is removed when the run tidies the document.
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Udl.h"
#include "platform/VbText.h"
#include "reports/texts/CalculationTexts.h"
#include "reports/texts/ConcentratedLoadCount.h"
#include "reports/texts/DesignSummaryTexts.h"
#include "reports/texts/PartialLoadSlotTexts.h"
#include "reports/texts/SlabAndProfileTexts.h"
#include "reports/texts/SummaryTexts.h"
#include "reports/word/DesignSummaryBookmarks.h"
#include "reports/word/clsWordReports.h"

using vx::Format;

namespace {

// Both overloads share one pattern, so an int and a float input print in the same style in every
// whole-number cell.
std::string Whole(int value) {
    return Format(value, "##0");
}
std::string Whole(float value) {
    return Format(value, "##0");
}

// One pattern for every load cell of the loads page, so the totals and each make-up line are
// printed alike.
std::string Load(float value_kN_m2) {
    return Format(value_kN_m2, "#0.000#");
}

} // namespace

// Both composite reports call this first, and it fills the two shared pages in page order.
void clsWordReports::repCompositeSlabDesign_Summary(const results::DesignResults &results) {
    FillCompositeInputDataPage(results);
    FillCompositeLoadsPage(results);
}

// Fetches the slab and profile texts once and hands them to the two shared helpers; every other
// cell here is read straight from the deck and fire inputs or from the design results.
void clsWordReports::FillCompositeInputDataPage(const results::DesignResults &results) {
    const reports::SlabAndProfileTexts t = reports::CurrentSlabAndProfileTexts(results);
    FillAnalysisAndSpan(t);
    Fill("MinSlabDepth_mm", t.slabDepth_mm);
    Fill("SpanLocations", reports::SpanLocationText());
    Fill("MaxSlabDepth_mm", Whole(reports::MaxSlabDepthShown_mm()));
    Fill("ScreedDepth_mm", Whole(deck::ScreedDepth()));
    // The selected depth comes from the design run's results, while the minimum depth above is the
    // entered one.
    Fill("SelectedSlabDepth_mm", Whole(results.out.Ds_curr));
    Fill("SupportWidth_mm", t.supportWidth_mm);
    // The screed note is filled only for a screed depth above 0.
    if (deck::ScreedDepth() > 0.0f)
        Fill("ScreedMessage", reports::kScreedNote);

    FillProfileAndConcreteType(t);
    Fill("ConcreteStrength_N_mm2", Whole(deck::ConcreteGrade()));
    Fill("DryDensity_kg_m3", Format(deck::qs_wc_dry(), "###0"));
    // As entered: 0 asks the design to work the ratio out.
    Fill("ModularRatio", Format(deck::ModularRatio(), "#0.00"));

    // Every rating test of this page compares with 0: a half-hour rating, which has no fire
    // design, still shows its mesh and bars as entered.
    const float rating_h = deck::qs_fire_rate();
    Fill("FireRating_hrs", Format(rating_h, "##0.0"));
    // The mesh caption has three cases, tested in order: reinforcement type 1 shows the fibre
    // dosage whatever the rating; otherwise a rating above 0 shows the input mesh; otherwise the
    // results' minimum mesh is shown. For example, type 0 with rating 0 gives "Min Mesh:" and
    // results.out.mesh_curr.
    if (fire::ReinforcementType() == 1) {
        Fill("Mesh_Caption", "Strovane Fibres:");
        Fill("Mesh_Value", reports::FibreDosageText());
        Fill("Mesh_Units", reports::FibreReferenceText());
    } else if (rating_h > 0.0f) {
        Fill("Mesh_Caption", "Input Mesh:");
        Fill("Mesh_Value", fire::Mesh());
    } else {
        Fill("Mesh_Caption", "Min Mesh:");
        Fill("Mesh_Value", results.out.mesh_curr.str());
    }
    // At a rating of 0 or below, the page ends here, so the selected-mesh and every bar bookmark
    // stay empty.
    if (rating_h <= 0.0f)
        return;

    // Only reinforcement type 0 shows a selected mesh, but the bar headings and counts below are
    // filled for every type with a rating above 0.
    if (fire::ReinforcementType() == 0) {
        Fill("SelectedMesh_Caption", "Selected Mesh:");
        Fill("SelectedMesh_Value", results.out.mesh_curr.str());
    }
    Fill("BottomBarDetails_CaptionHeading", "Bottom bar details:");
    Fill("BottomBarDetails_InputHeading", "INPUT");
    Fill("BottomBarDetails_OutputHeading", "OUTPUT");
    Fill("NoOfBarsPerTrough_Caption", "No. of bars/trough");
    Fill("NoOfBarsPerTrough_Input", reports::BarsPerTroughText());
    // The output count is the results' bar count, cast to int before formatting.
    Fill("NoOfBarsPerTrough_Output", Format(static_cast<int>(results.out.nbars_curr), "0"));

    const std::string bars = fire::BarsPerTrough();
    // An input of exactly "0" bars per trough stops after the count rows, so the centres, height,
    // yield, diameter and max-feasible rows stay empty.
    if (bars == "0")
        return;
    Fill("BarCentres_Caption", "Bar centres");
    Fill("BarCentres_Input", Whole(fire::BarCentres()));
    Fill("BarCentres_Input_Units", "mm");
    Fill("BarHeight_Caption", "Bar height");
    Fill("BarHeight_Input", Whole(fire::BarHeight()));
    Fill("BarHeight_Input_Units", "mm");
    Fill("BarYield_Caption", "Bar yield");
    Fill("BarYield_Input", Whole(fire::BarYield()));
    Fill("BarYield_Input_Units", "N/mm²");
    Fill("BarDiameter_Caption", "Bar diameter");
    Fill("BarDiameter_Input", Whole(fire::BarDiameter()));
    Fill("BarDiameter_Input_Units", "mm");
    Fill("BarDiameter_Output", Whole(results.out.bar_dia_curr));
    Fill("BarDiameter_Output_Units", results::BarDiameterUnit(results));
    Fill("MaxFeasibleBarDiaFor1_Caption", "Max feasible bar dia for");
    Fill("MaxFeasibleBarDiaFor1_Input", "1");
    Fill("MaxFeasibleBarDiaFor1_Input_Units", "bar/trough");
    Fill("MaxFeasibleBarDiaFor1_Output", Whole(results.out.max_bar_dia1));
    Fill("MaxFeasibleBarDiaFor1_Output_Units", "mm");
    // The two-bar row is filled only for input "2" or "M"; any other value shows the one-bar row
    // alone.
    if (bars == "2" || bars == "M") {
        Fill("MaxFeasibleBarDiaFor2_Input", "2");
        Fill("MaxFeasibleBarDiaFor2_Input_Units", "bars/trough");
        Fill("MaxFeasibleBarDiaFor2_Output", Whole(results.out.max_bar_dia2));
        Fill("MaxFeasibleBarDiaFor2_Output_Units", "mm");
    }
}

// Fills the end anchors, the deflection limits and load factors, the self weights and load
// make-ups, the partial area loads when there are any, and finally the design summary heading and
// rows. The fibre test is taken once and used for the reduction factor.
void clsWordReports::FillCompositeLoadsPage(const results::DesignResults &results) {
    const reports::SlabAndProfileTexts t = reports::CurrentSlabAndProfileTexts(results);
    const bool fibres = fire::ReinforcementType() == 1;

    Fill("NumberOfEndAnchorsPerMetreWidth", Format(deck::EndAnchorsPerMetre(), "#0.000"));
    Fill("EndAnchorCharacteristicStrength", Format(deck::EndAnchorStrength(), "##0.0"));
    Fill("EndAnchorHeight", Whole(deck::EndAnchorHeight()));
    // The reduction-factor heading and value appear only for reinforcement type 1.
    if (fibres) {
        Fill("StrovaneReductionFactor_Heading", reports::kStrovaneReductionFactorHeading);
        Fill("StrovaneReductionFactor", Format(deck::StrovaneReductionFactor(), "0.00"));
    }
    Fill("ConstructionStageLimitSpanOver_Ratio", t.limitSpanOver);
    Fill("ConstructionStageLimitMaxDeflection_mm", t.limitMaxDeflection_mm);
    Fill("SuperLoadLimitSpanOver_Ratio", Whole(deck::SuperLoadSpanOver()));
    Fill("SuperLoadLimitMaxDeflection_mm", Whole(deck::SuperLoadMaxDeflection()));
    Fill("TotalLoadLimitSpanOver_Ratio", Whole(deck::TotalLoadSpanOver()));
    Fill("ConstructionLoadFactor", t.constructionLoadFactor);
    Fill("SuperLoadFactor", Format(loads::SuperLoadFactor(), "##0.00"));
    Fill("DeadLoadFactor", Format(loads::DeadLoadFactor(), "##0.00"));
    Fill("FireLoadFactor", Format(loads::FireLoadFactor(), "##0.00"));

    Fill("ConstructionStageSlabSelfWeight_kN_m2", t.selfWeight_kN_m2);
    // The composite self weight comes from the design results, while the construction-stage one
    // comes from the shared texts.
    Fill("CompositeStageSlabSelfWeight_kN_m2", Format(results.out.comp_self_wt, "###0.000"));
    Fill("ConstructionLoad_kN_m2", Load(reports::ShownConstructionLoad_kN_m2(results)));
    // The beam load rows are filled only when deck::IsVX146() holds, and the value comes from the
    // results.
    if (deck::IsVX146()) {
        Fill("BeamLoad_Caption", reports::kBeamLoadCaption);
        Fill("BeamLoad_kN_m2", Load(results.out.beam_ld));
        Fill("BeamLoad_Units", "kN/m²");
    }
    Fill("DeadLoad_kN_m2", Load(loads::DeadLoad()));
    // The dead load total is filled either way; its make-up rows appear only when
    // reports::HasDeadLoadMakeUp() is true.
    if (reports::HasDeadLoadMakeUp()) {
        Fill("DeadLoadMakeup_Heading", "Dead load makeup in kN/m²");
        Fill("Finishes_Caption", "Finishes:");
        Fill("Finishes_kN_m2", Load(UDL::Finishes()));
        Fill("Services_Caption", "Services:");
        Fill("Services_kN_m2", Load(UDL::Services()));
        Fill("Ceilings_Caption", "Ceilings:");
        Fill("Ceilings_kN_m2", Load(UDL::Ceilings()));
    }
    Fill("SuperLoad_kN_m2", Load(loads::SuperLoad()));
    // Exactly one of the two groups is filled: either the super load make-up rows or the super
    // load message.
    if (reports::HasSuperLoadMakeUp()) {
        Fill("SuperLoadMakeup_Heading", "Super load makeup in kN/m²");
        Fill("Permanent_Caption", "Permanent:");
        Fill("Permanent_kN_m2", Load(UDL::Permanent()));
        Fill("Temporary_Caption", "Temporary:");
        Fill("Temporary_kN_m2", Load(UDL::Temporary()));
        Fill("Partitions_Caption", "Partitions:");
        Fill("Partitions_kN_m2", Load(UDL::Partitions()));
    } else {
        Fill("SuperLoadMessage", reports::kSuperLoadMessage);
    }

    // With no partial loads, the whole partial-load table is left unfilled.
    if (PaIn::NumLoads() > 0)
        FillPartialLoads();

    Fill("DesignSummary", reports::DesignSummaryHeading(results));
    FillDesignSummaryRows(results);
}

// Each row fills a caption and one cell per slot, named prefix + "_Load" + slot number. For
// example, slot 3 of the dead load row is "PADeadLoad_Load3". Slot numbers run from 1.
void clsWordReports::FillPartialLoads() {
    // One row after the other, each for all five slots whatever their number in use.
    auto row = [this](const std::string &prefix, const char *caption, auto slotText) {
        Fill(prefix + "_Caption", caption);
        for (int16_t n = 1; n <= reports::kPartialLoadSlots; ++n)
            Fill(prefix + "_Load" + Format(n, "0"), slotText(n));
    };
    Fill("PACaption_Heading", "PARTIAL AREA LOADS");
    for (int16_t n = 1; n <= reports::kPartialLoadSlots; ++n)
        Fill("PALoad" + Format(n, "0") + "_Heading", "Load " + Format(n, "0"));
    row("PALoadType", "Load type",
        [](int16_t n) { return reports::PartialLoadTypeText(PaIn::LoadType(n)); });
    // Turns a pointer to a RowLoads member into a slot callback, so the three load rows share one
    // lookup and pattern. For example, load(&basPALoads::RowLoads::Dead) at slot 2 formats
    // PartialLoadShownLoads(2).Dead.
    auto load = [](double basPALoads::RowLoads::*member) {
        return [member](int16_t n) {
            return Format(reports::PartialLoadShownLoads(n).*member, "####0.000 ");
        };
    };
    row("PADeadLoad", "Dead load", load(&basPALoads::RowLoads::Dead));
    row("PASuperLoadPerm", "Super Load perm", load(&basPALoads::RowLoads::Perm));
    row("PASuperLoadTemp", "Super Load temp", load(&basPALoads::RowLoads::Temp));
    // Wraps a PaIn accessor the same way for the four position and size rows, each printed in
    // metres.
    auto metres = [](float (*accessor)(int16_t)) {
        return [accessor](int16_t n) { return Format(accessor(n), "#0.000 "); };
    };
    row("PAXStart", "X start (m)(span)", metres(&PaIn::XStart));
    row("PADimAlongSpan", "Dim along span (m)", metres(&PaIn::DimAlongSpan));
    row("PAYStart", "Y start (m)(width)", metres(&PaIn::YStart));
    row("PADimAcrossSpan", "Dim across span (m)", metres(&PaIn::DimAcrossSpan));
    // Only an exact "Y" prints "Yes"; any other value prints "No".
    row("PAConcentratedLd", "Concentrated ld?",
        [](int16_t n) { return std::string(PaIn::Concentrated(n) == "Y" ? "Yes" : "No"); });
}

void clsWordReports::FillDesignSummaryRows(const results::DesignResults &results) {
    // The printed summary's rows with the verdict's own ratios: a check that failed for want of
    // any capacity (999.999) shows here as it does there, never as a missing row.
    for (const reports::DesignSummaryRow &check : reports::DesignSummaryRows(results)) {
        // Every row gets its own bookmark stem, and all of its cells are named from that stem plus
        // a suffix.
        const std::string name = reports::DesignSummaryBookmarkStem(check);
        // Captions and units are filled only for rows whose captions the template does not already
        // hold.
        if (!reports::CaptionInTemplate(check)) {
            Fill(name + "_Caption", check.caption);
            Fill(name + "_Units", check.unit);
        }
        Fill(name + "_CriticalValue", Format(check.criticalValue, "#####0.000"));
        Fill(name + "_Capacity", Format(check.capacity, "###0.000"));
        // A kNoCheck row still shows its critical value and capacity, but it gets no ratio and no
        // marker.
        if (check.check == reports::kNoCheck)
            continue; // the insulation row has no ratio
        Fill(name + "_Ratio", Format(check.ratio, "####0.000"));
        // Only a governing row gets the "*" suffix; every other row leaves that bookmark empty.
        if (check.governing)
            Fill(name + "_Suffix", "*");
    }
}
