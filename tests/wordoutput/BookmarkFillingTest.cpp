// Header and bookmark filling on the document of a run, the trace it leaves and the tidy-up.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sys/stat.h>

#include "platform/Folders.h"
#include "platform/VbDate.h"
#include "tests/docx/DocxFixtures.h"
#include "tests/support/TestEnv.h"
#include "wordoutput/WordOutput.h"

namespace fs = std::filesystem;
using namespace docxtest;
using vxtest::ScopedEnv;

namespace {

// The header bookmarks PopulateHeader is given values for; HeaderLines numbers their ids from 1 in
// this order, so the fifteen names take ids 1 to 15.
const char *const kHeaderMarks[] = {"Version",           "JobNumber",         "JobTitle",
                                    "DesignFileName",    "DesignFileCreated", "DesignFileModified",
                                    "OutputDateAndTime", "ClientName",        "ClientAdd1",
                                    "ClientAdd2",        "ClientAdd3",        "ClientAdd4",
                                    "ClientTel",         "ClientFax",         "ClientEmail"};

// One line per header bookmark, "Name=" and the bookmark.
std::string HeaderLines() {
    std::string body;
    int id = 1;
    // Each bookmark gets a paragraph of its own after its "Name=" run, so ValueOf can read a value
    // up to the end of its line.
    for (const char *name : kHeaderMarks)
        body += P(R(std::string(name) + "=") + Mark(id++, name));
    return body;
}

// A load failure is recorded with the loader's error text, and the null pointer is still returned
// to the caller.
std::unique_ptr<vx::docx::Document> Open(const std::string &body, const std::string &header = "") {
    std::string error;
    auto doc = vx::docx::Document::Load(MakeTemplate({body, header}), error);
    EXPECT_TRUE(doc) << error;
    return doc;
}

// The value written after "Name=" in the body.
std::string ValueOf(const vx::docx::Document &doc, const std::string &name) {
    // The added newlines let the first line match a key of the same form and let the last value
    // end at a newline: in "Version=v1.0.0\nJobNumber=J-42", the key "\nJobNumber=" is found and
    // its value "J-42" runs to the appended "\n". The leading newline also keeps "Tel=" from
    // matching inside "ClientTel=".
    const std::string text = "\n" + doc.BodyText() + "\n";
    const std::string key = "\n" + name + "=";
    const auto at = text.find(key);
    // A marker distinct from any written value, so a lost line fails a comparison with "" instead
    // of passing it.
    if (at == std::string::npos)
        return "<missing>";
    const auto from = at + key.size();
    // The trailing newline added above means this find always succeeds, so the length is never
    // taken from npos.
    return text.substr(from, text.find('\n', from) - from);
}

std::size_t LogLineCount() {
    // Callers compare counts before and after a call, so lines left by earlier tests do not
    // matter.
    std::ifstream in(vx::PerUserFolder() / "QS25_WordOutput.LOG", std::ios::binary);
    std::size_t n = 0;
    for (std::string line; std::getline(in, line);)
        ++n;
    return n;
}

// Aggregate initialisers fill these in order, so {"01234 567890", "   ", "", ...} sets tel, fax,
// email and then path, name, created, modified and output.
struct Header {
    std::string tel, fax, email;
    std::string path, name, created, modified, output;
};

void Fill(WordOutput &word, const Header &h) {
    // ClientAdd2 and ClientAdd4 are always empty here; "Town" goes to ClientAdd3, which one test
    // reads back.
    word.PopulateHeader("v1.0.0", "J-42", "Warehouse", "Client Ltd", "1 High Street", "", "Town",
                        "", h.tel, h.fax, h.email, h.path, h.name, h.created, h.modified, h.output);
}

} // namespace

// Each call made before BeginDocument must throw WordOutputError with kNoDocument and a
// description; a call that returns normally is a failure.
TEST(BookmarkFilling, MembersNeedTheDocumentOfARun) {
    WordOutput word;
    const std::function<void()> calls[] = {
        [&] { word.PopulateBookMark("A", "x", false); },
        [&] { word.RemoveBlankLine(); },
        [&] { word.RemoveBlankBookMarkLines(); },
        [&] { Fill(word, {}); },
    };
    for (const auto &call : calls) {
        try {
            call();
            ADD_FAILURE() << "no error without a document";
        } catch (const WordOutputError &e) {
            EXPECT_EQ(e.Number(), WordOutputError::kNoDocument);
            EXPECT_FALSE(e.Description().empty());
        }
    }
}

TEST(BookmarkFilling, ContactDetailsGetTheirCaptionsOnlyWhenNotBlank) {
    WordOutput word;
    word.BeginDocument(Open(HeaderLines()));
    // The output time "x" is given so the present time is not used; a fax of three spaces counts
    // as blank and is written without its caption, just as the empty email is.
    Fill(word, {"01234 567890", "   ", "", "", "", "", "", "x"});
    const auto &doc = *word.ActiveDocument();
    EXPECT_EQ(ValueOf(doc, "ClientTel"), "Telephone: 01234 567890");
    EXPECT_EQ(ValueOf(doc, "ClientFax"), "   ");
    EXPECT_EQ(ValueOf(doc, "ClientEmail"), "");
    EXPECT_EQ(ValueOf(doc, "Version"), "v1.0.0");
    EXPECT_EQ(ValueOf(doc, "ClientAdd3"), "Town");

    word.BeginDocument(Open(HeaderLines()));
    Fill(word, {" 0161 ", "0161 2", "a@b.c", "", "", "", "", "x"});
    // The blank test ignores the spaces but the written value keeps them, so the caption is
    // followed by two spaces.
    EXPECT_EQ(ValueOf(*word.ActiveDocument(), "ClientTel"), "Telephone:  0161 "); // untrimmed
    EXPECT_EQ(ValueOf(*word.ActiveDocument(), "ClientFax"), "Fax: 0161 2");
    EXPECT_EQ(ValueOf(*word.ActiveDocument(), "ClientEmail"), "Email: a@b.c");
}

TEST(BookmarkFilling, DesignFileNameAndTimesComeFromThePathOnlyWhenAllThreeAreEmpty) {
    // With the zone at UTC the file's modified time reads back as the clock time in the comment
    // below.
    ScopedEnv tz("TZ", "UTC0");
    vxtest::TempDir dir;
    const fs::path file = dir / "Floor 2.VXF";
    WriteFile(file, "design");
    // Modified 5 March 2004 14:07:09 UTC (1078495629 seconds after 1 January 1970).
    const struct timespec times[2] = {{1078495629, 0}, {1078495629, 0}};
    // Sets the access and modified times to the same second; the test stops if they cannot be set.
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    // The created time is not set here, so any stamp of this shape is accepted for it.
    const std::regex stamp(R"(\d\d/\d\d/\d\d\d\d \d\d:\d\d:\d\d)");

    struct Case {
        const char *what;
        Header header;
        std::string name, created, modified; // created: "*" for any time stamp
    };
    // Name and times are derived only when all three are empty and a path is given: a given name
    // or time blocks all derivation, no path gives nothing, and a missing file still yields its
    // name but no times.
    const Case cases[] = {
        {"derived",
         {"", "", "", file.string(), "", "", "", "x"},
         "Floor 2.VXF",
         "*",
         "05/03/2004 14:07:09"},
        {"name given", {"", "", "", file.string(), "given.VXF", "", "", "x"}, "given.VXF", "", ""},
        {"time given", {"", "", "", file.string(), "", "", "today", "x"}, "", "", "today"},
        {"no path", {"", "", "", "", "", "", "", "x"}, "", "", ""},
        // A design file that has gone keeps its name; its times are unknown.
        {"file gone",
         {"", "", "", (dir / "gone.VXF").string(), "", "", "", "x"},
         "gone.VXF",
         "",
         ""},
    };
    for (const auto &c : cases) {
        WordOutput word;
        word.BeginDocument(Open(HeaderLines()));
        Fill(word, c.header);
        const auto &doc = *word.ActiveDocument();
        EXPECT_EQ(ValueOf(doc, "DesignFileName"), c.name) << c.what;
        if (c.created == "*")
            EXPECT_TRUE(std::regex_match(ValueOf(doc, "DesignFileCreated"), stamp)) << c.what;
        else
            EXPECT_EQ(ValueOf(doc, "DesignFileCreated"), c.created) << c.what;
        EXPECT_EQ(ValueOf(doc, "DesignFileModified"), c.modified) << c.what;
    }
}

TEST(BookmarkFilling, EmptyOutputTimeIsThePresentTime) {
    // The fixed clock makes the present time 5 March 2004 14:07:09, which an empty output time
    // formats as "05 March 2004 14:07:09".
    vx::ScopedClock clock(
        std::make_shared<vx::FixedClock>(vx::LocalDateTime{2004, 3, 5, 14, 7, 9, 0}));
    WordOutput word;
    word.BeginDocument(Open(HeaderLines()));
    Fill(word, {});
    EXPECT_EQ(ValueOf(*word.ActiveDocument(), "OutputDateAndTime"), "05 March 2004 14:07:09");
    // BeginDocument with a fresh document, so the second fill meets unfilled bookmarks again.
    word.BeginDocument(Open(HeaderLines()));
    Fill(word, {"", "", "", "", "", "", "", "as passed"});
    EXPECT_EQ(ValueOf(*word.ActiveDocument(), "OutputDateAndTime"), "as passed");
}

TEST(BookmarkFilling, EachCallLeavesItsTraceLines) {
    WordOutput word;
    word.BeginDocument(Open(P(Mark(1, "Present")) + P(R("x"))));
    struct Case {
        const char *name;
        bool removeLine;
        std::size_t lines;
    };
    // Trace lines per call: 3 for a missing bookmark, 8 for a present one and 10 with line
    // removal; the third case relies on "Present" still being found after the second fill.
    const Case cases[] = {{"Missing", false, 3}, {"Present", false, 8}, {"Present", true, 10}};
    for (const auto &c : cases) {
        const std::size_t before = LogLineCount();
        // Each call returns false, whether or not the bookmark is found.
        EXPECT_FALSE(word.PopulateBookMark(c.name, "1", c.removeLine));
        EXPECT_EQ(LogLineCount() - before, c.lines) << c.name << " " << c.removeLine;
    }
}

TEST(BookmarkFilling, TidyUpRemovesOnlyTheLinesUnfilledBookmarksLeaveBlank) {
    WordOutput word;
    // The tab-only line and the line with two bookmarks and a space are blank and go; P("") has no
    // bookmark and stays, and the spacer filled with "\r" leaves one empty line, giving "First",
    // "", "Kept: 12.5", "", "Last".
    word.BeginDocument(Open(P(R("First")) + P(Mark(1, "Unfilled") + "<w:r><w:tab/></w:r>") +
                            P(Mark(2, "Two") + R(" ") + Mark(3, "Marks")) + P("") +
                            P(R("Kept: ") + Mark(4, "Filled")) + P(Mark(5, "Spacer")) +
                            P(R("Last"))));
    word.PopulateBookMark("Filled", "12.5", false);
    word.PopulateBookMark("Spacer", "\r", false);
    EXPECT_FALSE(word.RemoveBlankBookMarkLines());
    const auto &doc = *word.ActiveDocument();
    // The line without a bookmark stays; the spacer leaves exactly one empty line.
    EXPECT_EQ(doc.BodyText(), "First\n\nKept: 12.5\n\nLast");
    // The tidy-up also removes the bookmarks that were filled.
    EXPECT_TRUE(doc.BookmarkNames().empty());
}

TEST(BookmarkFilling, ParagraphWithTwoBookmarksGoesWithTheSecond) {
    WordOutput word;
    word.BeginDocument(Open(P(R("A")) + P(Mark(1, "One") + Mark(2, "Two")) + P(R("B"))));
    // The paragraph stays, empty, because "Two" still marks it; only filling the second bookmark
    // removes it.
    word.PopulateBookMark("One", "", true);
    EXPECT_EQ(word.ActiveDocument()->BodyText(), "A\n\nB");
    // A value of one space counts as blank, so the paragraph is removed and "A" and "B" become
    // adjacent.
    word.PopulateBookMark("Two", " ", true);
    EXPECT_EQ(word.ActiveDocument()->BodyText(), "A\nB");
}

TEST(BookmarkFilling, PictureFromTheTemplateFolder) {
    vxtest::TempDir dir;
    WordOutput word;
    // The trailing slash matters if the folder and the image name are joined as plain strings.
    word.PathToWordTemplates(dir.path().string() + "/");
    word.BeginDocument(Open(P(R("Logo:") + Mark(1, "Logo")) + P(Mark(2, "Gone"))));
    // A 1 x 1 bitmap: file header, 40-byte info header, one padded row.
    std::string bmp = "BM";
    auto le32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bmp += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    le32(58);
    le32(0);
    le32(54);
    le32(40);
    le32(1);
    le32(1);
    bmp += std::string("\x01\x00\x18\x00", 4);
    le32(0);
    le32(4);
    le32(2835);
    le32(2835);
    le32(0);
    le32(0);
    bmp += std::string("\x00\x00\xff\x00", 4);
    WriteFile(dir / "bmpLogo.bmp", bmp);
    EXPECT_FALSE(word.PopulateBookMarkWithImage("Logo", "bmpLogo", false));
    // When no file is found the bookmark is left in place, as the last check confirms.
    EXPECT_FALSE(word.PopulateBookMarkWithImage("Gone", "bmpMissing", true));
    EXPECT_FALSE(word.PopulateBookMarkWithImage("Gone", "../bmpLogo", true));
    std::string bytes, error;
    ASSERT_TRUE(word.ActiveDocument()->SaveToBytes(bytes, error));
    // The one image written is stored under this name with exactly the bytes of the file.
    EXPECT_EQ(PartOfBytes(bytes, "word/media/vximage1.bmp"), bmp);
    EXPECT_TRUE(word.ActiveDocument()->HasBookmark("Gone")); // nothing done without the file
}

TEST(BookmarkFilling, FilledTidiedDocumentHasNoBookmarksOrMacrosAndConverts) {
    vxtest::TempDir dir;
    const std::string body = P(R("Report body")) + P(R("Span: ") + Mark(20, "Span") + R(" m")) +
                             P(Mark(21, "Unfilled") + "<w:r><w:tab/></w:r>") +
                             P(R("Client: ") + Mark(22, "ClientName")) + P(Mark(23, "ClientTel")) +
                             P(Mark(24, "ClientFax")) + P(R("End of report"));
    const std::string header = P(R("Job ") + Mark(1, "JobNumber") + R(" ") + Mark(2, "Version")) +
                               P(Mark(3, "OutputDateAndTime"));
    std::string error;
    auto doc = vx::docx::Document::Load(MakeTemplate({body, header, true}), error);
    ASSERT_TRUE(doc) << error;
    // Turns the loaded template into a document; the reread copy must no longer be a template.
    doc->MakeDocumentFromTemplate();
    WordOutput word;
    word.BeginDocument(std::move(doc));
    // Only the client name, telephone, job, version and output time are given, so the unfilled fax
    // line and the tab-only line are left blank for the tidy-up.
    word.PopulateHeader("v1.0.0", "J-42", "Warehouse", "Client Ltd", "", "", "", "", "01234 567890",
                        "", "", "", "", "", "", "05 March 2004 14:07:09");
    word.PopulateBookMark("Span", "4.500", false);
    word.RemoveBlankBookMarkLines();
    word.ActiveDocument()->SetPrintLayout();
    auto filled = word.EndDocument();
    ASSERT_TRUE(filled->SaveAs(dir / "report.docx", error)) << error;

    auto reread = vx::docx::Document::LoadFile(dir / "report.docx", error);
    ASSERT_TRUE(reread) << error;
    // The saved file carries no bookmarks and no "word/vbaProject.bin" part, and its body keeps
    // only filled lines.
    EXPECT_TRUE(reread->BookmarkNames().empty());
    EXPECT_FALSE(reread->IsTemplate());
    EXPECT_EQ(PartOf(dir / "report.docx", "word/vbaProject.bin"), "");
    EXPECT_EQ(reread->BodyText(),
              "Report body\nSpan: 4.500 m\nClient: Client Ltd\nTelephone: 01234 567890\n"
              "End of report");

    const auto text = PdfTextViaLibreOffice(dir / "report.docx");
    // Without LibreOffice the PDF check is skipped rather than failed; the checks above still
    // count.
    if (!text)
        GTEST_SKIP() << "soffice (LibreOffice) is not installed: the conversion check is skipped";
    for (const char *expected : {"Job J-42 v1.0.0", "05 March 2004 14:07:09", "Span: 4.500 m",
                                 "Client: Client Ltd", "Telephone: 01234 567890", "End of report"})
        EXPECT_NE(text->find(expected), std::string::npos) << expected << "\n" << *text;
    // The lines of the unfilled bookmarks are gone: in the page's layout an empty line would
    // show as a second line break between the telephone line and the last one.
    const std::regex adjacent(R"(Telephone: 01234 567890[ \t]*\n[ \t]*End of report)");
    // A single line break between these two lines shows that no blank paragraph remains in the
    // laid-out page.
    EXPECT_TRUE(std::regex_search(*text, adjacent)) << *text;
}
