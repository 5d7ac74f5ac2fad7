// Bookmarks: where they are found, and what setting their text does to the document.
#include <gtest/gtest.h>

#include "platform/docx/Document.h"
#include "tests/docx/DocxFixtures.h"

using namespace docxtest;
using vx::docx::Document;

namespace {

// Packs the spec into a package with MakeTemplate and loads it. When loading fails, the
// expectation records the loader's reason and the returned pointer is null.
std::unique_ptr<Document> Open(const TemplateSpec &spec) {
    std::string error;
    auto doc = Document::Load(MakeTemplate(spec), error);
    EXPECT_TRUE(doc) << error;
    return doc;
}

// Saves the document and returns what lies between "<w:body>" (its 8 characters skipped) and the
// first "<w:sectPr>". That is the body's content without the section properties that TemplateParts
// appends after it.
std::string BodyXml(const Document &doc) {
    std::string bytes, error;
    EXPECT_TRUE(doc.SaveToBytes(bytes, error)) << error;
    const std::string xml = PartOfBytes(bytes, "word/document.xml");
    const auto from = xml.find("<w:body>");
    const auto to = xml.find("<w:sectPr>");
    return xml.substr(from + 8, to - from - 8);
}

} // namespace

// Body bookmarks come before the header's, each part in document order. Lookup ignores case but
// needs the whole name, so "Versio" finds nothing. A deleted bookmark leaves the index, so
// deleting it a second time fails.
TEST(Bookmarks, IndexCoversBodyThenHeaderAndIgnoresCase) {
    auto doc =
        Open({P(Mark(1, "JobTitle")) + P(R("x") + Mark(2, "ClientName")), P(Mark(3, "Version"))});
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->BookmarkNames(),
              (std::vector<std::string>{"JobTitle", "ClientName", "Version"}));
    EXPECT_TRUE(doc->HasBookmark("version"));
    EXPECT_FALSE(doc->HasBookmark("Versio"));
    EXPECT_FALSE(doc->SetBookmarkText("Missing", "x"));
    EXPECT_TRUE(doc->SetBookmarkText("VERSION", "v1"));
    EXPECT_TRUE(doc->DeleteBookmark("JobTitle"));
    EXPECT_FALSE(doc->DeleteBookmark("JobTitle"));
    EXPECT_EQ(doc->BookmarkNames(), (std::vector<std::string>{"ClientName", "Version"}));
}

// Each of "\r\n", "\r" and "\n" ends a paragraph, while a tab stays in the line. So "a\r\n\r\nb"
// leaves an empty paragraph between "a" and "b".
TEST(Bookmarks, TextGoesAfterTheCollapsedBookmarkWithTabsAndBreaks) {
    struct Case {
        const char *text;
        const char *bodyText; // paragraphs joined by "\n"
    };
    const Case cases[] = {
        {"12.5 kN", "Load: 12.5 kN."},
        {"", "Load: ."},
        {"a\tb", "Load: a\tb."},
        {"a\r\nb", "Load: a\nb."},
        {"a\rb", "Load: a\nb."},
        {"a\nb", "Load: a\nb."},
        {"\r", "Load: \n."},
        {"a\r\n\r\nb", "Load: a\n\nb."},
        // What XML cannot hold is dropped; nothing else is.
        {"A\x01\x0b"
         "B\xff\xfe"
         "C \xc2\xb0",
         "Load: ABC \xc2\xb0."},
    };
    for (const auto &c : cases) {
        // A fresh document for every case, so no case sees the text that an earlier one wrote.
        auto doc = Open({P(R("Load: ") + Mark(1, "Load") + R("."), "<w:jc w:val=\"center\"/>")});
        ASSERT_TRUE(doc->SetBookmarkText("Load", c.text));
        EXPECT_EQ(doc->BodyText(), c.bodyText) << c.text;
        // Every paragraph made by a break keeps the paragraph's properties.
        const std::string xml = BodyXml(*doc);
        // Only attribute-free "<w:p>" tags are counted, and each needs one centred justification.
        // For example, "a\nb" gives two paragraphs and two centred marks.
        std::size_t paragraphs = 0, centred = 0;
        for (auto at = xml.find("<w:p>"); at != std::string::npos; at = xml.find("<w:p>", at + 1))
            ++paragraphs;
        for (auto at = xml.find("<w:jc w:val=\"center\"/>"); at != std::string::npos;
             at = xml.find("<w:jc w:val=\"center\"/>", at + 1))
            ++centred;
        EXPECT_EQ(paragraphs, centred) << c.text;
        // Writing text must not remove the bookmark it was written at.
        EXPECT_TRUE(doc->HasBookmark("Load"));
    }
}

// The start and end stay adjacent with the same id, and the new run follows the end, so the
// bookmark can be filled again later.
TEST(Bookmarks, BookmarkStaysCollapsedBeforeItsText) {
    auto doc = Open({P(R("Span ") + Mark(7, "Span"))});
    ASSERT_TRUE(doc->SetBookmarkText("Span", "3.000"));
    EXPECT_EQ(BodyXml(*doc),
              "<w:p><w:r><w:t xml:space=\"preserve\">Span </w:t></w:r>"
              "<w:bookmarkStart w:id=\"7\" w:name=\"Span\"/><w:bookmarkEnd w:id=\"7\"/>"
              "<w:r><w:t xml:space=\"preserve\">3.000</w:t></w:r></w:p>");
}

// The run copies the properties of the run just before the bookmark. With no run there, it takes
// the paragraph mark's properties, dropping w:ins.
TEST(Bookmarks, TextTakesTheFormatOfTheCharacterBeforeOrOfTheParagraphMark) {
    auto before = Open({P(R("Bold: ", "<w:b/>") + Mark(1, "V"))});
    ASSERT_TRUE(before->SetBookmarkText("V", "x"));
    EXPECT_NE(BodyXml(*before).find("<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">x"),
              std::string::npos);

    auto mark = Open({P(Mark(1, "V"), "<w:rPr><w:i/><w:ins w:id=\"9\"/></w:rPr>")});
    ASSERT_TRUE(mark->SetBookmarkText("V", "y"));
    // The paragraph mark's format, without its tracked-change record.
    EXPECT_NE(BodyXml(*mark).find("<w:r><w:rPr><w:i/></w:rPr><w:t xml:space=\"preserve\">y"),
              std::string::npos)
        << BodyXml(*mark);
}

// Everything from start to end is replaced, except other bookmarks inside it. When the range spans
// paragraphs, they merge into one.
TEST(Bookmarks, TextReplacesWhatTheBookmarkHeldEvenAcrossParagraphs) {
    auto inLine = Open({P(R("A ") + "<w:bookmarkStart w:id=\"1\" w:name=\"V\"/>" + R("old") +
                          Mark(2, "Inner") + R("er") + "<w:bookmarkEnd w:id=\"1\"/>" + R(" Z"))});
    ASSERT_TRUE(inLine->SetBookmarkText("V", "new"));
    EXPECT_EQ(inLine->BodyText(), "A new Z");
    EXPECT_TRUE(inLine->HasBookmark("Inner")); // another bookmark inside is kept

    auto across =
        Open({P(R("A ") + "<w:bookmarkStart w:id=\"1\" w:name=\"V\"/>" + R("one")) + P(R("two")) +
              P(R("three") + "<w:bookmarkEnd w:id=\"1\"/>" + R(" Z"), "<w:jc w:val=\"right\"/>") +
              P(R("after"))});
    ASSERT_TRUE(across->SetBookmarkText("V", "new"));
    EXPECT_EQ(across->BodyText(), "A new Z\nafter");
    // The joined paragraph keeps the last paragraph's properties, as its mark survives.
    EXPECT_NE(BodyXml(*across).find("<w:p><w:pPr><w:jc w:val=\"right\"/></w:pPr><w:r>"),
              std::string::npos);
}

// A bookmark sitting directly in the body, outside any paragraph, has its text put at the start of
// the paragraph after it.
TEST(Bookmarks, BookmarkBetweenParagraphsWritesIntoTheNextParagraph) {
    auto doc = Open(
        {"<w:bookmarkStart w:id=\"1\" w:name=\"V\"/><w:bookmarkEnd w:id=\"1\"/>" + P(R("tail"))});
    ASSERT_TRUE(doc->SetBookmarkText("V", "head "));
    EXPECT_EQ(doc->BodyText(), "head tail");
}
