// The provider's contract (template names and resources) and the templates' bookmarks against
// what the provider fills over a table of designs.
#include <gtest/gtest.h>

#include <set>

#include "WordReportsFixture.h"

using namespace wordreporttest;

namespace {

using Inventory = WordReportTest;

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
        EXPECT_EQ(provider->GetTemplateName(c.report, cancel), c.expected)
            << c.report << " " << c.composite;
        EXPECT_FALSE(cancel);
    }
}

TEST_F(Inventory, TemplateResourceIsFoundWithoutRegardToCase) {
    for (const char *name : {"repCompositeSlabDesign_Summary", "REPPERMANENTSHUTTERING_DETAILED",
                             "reppermanentshuttering_summary"}) {
        bool cancel = false;
        const std::string bytes = provider->GetTemplateData(name, cancel);
        EXPECT_FALSE(cancel) << name;
        EXPECT_TRUE(vx::docx::Document::IsSoundPackage(bytes)) << name;
    }
    for (const char *name : {"RepSummary", "", "../reports/FirmTexts", "BasicLogo"}) {
        bool cancel = false;
        EXPECT_TRUE(provider->GetTemplateData(name, cancel).empty()) << name;
        EXPECT_TRUE(cancel) << name;
    }
}

TEST_F(Inventory, UnknownReportNameMakesNoDocument) {
    EXPECT_EQ(Run("RepSummary"), nullptr);
    EXPECT_TRUE(filled.empty());
    EXPECT_FALSE(fs::exists(saved));
}

TEST_F(Inventory, ShutteringTemplatesHoldTheirBookmarksOnce) {
    for (const auto &[name, count] : {std::pair{"repPermanentShuttering_Summary", 56u},
                                      std::pair{"repPermanentShuttering_Detailed", 79u}}) {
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
            SetShutteringDesign();
            basVxDsn::deckout.cons_ratio_mode = d.ratioMode;
            basVxDsn::deckout.cons_defl_mode = static_cast<int16_t>(d.deflectionMode);
            basVxDsn::deckout.crit_check = static_cast<int16_t>(d.critCheck);
            const auto saved = Run(report);
            ASSERT_TRUE(saved) << report;
            EXPECT_TRUE(saved->BookmarkNames().empty()) << report;
            for (const auto &[name, value] : filled) {
                EXPECT_TRUE(inTemplate.count(name)) << templateName << " lacks " << name;
                everFilled.insert(name);
            }
        }
        for (const std::string &name : inTemplate) {
            const bool frame = std::find(kFrameBookmarks.begin(), kFrameBookmarks.end(), name) !=
                               kFrameBookmarks.end();
            if (!frame)
                EXPECT_TRUE(everFilled.count(name)) << name << " of " << templateName;
        }
    }
}

} // namespace
