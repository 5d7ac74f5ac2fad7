// The permanent shuttering pages of the word-processor reports: the summary page (the whole
// summary report, and page 1 of the detailed one) and the construction-stage page. Each
// bookmark gets the text of its printed cell.
#include "reports/texts/ConstructionStageTexts.h"
#include "reports/texts/DesignSummaryTexts.h"
#include "reports/texts/ShutteringSummaryTexts.h"
#include "reports/word/clsWordReports.h"

void clsWordReports::repPermanentShuttering_Summary(const results::DesignResults &results) {
    const reports::ShutteringSummaryTexts t = reports::CurrentShutteringSummaryTexts(results);
    FillAnalysisAndSpan(t);
    Fill("SlabDepth_mm", t.slabDepth_mm);
    Fill("SupportWidth_mm", t.supportWidth_mm);
    FillProfileAndConcreteType(t);
    Fill("ConstructionStageLimitSpanOver_Ratio", t.limitSpanOver);
    Fill("ConstructionStageLimitMaxDeflection_mm", t.limitMaxDeflection_mm);
    Fill("ConstructionLoadFactor", t.constructionLoadFactor);
    Fill("ConstructionStageSlabSelfWeight_kN_m2", t.selfWeight_kN_m2);
    Fill("ConstructionLoads_kN_m2", t.constructionLoad_kN_m2);
    // The template holds the caption "Design Summary" before this bookmark.
    Fill("DesignSummary", reports::DesignSummaryHeading(results));
    Fill("ConstructionEffective_Caption", t.caption);
    Fill("ConstructionEffective_Units", t.unit);
    Fill("ConstructionEffective_CriticalValue", t.criticalValue);
    Fill("ConstructionEffective_Capacity", t.capacity);
    Fill("ConstructionEffective_Ratio", t.ratio);
    // Left unfilled on a pass, the marker's bookmark goes with the others at the end of the run.
    if (t.failed)
        Fill("ConstructionEffective_Suffix", "*");
}

void clsWordReports::repPermanentShuttering_Detailed(const results::DesignResults &results) {
    FillConstructionStage(results);
}

void clsWordReports::FillConstructionStage(const results::DesignResults &results) {
    const reports::ConstructionStageTexts t = reports::CurrentConstructionStageTexts(results);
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
