#pragma once
// The program's report provider for the word output library: it names the template of the
// chosen report and design variant, hands over the template's bytes from the program's
// resources, and fills the opened document's header and bookmarks from the design's inputs and
// the results of its last design run, which the document answers, with the same texts as the
// printed reports. It keeps no state between calls.

#include <functional>
#include <string>

#include "reports/texts/ReportSources.h"
#include "wordoutput/ReportsProvider.h"

class WordOutput;
namespace reports {
struct SlabAndProfileTexts;
}

class clsWordReports : public ReportsProvider {
public:
    // application and document must outlive the object. wordOutput answers the word output
    // object whose run is in progress (the program's one object); made after the provider, so
    // it is asked for on each call.
    clsWordReports(const reports::ReportApplication &application,
                   const reports::ReportDocument &document,
                   std::function<WordOutput *()> wordOutput);

    // "repSummary" and "repDetailed" (exactly) name the composite template for
    // deck.CompositeDesign "Y" and the permanent shuttering template otherwise; any other
    // name comes back unchanged.
    std::string GetTemplateName(const std::string &ReportName, bool &Cancel) override;
    // The template's bytes, found without regard to case; Cancel and nothing when the program
    // holds no such template.
    std::string GetTemplateData(const std::string &TemplateName, bool &Cancel) override;
    // "<design file name> - <report title>", "Untitled" for a design not saved yet.
    std::string GetDocumentName(const std::string &ReportName) override;
    // The header and client block, then the pages of the report and design variant, on the
    // document's last design results.
    void ExecuteReport(const std::string &ReportName, bool &Cancel) override;

    // The content members, in the order ExecuteReport calls them.
    void repLastPage(const results::DesignResults &results);
    void repCompositeSlabDesign_Summary(const results::DesignResults &results);
    void repCompositeSlabDesign_Detailed(const results::DesignResults &results);
    void repPermanentShuttering_Summary(const results::DesignResults &results);
    void repPermanentShuttering_Detailed(const results::DesignResults &results);

    // The two pages the composite summary and detailed reports share, in page order
    // (repCompositeSlabDesign_Summary fills both); repLastPage fills the construction
    // requirements that end both.
    void FillCompositeInputDataPage(const results::DesignResults &results);
    void FillCompositeLoadsPage(const results::DesignResults &results);

    // Told of every bookmark filled, with its text (for checks of the templates).
    void BookmarkFilled(std::function<void(const std::string &, const std::string &)> observer) {
        filled_ = std::move(observer);
    }

private:
    void PopulateReportHeader();
    // What every summary page shows alike: the analysis type with the span and width, and the
    // profile's details and data with the concrete type.
    void FillAnalysisAndSpan(const reports::SlabAndProfileTexts &t);
    void FillProfileAndConcreteType(const reports::SlabAndProfileTexts &t);
    void FillPartialLoads();
    void FillDesignSummaryRows(const results::DesignResults &results);
    // The construction-stage page that the shuttering and the composite detailed reports share.
    void FillConstructionStage(const results::DesignResults &results);
    // Fills one bookmark of the run's document; a name the document lacks is skipped.
    void Fill(const std::string &name, const std::string &value);
    WordOutput &Output() const;

    const reports::ReportApplication &application_;
    const reports::ReportDocument &document_;
    std::function<WordOutput *()> wordOutput_;
    std::function<void(const std::string &, const std::string &)> filled_;
};
