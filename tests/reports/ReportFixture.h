#pragma once
// A report run on a design held in the data model, with the design results built by the test
// (or taken from a design run), the application's job and client details and the design's file
// name filled in by the test, and the clock standing at 5 March 2026 09:07.

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/DesignResults.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/Fire.h"
#include "model/ModelEnvironment.h"
#include "model/PaIn.h"
#include "model/Profile.h"
#include "model/StrovaneFireTable.h"
#include "model/clsFireTable.h"
#include "platform/Folders.h"
#include "platform/VbDate.h"
#include "platform/printview/PrintCanvas.h"
#include "reports/print/clsReports.h"
#include "reports/texts/ReportErrors.h"
#include "tests/designs/SampleDesigns.h"

namespace reporttest {

// The text of a PDF as pdftotext lays it out, pages separated by form feeds.
inline QString PdfText(const QString &path) {
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class FakeApplication : public reports::ReportApplication {
public:
    std::string JobNumber() const override { return jobNumber; }
    std::string JobDescription() const override { return jobDescription; }
    std::string CompanyNameLong() const override { return companyNameLong; }
    reports::ClientDetails Client() const override { return client; }
    std::string PathToApplicationINI() const override { return pathToApplicationINI; }

    std::string jobNumber = "J-1042";
    std::string jobDescription = "Office floor, level 2";
    std::string companyNameLong = "Quorvane Deck Systems";
    reports::ClientDetails client;
    std::string pathToApplicationINI;
};

class FakeDocument : public reports::ReportDocument {
public:
    std::string FileName() const override { return fileName; }
    const results::DesignResults &Results() const override {
        if (!results)
            throw reports::NoDesignResults();
        return *results;
    }
    std::string fileName;
    std::optional<results::DesignResults> results{std::in_place};
};

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        basVxDsn::ResetEngineDataToStart();
        SetReferenceDataFolder(vx::ProgramFolder());
        ResetDesignData(profiles_);
        SetPassingVx60Results();
    }
    void TearDown() override {
        if (savedFibreTable_)
            g_objStrovaneFireTable = std::move(*savedFibreTable_);
        if (g_objFireTable)
            g_objFireTable->Used(false);
        SetReferenceDataFolder({});
    }

    // Until the test ends, a steel-fibre fire table with one product for VX60 at 1.5 hours and
    // one for no rating.
    void UseFibreTable() {
        if (!savedFibreTable_)
            savedFibreTable_ = std::move(g_objStrovaneFireTable);
        g_objStrovaneFireTable = StrovaneFireTable::FromText(
            "<Profile>VX60</Profile>\r\n<FireRating>1.5</FireRating>\r\n"
            "<FibreReference>SF 65/35</FibreReference>\r\n<Value>3.0</Value>\r\n"
            "<FireRating>0</FireRating>\r\n<FibreReference>SF 80/60</FibreReference>\r\n"
            "<Value>3.0</Value>\r\n");
    }

    // A VX60 0.90 mm slab of 150 mm whose checks all pass; no partial loads, no fire rating.
    void SetPassingVx60Results() {
        sampledesigns::LoadSampleDesign("SingleSpanVX60NoFire.VXF");
        results.out.gauge_curr = 0.9f;
        results.out.Ds_curr = 150;
        results.out.cons_ratio_mode = "N";
        results.out.ConStageEffSpan = 3.0f;
        results.out.Llim = 3.6f;
        results.out.d = 8.0f;
        results.out.allow_d = 16.0f;
        results.out.Mu = 10.0f;
        results.out.Mc = 20.0f;
        results.out.sb_design_shear = 12.0f;
        results.out.sb_total_capacity = 30.0f;
        results.out.vs_design_shear = 12.0f;
        results.out.vs_capacity = 60.0f;
        results.out.sl_defl = 4.0f;
        results.out.sl_allow = 10.0f;
        results.out.tl_defl = 6.0f;
        results.out.tl_allow = 12.0f;
        results.out.crit_check = 2;
        results.out.mesh_supp = 392.6f;
        results.out.mesh_trans = 142.0f;
        results.out.conc_load_reinf = 193.0f;
    }

    clsReports Reports() {
        return clsReports(application, document,
                          std::make_shared<vx::FixedClock>(vx::LocalDateTime{2026, 3, 5, 9, 7, 0}));
    }
    void RunReport(const std::string &procedure) {
        Reports().CallReport(procedure, canvas, results);
    }

    const vx::printview::PageModel &Model() const { return canvas.Model(); }

    // The first table whose cell (1, 1) begins with the text; nullptr when none does.
    const vx::printview::TableRecord *TableStartingWith(const QString &text) const {
        for (const auto &table : Model().tables)
            if (table.Rows() > 0 && table.Columns() > 0 && table.Cell(1, 1).text.startsWith(text))
                return &table;
        return nullptr;
    }
    // Every table whose cell (1, 1) is the text.
    std::vector<const vx::printview::TableRecord *> TablesWithFirstCell(const QString &text) const {
        std::vector<const vx::printview::TableRecord *> found;
        for (const auto &table : Model().tables)
            if (table.Rows() > 0 && table.Columns() > 0 && table.Cell(1, 1).text == text)
                found.push_back(&table);
        return found;
    }
    // The text runs of a page joined by "\n", in drawing order.
    QString PageText(int page) const {
        QString joined;
        for (const QString &text : Model().PageAt(page).Texts())
            joined += text + "\n";
        return joined;
    }
    const vx::printview::TextRun *FindRun(int page, const QString &text) const {
        for (const auto &item : Model().PageAt(page).items)
            if (const auto *run = std::get_if<vx::printview::TextRun>(&item);
                run && run->text == text)
                return run;
        return nullptr;
    }

    FakeApplication application;
    FakeDocument document;
    // The results the reports show: the printed reports are given them, the word reports take
    // them from the document.
    results::DesignResults &results = *document.results;
    vx::printview::PrintCanvas canvas;

private:
    ProfileCollection profiles_;
    std::optional<std::unique_ptr<StrovaneFireTable>> savedFibreTable_;
};

} // namespace reporttest
