// The table and page members: cells filled relative to a bookmark, rows added, tables and
// pages deleted, the table shown in message boxes, and their errors.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <functional>

#include "platform/ui/MessageRecorder.h"
#include "tests/docx/DocxFixtures.h"
#include "tests/support/TestEnv.h"
#include "wordoutput/WordOutput.h"

using namespace docxtest;
using Grid = std::vector<std::vector<std::string>>;

namespace {

// Each cell has width 2000 in dxa units, so counting this width tells how many cells the table
// has.
std::string Tc(const std::string &inner) {
    return "<w:tc><w:tcPr><w:tcW w:w=\"2000\" w:type=\"dxa\"/></w:tcPr>" + P(inner) + "</w:tc>";
}

std::string Tr(const std::vector<std::string> &cells) {
    // Each row has height 400, so counting this value tells how many rows carry the original row
    // layout.
    std::string row = "<w:tr><w:trPr><w:trHeight w:val=\"400\"/></w:trPr>";
    for (const auto &c : cells)
        row += Tc(c);
    return row + "</w:tr>";
}

// The grid gets one column for each cell of the first row, so rows must not be empty.
std::string Tbl(const std::vector<std::vector<std::string>> &rows) {
    std::string table = "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid>";
    for (std::size_t i = 0; i < rows.front().size(); ++i)
        table += "<w:gridCol w:w=\"2000\"/>";
    table += "</w:tblGrid>";
    for (const auto &r : rows)
        table += Tr(r);
    return table + "</w:tbl>";
}

const std::string kPageBreak = "<w:r><w:br w:type=\"page\"/></w:r>";

// Saves the document to bytes and returns its main XML part, used to compare the whole body before
// and after a call.
std::string DocumentXml(const vx::docx::Document &doc) {
    std::string bytes, error;
    EXPECT_TRUE(doc.SaveToBytes(bytes, error)) << error;
    return PartOfBytes(bytes, "word/document.xml");
}

// The texts of the cells of the document's tables, table by table.
std::vector<Grid> Tables(const vx::docx::Document &doc) {
    pugi::xml_document xml;
    const std::string text = DocumentXml(doc);
    xml.load_buffer(text.data(), text.size());
    std::vector<Grid> tables;
    // //w:tbl also selects tables nested in a cell, and those come out as separate entries.
    for (const pugi::xpath_node &t : xml.select_nodes("//w:tbl")) {
        Grid grid;
        for (const pugi::xml_node &tr : t.node().children("w:tr")) {
            grid.emplace_back();
            for (const pugi::xml_node &tc : tr.children("w:tc")) {
                std::string cell;
                for (const pugi::xpath_node &p : tc.select_nodes(".//w:t"))
                    cell += p.node().text().get();
                grid.back().push_back(cell);
            }
        }
        tables.push_back(grid);
    }
    return tables;
}

// The search resumes one character after each match, so overlapping matches are counted too.
std::size_t Count(const std::string &text, const std::string &what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class TableMembers : public ::testing::Test {
protected:
    // Ownership of the loaded document passes to word; the returned reference is valid only while
    // that document stays active.
    vx::docx::Document &Open(const std::string &body) {
        std::string error;
        auto doc = vx::docx::Document::Load(MakeTemplate({body}), error);
        EXPECT_TRUE(doc) << error;
        word.BeginDocument(std::move(doc));
        return *word.ActiveDocument();
    }
    WordOutput word;
};

} // namespace

TEST_F(TableMembers, OffsetOneIsTheBookmarksCellAndRowsAreAddedBelowTheLast) {
    auto &doc = Open(Tbl({{R("H1"), R("H2")}, {Mark(1, "B") + R("old", "<w:b/>"), R("x")}}));
    // Offset 1 writes into the bookmark's own cell and replaces its old text; the member returns
    // false when it succeeds.
    EXPECT_FALSE(word.PopulateBookMarkInTable(1, "B", "new"));
    EXPECT_EQ(Tables(doc), (std::vector<Grid>{{{"H1", "H2"}, {"new", "x"}}}));
    EXPECT_TRUE(doc.HasBookmark("B")); // it stays, at the start of its cell

    // The bookmark's row is row 2 of 2, so offset 3 reaches row 4 and two rows are added below the
    // last, the first of them left empty.
    EXPECT_FALSE(word.PopulateBookMarkInTable(3, "B", "v"));
    EXPECT_EQ(Tables(doc), (std::vector<Grid>{{{"H1", "H2"}, {"new", "x"}, {"", ""}, {"v", ""}}}));
    const std::string xml = DocumentXml(doc);
    // 4 rows of 2 cells give 4 heights and 8 widths, so the new rows copy the last row's layout.
    EXPECT_EQ(Count(xml, "<w:trHeight w:val=\"400\"/>"), 4u); // the last row's layout
    EXPECT_EQ(Count(xml, "<w:tcW w:w=\"2000\" w:type=\"dxa\"/>"), 8u);
    EXPECT_EQ(Count(xml, "w:name=\"B\""), 1u); // bookmarks are not copied into new rows
    EXPECT_GE(Count(xml, "<w:b/>"), 2u);       // the new cell's text in the row's format
}

TEST_F(TableMembers, RowOfNamesSkipsTheMissingOnes) {
    auto &doc = Open(Tbl({{Mark(1, "A") + R("a"), R("b"), Mark(3, "C") + R("c")}}));
    // Offset 2 is the row below the bookmarks, which is added; "B" has no bookmark, so its value
    // is skipped and the middle cell stays empty.
    EXPECT_FALSE(word.PopulateBookMarksInTableRow(2, {1, {"A", "B", "C"}}, {1, {"1", "2", "3"}}));
    EXPECT_EQ(Tables(doc), (std::vector<Grid>{{{"a", "b", "c"}, {"1", "", "3"}}}));
}

TEST_F(TableMembers, BlockOfValuesStartsAtTheRowOfItsFirstIndex) {
    const struct {
        int32_t firstRow;
        Grid expected;
    } cases[] = {
        // Rows 1 to 4: a block of four rows from the bookmarks' row, rows added as needed.
        {1, {{"1.1", "1.2", "z"}, {"2.1", "2.2", ""}, {"3.1", "3.2", ""}, {"4.1", "4.2", ""}}},
        // Rows 0 and 1: row 0 lies above the table and is passed over.
        {0, {{"1.1", "1.2", "z"}}},
    };
    for (const auto &c : cases) {
        auto &doc = Open(Tbl({{Mark(1, "A") + R("a"), Mark(2, "B") + R("b"), R("z")}}));
        TextGrid values{c.firstRow, 1, {}};
        // With firstRow 1 the loop runs r from 1 to 4, giving four rows; with firstRow 0 it runs
        // from 0 to 4 - 3 = 1, giving two rows.
        for (int32_t r = c.firstRow; r <= 4 - 3 * (1 - c.firstRow); ++r)
            values.rows.push_back({std::to_string(r) + ".1", std::to_string(r) + ".2"});
        // Value row 1 lands in the bookmarks' own row; for firstRow 0, value row 0 would lie above
        // the table and is passed over, so no row is added.
        EXPECT_FALSE(word.PopulateBookMarksInTable({1, {"A", "B"}}, values));
        EXPECT_EQ(Tables(doc), std::vector<Grid>{c.expected}) << c.firstRow;
    }
}

TEST_F(TableMembers, PopulateTableShowsEachValueAndLeavesTheDocument) {
    auto &doc = Open(Tbl({{R("a"), R("b")}}));
    const std::string before = DocumentXml(doc);
    vx::ui::MessageRecorder recorder;
    // Only shows the values, one OK message box per value in row order, and leaves the document
    // untouched.
    word.PopulateTable("Loads", {1, 1, {{"a", "b"}, {"c", "d"}}});
    ASSERT_EQ(recorder.count(), 4u);
    const char *prompts[] = {"TODO: (1, 1) = [a]", "TODO: (1, 2) = [b]", "TODO: (2, 1) = [c]",
                             "TODO: (2, 2) = [d]"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(recorder.messages()[i].prompt, prompts[i]);
        EXPECT_EQ(recorder.messages()[i].title, "QS Word Output Library 2.5");
        EXPECT_EQ(recorder.messages()[i].buttons, std::vector<int32_t>{vx::ui::vbOK});
    }
    EXPECT_EQ(DocumentXml(doc), before);
}

TEST_F(TableMembers, MissingBookmarksChangeNothing) {
    // Every member returns false without an error when none of its bookmarks exist, and the body
    // is unchanged.
    auto &doc = Open(Tbl({{R("a"), R("b")}}) + P(R("text")));
    const std::string before = DocumentXml(doc);
    EXPECT_FALSE(word.PopulateBookMarkInTable(1, "None", "x"));
    EXPECT_FALSE(word.PopulateBookMarksInTableRow(1, {0, {"None"}}, {0, {"x"}}));
    EXPECT_FALSE(word.PopulateBookMarksInTable({0, {"None"}}, {0, 0, {{"x"}}}));
    EXPECT_FALSE(word.DeleteTablesByBookMarks({0, {"None"}}));
    EXPECT_FALSE(word.DeletePagesByBookMarks({0, {"None"}}));
    EXPECT_EQ(DocumentXml(doc), before);
}

// A bookmark outside any table, a row offset past the limit, offset 0 or too few values throws,
// and the error number tells which kind of failure it was.
TEST_F(TableMembers, WhatTheDocumentRefusesEndsTheMemberWithAnError) {
    const struct {
        const char *what;
        int32_t number;
        std::function<void(WordOutput &)> call;
    } cases[] = {
        {"bookmark in no table", WordOutputError::kDocumentFailure,
         [](WordOutput &w) { w.PopulateBookMarkInTable(1, "Loose", "x"); }},
        {"row list, bookmark in no table", WordOutputError::kDocumentFailure,
         [](WordOutput &w) {
             w.PopulateBookMarksInTableRow(1, {0, {"Loose"}}, {0, {"x"}});
         }},
        {"table list, bookmark in no table", WordOutputError::kDocumentFailure,
         [](WordOutput &w) {
             w.PopulateBookMarksInTable({0, {"Loose"}}, {1, 0, {{"x"}}});
         }},
        {"delete a table that is not there", WordOutputError::kDocumentFailure,
         [](WordOutput &w) {
             w.DeleteTablesByBookMarks({0, {"Loose"}});
         }},
        {"a row offset past the most rows a table has", WordOutputError::kDocumentFailure,
         [](WordOutput &w) { w.PopulateBookMarkInTable(40000, "Cell", "x"); }},
        {"a cell before the table", WordOutputError::kDocumentFailure,
         [](WordOutput &w) { w.PopulateBookMarkInTable(0, "Cell", "x"); }},
        {"fewer values than names", WordOutputError::kSubscriptOutOfRange,
         [](WordOutput &w) {
             w.PopulateBookMarksInTableRow(1, {0, {"Cell", "x"}}, {1, {"v"}});
         }},
    };
    for (const auto &c : cases) {
        // A new document is opened for each case so that one case cannot see another's changes.
        Open(P(Mark(1, "Loose") + R("loose")) + Tbl({{Mark(2, "Cell") + R("c")}}));
        try {
            c.call(word);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const WordOutputError &e) {
            EXPECT_EQ(e.Number(), c.number) << c.what;
            EXPECT_FALSE(e.Description().empty()) << c.what;
        }
    }
    // Once the document is ended, a page deletion has no document to work on and throws.
    word.EndDocument();
    EXPECT_THROW(word.DeletePagesByBookMarks({0, {"Loose"}}), WordOutputError);
}

TEST_F(TableMembers, DeletesTheTablesThatHoldTheBookmarks) {
    auto &doc = Open(P(R("before") + Mark(1, "Keep")) + Tbl({{Mark(2, "T1") + R("one")}}) +
                     P(R("between")) + Tbl({{R("two")}}) + P(R("after")));
    // Only the table holding "T1" goes, taking "T1" with it; "Missing" is ignored and the bookmark
    // outside the table stays.
    EXPECT_FALSE(word.DeleteTablesByBookMarks({0, {"T1", "Missing"}}));
    EXPECT_EQ(Tables(doc), (std::vector<Grid>{{{"two"}}}));
    EXPECT_EQ(doc.BookmarkNames(), std::vector<std::string>{"Keep"});
    EXPECT_EQ(doc.BodyText(), "before\nbetween\ntwo\nafter");
}

TEST_F(TableMembers, DeletesThePagesThatHoldTheBookmarks) {
    // Each page ends with an explicit break run, except the last, which ends with the body.
    const std::string threePages = P(R("one") + Mark(1, "P1") + kPageBreak) +
                                   P(R("two") + Mark(2, "P2") + kPageBreak) +
                                   P(R("three") + Mark(3, "P3"));
    const struct {
        const char *what;
        std::string body;
        std::string mark;
        std::string text;
        std::size_t breaks;
    } cases[] = {
        {"the first page", threePages, "P1", "two\nthree", 1},
        {"a middle page", threePages, "P2", "one\n\nthree", 1},
        {"the last page", threePages, "P3", "one\ntwo", 1},
        {"a page that starts inside a paragraph",
         P(R("A") + kPageBreak + R("B") + Mark(1, "M")) + P(R("C")), "M", "A", 0},
        {"a page that a paragraph starts",
         P(R("x")) + P(R("y") + Mark(1, "M"), "<w:pageBreakBefore/>") + P(R("z")), "M", "x", 0},
        {"the only page", P(R("all") + Mark(1, "M")), "M", "", 0},
    };
    for (const auto &c : cases) {
        auto &doc = Open(c.body);
        EXPECT_FALSE(word.DeletePagesByBookMarks({0, {c.mark}})) << c.what;
        EXPECT_EQ(doc.BodyText(), c.text) << c.what;
        EXPECT_EQ(Count(DocumentXml(doc), "w:type=\"page\""), c.breaks) << c.what;
        // The deleted page takes its bookmark with it.
        EXPECT_FALSE(doc.HasBookmark(c.mark)) << c.what;
    }
}

TEST_F(TableMembers, DocumentWithoutAPageConvertsWithLibreOffice) {
    auto &doc = Open(P(R("First page") + kPageBreak) + P(R("Second page") + Mark(1, "P2")) +
                     P(R("still second") + kPageBreak) + P(R("Third page")));
    // Removes page 2, from its first paragraph through the break that ends it, so "First page" and
    // "Third page" are left.
    word.DeletePagesByBookMarks({0, {"P2"}});
    vxtest::TempDir dir;
    std::string error;
    ASSERT_TRUE(doc.SaveAs(dir / "pages.docx", error)) << error;
    const auto text = PdfTextViaLibreOffice(dir / "pages.docx");
    if (!text)
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    EXPECT_EQ(text->find("Second page"), std::string::npos) << *text;
    EXPECT_LT(text->find("First page"), text->find("Third page")) << *text;
    EXPECT_EQ(Count(*text, "\f"), 2u) << *text; // two pages
}
