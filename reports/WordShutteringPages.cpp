// The permanent shuttering pages of the word-processor reports: the summary page (the whole
// summary report, and page 1 of the detailed one) and the construction-stage page. Each
// bookmark gets the text of its printed cell.
#include "ConstructionStageTexts.h"
#include "DesignSummaryTable.h"
#include "ShutteringSummaryTexts.h"
#include "clsWordReports.h"

void clsWordReports::repPermanentShuttering_Summary() {
    const reports::ShutteringSummaryTexts t = reports::CurrentShutteringSummaryTexts();
    Fill("AnalysisType", t.analysis);
    Fill("Span_m", t.span_m);
    Fill("SpanTypeAndProps", t.spanType);
    Fill("SlabWidth_m", t.slabWidth_m);
    Fill("SpanType", t.spanEquality);
    Fill("SlabDepth_mm", t.slabDepth_mm);
    Fill("SupportWidth_mm", t.supportWidth_mm);
    Fill("Profile", t.profile);
    Fill("InputMinimumGauge_mm", t.inputMinimumGauge);
    Fill("SelectedGauge_mm", t.selectedGauge_mm);
    Fill("YieldStrength_Nmm2", t.yield_N_mm2);
    Fill("ProfileType", t.profileType);
    Fill("Weight_kNm2", t.weight_kN_m2);
    Fill("NominalDepth_mm", t.nominalDepth_mm);
    Fill("GalvThickness_mm", t.galvThickness_mm);
    Fill("OverallDepth_mm", t.overallDepth_mm);
    Fill("Area_mm2m", t.area_mm2_m);
    Fill("TotalTroughWidTopPerM_mm", t.troughTopPerM_mm);
    Fill("InertiaSag_cm4m", t.inertiaSag_cm4_m);
    Fill("TotalTroughWidBotPerM_mm", t.troughBotPerM_mm);
    Fill("NeutralAxisHt_mm", t.neutralAxis_mm);
    Fill("MinTroughWidthTroughTop_mm", t.minTroughTop_mm);
    Fill("MomentCapSag_kNm_m", t.momentCapSag_kNm_m);
    Fill("MinTroughWidthTroughBot_mm", t.minTroughBot_mm);
    Fill("MomentCapHog_kNm_m", t.momentCapHog_kNm_m);
    Fill("VolOfConcInTroughs_m3_m2", t.volumeOfConcrete_m3_m2);
    Fill("ModElasticity_kN_mm2", t.modulus_kN_mm2);
    Fill("ConcreteType", t.concreteType);
    Fill("WetDensity_kg_m3", t.wetDensity_kg_m3);
    Fill("ConstructionStageLimitSpanOver_Ratio", t.limitSpanOver);
    Fill("ConstructionStageLimitMaxDeflection_mm", t.limitMaxDeflection_mm);
    Fill("ConstructionLoadFactor", t.constructionLoadFactor);
    Fill("ConstructionStageSlabSelfWeight_kN_m2", t.selfWeight_kN_m2);
    Fill("ConstructionLoads_kN_m2", t.constructionLoad_kN_m2);
    // The template holds the caption "Design Summary" before this bookmark.
    Fill("DesignSummary", reports::DesignSummaryText());
    Fill("ConstructionEffective_Caption", t.caption);
    Fill("ConstructionEffective_Units", t.unit);
    Fill("ConstructionEffective_CriticalValue", t.criticalValue);
    Fill("ConstructionEffective_Capacity", t.capacity);
    Fill("ConstructionEffective_Ratio", t.ratio);
    // Left unfilled on a pass, the marker's bookmark goes with the others at the end of the run.
    if (t.failed)
        Fill("ConstructionEffective_Suffix", "*");
}

void clsWordReports::repPermanentShuttering_Detailed() {
    const reports::ConstructionStageTexts t = reports::CurrentConstructionStageTexts();
    Fill("SpanTypeAndProps2", t.spanType);
    Fill("SpanDimensions", t.spanDimensions);
    Fill("ProfileInertia_cm4_m", t.inertia_cm4_m);
    Fill("ModulusOfElasticity_kN_mm2", t.modulus_kN_mm2);
    Fill("AllowableDeflectionLimit_Ratio1", t.limitRatio);
    Fill("AllowableDeflectionLimit_Ratio2", t.limitRatio);
    Fill("AllowableDeflectionSpan_mm", t.span_mm);
    Fill("AllowableDeflectionLimit_mm", t.byRatio_mm);
    Fill("MaximumAllowableDeflection_mm", t.maxDeflection_mm);
    Fill("MaximumDeflection_mm", t.deflection_mm);
    Fill("AllowableDeflection_mm", t.allowable_mm);
    // A capacity line that its switch hides keeps its three bookmarks empty, and the line goes.
    auto line = [this](const char *name, const char *caption,
                       const std::optional<std::string> &value) {
        if (!value)
            return;
        const std::string base = name;
        Fill(base + "_Caption", caption);
        Fill(base + "_m", *value);
        Fill(base + "_Unit", "m");
    };
    line("DeflectionSpanCapacity", reports::kDeflectionSpanCapacityCaption,
         t.deflectionSpanCapacity_m);
    line("MomentSpanCapacity", reports::kMomentSpanCapacityCaption, t.momentSpanCapacity_m);
    line("ConstructionEffectiveSpan", reports::kConstructionEffectiveSpanCaption,
         t.effectiveSpan_m);
    line("ConstructionStageCapacity", reports::kConstructionStageCapacityCaption,
         t.stageCapacity_m);
}
