/*
 * Serves the word output library's provider calls. GetTemplateName and ExecuteReport both choose
 * between the composite and permanent shuttering variants with the same deck flag, so the template
 * that is opened and the pages that are filled agree. GetTemplateData loads the template's bytes
 * from the program's resources. ExecuteReport fills the header first and then the pages. Every
 * page bookmark passes through Fill, which writes to the output object that Output() looks up on
 * each call and then tells the observer, if one is set.
 */
#include "reports/word/clsWordReports.h"

#include "common/clsCommon.h"
#include "model/Deck.h"
#include "platform/VbText.h"
#include "reports/templates/WordTemplates.h"
#include "reports/texts/FirmResources.h"
#include "reports/texts/ReportTitles.h"
#include "reports/texts/SlabAndProfileTexts.h"
#include "wordoutput/WordOutput.h"
#include "wordoutput/WordOutputError.h"

namespace {

// Only an exact "Y" selects the composite variant; any other value selects permanent shuttering.
bool CompositeDesign() {
    return deck::CompositeDesign() == "Y";
}

} // namespace

clsWordReports::clsWordReports(const reports::ReportApplication &application,
                               const reports::ReportDocument &document,
                               std::function<WordOutput *()> wordOutput)
    : application_(application), document_(document), wordOutput_(std::move(wordOutput)) {}

std::string clsWordReports::GetTemplateName(const std::string &ReportName, bool &Cancel) {
    (void)Cancel;
    if (ReportName == "repSummary")
        return CompositeDesign() ? "repCompositeSlabDesign_Summary"
                                 : "repPermanentShuttering_Summary";
    if (ReportName == "repDetailed")
        return CompositeDesign() ? "repCompositeSlabDesign_Detailed"
                                 : "repPermanentShuttering_Detailed";
    return ReportName;
}

std::string clsWordReports::GetTemplateData(const std::string &TemplateName, bool &Cancel) {
    try {
        // A found resource is moved out. An absent resource, or any exception while reading it,
        // sets Cancel and returns an empty string.
        if (auto bytes = reports::WordTemplateResource(TemplateName))
            return *std::move(bytes);
    } catch (...) {
        // Whatever stops the resource being read, the run has no template.
    }
    Cancel = true;
    return {};
}

std::string clsWordReports::GetDocumentName(const std::string &ReportName) {
    return reports::ReportDocumentName(document_.FileName(), ReportName);
}

// A composite summary is the two shared pages followed by the last page, and a composite detailed
// report puts the detailed pages between them. A shuttering summary is its summary page alone, and
// a shuttering detailed report adds the construction-stage page. Any other report name gets the
// header only.
void clsWordReports::ExecuteReport(const std::string &ReportName, bool &Cancel) {
    (void)Cancel;
    const results::DesignResults &results = document_.Results();
    PopulateReportHeader();
    if (ReportName == "repSummary") {
        if (CompositeDesign()) {
            repCompositeSlabDesign_Summary(results);
            repLastPage(results);
        } else {
            repPermanentShuttering_Summary(results);
        }
    } else if (ReportName == "repDetailed") {
        if (CompositeDesign()) {
            repCompositeSlabDesign_Summary(results);
            repCompositeSlabDesign_Detailed(results);
            repLastPage(results);
        } else {
            repPermanentShuttering_Summary(results);
            repPermanentShuttering_Detailed(results);
        }
    }
}

void clsWordReports::PopulateReportHeader() {
    const std::string version = clsCommon().AppVersion();
    const std::string jobNumber = application_.JobNumber();
    const std::string jobTitle = application_.JobDescription();
    const reports::ClientDetails client = application_.Client();
    const std::string designFile = vx::Trim(document_.FileName());
    // The library derives the file's name and times and the output time itself.
    Output().PopulateHeader(version, jobNumber, jobTitle, client.name, client.add1, client.add2,
                            client.add3, client.add4, client.tel, client.fax, client.email,
                            designFile, "", "", "", "");
    // The firm's block, as the header's job table, is no page's content. A line the firm's
    // details leave empty stays unfilled and goes with its bookmark when the run tidies the
    // document.
    for (const reports::FirmBlockLine &line :
         reports::FirmBlockLines(application_.CompanyNameLong(), " "))
        Output().PopulateBookMark(line.name, line.text, false);
}

void clsWordReports::FillAnalysisAndSpan(const reports::SlabAndProfileTexts &t) {
    Fill("AnalysisType", t.analysis);
    Fill("Span_m", t.span_m);
    Fill("SpanTypeAndProps", t.spanType);
    Fill("SlabWidth_m", t.slabWidth_m);
    Fill("SpanType", t.spanEquality);
}

void clsWordReports::FillProfileAndConcreteType(const reports::SlabAndProfileTexts &t) {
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
}

void clsWordReports::Fill(const std::string &name, const std::string &value) {
    // Output() throws when no output object is available, so nothing is written and the observer
    // is not called in that case.
    Output().PopulateBookMark(name, value, false);
    if (filled_)
        filled_(name, value);
}

WordOutput &clsWordReports::Output() const {
    // The callback is asked on every call rather than once. A missing callback, or a null answer,
    // throws WordOutputError with kNoDocument.
    WordOutput *output = wordOutput_ ? wordOutput_() : nullptr;
    if (!output)
        throw WordOutputError(WordOutputError::kNoDocument, "The word output object is not there");
    return *output;
}
