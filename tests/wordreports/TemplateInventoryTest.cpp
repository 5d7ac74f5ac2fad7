// The provider's contract (template names and resources) and the templates' bookmarks against
// what the provider fills over a table of designs.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <regex>
#include <set>

#include "model/Udl.h"
#include "reports/word/DesignSummaryBookmarks.h"
#include "tests/wordreports/WordReportsFixture.h"

using namespace wordreporttest;

namespace {

using Inventory = WordReportTest;

// Composite design "Y" picks a composite template. "y", "" and "N" pick the shuttering ones.
// Report names other than the two exact spellings come back unchanged, empty included.
TEST_F(Inventory, TemplateNameFollowsReportAndDesignVariant) {
    struct Case {
        const char *report, *composite, *expected;
    };
    // Only "Y" exactly is a composite design; report names compare with their case.
    const Case cases[] = {
        {"repSummary", "Y", "repCompositeSlabDesign_Summary"},
        {"repSummary", "y", "repPermanentShuttering_Summary"},
        {"repSummary", "", "repPermanentShuttering_Summary"},
        {"repDetailed", "Y", "repCompositeSlabDesign_Detailed"},
        {"repDetailed", "N", "repPermanentShuttering_Detailed"},
        {"RepSummary", "Y", "RepSummary"},
        {"", "Y", ""},
    };
    for (const Case &c : cases) {
        deck::CompositeDesign(c.composite);
        bool cancel = false;
        // cancel is passed by reference and must stay false in every case, even for the names that
        // map to nothing.
        EXPECT_EQ(provider->GetTemplateName(c.report, cancel), c.expected)
            << c.report << " " << c.composite;
        EXPECT_FALSE(cancel);
    }
}

// Template names in any letter case find a sound package. A report name, an empty name, a path and
// a non-template resource name give no bytes and set cancel.
TEST_F(Inventory, TemplateResourceIsFoundWithoutRegardToCase) {
    for (const char *name : {"repCompositeSlabDesign_Summary", "REPPERMANENTSHUTTERING_DETAILED",
                             "reppermanentshuttering_summary"}) {
        bool cancel = false;
        const std::string bytes = provider->GetTemplateData(name, cancel);
        EXPECT_FALSE(cancel) << name;
        EXPECT_TRUE(vx::docx::Document::IsSoundPackage(bytes)) << name;
    }
    for (const char *name : {"RepSummary", "", "../program/BasicLogo.png", "BasicLogo"}) {
        bool cancel = false;
        EXPECT_TRUE(provider->GetTemplateData(name, cancel).empty()) << name;
        EXPECT_TRUE(cancel) << name;
    }
}

// An unknown report name makes Run return nullptr, fills no bookmark and writes no file at the
// saved path.
TEST_F(Inventory, UnknownReportNameMakesNoDocument) {
    EXPECT_EQ(Run("RepSummary"), nullptr);
    EXPECT_TRUE(filled.empty());
    EXPECT_FALSE(fs::exists(saved));
}

TEST_F(Inventory, ShutteringTemplatesHoldTheirBookmarksOnce) {
    // The counts are the templates' own bookmarks plus the firm block's. A duplicate name would
    // leave the set smaller than the list, and every frame bookmark must be present.
    for (const auto &[name, count] :
         {std::pair{"repPermanentShuttering_Summary", 56u + kFirmBlockBookmarks},
          std::pair{"repPermanentShuttering_Detailed", 79u + kFirmBlockBookmarks}}) {
        const std::vector<std::string> names = TemplateBookmarks(name);
        const std::set<std::string> unique(names.begin(), names.end());
        EXPECT_EQ(names.size(), count) << name;
        EXPECT_EQ(unique.size(), names.size()) << name;
        for (const std::string &bookmark : names)
            EXPECT_LE(bookmark.size(), 40u) << bookmark; // longer names are cut by word processors
        for (const std::string &frame : kFrameBookmarks)
            EXPECT_TRUE(unique.count(frame)) << name << " lacks " << frame;
    }
    // Every template, the composite ones too, carries the header and the client block.
    for (const char *name : {"repCompositeSlabDesign_Summary", "repCompositeSlabDesign_Detailed"}) {
        const std::vector<std::string> names = TemplateBookmarks(name);
        const std::set<std::string> unique(names.begin(), names.end());
        for (const std::string &frame : kFrameBookmarks)
            EXPECT_TRUE(unique.count(frame)) << name << " lacks " << frame;
    }
}

// For each shuttering report, four designs cover both ratio modes, both deflection modes, and both
// a pass and a failure.
TEST_F(Inventory, EveryShutteringBookmarkIsFilledBySomeDesignAndNoneRemains) {
    struct Design {
        const char *ratioMode;
        int deflectionMode;
        int critCheck;
    };
    // Both ratio bases, passed and failed, the four combinations of the two switches.
    const Design designs[] = {{"N", 0, 0}, {"Y", 0, 1}, {"N", 1, 1}, {"Y", 1, 0}};
    for (const char *report : {"repSummary", "repDetailed"}) {
        const std::string templateName =
            std::string("repPermanentShuttering_") +
            (std::string(report) == "repSummary" ? "Summary" : "Detailed");
        const std::vector<std::string> names = TemplateBookmarks(templateName);
        const std::set<std::string> inTemplate(names.begin(), names.end());
        std::set<std::string> everFilled;
        for (const Design &d : designs) {
            // Each case starts again from the shuttering design and then sets only its three
            // switches.
            SetShutteringDesign();
            results.out.cons_ratio_mode = d.ratioMode;
            results.out.cons_defl_mode = static_cast<int16_t>(d.deflectionMode);
            results.out.crit_check = static_cast<int16_t>(d.critCheck);
            const auto saved = Run(report);
            ASSERT_TRUE(saved) << report;
            // No bookmark may remain in a saved document. Every filled name must be one the
            // template has, and the names filled across the four cases are gathered.
            EXPECT_TRUE(saved->BookmarkNames().empty()) << report;
            for (const auto &[name, value] : filled) {
                EXPECT_TRUE(inTemplate.count(name)) << templateName << " lacks " << name;
                everFilled.insert(name);
            }
        }
        // Every bookmark that is not a frame bookmark must be filled by at least one of the four
        // cases. The frame bookmarks are checked for presence elsewhere and are left out of this
        // coverage.
        for (const std::string &name : inTemplate) {
            const bool frame = std::find(kFrameBookmarks.begin(), kFrameBookmarks.end(), name) !=
                               kFrameBookmarks.end();
            if (!frame) {
                EXPECT_TRUE(everFilled.count(name)) << name << " of " << templateName;
            }
        }
    }
}

// Each row of the full check table has a line of its own in the composite templates' design
// summary, the numbers' bookmarks and, for a check, its ratio's; a row of a check the templates
// have no line for is refused rather than written over another row's line.
TEST_F(Inventory, EveryCheckRowHasASummaryLineOfItsOwn) {
    // Each row from CheckRows must give a stem that no earlier row gave. Every row needs its
    // "_CriticalValue" and "_Capacity" bookmarks, and a row with a check needs "_Ratio" and
    // "_Suffix" as well.
    for (const char *name : {"repCompositeSlabDesign_Summary", "repCompositeSlabDesign_Detailed"}) {
        SCOPED_TRACE(name);
        const std::vector<std::string> names = TemplateBookmarks(name);
        const std::set<std::string> inTemplate(names.begin(), names.end());
        std::set<std::string> stems;
        for (const results::CheckRow &row :
             results::CheckRows(results, results::RowReader::Report)) {
            const std::string stem = reports::DesignSummaryBookmarkStem(row);
            // insert returns false in .second when an earlier row already produced the same stem.
            EXPECT_TRUE(stems.insert(stem).second) << "row " << row.row << " shares " << stem;
            std::vector<std::string> suffixes = {"_CriticalValue", "_Capacity"};
            if (row.check != results::kNoCheck)
                suffixes.insert(suffixes.end(), {"_Ratio", "_Suffix"});
            for (const std::string &suffix : suffixes)
                EXPECT_TRUE(inTemplate.count(stem + suffix))
                    << "row " << row.row << ": " << stem << suffix;
        }
    }
    // A row past kCheckRowCount carrying a check past kLastCheck must make the stem lookup throw
    // std::logic_error rather than return a stem.
    results::CheckRow unknown;
    unknown.row = results::kCheckRowCount + 1;
    unknown.check = results::kLastCheck + 1;
    EXPECT_THROW(reports::DesignSummaryBookmarkStem(unknown), std::logic_error);
}

// Bookmarks of the bottom-bar lines that share their place with the one that gets the unit.
const std::set<std::string> kUnfilledUnits = {"BarCentres_Units",
                                              "BarHeight_Units",
                                              "BarYield_Units",
                                              "BarDiameter_Units",
                                              "MaxFeasibleBarDiaFor1_Units",
                                              "MaxFeasibleBarDiaFor2_Units"};

// The composite summary holds 251 bookmarks plus the firm block's, each of them once, including
// the bottom-bar unit bookmarks that stay empty. Every one of them must also appear in the
// detailed template.
TEST_F(Inventory, CompositeSummaryTemplateHoldsItsBookmarksOnce) {
    const std::vector<std::string> names = TemplateBookmarks("repCompositeSlabDesign_Summary");
    const std::set<std::string> unique(names.begin(), names.end());
    EXPECT_EQ(names.size(), 251u + kFirmBlockBookmarks);
    EXPECT_EQ(unique.size(), names.size());
    for (const std::string &name : kUnfilledUnits)
        EXPECT_TRUE(unique.count(name)) << name;
    // The detailed template repeats the summary's pages.
    const std::vector<std::string> detailed = TemplateBookmarks("repCompositeSlabDesign_Detailed");
    const std::set<std::string> inDetailed(detailed.begin(), detailed.end());
    for (const std::string &name : names)
        EXPECT_TRUE(inDetailed.count(name)) << "the detailed template lacks " << name;
}

// Each of the three designs runs once for every governing check from 0 to kLastCheck. The names
// filled over all runs must cover the template, except the frame bookmarks and kUnfilledUnits.
TEST_F(Inventory, EveryCompositeSummaryBookmarkIsFilledBySomeDesignAndNoneRemains) {
    struct Design {
        const char *what;
        std::function<void()> set;
    };
    const Design designs[] = {
        {"single span VX60, no fire rating", [] {}},
        {"double span VX146, propped, mesh and bars, partial loads, make-ups, a screed",
         [this] {
             deck::qs_profile("VX146");
             deck::NumberOfSpans(2);
             deck::NumberOfProps(1);
             deck::ScreedDepth(50);
             deck::qs_fire_rate(1.0f);
             fire::BarsPerTrough("M");
             PaIn::NumLoads(2);
             PaIn::LoadType(2, 1);
             results.out.punch_design = 5.0f;
             results.out.punch_capacity = 10.0f;
             UDL::Finishes(0.5f);
             UDL::Permanent(1.0f);
         }},
        {"double span VX60, fibres, propped, partial loads",
         [] {
             deck::NumberOfSpans(2);
             deck::NumberOfProps(2);
             fire::ReinforcementType(1);
             deck::qs_fire_rate(1.5f);
             PaIn::NumLoads(1);
         }},
    };
    const std::vector<std::string> names = TemplateBookmarks("repCompositeSlabDesign_Summary");
    const std::set<std::string> inTemplate(names.begin(), names.end());
    std::set<std::string> everFilled;
    // Each run must leave no bookmark behind, fill only names the template has, and never fill one
    // of kUnfilledUnits; the names it fills are gathered for the coverage check.
    auto run = [&](const std::string &what) {
        const auto document = Run("repSummary");
        ASSERT_TRUE(document) << what;
        EXPECT_TRUE(document->BookmarkNames().empty()) << what;
        for (const auto &[name, value] : filled) {
            EXPECT_TRUE(inTemplate.count(name)) << what << ": the template lacks " << name;
            EXPECT_FALSE(kUnfilledUnits.count(name)) << what << " fills " << name;
            everFilled.insert(name);
        }
    };
    for (const Design &d : designs) {
        // Every check governs once, so that every marker is filled by some design.
        for (int16_t check = 0; check <= results::kLastCheck; ++check) {
            // Engine data, design data and results are reset and the passing VX60 results are set
            // before the design's own changes, so those changes act on a fresh base. crit_check is
            // set last so that no design's settings can change the governing check.
            basVxDsn::ResetEngineDataToStart();
            ProfileCollection profiles;
            ResetDesignData(profiles);
            results = {};
            SetPassingVx60Results();
            d.set();
            results.out.crit_check = check;
            run(std::string(d.what) + ", governing check " + std::to_string(check));
        }
    }
    for (const std::string &name : inTemplate) {
        const bool frame = std::find(kFrameBookmarks.begin(), kFrameBookmarks.end(), name) !=
                           kFrameBookmarks.end();
        // Frame bookmarks and kUnfilledUnits are left out, since the designs are not required to
        // fill either set.
        if (!frame && !kUnfilledUnits.count(name)) {
            EXPECT_TRUE(everFilled.count(name)) << name << " is filled by no design";
        }
    }
}

// A document writes every unit one way, as the printed report does: "N/mm²", "kN/m²", "kg/m³"
// in the signs the filled values use too, and the fourth power, for which the report font has
// no sign, as a raised digit ("cm" then a raised "4"). No template text leaves a power on the
// line ("N/mm2", "cm4/m").
TEST_F(Inventory, TemplatesWriteEveryPowerOfAUnitRaised) {
    // The pattern matches a power written on the line after "mm", "cm" or "/m", such as "N/mm2" or
    // "cm4/m".
    const std::regex flatPower("(mm|cm|/m)[234]");
    for (const char *name : {"repCompositeSlabDesign_Summary", "repCompositeSlabDesign_Detailed",
                             "repPermanentShuttering_Summary", "repPermanentShuttering_Detailed"}) {
        SCOPED_TRACE(name);
        bool cancel = false;
        pugi::xml_document xml;
        // The template's bytes come from the provider and only its main part, word/document.xml,
        // is parsed.
        ASSERT_TRUE(xml.load_string(
            docxtest::PartOfBytes(provider->GetTemplateData(name, cancel), "word/document.xml")
                .c_str()));
        int raised = 0;
        // A superscript run must hold exactly "4". Any other text run must not hold a power on the
        // line. Each template needs at least one raised run.
        for (const pugi::xpath_node &found : xml.select_nodes("//w:r[w:t]")) {
            const pugi::xml_node run = found.node();
            const std::string text = run.child("w:t").text().get();
            if (std::string(run.child("w:rPr").child("w:vertAlign").attribute("w:val").value()) ==
                "superscript") {
                EXPECT_EQ(text, "4");
                ++raised;
                continue;
            }
            EXPECT_FALSE(std::regex_search(text, flatPower)) << "[" << text << "]";
        }
        EXPECT_GT(raised, 0) << "the inertias in cm or mm to the fourth";
    }
}

} // namespace
