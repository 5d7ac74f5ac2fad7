#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "enginedata/DeckProfileRecord.h"
#include "model/ReferenceFiles.h"
#include "model/StrovaneFireTable.h"
#include "tests/support/TestEnv.h"

namespace {

// Lines joined with CR LF, as the file is written.
std::string Lines(const std::vector<std::string> &lines) {
    std::string text;
    for (const auto &l : lines)
        text += l + "\r\n";
    return text;
}

// A profile block sharing profile, rating, gauge, fibre, dosage and concrete; each pair gives
// depth, load and value.
struct Cell {
    const char *depth;
    const char *load;
    const char *value;
};
std::vector<std::string> Block(const char *profile, const char *rating, const char *gauge,
                               const char *dosage, const char *concrete,
                               const std::vector<Cell> &cells) {
    std::vector<std::string> l = {"  <Rows>",
                                  std::string("    <Profile>") + profile + "</Profile>",
                                  std::string("    <FireRating>") + rating + "</FireRating>",
                                  std::string("    <DeckGauge>") + gauge + "</DeckGauge>",
                                  "    <FibreReference> SF 65/35 </FibreReference>",
                                  std::string("    <FibreDosage>") + dosage + "</FibreDosage>",
                                  std::string("    <ConcreteType>") + concrete + "</ConcreteType>"};
    for (const Cell &c : cells) {
        l.push_back(std::string("    <Depth>") + c.depth + "</Depth>");
        l.push_back(std::string("    <Load>") + c.load + "</Load>");
        l.push_back(std::string("    <Value>") + c.value + "</Value>");
    }
    l.push_back("  </Rows>");
    return l;
}

std::string File(const std::vector<std::vector<std::string>> &blocks) {
    std::vector<std::string> l = {"<?xml version=\"1.0\" encoding=\"windows-1252\"?>",
                                  "<StrovaneFireTable>"};
    for (const auto &b : blocks)
        l.insert(l.end(), b.begin(), b.end());
    l.push_back("</StrovaneFireTable>");
    return Lines(l);
}

TEST(StrovaneFireTableScanner, FieldsCarryOverFromRowToRow) {
    auto t = StrovaneFireTable::FromText(File(
        {Block("VX60", "1.50", "0.90", "35", "N", {{"130", "5.0", "3.4"}, {"", "7.5", "3.0"}})}));
    ASSERT_EQ(t->RowCount(), 2);
    const auto &r1 = t->Row(1);
    EXPECT_EQ(r1.Profile, "VX60");
    EXPECT_EQ(r1.FireRating, "1.5"); // 1.50 is held with one decimal
    EXPECT_EQ(r1.DeckGauge, "0.90");
    EXPECT_EQ(r1.FibreReference, "SF 65/35"); // trimmed
    EXPECT_EQ(r1.FibreDosage, "35");
    EXPECT_EQ(r1.Depth, "130");
    EXPECT_EQ(r1.Load, "5.0");
    EXPECT_EQ(r1.Value, "3.4");
    // The second row restates only the depth (empty) and the load.
    EXPECT_EQ(t->Row(2).Depth, "");
    EXPECT_EQ(t->Row(2).Load, "7.5");
    EXPECT_EQ(t->Row(2).Profile, "VX60");
}

TEST(StrovaneFireTableScanner, RatingOneBecomesOnePointZeroAndEmptyValuesAddNoRow) {
    auto t =
        StrovaneFireTable::FromText(Lines({"<Profile>VX50</Profile>", "<FireRating>1</FireRating>",
                                           "<Value></Value>", "<Value>2.5</Value>"}));
    ASSERT_EQ(t->RowCount(), 1);
    EXPECT_EQ(t->Row(1).FireRating, "1.0");
}

TEST(StrovaneFireTableScanner, ContentMayRunToTheLineEnd) {
    auto t = StrovaneFireTable::FromText(Lines({"<Profile>VX80  ", "<Value>3.1</Value>"}));
    ASSERT_EQ(t->RowCount(), 1);
    EXPECT_EQ(t->Row(1).Profile, "VX80");
}

TEST(StrovaneFireTableScanner, AGroupingTagOnTheSameLineHidesTheDataElement) {
    // Scanning resumes after the grouping tag's content, which runs to "</" of Load.
    auto t = StrovaneFireTable::FromText(
        Lines({"<Load>1.5</Load>", "<Row><Load>9.0</Load>", "<Value>2.0</Value>"}));
    ASSERT_EQ(t->RowCount(), 1);
    EXPECT_EQ(t->Row(1).Load, "1.5");
    // The row took the load before the hidden one: damage, never a silent change.
    EXPECT_EQ(t->Fault(),
              "its element <Load> before row 1 stands after <Row> on one line and is passed over "
              "with it");
}

// Each data element stands on one line, start tag, content and end tag; several may share it, and
// the text's last line ends with the text.
TEST(StrovaneFireTableScanner, ElementsMayShareALineThatEndsWithTheText) {
    auto t = StrovaneFireTable::FromText(
        "<StrovaneFireTable>\r\n<Profile>VX60</Profile><FireRating>1.0</FireRating>"
        "<DeckGauge>0.90</DeckGauge><FibreReference>SF 65/35</FibreReference>"
        "<FibreDosage>30</FibreDosage><ConcreteType>N</ConcreteType><Depth>130</Depth>"
        "<Load>1.5</Load><Value>3.95</Value><Load>2.0</Load><Value>3.72</Value>"
        "</StrovaneFireTable>");
    EXPECT_EQ(t->Fault(), "");
    ASSERT_EQ(t->RowCount(), 2);
    EXPECT_EQ(t->Row(1).Profile, "VX60");
    EXPECT_EQ(t->Row(1).Value, "3.95");
    EXPECT_EQ(t->Row(2).Load, "2.0");
    EXPECT_EQ(t->Row(2).ConcreteType, "N");
}

// A table without a row fails every fibre design for want of a capacity: the file was meant to be
// the table, and is damage.
TEST(StrovaneFireTableScanner, AFileThatGivesNoRowIsDamage) {
    struct Case {
        const char *what;
        std::string text;
        const char *fault;
    };
    const Case cases[] = {
        {"the root alone", Lines({"<StrovaneFireTable>", "</StrovaneFireTable>"}),
         "it gives no rows"},
        {"empty values",
         File({{"  <Profile>VX60</Profile>", "  <Value></Value>", "  <Value></Value>"}}),
         "it gives no rows"},
        // The root's content runs to the first "</" on its line: the first profile is lost.
        {"written on one line",
         "<?xml version=\"1.0\"?>\r\n<StrovaneFireTable><Profile>VX60</Profile>"
         "<FireRating>1.0</FireRating><DeckGauge>0.90</DeckGauge>"
         "<FibreReference>SF 65/35</FibreReference><FibreDosage>30</FibreDosage>"
         "<ConcreteType>N</ConcreteType><Depth>130</Depth><Load>1.5</Load><Value>3.95</Value>"
         "</StrovaneFireTable>",
         "its element <Profile> before row 1 stands after <StrovaneFireTable> on one line and is "
         "passed over with it"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StrovaneFireTable::FromText(c.text)->Fault(), c.fault);
    }
}

// Comments and instructions are no part of what the scanner reads, wherever they stand and
// whatever they hold: a maker's note naming the tags, the declaration on the root's line, a note
// after the root's end, a note of several lines with "<" and ">" in it, rows left in a comment.
TEST(StrovaneFireTableScanner, CommentsAndInstructionsAreNotRead) {
    const std::vector<std::string> rows =
        Block("VX60", "1.0", "0.90", "30", "N", {{"130", "1.5", "3.95"}, {"130", "2.0", "3.72"}});
    auto withRows = [&rows](std::vector<std::string> before, std::vector<std::string> after) {
        before.insert(before.end(), rows.begin(), rows.end());
        before.insert(before.end(), after.begin(), after.end());
        return Lines(before);
    };
    struct Case {
        const char *what;
        std::string text;
    };
    const Case cases[] = {
        {"a comment that names tags",
         withRows({"<StrovaneFireTable>", "<!-- each <Value> is the span at the <Load> above -->"},
                  {"</StrovaneFireTable>"})},
        {"the declaration on the root's line",
         withRows({"<?xml version=\"1.0\" encoding=\"windows-1252\"?><StrovaneFireTable>"},
                  {"</StrovaneFireTable>"})},
        {"a comment after the root's end",
         withRows({"<StrovaneFireTable>"}, {"</StrovaneFireTable>", "<!-- end of table -->"})},
        {"a comment of several lines with < and > in it",
         withRows({"<StrovaneFireTable>", "  <!-- loads > 0 kN/m2,", "       depths < 400 mm,",
                   "       <Rows> <Value>9.99</Value> -->"},
                  {"</StrovaneFireTable>"})},
        {"a comment after the root's start on its line, and rows left in a comment",
         withRows({"<StrovaneFireTable><!-- tested 2024 -->"},
                  {"<!--", "  <Depth>140</Depth>", "  <Load>1.5</Load>", "  <Value>4.10</Value>",
                   "--></StrovaneFireTable>"})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto t = StrovaneFireTable::FromText(c.text);
        EXPECT_EQ(t->Fault(), "");
        ASSERT_EQ(t->RowCount(), 2);
        EXPECT_EQ(t->Row(1).Depth, "130");
        EXPECT_EQ(t->Row(2).Value, "3.72");
    }
}

// A comment taken out leaves its line ends: an element on the line after a comment's end stands
// on a line of its own, and one after a grouping tag and a comment on one line still stands after
// that tag, where the scanner passes it over.
TEST(StrovaneFireTableScanner, ACommentKeepsTheLinesItSpans) {
    // The row's load inside a grouping element, with a note between them.
    auto withLoad = [](std::vector<std::string> loadLines) {
        std::vector<std::string> rows =
            Block("VX60", "1.0", "0.90", "30", "N", {{"130", "9.0", "2.0"}});
        const auto load = std::find(rows.begin(), rows.end(), "    <Load>9.0</Load>");
        const auto at = rows.erase(load);
        rows.insert(at, loadLines.begin(), loadLines.end());
        rows.insert(rows.end() - 1, "    </Heavier>");
        return File({rows});
    };
    auto apart = StrovaneFireTable::FromText(
        withLoad({"    <Heavier><!-- the heavier load,", "    tested 2024 --><Load>9.0</Load>"}));
    EXPECT_EQ(apart->Fault(), "");
    ASSERT_EQ(apart->RowCount(), 1);
    EXPECT_EQ(apart->Row(1).Load, "9.0");

    auto hidden = StrovaneFireTable::FromText(
        withLoad({"    <Heavier><!-- the heavier load --><Load>9.0</Load>"}));
    EXPECT_EQ(hidden->Fault(),
              "its element <Load> before row 1 stands after <Heavier> on one line and is passed "
              "over with it");
}

// A comment or an instruction without its end takes the rest of the file with it: damage, named.
TEST(StrovaneFireTableScanner, ACommentOrInstructionNotClosedIsDamage) {
    const std::vector<std::string> rows =
        Block("VX60", "1.0", "0.90", "30", "N", {{"130", "1.5", "3.95"}});
    std::vector<std::string> comment = {"<StrovaneFireTable>", "<!-- rows for 2.5 hours to come"};
    comment.insert(comment.end(), rows.begin(), rows.end());
    comment.push_back("</StrovaneFireTable>");
    EXPECT_EQ(StrovaneFireTable::FromText(Lines(comment))->Fault(),
              "its comment \"<!-- rows for 2.5 hours to come\" on line 2 is not closed by "
              "\"-->\"");
    EXPECT_EQ(StrovaneFireTable::FromText("<?xml version=\"1.0\"\r\n" + Lines(rows))->Fault(),
              "its instruction \"<?xml version=\"1.0\"\" on line 1 is not closed by \"?>\"");
}

TEST(StrovaneFireTableScanner, BrokenFilesFailTheCreation) {
    // A value without its end tag.
    EXPECT_THROW(StrovaneFireTable::FromText(Lines({"<Value>3.0"})), StrovaneFireTable::ScanError);
    // A field element with no line end and no "</" after it.
    EXPECT_THROW(StrovaneFireTable::FromText("<Depth>130"), StrovaneFireTable::ScanError);
}

// One group of VX60, 1.0 h, 0.90, normal weight: each depth with its loads, every span 3.00 m.
struct DepthLoads {
    const char *depth;
    std::vector<const char *> loads;
};
std::vector<std::string> Group(const char *gauge, const std::vector<DepthLoads> &depths) {
    std::vector<Cell> cells;
    for (const DepthLoads &d : depths)
        for (const char *load : d.loads)
            cells.push_back({d.depth, load, "3.00"});
    return Block("VX60", "1.0", gauge, "30", "N", cells);
}
std::vector<const char *> Loads(std::initializer_list<const char *> loads) {
    return loads;
}

// A group is the fibre maker's: it may start deeper, stop shallower, change its step and keep
// it, stand nearer at its first and last depth, give two depths alone, list its own loads, leave
// out the untested cells at the top of a depth's loads, and list other depths and loads than the
// other gauges of its profile and rating. The lookup gives no capacity outside its rows.
TEST(StrovaneFireTableGroups, WhatAGroupListsIsItsOwn) {
    const auto l = Loads({"1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "5.0", "6.0"});
    struct Case {
        const char *what;
        std::vector<std::vector<std::string>> groups;
    };
    const Case cases[] = {
        {"a step that widens and keeps its new width",
         {Group("1.00", {{"275", l}, {"285", l}, {"295", l}, {"305", l}, {"330", l}, {"355", l}})}},
        {"first and last depths nearer than the step",
         {Group("1.00", {{"215", l}, {"220", l}, {"230", l}, {"240", l}, {"245", l}})}},
        {"two depths alone", {Group("1.00", {{"130", l}, {"250", l}})}},
        {"fewer loads at the top of some depths",
         {Group("1.00", {{"130", l},
                         {"140", Loads({"1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "5.0"})},
                         {"150", Loads({"1.5", "2.0", "2.5"})}})}},
        {"loads a step wider further on, kept",
         {Group("1.00", {{"130", Loads({"3.0", "3.5", "4.0", "5.0", "6.0", "8.0", "10.0"})}})}},
        // A depth or load lost or mistyped next to a group's first or last, within the reach
        // of the designs, reads as a coarser first or last step, which a maker's table may
        // have: no reading tells them apart, and the lookup interpolates between the rows it
        // has. A second depth mistyped deeper (145 for 140) or a lowest load mistyped lighter
        // (0.15 for 1.5) gives lower capacities; one mistyped far past the reach is damage
        // (below).
        {"a coarser first step, or the second depth lost",
         {Group("1.00", {{"130", l}, {"150", l}, {"160", l}, {"170", l}})}},
        {"a coarser last step, or the last but one depth lost",
         {Group("1.00", {{"280", l}, {"290", l}, {"300", l}, {"325", l}})}},
        {"a last depth far off the step, at the deepest slab",
         {Group("1.00", {{"130", l}, {"140", l}, {"150", l}, {"400", l}})}},
        {"loads to 10.0, then 12.0",
         {Group("1.00", {{"130", Loads({"8.0", "9.0", "10.0", "12.0"})}})}},
        // Rows past what any design reaches are read by none while the group lists the bound
        // itself: the lookup stops at its row.
        {"loads on past 12.0 through a row at it",
         {Group("1.00", {{"130", Loads({"10.0", "12.0", "14.0"})}})}},
        {"depths on past 400 through a row at it",
         {Group("1.00", {{"380", l}, {"400", l}, {"420", l}})}},
        // A maker's series that steps past the bound without meeting it ends within one of the
        // group's steps beyond it; a design at the bound reads between the rows around it.
        {"depths 10 mm apart to 395, then 405",
         {Group("1.00", {{"315", l},
                         {"325", l},
                         {"335", l},
                         {"345", l},
                         {"355", l},
                         {"365", l},
                         {"375", l},
                         {"385", l},
                         {"395", l},
                         {"405", l}})}},
        {"depths 20 mm apart to 390, then 410",
         {Group("1.00", {{"270", l},
                         {"290", l},
                         {"310", l},
                         {"330", l},
                         {"350", l},
                         {"370", l},
                         {"390", l},
                         {"410", l}})}},
        {"loads by 0.5 to 4.0 and by 1.0 to 11.0, then 12.5",
         {Group("1.00", {{"130", Loads({"1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "5.0", "6.0",
                                        "7.0", "8.0", "9.0", "10.0", "11.0", "12.5"})}})}},
        // Its last step may be coarser, as anywhere else: 12.0 skipped, 14.0 a step of 2.0 past.
        {"loads by 2.0 to 10.0, then 14.0",
         {Group("1.00", {{"130", Loads({"6.0", "8.0", "10.0", "14.0"})}})}},
        {"gauges that start, stop and step each their own way",
         {Group("0.90", {{"130", l}, {"140", l}, {"150", l}, {"160", l}}),
          Group("1.00", {{"150", l}, {"160", l}, {"170", l}}),
          Group("1.10", {{"130", l}, {"135", l}, {"140", l}, {"145", l}, {"150", l}}),
          Group("1.20",
                {{"130", Loads({"1.5", "2.0", "2.5"})}, {"140", Loads({"1.5", "2.0", "2.5"})}})}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto t = StrovaneFireTable::FromText(File(c.groups));
        EXPECT_EQ(t->Fault(), "");
    }
}

// What the lookup would bridge or misread without a word stays damage: a depth or a load lost
// inside the group's run (a lone gap, wider than those on both sides), a depth that lacks the
// group's lowest load or one inside its own loads, a mistyped depth or load, a row given twice.
TEST(StrovaneFireTableGroups, WhatTheLookupWouldBridgeOrMisreadIsDamage) {
    const auto l = Loads({"1.5", "2.0", "2.5", "3.0"});
    const std::string group = "VX60 0.90 in normal-weight concrete at 1.0 hours";
    struct Case {
        const char *what;
        std::vector<DepthLoads> depths;
        std::string fault;
    };
    const Case cases[] = {
        {"a depth lost inside the run",
         {{"130", l}, {"140", l}, {"150", l}, {"170", l}, {"180", l}},
         "it has no rows for " + group +
             " between 150 and 170 mm, where its depths are 10 mm "
             "apart"},
        {"a load lost at every depth",
         {{"130", Loads({"1.5", "2.0", "3.0", "3.5"})},
          {"140", Loads({"1.5", "2.0", "3.0", "3.5"})}},
         "it has no rows for " + group +
             " between 2.0 and 3.0 kN/m², where its loads are 0.5 "
             "kN/m² apart"},
        {"a depth's top load mistyped 30 for 3.0",
         {{"130", l}, {"140", Loads({"1.5", "2.0", "2.5", "30"})}},
         "its rows at 140 mm for " + group +
             " (from row 5) have no row at 3.0 kN/m² (a load row "
             "4 gives) between their rows at 2.5 and 30 kN/m²"},
        {"a load mistyped 2.6 for 2.5",
         {{"130", l}, {"140", Loads({"1.5", "2.0", "2.6", "3.0"})}},
         "its rows at 130 mm for " + group +
             " (from row 1) have no row at 2.6 kN/m² (a load row "
             "7 gives) between their rows at 2.5 and 3.0 kN/m²"},
        {"a depth's row lost inside its loads",
         {{"130", l}, {"140", Loads({"1.5", "2.5", "3.0"})}},
         "its rows at 140 mm for " + group +
             " (from row 5) have no row at 2.0 kN/m² (a load row "
             "2 gives) between their rows at 1.5 and 2.5 kN/m²"},
        {"a depth without the group's lowest load",
         {{"130", l}, {"140", Loads({"2.0", "2.5", "3.0"})}},
         "its rows at 140 mm for " + group +
             " (from row 5) start at 2.0 kN/m², above the group's "
             "lowest load of 1.5 kN/m²"},
        // 2.00 is 2.0 to the lookup, which would take the first.
        {"a depth and load given twice",
         {{"130", Loads({"1.5", "2.0", "2.00", "2.5"})}},
         "rows 2 and 3 both give " + group + " at 130 mm and 2.00 kN/m²"},
        // Past the heaviest fibre load or the deepest slab, with no row at the bound and further
        // than the group's widest step up to it, the lookup would interpolate up to the slip: a
        // design at the bound reads a longer span than the table gives, and one below it a span
        // read toward the slip.
        {"the top load typed 120 for 12.0 at every depth",
         {{"130", Loads({"10.0", "11.0", "120"})}, {"140", Loads({"10.0", "11.0", "120"})}},
         "row 3 gives a load of 120 kN/m² for " + group +
             ", above the 12.0 kN/m² a slab of fibres alone is designed for by more than the "
             "group's widest step of 1 kN/m² up to it, and the group has no row at 12.0 kN/m²"},
        {"the top load typed 30 for 3.0 at every depth",
         {{"130", Loads({"1.5", "2.0", "2.5", "30"})}, {"140", Loads({"1.5", "2.0", "2.5", "30"})}},
         "row 4 gives a load of 30 kN/m² for " + group +
             ", above the 12.0 kN/m² a slab of fibres alone is designed for by more than the "
             "group's widest step of 0.5 kN/m² up to it, and the group has no row at 12.0 kN/m²"},
        // Named by the first row in the file that gives it.
        {"the second depth typed 1400 for 140",
         {{"130", l}, {"1400", l}, {"150", l}, {"160", l}},
         "row 5 gives a depth of 1400 mm for " + group +
             ", deeper than the 400 mm of the deepest slab designed by more than the group's "
             "widest step of 20 mm up to it, and the group has no row at 400 mm"},
        {"the last depth typed 2500 for 250",
         {{"230", l}, {"240", l}, {"2500", l}},
         "row 9 gives a depth of 2500 mm for " + group +
             ", deeper than the 400 mm of the deepest slab designed by more than the group's "
             "widest step of 10 mm up to it, and the group has no row at 400 mm"},
        // One depth up to the bound gives no step to measure the one past it by.
        {"one depth up to 400 and one past it",
         {{"390", l}, {"410", l}},
         "row 5 gives a depth of 410 mm for " + group +
             ", deeper than the 400 mm of the deepest slab designed, and the group has no row at "
             "400 mm nor two depths up to it"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StrovaneFireTable::FromText(File({Group("0.90", c.depths)}))->Fault(), c.fault);
    }
}

// A span in fire never rises with the fire load at one depth. A load slipped past the other end
// of the group's loads at every depth keeps each depth's loads whole, but its span goes with it:
// the lowest 1.5 typed 15 puts the longest span at the heaviest load, the top 12.0 typed 1.20 the
// shortest at the lightest. Equal spans at successive loads are sound.
TEST(StrovaneFireTableGroups, ASpanThatRisesWithTheLoadIsDamage) {
    const std::string group = "VX60 0.90 in normal-weight concrete at 1.0 hours";
    // Each depth's spans at 1.5, 4.0, 8.0 and 12.0 kN/m², the loads as typed.
    auto table = [](const char *l1, const char *l2, const char *l3, const char *l4,
                    const char *at4 = "3.60") {
        return File({Block("VX60", "1.0", "0.90", "30", "N",
                           {{"130", l1, "4.10"},
                            {"130", l2, at4},
                            {"130", l3, "3.00"},
                            {"130", l4, "2.50"},
                            {"140", l1, "4.40"},
                            {"140", l2, "3.90"},
                            {"140", l3, "3.30"},
                            {"140", l4, "2.80"}})});
    };
    struct Case {
        const char *what;
        std::string text;
        std::string fault;
    };
    const Case cases[] = {
        {"spans that fall with the load", table("1.5", "4.0", "8.0", "12.0"), ""},
        {"equal spans at successive loads", table("1.5", "4.0", "8.0", "12.0", "3.00"), ""},
        {"the lowest load 1.5 typed 15 at every depth", table("15", "4.0", "8.0", "12.0"),
         "its rows at 130 mm for " + group +
             " give a span of 4.10 m at 15 kN/m² (row 1), longer than the 2.50 m at the lighter "
             "12.0 kN/m² (row 4): a span in fire never rises with the load"},
        {"the top load 12.0 typed 1.20 at every depth", table("1.5", "4.0", "8.0", "1.20"),
         "its rows at 130 mm for " + group +
             " give a span of 4.10 m at 1.5 kN/m² (row 1), longer than the 2.50 m at the lighter "
             "1.20 kN/m² (row 4): a span in fire never rises with the load"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StrovaneFireTable::FromText(c.text)->Fault(), c.fault);
    }
}

// No slab is shallower than its deck: a depth below the nominal depth the profile data give the
// group's profile and gauge is a digit lost (25 for 250), which the lookup would read as the
// group's first depth. Rows of a gauge the profile data do not hold are no design's.
TEST(StrovaneFireTableGroups, ADepthBelowItsDeckIsDamage) {
    DeckProfileRecord vx60;
    vx60.ProfileName = "VX60";
    vx60.GaugeText = "0.90";
    vx60.Gauge = 0.9f;
    vx60.NominalDepth = 60.0f;
    const auto decks = ProfileDataFile::FromRecords({vx60});
    const auto l = Loads({"1.5", "2.0"});
    const std::vector<DepthLoads> lost = {{"230", l}, {"240", l}, {"25", l}};
    EXPECT_EQ(StrovaneFireTable::FromText(File({Group("0.90", lost)}), decks.get())->Fault(),
              "row 5 of StrovaneFireTable.xml gives a depth of 25 mm for VX60 0.90 in "
              "normal-weight concrete at 1.0 hours, shallower than the 60 mm nominal depth "
              "DECKPROP.BIN gives its deck (VX60 0.90)");
    EXPECT_EQ(StrovaneFireTable::FromText(File({Group("0.80", lost)}), decks.get())->Fault(), "");
}

TEST(StrovaneFireTableScanner, LineEndsOfLfAloneAreAccepted) {
    auto t = StrovaneFireTable::FromText("<Profile>VX60\n<Load>5.0\n<Value>3.0</Value>\n");
    ASSERT_EQ(t->RowCount(), 1);
    EXPECT_EQ(t->Row(1).Profile, "VX60");
    EXPECT_EQ(t->Row(1).Load, "5.0");
}

TEST(StrovaneFireTableFile, MissingFileGivesAnEmptyTableAndIsNotCreated) {
    vxtest::TempDir dir;
    auto t = StrovaneFireTable::Load(dir.path());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->RowCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "StrovaneFireTable.xml"));
    EXPECT_FALSE(t->Applicable("VX60", "[IS MISSING]", "[IS MISSING]", "[IS MISSING]",
                               "[IS MISSING]", "[IS MISSING]", "[IS MISSING]", "[IS MISSING]"));
    EXPECT_EQ(t->FibreReference("VX60", "1"), "");
    EXPECT_TRUE(t->FibreDosages("VX60", "1").empty());
    EXPECT_FLOAT_EQ(t->SpanCapacity("VX60", 1.0f, "N", 0.9f, 130, 5.0f), 0.0001f);
    EXPECT_FALSE(t->Used());
}

TEST(StrovaneFireTableFile, ReadsTheFileInTheFolder) {
    vxtest::TempDir dir;
    {
        std::ofstream out(dir / "StrovaneFireTable.xml", std::ios::binary);
        out << File({Block("VX60", "1.0", "0.90", "30", "N", {{"130", "5.0", "3.4"}})});
    }
    auto t = StrovaneFireTable::Load(dir.path());
    EXPECT_EQ(t->RowCount(), 1);
}

class StrovaneLookups : public ::testing::Test {
protected:
    StrovaneLookups()
        : table(StrovaneFireTable::FromText(
              File({Block("VX60", "1.5", "0.90", "30", "N",
                          {{"140", "5.0", "3.4"}, {"150", "5.0", "3.8"}}),
                    Block("VX60", "1.5", "1.00", "35", "N", {{"140", "5.0", "3.5"}}),
                    Block("VX60", "1.5", "1.10", "30", "L", {{"140", "5.0", "3.6"}}),
                    Block("VX60", "1.0", "0.90", "40", "N", {{"130", "5.0", "3.9"}}),
                    Block("VX146", "1.0", "1.00", "30", "N", {{"215", "5.0", "5.9"}})}))) {}
    std::unique_ptr<StrovaneFireTable> table;
};

const std::string kAny = StrovaneFireTable::kWildcard;

TEST_F(StrovaneLookups, ApplicableMatchesEveryCriterionOrTheWildcard) {
    EXPECT_TRUE(table->Applicable("VX60     ", kAny, kAny, kAny, kAny, kAny, kAny, kAny));
    EXPECT_FALSE(table->Applicable("VX80", kAny, kAny, kAny, kAny, kAny, kAny, kAny));
    EXPECT_TRUE(table->Applicable("VX60", "1.50", "1.00", "SF 65/35", "35", "N", "140", "5.0"));
    EXPECT_FALSE(table->Applicable("VX60", "1.5", "1.0", kAny, kAny, kAny, kAny, kAny));
    // VX146 rows are found by any name beginning VX14.
    EXPECT_TRUE(table->Applicable("VX146", kAny, kAny, kAny, kAny, kAny, kAny, kAny));
    EXPECT_TRUE(table->Applicable("VX14X", kAny, kAny, kAny, kAny, kAny, kAny, kAny));
}

TEST_F(StrovaneLookups, ReferencesAndDosagesByProfileAndRating) {
    EXPECT_EQ(table->FibreReference("VX60", "1.5"), "SF 65/35");
    EXPECT_EQ(table->FibreReference("VX60", "2"), "");
    // 30, 35, 30 (L) in row order: distinct in order of first occurrence.
    EXPECT_EQ(table->FibreDosages("VX60", "1.5"), (std::vector<std::string>{"30", "35"}));
    EXPECT_EQ(table->FibreDosage("VX60", "1"), "40");
}

TEST(StrovaneFireTableDosages, DistinctInOrderOfFirstOccurrence) {
    std::vector<std::string> l = {"<Profile>VX60</Profile>", "<FireRating>1.0</FireRating>"};
    for (const char *d : {"30", "35", "30", "40"}) {
        l.push_back(std::string("<FibreDosage>") + d + "</FibreDosage>");
        l.push_back("<Value>3.0</Value>");
    }
    auto t = StrovaneFireTable::FromText(Lines(l));
    EXPECT_EQ(t->FibreDosages("VX60", "1"), (std::vector<std::string>{"30", "35", "40"}));
}

TEST_F(StrovaneLookups, DepthLimitsAndHighestRating) {
    EXPECT_EQ(table->minimumSlabDepth("VX60", "1.5"), 140);
    EXPECT_EQ(table->MaximumSlabDepth("VX60", "1.5"), 150);
    EXPECT_EQ(table->minimumSlabDepth("VX60", "1"), 130);
    // No rows: defaults by profile and the rating text exactly as given.
    EXPECT_EQ(table->minimumSlabDepth("VX50", "1.5"), 110);
    EXPECT_EQ(table->minimumSlabDepth("VX80", "2"), 160);
    EXPECT_EQ(table->minimumSlabDepth("VX60", "2"), 150);
    EXPECT_EQ(table->MaximumSlabDepth("VX50", "1.5"), 250);
    // Highest rating 1.5 rounds (halves to even) to 2; none gives 2.
    EXPECT_EQ(table->MaximumFireRating("VX60"), 2);
    EXPECT_EQ(table->MaximumFireRating("VX14"), 1);
    EXPECT_EQ(table->MaximumFireRating("VX80"), 2);
}

TEST(StrovaneFireTableDefaults, MinimumDepthWithoutRows) {
    StrovaneFireTable empty;
    EXPECT_EQ(empty.minimumSlabDepth("VX60", "1.5"), 140);
    EXPECT_EQ(empty.minimumSlabDepth("VX60", "1.50"), 160); // not the text "1.5"
    EXPECT_EQ(empty.minimumSlabDepth("VX60", "1"), 130);
    EXPECT_EQ(empty.minimumSlabDepth("VX146", "1"), 140);
    EXPECT_EQ(empty.minimumSlabDepth("VX99", "1"), 160);
    EXPECT_EQ(empty.MaximumFireRating(StrovaneFireTable::kWildcard), 2);
}

TEST(StrovaneFireTableSpan, EffectiveSpanDeductsTheSupport) {
    StrovaneFireTable t;
    EXPECT_FLOAT_EQ(t.EffectiveSpan(3.0f, 0.0f), 2.925f); // 75 mm when none is given
    EXPECT_FLOAT_EQ(t.EffectiveSpan(3.0f, 150.0f), 2.85f);
}

class StrovaneSpanCapacity : public ::testing::Test {
protected:
    // VX60, 1.5 h, 0.90, normal weight: depths 140 and 160 at loads 4.0 and 8.0.
    StrovaneSpanCapacity()
        : table(StrovaneFireTable::FromText(File({Block("VX60", "1.5", "0.90", "30", "N",
                                                        {{"140", "4.0", "4.0"},
                                                         {"160", "4.0", "4.6"},
                                                         {"140", "8.0", "3.2"},
                                                         {"160", "8.0", "3.8"}})}))) {}
    std::unique_ptr<StrovaneFireTable> table;
};

TEST_F(StrovaneSpanCapacity, TabulatedLoadAndDepthGiveTheRowLessATenth) {
    EXPECT_NEAR(table->SpanCapacity("VX60", 1.5f, "N", 0.9f, 140, 4.0f), 3.9f, 1e-6);
    EXPECT_TRUE(table->Used());
}

TEST_F(StrovaneSpanCapacity, InterpolatesOnLoadThenDepth) {
    // Load 6.0 is half way: 3.6 at 140 and 4.2 at 160; depth 150 half way: 3.9; less 0.1.
    EXPECT_NEAR(table->SpanCapacity("VX60", 1.5f, "N", 0.9f, 150, 6.0f), 3.8f, 1e-5);
    // A tabulated load interpolates on depth only: 4.0 + 0.6 x 5/20 = 4.15, less 0.1.
    EXPECT_NEAR(table->SpanCapacity("VX60", 1.5f, "N", 0.9f, 145, 4.0f), 4.05f, 1e-5);
    // A load below every tabulated load is read at the smallest.
    EXPECT_NEAR(table->SpanCapacity("VX60", 1.5f, "N", 0.9f, 140, 1.0f), 3.9f, 1e-6);
    // The profile is matched on four characters; gauge and rating as numbers.
    EXPECT_NEAR(table->SpanCapacity("VX60  ", 1.5f, "N", 0.9f, 140, 8.0f), 3.1f, 1e-6);
}

TEST_F(StrovaneSpanCapacity, OutsideTheTableThereIsNoCapacity) {
    struct Case {
        const char *concrete;
        float gauge;
        int depth;
        float load;
    };
    for (const Case c : {Case{"N", 0.9f, 140, 8.5f},    // load above every load
                         Case{"N", 0.9f, 135, 4.0f},    // depth below the table
                         Case{"N", 0.9f, 165, 4.0f},    // depth above the table
                         Case{"L", 0.9f, 140, 4.0f},    // other concrete
                         Case{"N", 1.0f, 140, 4.0f}}) { // other gauge
        table->Used(true);
        EXPECT_FLOAT_EQ(table->SpanCapacity("VX60", 1.5f, c.concrete, c.gauge, c.depth, c.load),
                        0.0001f);
        EXPECT_FALSE(table->Used());
    }
}

// The fibre slab's fire check takes a load that is 12.000 kN/m² in the thousandths it is shown
// in, 12.0004 say: the lookup reads it at the 12.0 row rather than finding no load above it. One
// a thousandth heavier is above the group's loads.
TEST(StrovaneSpanCapacityTop, ALoadShownAsTheHighestIsReadAtIt) {
    const auto table = StrovaneFireTable::FromText(File({Block(
        "VX60", "1.0", "0.90", "30", "N", {{"130", "10.0", "2.4"}, {"130", "12.0", "2.2"}})}));
    for (const float load : {12.0f, 12.0001f, 12.0004f})
        EXPECT_NEAR(table->SpanCapacity("VX60", 1.0f, "N", 0.9f, 130, load), 2.1f, 1e-6) << load;
    EXPECT_FLOAT_EQ(table->SpanCapacity("VX60", 1.0f, "N", 0.9f, 130, 12.001f), 0.0001f);
    EXPECT_FALSE(table->Used());
}

// A maker's series that steps past a bound without meeting it: a design at the deepest slab or
// the heaviest fibre load reads between the rows around the bound, as between any two rows.
// At 395 mm, 2/3 of the way from 11.0 to 12.5 kN/m²: 4.0 - 0.6 x 2/3 = 3.6; at 405 mm,
// 4.2 - 0.6 x 2/3 = 3.8; half way at 400 mm, 3.7; each less 0.1.
TEST(StrovaneSpanCapacityBound, ADesignAtABoundReadsBetweenTheRowsAroundIt) {
    auto table = StrovaneFireTable::FromText(File({Block("VX146", "1.0", "1.00", "30", "N",
                                                         {{"385", "10.0", "4.1"},
                                                          {"385", "11.0", "3.8"},
                                                          {"385", "12.5", "3.2"},
                                                          {"395", "10.0", "4.3"},
                                                          {"395", "11.0", "4.0"},
                                                          {"395", "12.5", "3.4"},
                                                          {"405", "10.0", "4.5"},
                                                          {"405", "11.0", "4.2"},
                                                          {"405", "12.5", "3.6"}})}));
    ASSERT_EQ(table->Fault(), "");
    EXPECT_NEAR(table->SpanCapacity("VX146", 1.0f, "N", 1.0f, 400, 12.0f), 3.6f, 1e-5);
    EXPECT_TRUE(table->Used());
    EXPECT_NEAR(table->SpanCapacity("VX146", 1.0f, "N", 1.0f, 400, 11.0f), 4.0f, 1e-5);
    EXPECT_NEAR(table->SpanCapacity("VX146", 1.0f, "N", 1.0f, 395, 12.0f), 3.5f, 1e-5);
}

// A ragged group, as a maker leaves untested cells out: 150 mm lists only the lighter load. A
// design whose nearest depths lack a row at a bracketing load gets no capacity, never one read
// past the depth that lacks it from 160 mm, nor one mixed from three depths.
TEST(StrovaneSpanCapacityRagged, ANearestDepthWithoutTheLoadGivesNoCapacity) {
    auto table = StrovaneFireTable::FromText(File({Block("VX60", "1.5", "0.90", "30", "N",
                                                         {{"140", "4.0", "4.0"},
                                                          {"140", "8.0", "3.2"},
                                                          {"150", "4.0", "4.3"},
                                                          {"160", "4.0", "4.6"},
                                                          {"160", "8.0", "3.8"}})}));
    ASSERT_EQ(table->Fault(), "");
    struct Case {
        int depth;
        float load;
    };
    for (const Case c : {Case{145, 6.0f}, Case{150, 8.0f}, Case{155, 8.0f}, Case{150, 5.0f}}) {
        SCOPED_TRACE(std::to_string(c.depth) + " mm, " + std::to_string(c.load) + " kN/m²");
        table->Used(true);
        EXPECT_FLOAT_EQ(table->SpanCapacity("VX60", 1.5f, "N", 0.9f, c.depth, c.load), 0.0001f);
        EXPECT_FALSE(table->Used());
    }
    // Where the nearest depths hold the loads, the rows interpolate as on a whole grid:
    // 4.0 + (4.3 - 4.0) x 5/10 = 4.15 at 4.0 kN/m²; half way from 4.0 to 3.2 at 140 mm, 3.6;
    // each less 0.1.
    EXPECT_NEAR(table->SpanCapacity("VX60", 1.5f, "N", 0.9f, 145, 4.0f), 4.05f, 1e-5);
    EXPECT_TRUE(table->Used());
    EXPECT_NEAR(table->SpanCapacity("VX60", 1.5f, "N", 0.9f, 140, 6.0f), 3.5f, 1e-5);
    EXPECT_NEAR(table->SpanCapacity("VX60", 1.5f, "N", 0.9f, 160, 8.0f), 3.7f, 1e-5);
}

} // namespace
