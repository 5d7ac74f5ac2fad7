#pragma once
// A report written as a saved word-processor document, the way File, Output to Word Document File
// writes it.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchReportSources.h"
#include "platform/ui/FileDialogs.h"
#include "reports/word/clsWordReports.h"
#include "wordoutput/WordOutput.h"

namespace benchsupport {

// What the program holds from start-up on: the word output object with its template folder,
// and the report provider. The template is written to its folder by the first report, as the
// program does once.
class WordDocuments {
public:
    explicit WordDocuments(const std::string &folder) {
        word_.PathToWordOutputINI(folder + "/QS25_WordOutput.INI");
        word_.PathToWordTemplates(folder + "/Word Templates/");
        word_.Reports(
            std::make_shared<clsWordReports>(application_, document_, [this] { return &word_; }));
    }

    // The report made, filled and saved under the name the Save As dialog answers.
    bool Write(const std::string &report, const std::string &path) {
        dialogs_.answer(path);
        word_.Report(report);
        return word_.OutputToWordDocument();
    }

private:
    BenchApplication application_;
    BenchDocument document_;
    WordOutput word_;
    vx::ui::ScriptedFileDialogs dialogs_;
};

// The report as a saved document once per iteration, the template written before the first.
inline void WriteWordDocuments(benchmark::State &state, const std::string &report,
                               const std::string &folder) {
    WordDocuments documents(folder);
    const std::string path = folder + "/" + report + ".docx";
    if (!documents.Write(report, path)) {
        state.SkipWithError(("the " + report + " document was not written").c_str());
        return;
    }
    for (auto _ : state) {
        if (!documents.Write(report, path)) {
            state.SkipWithError(("the " + report + " document was not written").c_str());
            break;
        }
    }
}

} // namespace benchsupport
