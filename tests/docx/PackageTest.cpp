// Opening, converting and saving packages: what counts as sound, what a document made from a
// template keeps, pictures, and that a real word processor reads the result.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/docx/Document.h"
#include "platform/docx/Package.h"
#include "tests/docx/DocxFixtures.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;
using namespace docxtest;
using vx::docx::Document;

namespace {

// Records a test failure with the loader's error text but still hands back the empty pointer, so
// each caller follows with ASSERT_TRUE to stop before using it.
std::unique_ptr<Document> Open(const std::string &bytes) {
    std::string error;
    auto doc = Document::Load(bytes, error);
    EXPECT_TRUE(doc) << error;
    return doc;
}

// A red 2 x 3 pixel PNG.
std::string TinyPng() {
    static const char kBytes[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02"
        "\x00\x00\x00\x03\x08\x02\x00\x00\x00\x36\x88\x49\xd6\x00\x00\x00\x10\x49\x44\x41"
        "\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x44\x0c\x28\x14\x00\x44\xd0\x05\xfb\xa4\xcf\xde"
        "\x80\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    // Taking the length from sizeof minus one drops the literal's closing null and keeps the
    // embedded zero bytes that a C-string constructor would stop at.
    return std::string(kBytes, sizeof kBytes - 1);
}

} // namespace

TEST(Package, OnlySoundPackagesOpen) {
    const TemplateSpec spec{P(Mark(1, "A"))};
    auto parts = TemplateParts(spec);
    struct Case {
        const char *what;
        std::string bytes;
    };
    // Both helpers change a copy of the parts, so each case differs from the sound package by
    // exactly one part, and the check at the end still zips the untouched set.
    auto without = [&](const std::string &name) {
        auto p = parts;
        p.erase(name);
        return Zip(p);
    };
    auto with = [&](const std::string &name, const std::string &content) {
        auto p = parts;
        p[name] = content;
        return Zip(p);
    };
    const Case unsound[] = {
        {"empty file", ""},
        {"not a zip", "PK\x03\x04 but nothing more"},
        {"no content types", without("[Content_Types].xml")},
        {"no package relationships", without("_rels/.rels")},
        {"no main part", without("word/document.xml")},
        {"main part not XML", with("word/document.xml", "<w:document")},
        {"main part not a document",
         with("word/document.xml", std::string("<w:styles ") + kW + "/>")},
        {"header not XML",
         [&] {
             // A non-empty header argument makes the fixture emit a header part, which this case
             // then replaces with text that is not XML.
             auto p = TemplateParts({P(""), P("")});
             p["word/header1.xml"] = "<<<";
             return Zip(p);
         }()},
    };
    // Each unsound package must be refused and must also leave a non-empty error message.
    for (const auto &c : unsound) {
        std::string error;
        EXPECT_FALSE(Document::IsSoundPackage(c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    EXPECT_TRUE(Document::IsSoundPackage(Zip(parts)));
}

TEST(Package, DocumentMadeFromTemplateHasNoMacrosAndOpensInPrintLayout) {
    // The third argument adds the macro project, so the checks below show that making a document
    // drops it from the parts, relationships and content types.
    auto doc = Open(MakeTemplate({P(R("Body")), "", true}));
    ASSERT_TRUE(doc);
    EXPECT_TRUE(doc->IsTemplate());
    doc->MakeDocumentFromTemplate();
    doc->SetPrintLayout();
    std::string bytes, error;
    ASSERT_TRUE(doc->SaveToBytes(bytes, error)) << error;

    // Reloading the saved bytes shows that they open and that the main part's content type now
    // says document, not template.
    auto saved = Open(bytes);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->IsTemplate());
    EXPECT_EQ(PartOfBytes(bytes, "word/vbaProject.bin"), "");
    const std::string types = PartOfBytes(bytes, "[Content_Types].xml");
    EXPECT_EQ(types.find("vbaProject"), std::string::npos);
    EXPECT_EQ(types.find("macroEnabled"), std::string::npos);
    EXPECT_NE(types.find("wordprocessingml.document.main+xml"), std::string::npos);
    EXPECT_EQ(PartOfBytes(bytes, "word/_rels/document.xml.rels").find("vbaProject"),
              std::string::npos);
    const std::string settings = PartOfBytes(bytes, "word/settings.xml");
    // The view comes first in the settings, as the schema orders them.
    EXPECT_NE(settings.find("<w:settings " + std::string(kW) + "><w:view w:val=\"print\"/>"),
              std::string::npos)
        << settings;
}

TEST(Package, PrintLayoutMadeWhenTheTemplateHasNoSettings) {
    auto parts = TemplateParts({P(R("x"))});
    // Without a settings part, SetPrintLayout must create one for the print view to appear after
    // saving.
    parts.erase("word/settings.xml");
    auto doc = Open(Zip(parts));
    ASSERT_TRUE(doc);
    doc->SetPrintLayout();
    std::string bytes, error;
    ASSERT_TRUE(doc->SaveToBytes(bytes, error));
    ASSERT_TRUE(Open(bytes));
    EXPECT_NE(PartOfBytes(bytes, "word/settings.xml").find("print"), std::string::npos);
}

TEST(Package, PictureIsEmbeddedAtTheBookmarkAtNinetySixDotsPerInch) {
    auto doc = Open(MakeTemplate({P(R("Logo: ") + Mark(1, "Logo"))}));
    ASSERT_TRUE(doc);
    // Non-picture bytes and an unknown bookmark are both refused before the real insertion, whose
    // picture the checks below expect as vximage1.png.
    EXPECT_FALSE(doc->InsertPicture("Logo", "not a picture"));
    EXPECT_FALSE(doc->InsertPicture("Missing", TinyPng()));
    ASSERT_TRUE(doc->InsertPicture("Logo", TinyPng()));
    std::string bytes, error;
    ASSERT_TRUE(doc->SaveToBytes(bytes, error));
    // The 2 x 3 pixel picture gives an extent of 2 x 9525 = 19050 by 3 x 9525 = 28575 EMU.
    const std::string body = PartOfBytes(bytes, "word/document.xml");
    // 9525 EMU to a pixel at 96 dpi.
    EXPECT_NE(body.find("cx=\"19050\" cy=\"28575\""), std::string::npos) << body;
    EXPECT_EQ(PartOfBytes(bytes, "word/media/vximage1.png"), TinyPng());
    EXPECT_NE(PartOfBytes(bytes, "word/_rels/document.xml.rels").find("media/vximage1.png"),
              std::string::npos);
    EXPECT_NE(PartOfBytes(bytes, "[Content_Types].xml").find("image/png"), std::string::npos);
}

TEST(Package, FailedSaveLeavesTheOldFileAndNoLeftovers) {
    vxtest::TempDir dir;
    auto doc = Open(MakeTemplate({P(R("x"))}));
    ASSERT_TRUE(doc);
    std::string error;
    // SaveAs does not create the missing parent folders, so this save fails and reports why.
    EXPECT_FALSE(doc->SaveAs(dir / "missing" / "folder" / "a.docx", error));
    EXPECT_FALSE(error.empty());
    // A folder in the file's place cannot be replaced by a file.
    fs::create_directories(dir / "taken.docx" / "inside");
    EXPECT_FALSE(doc->SaveAs(dir / "taken.docx", error));
    EXPECT_TRUE(fs::is_directory(dir / "taken.docx" / "inside"));
    // Only taken.docx remains in the folder, so neither failed save left a temporary file beside
    // it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

    // A file that already holds other bytes is replaced, and the replacement loads as a document.
    WriteFile(dir / "old.docx", "old");
    ASSERT_TRUE(doc->SaveAs(dir / "old.docx", error)) << error;
    std::string loadError;
    EXPECT_TRUE(Document::LoadFile(dir / "old.docx", loadError)) << loadError;
}

TEST(Package, WordProcessorReadsAFilledDocumentWithAPicture) {
    vxtest::TempDir dir;
    auto doc = Open(MakeTemplate(
        {P(R("Job: ") + Mark(1, "JobTitle")) + P(Mark(2, "Logo")) + P(R("End of report")),
         P(R("Header ") + Mark(3, "Version"))}));
    ASSERT_TRUE(doc);
    doc->MakeDocumentFromTemplate();
    // The text holds a tab, so the PDF checks look for each side of it on its own.
    ASSERT_TRUE(doc->SetBookmarkText("JobTitle", "Warehouse floor\tLevel 2"));
    ASSERT_TRUE(doc->SetBookmarkText("Version", "v1.0.0"));
    ASSERT_TRUE(doc->InsertPicture("Logo", TinyPng()));
    std::string error;
    ASSERT_TRUE(doc->SaveAs(dir / "filled.docx", error)) << error;
    const auto text = PdfTextViaLibreOffice(dir / "filled.docx");
    // No answer means soffice is missing; a failed conversion instead returns the failure text,
    // which the checks below then do not find.
    if (!text)
        GTEST_SKIP() << "soffice (LibreOffice) is not installed: the conversion check is skipped";
    EXPECT_NE(text->find("Warehouse floor"), std::string::npos) << *text;
    EXPECT_NE(text->find("Level 2"), std::string::npos) << *text;
    // The header's run "Header " followed by the filled bookmark must read as one phrase.
    EXPECT_NE(text->find("Header v1.0.0"), std::string::npos) << *text;
    EXPECT_NE(text->find("End of report"), std::string::npos) << *text;
}
