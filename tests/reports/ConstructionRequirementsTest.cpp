// The construction requirements page that ends every composite slab report.
#include "reports/texts/ConstructionRequirements.h"
#include "tests/reports/ReportFixture.h"

#include <cstring>

using namespace reporttest;

namespace {

// The page's text as it is written, bold headings in [brackets].
std::string Written(const results::DesignResults &results) {
    // Bold writes are wrapped in square brackets, so one plain string search can find a heading
    // and tell it apart from the same words in body text. The name passed in is the one the
    // contact paragraph prints.
    std::string text;
    for (const reports::TextWrite &write :
         reports::ConstructionRequirementsText(results, "Quorvane Deck Systems"))
        text += write.bold ? "[" + write.text + "]" : write.text;
    return text;
}

// Counts overlapping matches too, because each search restarts one character after the last match
// and not after its end. For example, "\r\n\r\n\r\n" holds "\r\n\r\n" twice, at 0 and at 2; the
// paragraph count further down relies on this.
int Count(const std::string &text, const std::string &what) {
    int count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

constexpr const char *kSupports = "[Nominal Reinforcement At Intermediate Supports]";

} // namespace

// Props 0, 1 and 2 all drop the intermediate-support section for one span, since a single span has
// no intermediate support.
TEST_F(ReportTest, ASingleSpanHasNoIntermediateSupportSectionWhateverItsProps) {
    deck::NumberOfSpans(1);
    for (int16_t props : {0, 1, 2}) {
        deck::NumberOfProps(props);
        EXPECT_EQ(Count(Written(results), kSupports), 0) << props;
    }
    // The transverse section still prints exactly once, with its area as a whole number.
    EXPECT_EQ(Count(Written(results),
                    "[Transverse Reinforcement]\r\n\r\nSteel mesh reinforcement with "
                    "a minimum area of 142 mm²/m is required transverse"),
              1);
}

TEST_F(ReportTest, ADoubleSpanPrintsItsSupportParagraphsByReinforcementAndProps) {
    deck::NumberOfSpans(2);
    struct Case {
        int reinforcement;
        int props;
        std::vector<std::string> paragraphs;
    };
    const std::string fibres20 = "mild Strovane fibres with a minimum dosage of 20 kg/m³ are "
                                 "required.\r\n\r\n";
    const std::string fibresProps = "When the slab is propped during construction Strovane "
                                    "fibres with a minimum dosage of 30 kg/m³ are required."
                                    "\r\n\r\n";
    const std::string contact = "For other exposure conditions contact Quorvane Deck Systems "
                                "Technical Services department.\r\n\r\n";
    // 392.6 mm²/m prints as a whole number.
    const std::string mesh = "anti-crack reinforcement with a minimum area of 393 mm²/m is "
                             "required along the line of support.\r\n\r\n";
    const std::string meshProps = "When the slab is propped during construction, consideration";
    const std::string bs8110 = "For other exposure conditions reference should be made to BS "
                               "8110.\r\n\r\n";
    // Type 1 gives the fibre paragraphs and the contact paragraph, and type 0 gives the mesh
    // paragraphs and the standard reference. The propped paragraph appears only when props is
    // nonzero; both 1 and 2 are tried.
    const Case cases[] = {
        {1, 1, {fibres20, fibresProps, contact}},
        {1, 0, {fibres20, contact}},
        {0, 2, {mesh, meshProps, bs8110}},
        {0, 0, {mesh, bs8110}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "reinforcement " << c.reinforcement << ", props " << c.props);
        fire::ReinforcementType(c.reinforcement);
        deck::NumberOfProps(static_cast<int16_t>(c.props));
        const std::string text = Written(results);
        const auto start = text.find(kSupports);
        const auto end = text.find("[Transverse Reinforcement]");
        ASSERT_NE(start, std::string::npos);
        // The section runs from its own heading up to the next bold heading.
        const std::string section = text.substr(start, end - start);
        // Heading, empty line, the paragraphs each with an empty line, then one more empty
        // line (which overlaps the last paragraph's in the count).
        EXPECT_EQ(section.substr(std::strlen(kSupports), 4), "\r\n\r\n");
        // With two paragraphs, the heading's empty line gives 1 and the first paragraph's gives 1.
        // The last paragraph's "\r\n\r\n" plus the extra "\r\n" form "\r\n\r\n\r\n", which holds 2
        // overlapping matches. That makes 4, the paragraph count plus 2.
        EXPECT_EQ(Count(section, "\r\n\r\n"), static_cast<int>(c.paragraphs.size()) + 2);
        // The last six characters are three line ends: the last paragraph's empty line plus the
        // one extra.
        EXPECT_EQ(section.substr(section.size() - 6), "\r\n\r\n\r\n");
        std::size_t at = 0;
        for (const std::string &paragraph : c.paragraphs) {
            // The search starts where the previous paragraph ended, so the paragraphs must come in
            // the listed order, not merely be present.
            const auto found = section.find(paragraph, at);
            ASSERT_NE(found, std::string::npos) << paragraph;
            at = found + paragraph.size();
        }
    }
}

TEST_F(ReportTest, ConcentratedLoadsAndTheVx146BarSectionFollowEachOtherDirectly) {
    PaIn::NumLoads(0);
    EXPECT_EQ(Count(Written(results), "[Reinforcement Under Concentrated Loads]"), 0);

    deck::qs_profile("VX146");
    PaIn::NumLoads(2);
    for (int reinforcement : {0, 1}) {
        SCOPED_TRACE(reinforcement);
        fire::ReinforcementType(reinforcement);
        const std::string text = Written(results);
        // This is the last text of the concentrated-load section for each reinforcement type.
        // Requiring it directly before the bar heading proves that no empty line separates the two
        // sections.
        const std::string last =
            reinforcement == 1
                ? "\r\n\r\nAlternatively Strovane fibres with a minimum dosage of 30 kg/m³ are "
                  "required.\r\n"
                : "for the full length of the load along the span.\r\n";
        EXPECT_EQ(Count(text, last + "[Unanchored, anchored bar reinforcement]"), 1);
        EXPECT_EQ(Count(text, "minimum area of 193 mm²/m should be provided"), 1);
        // The page ends on the bar section's last sentence, without an empty line.
        const std::string end = "Bars that are described as unanchored need no anchorage.\r\n";
        EXPECT_EQ(text.substr(text.size() - end.size()), end);
    }
}

TEST_F(ReportTest, AreasPrintAsWholeNumbers) {
    // Rounds to the nearest whole number: 392.6 gives 393 and 1000.4 gives 1000. Zero prints "0",
    // not an empty string.
    EXPECT_EQ(reports::RequirementArea(392.6f), "393");
    EXPECT_EQ(reports::RequirementArea(142.0f), "142");
    EXPECT_EQ(reports::RequirementArea(1000.4f), "1000");
    EXPECT_EQ(reports::RequirementArea(0.0f), "0");
}

TEST_F(ReportTest, TheRequirementsPagePrintsItsHeadingsBoldInTheBodyFont) {
    RunReport("repSummary");
    // The requirements page closes the report, so its number is the page count.
    const int page = Model().PageCount();
    const vx::printview::TextRun *heading =
        FindRun(page, "Composite Slab Construction Requirements");
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->font.bold);
    EXPECT_EQ(heading->font.sizePt, 10.0);
    const vx::printview::TextRun *bearing = FindRun(page, "Bearing Requirements");
    ASSERT_NE(bearing, nullptr);
    // A larger y lies further down the page, so the bearing heading follows the page heading.
    EXPECT_GT(bearing->y, heading->y);
}
