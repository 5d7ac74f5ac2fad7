// The blank-line test at the selection and what removing a blank line leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/docx/Document.h"
#include "tests/docx/DocxFixtures.h"
#include "tests/support/TestEnv.h"

using namespace docxtest;
using vx::docx::Document;

namespace {

std::unique_ptr<Document> Open(const std::string &body, const std::string &header = "") {
    std::string error;
    auto doc = Document::Load(MakeTemplate({body, header}), error);
    EXPECT_TRUE(doc) << error;
    return doc;
}

std::string BodyXml(const Document &doc) {
    std::string bytes, error;
    EXPECT_TRUE(doc.SaveToBytes(bytes, error)) << error;
    const std::string xml = PartOfBytes(bytes, "word/document.xml");
    const auto from = xml.find("<w:body>");
    return xml.substr(from + 8, xml.find("<w:sectPr>") - from - 8);
}

// Paragraph properties of a line of exact height, and the number of such lines that fill the
// fixture's A4 page between its margins to its last line.
const std::string kExactLine = "<w:spacing w:before=\"0\" w:after=\"0\" w:line=\"400\" "
                               "w:lineRule=\"exact\"/>";
constexpr int kLinesOnAPage = (16838 - 2 * 1440) / 400;

// A page filled to its last line: "Line 1" to "Line <kLinesOnAPage>".
std::string FullPage() {
    std::string body;
    for (int line = 1; line <= kLinesOnAPage; ++line)
        body += P(R("Line " + std::to_string(line)), kExactLine);
    return body;
}

// The document as LibreOffice lays it out, its pages ended by form feeds; nothing when
// LibreOffice is not installed.
std::optional<std::string> LaidOut(const Document &doc) {
    vxtest::TempDir dir;
    std::string error;
    EXPECT_TRUE(doc.SaveAs(dir / "laid-out.docx", error)) << error;
    return PdfTextViaLibreOffice(dir / "laid-out.docx");
}

// Selects the bookmark, deletes it and removes its paragraph when blank, as the tidy-up does.
bool Tidy(Document &doc, const std::string &name) {
    EXPECT_TRUE(doc.SelectBookmark(name));
    EXPECT_TRUE(doc.DeleteBookmark(name));
    return doc.RemoveSelectedParagraphIfBlank();
}

} // namespace

TEST(BlankLines, OnlyBlanksTabsAndCarriageReturnsAreBlank) {
    struct Case {
        const char *what;
        std::string content; // beside the bookmark
        bool blank;
    };
    const Case cases[] = {
        {"nothing", "", true},
        {"blanks", R("   "), true},
        {"tab", "<w:r><w:tab/><w:cr/></w:r>", true},
        {"empty hyperlink", "<w:hyperlink r:id=\"x\">" + R(" ") + "</w:hyperlink>", true},
        {"text", R(" a "), false},
        {"non-breaking space", R("\xc2\xa0"), false},
        {"line break", "<w:r><w:br/></w:r>", false},
        {"page break", "<w:r><w:br w:type=\"page\"/></w:r>", false},
        {"drawing", "<w:r><w:drawing/></w:r>", false},
        {"simple field", "<w:fldSimple w:instr=\"PAGE\"/>", false},
        {"field code", "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>", false},
        {"symbol", "<w:r><w:sym w:char=\"F0B7\"/></w:r>", false},
        {"another bookmark", Mark(5, "Other"), false},
        {"unknown content", "<w:customThing/>", false},
    };
    for (const auto &c : cases) {
        auto doc = Open(P(R("Before")) + P(Mark(1, "V") + c.content) + P(R("After")));
        EXPECT_EQ(Tidy(*doc, "V"), c.blank) << c.what;
        EXPECT_EQ(doc->BodyText().find("Before\nAfter") == 0, c.blank) << c.what;
    }
    // A section break is content too.
    auto doc = Open(P(Mark(1, "V"), "<w:sectPr/>") + P(R("After")));
    EXPECT_FALSE(Tidy(*doc, "V"));
}

TEST(BlankLines, ParagraphsTheDocumentNeedsAreEmptiedNotRemoved) {
    // The body's last paragraph.
    auto last = Open(P(R("Keep")) + P(Mark(1, "V") + R(" ")));
    EXPECT_TRUE(Tidy(*last, "V"));
    EXPECT_EQ(BodyXml(*last), P(R("Keep")) + "<w:p/>");

    // A cell's only paragraph keeps its properties.
    const std::string cell = "<w:tbl><w:tr><w:tc>" + P(Mark(1, "V"), "<w:jc w:val=\"left\"/>") +
                             "</w:tc></w:tr></w:tbl>";
    auto inCell = Open(cell + P(""));
    EXPECT_TRUE(Tidy(*inCell, "V"));
    EXPECT_NE(
        BodyXml(*inCell).find("<w:tc><w:p><w:pPr><w:jc w:val=\"left\"/></w:pPr></w:p></w:tc>"),
        std::string::npos);

    // Between two tables, which would otherwise run together.
    const std::string table = "<w:tbl><w:tr><w:tc>" + P(R("t")) + "</w:tc></w:tr></w:tbl>";
    auto between = Open(table + P(Mark(1, "V")) + table + P(""));
    EXPECT_TRUE(Tidy(*between, "V"));
    EXPECT_NE(BodyXml(*between).find("</w:tbl><w:p/><w:tbl>"), std::string::npos);

    // The header's only paragraph.
    auto header = Open(P(R("Body")), P(Mark(1, "V")));
    EXPECT_TRUE(Tidy(*header, "V"));
    std::string bytes, error;
    ASSERT_TRUE(header->SaveToBytes(bytes, error));
    EXPECT_NE(PartOfBytes(bytes, "word/header1.xml").find("<w:p/>"), std::string::npos);
}

TEST(BlankLines, SelectionStartsAtTheFirstParagraphAndMovesOnAfterARemoval) {
    auto doc = Open(P("") + P(R("  ")) + P(R("Text")));
    EXPECT_TRUE(doc->RemoveSelectedParagraphIfBlank());
    EXPECT_TRUE(doc->RemoveSelectedParagraphIfBlank());
    EXPECT_FALSE(doc->RemoveSelectedParagraphIfBlank());
    EXPECT_EQ(doc->BodyText(), "Text");
}

TEST(BlankLines, RemovedParagraphKeepsTheEndOfABookmarkThatStartedEarlier) {
    auto doc = Open(P(R("A") + "<w:bookmarkStart w:id=\"1\" w:name=\"Wide\"/>") +
                    P(Mark(2, "V") + "<w:bookmarkEnd w:id=\"1\"/>") + P(R("B")));
    EXPECT_TRUE(Tidy(*doc, "V"));
    EXPECT_EQ(doc->BodyText(), "A\nB");
    // The wide bookmark still has its end, so it can be filled and removed as a whole.
    EXPECT_TRUE(doc->SetBookmarkText("Wide", "x"));
    EXPECT_EQ(doc->BodyText(), "Ax\nB");
}

TEST(BlankLines, ABlankLineThatStartsAPageHandsTheStartOn) {
    const std::string breakBefore = "<w:pageBreakBefore/>";
    // The next paragraph takes the page start, in its properties' place after keepNext.
    auto doc = Open(P(R("Page one")) + P(Mark(1, "Heading"), breakBefore) +
                    P(R("Page two"), "<w:keepNext/><w:jc w:val=\"left\"/>"));
    EXPECT_TRUE(Tidy(*doc, "Heading"));
    EXPECT_EQ(BodyXml(*doc), P(R("Page one")) + P(R("Page two"), "<w:keepNext/>" + breakBefore +
                                                                     "<w:jc w:val=\"left\"/>"));

    // With a table next, no paragraph can take it: the line stays, empty, and starts the page.
    const std::string table = "<w:tbl><w:tr><w:tc>" + P(R("Cell")) + "</w:tc></w:tr></w:tbl>";
    auto beforeTable = Open(P(R("Page one")) + P(Mark(1, "Heading"), breakBefore) + table + P(""));
    EXPECT_TRUE(Tidy(*beforeTable, "Heading"));
    EXPECT_EQ(BodyXml(*beforeTable), P(R("Page one")) + P("", breakBefore) + table + "<w:p/>");
}

TEST(BlankLines, APageStartingAfterAnExactlyFullPageLeavesNoBlankPage) {
    // Lines of an exact height fill the first page to its last line; the second page starts
    // at a line that the tidy-up removes, so the following one must start it instead.
    auto doc = Open(FullPage() + P(Mark(1, "Heading"), "<w:pageBreakBefore/>" + kExactLine) +
                    P(R("Second page"), kExactLine));
    doc->MakeDocumentFromTemplate();
    Tidy(*doc, "Heading");
    const auto text = LaidOut(*doc);
    if (!text)
        GTEST_SKIP() << "soffice (LibreOffice) is not installed: the conversion check is skipped";
    const auto secondPage = text->find('\f');
    ASSERT_NE(secondPage, std::string::npos) << *text;
    const std::string lastLine = "Line " + std::to_string(kLinesOnAPage);
    ASSERT_NE(text->find(lastLine), std::string::npos) << *text;
    EXPECT_LT(text->find(lastLine), secondPage) << "the first page is full";
    const std::string rest = text->substr(secondPage + 1);
    EXPECT_EQ(rest.find_first_not_of(" \n"), rest.find("Second page")) << *text;
    EXPECT_EQ(std::count(text->begin(), text->end(), '\f'), 2) << "two pages, each ended by \\f";
}

TEST(BlankLines, BlankLinesThatEndAPageGo) {
    const std::string breakBefore = "<w:pageBreakBefore/>";
    const std::string table = "<w:tbl><w:tr><w:tc>" + P(R("Cell")) + "</w:tc></w:tr></w:tbl>";
    const std::string start = "<w:bookmarkStart w:id=\"1\" w:name=\"V\"/>";
    const std::string end = "<w:bookmarkEnd w:id=\"1\"/>";
    struct Case {
        const char *what;
        std::string body, left;
    };
    const Case cases[] = {
        {"before a page start and at the body's end",
         P(R("One")) + P("") + P(R(" ")) + P(R("Two"), breakBefore) + P("") + P(""),
         P(R("One")) + P(R("Two"), breakBefore)},
        {"blank lines within a page stay",
         P(R("One")) + P("") + P(R("Two")) + P("", breakBefore) + P(R("Three")),
         P(R("One")) + "<w:p/>" + P(R("Two")) + P("", breakBefore) + P(R("Three"))},
        {"the body ends with a paragraph after a table", P(R("One")) + table + P("") + P(""),
         P(R("One")) + table + "<w:p/>"},
        {"a bookmark's end in a removed line stays", P(start + R("One")) + P(end),
         P(start + R("One")) + end},
    };
    for (const Case &c : cases) {
        auto doc = Open(c.body);
        doc->RemoveBlankLinesEndingPages();
        EXPECT_EQ(BodyXml(*doc), c.left) << c.what;
    }

    // A page filled to its last line, a blank line after it, then a page that starts itself:
    // two pages, not one with nothing on it between them.
    auto doc = Open(FullPage() + P("", kExactLine) + P(R("Second page"), breakBefore + kExactLine) +
                    P("", kExactLine));
    doc->MakeDocumentFromTemplate();
    doc->RemoveBlankLinesEndingPages();
    const auto text = LaidOut(*doc);
    if (!text)
        GTEST_SKIP() << "soffice (LibreOffice) is not installed: the conversion check is skipped";
    EXPECT_EQ(std::count(text->begin(), text->end(), '\f'), 2) << *text;
}
