/*
 * Drives the word-processor reports. It maps a report procedure name to a template for the current
 * design variant, loads that template's bytes, and then fills the header and the bookmarks. A run
 * passes the same report name to GetTemplateName, GetTemplateData and ExecuteReport. ExecuteReport
 * fills the header first and then the page bodies of the chosen variant. Every write goes through
 * Fill, which reaches the output object through the wordOutput callback on each call.
 */
#include "clsWordReports.h"

#include "WordTemplates.h"
#include "common/clsCommon.h"
#include "model/Deck.h"
#include "platform/VbText.h"
#include "wordoutput/WordOutput.h"
#include "wordoutput/WordOutputError.h"

namespace {

// Only "Y" selects the composite templates and bodies; any other value selects permanent
// shuttering.
bool CompositeDesign() {
    return deck::CompositeDesign() == "Y";
}

} // namespace

clsWordReports::clsWordReports(const reports::ReportApplication &application,
                               const reports::ReportDocument &document,
                               std::function<WordOutput *()> wordOutput)
    : application_(application), document_(document), wordOutput_(std::move(wordOutput)) {}

// Cancel is never changed here. Names other than the two report procedures are passed back
// unchanged as the template name.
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

// Sets Cancel and returns an empty result both when the resource gives no bytes and when reading
// it throws. On success, Cancel keeps whatever the caller set.
std::string clsWordReports::GetTemplateData(const std::string &TemplateName, bool &Cancel) {
    try {
        if (auto bytes = reports::WordTemplateResource(TemplateName))
            return *std::move(bytes);
    } catch (...) {
        // Whatever stops the resource being read, the run has no template.
    }
    Cancel = true;
    return {};
}

// An unknown report name fills only the header. The composite reports end with the last page,
// while the shuttering reports have none.
void clsWordReports::ExecuteReport(const std::string &ReportName, bool &Cancel) {
    (void)Cancel;
    PopulateReportHeader();
    if (ReportName == "repSummary") {
        if (CompositeDesign()) {
            repCompositeSlabDesign_Summary();
            repLastPage();
        } else {
            repPermanentShuttering_Summary();
        }
    } else if (ReportName == "repDetailed") {
        if (CompositeDesign()) {
            repCompositeSlabDesign_Summary();
            repCompositeSlabDesign_Detailed();
            repLastPage();
        } else {
            repPermanentShuttering_Summary();
            repPermanentShuttering_Detailed();
        }
    }
}

// The composite report's calculation pages are not written yet.
void clsWordReports::repCompositeSlabDesign_Detailed() {}

// The design file name is trimmed before it goes into the header. The four empty arguments leave
// the file name and times for the library to work out itself.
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
}

// The bookmark is written to the document first. Only after that does the optional filled_
// callback receive the same name and value.
void clsWordReports::Fill(const std::string &name, const std::string &value) {
    Output().PopulateBookMark(name, value, false);
    if (filled_)
        filled_(name, value);
}

// Asks the callback again on every call. It throws WordOutputError kNoDocument both when there is
// no callback and when the callback returns null.
WordOutput &clsWordReports::Output() const {
    WordOutput *output = wordOutput_ ? wordOutput_() : nullptr;
    if (!output)
        throw WordOutputError(WordOutputError::kNoDocument, "The word output object is not there");
    return *output;
}
