#pragma once
// A word-processor report run on a design held in the data model: the real word output object
// and report provider, a temporary template folder, the Save As dialog answered with a file in
// a temporary folder, and a record of every bookmark the provider filled.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/StrovaneFireTable.h"
#include "model/clsFireTable.h"
#include "platform/docx/Document.h"
#include "platform/ui/DocumentOpener.h"
#include "platform/ui/FileDialogs.h"
#include "reports/word/clsWordReports.h"
#include "tests/docx/DocxFixtures.h"
#include "tests/reports/ReportFixture.h"
#include "tests/support/TestEnv.h"
#include "wordoutput/WordOutput.h"

namespace wordreporttest {

namespace fs = std::filesystem;

class WordReportTest : public reporttest::ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        word.PathToWordOutputINI((dir.path() / "QS25_WordOutput.INI").string());
        word.PathToWordTemplates((dir.path() / "Word Templates").string() + "/");
        provider->BookmarkFilled([this](const std::string &name, const std::string &value) {
            filled[name] = value;
            order.push_back(name);
        });
        word.Reports(provider);
    }

    // A permanent shuttering design: VX60 0.90 mm, 150 mm slab, a 5.000 m construction span
    // limited to span/180 and 20 mm, judged on span, passing.
    void SetShutteringDesign() {
        deck::CompositeDesign("N");
        deck::AnalysisAndDesign("Y");
        deck::NumberOfSpans(1);
        deck::NumberOfProps(0);
        deck::ConstructionStageSpanOver(180);
        deck::ConstructionStageMaxDeflection(20);
        results.profile.inertia = 4150000.0f;
        results.out.ConStageEffSpan = 5.0f;
        results.out.d = 12.0f;
        results.out.allow_d = 20.0f;
        results.out.Llim = 5.5f;
        results.out.Ldef = 5.6f;
        results.out.Lmom = 6.1f;
        results.out.cons_defl_mode = 0;
        results.out.cons_ratio_mode = "N";
        results.out.crit_check = 0;
    }

    // Runs the report into a saved document; the saved document, nullptr when none was made.
    std::unique_ptr<vx::docx::Document> Run(const std::string &report) {
        filled.clear();
        order.clear();
        const fs::path file = dir.path() / (report + ".docx");
        saved = file;
        dialogs.answer(file.string());
        word.Report(report);
        if (!word.OutputToWordDocument())
            return nullptr;
        std::string error;
        auto document = vx::docx::Document::LoadFile(file, error);
        EXPECT_TRUE(document) << error;
        return document;
    }

    // The bookmark names of an embedded template.
    std::vector<std::string> TemplateBookmarks(const std::string &name) {
        bool cancel = false;
        const std::string bytes = provider->GetTemplateData(name, cancel);
        EXPECT_FALSE(cancel) << name;
        std::string error;
        auto document = vx::docx::Document::Load(bytes, error);
        EXPECT_TRUE(document) << name << ": " << error;
        return document ? document->BookmarkNames() : std::vector<std::string>{};
    }

    vxtest::TempDir dir;
    WordOutput word;
    std::shared_ptr<clsWordReports> provider =
        std::make_shared<clsWordReports>(application, document, [this] { return &word; });
    vx::ui::RecordingDocumentOpener opener;
    vx::ui::ScriptedFileDialogs dialogs;
    std::map<std::string, std::string> filled;
    std::vector<std::string> order;
    fs::path saved;
};

// The program's two fire tables replaced by a test's own while the object lives.
class ScopedFireTables {
public:
    ScopedFireTables(std::unique_ptr<clsFireTable> mesh, std::unique_ptr<StrovaneFireTable> fibres)
        : savedMesh_(std::exchange(g_objFireTable, std::move(mesh))),
          savedFibres_(std::exchange(g_objStrovaneFireTable, std::move(fibres))) {}
    ~ScopedFireTables() {
        g_objFireTable = std::move(savedMesh_);
        g_objStrovaneFireTable = std::move(savedFibres_);
    }
    ScopedFireTables(const ScopedFireTables &) = delete;
    ScopedFireTables &operator=(const ScopedFireTables &) = delete;

private:
    std::unique_ptr<clsFireTable> savedMesh_;
    std::unique_ptr<StrovaneFireTable> savedFibres_;
};

// The composite detailed document: the summary's input-data and loads pages, the four
// calculation pages, then the construction requirements.
inline constexpr std::size_t kPagesBeforeCalculations = 2;
inline constexpr std::size_t kCompositeDetailedPages = kPagesBeforeCalculations + 4 + 1;

// The pages of a document as LibreOffice converts it to PDF and pdftotext reads it; nothing
// when LibreOffice is not installed.
inline std::optional<std::vector<std::string>> PagesViaLibreOffice(const fs::path &document) {
    const auto text = docxtest::PdfTextViaLibreOffice(document);
    if (!text)
        return std::nullopt;
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t end; (end = text->find('\f', start)) != std::string::npos; start = end + 1)
        pages.push_back(text->substr(start, end - start));
    if (text->find_first_not_of(" \n", start) != std::string::npos)
        pages.push_back(text->substr(start));
    return pages;
}

// The bookmarks of the firm's block, which every template holds beside the header's and the
// client block's: the firm's details are filled in when a document is made.
inline constexpr std::size_t kFirmBlockBookmarks = 7;

// The header (with the firm's block) and client block every template holds.
inline const std::vector<std::string> kFrameBookmarks = {"OutputDateAndTime",
                                                         "Version",
                                                         "JobNumber",
                                                         "JobTitle",
                                                         "DesignFileName",
                                                         "DesignFileCreated",
                                                         "DesignFileModified",
                                                         "ClientName",
                                                         "ClientAdd1",
                                                         "ClientAdd2",
                                                         "ClientAdd3",
                                                         "ClientAdd4",
                                                         "ClientTel",
                                                         "ClientFax",
                                                         "ClientEmail",
                                                         "FirmName",
                                                         "FirmAdd1",
                                                         "FirmAdd2",
                                                         "FirmAdd3",
                                                         "FirmAdd4",
                                                         "FirmTel",
                                                         "FirmFax"};

} // namespace wordreporttest
