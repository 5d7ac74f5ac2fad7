#pragma once
// A report written as a saved word-processor document, the way File, Output to Word Document File
// writes it, once per benchmark iteration.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>
#include <string>

#include "BenchReportSources.h"
#include "clsWordReports.h"
#include "platform/ui/FileDialogs.h"
#include "wordoutput/WordOutput.h"

namespace benchsupport {

// The template is written to its folder on the first run, as the program does once; each run
// then makes the document from it, fills it and saves it under the name the dialog answers.
inline void WriteWordDocuments(benchmark::State &state, const std::string &report) {
    BenchApplication application;
    BenchDocument document;
    QTemporaryDir dir;
    WordOutput word;
    word.PathToWordOutputINI(dir.filePath("QS25_WordOutput.INI").toStdString());
    word.PathToWordTemplates(dir.filePath("Word Templates").toStdString() + "/");
    word.Reports(
        std::make_shared<clsWordReports>(application, document, [&word] { return &word; }));
    vx::ui::ScriptedFileDialogs dialogs;
    const std::string path = dir.filePath(QString::fromStdString(report + ".docx")).toStdString();
    for (auto _ : state) {
        dialogs.answer(path);
        word.Report(report);
        if (!word.OutputToWordDocument()) {
            state.SkipWithError(("the " + report + " document was not written").c_str());
            break;
        }
    }
}

} // namespace benchsupport
