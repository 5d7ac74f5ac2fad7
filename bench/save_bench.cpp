// File > Save and File > Save As in the running program, from the menu entry to the command
// done, as the user waits for it: the design file and the settings the command keeps (the
// recent-file list and the save folder), each replaced atomically and flushed to the disk.
// Beside them the design file alone, written the same way into the same folder. Every figure
// depends on the file system of the temporary folder. Run it from a release build:
//     QT_QPA_PLATFORM=offscreen build/release/bin/save_bench --benchmark_repetitions=10
// SaveCommand saves the named design at the top of the recent-file list; SaveAsNewName saves it
// under a name not yet listed each time, so the whole list moves down one place.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <string>

#include "bench/BenchProgram.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageRecorder.h"
#include "shell/basMain.h"
#include "shell/designfile/DesignFileModel.h"
#include "shell/designfile/DesignFileStorage.h"
#include "shell/mdiMain.h"

namespace {

// The running program with a design saved once under a name, and a full recent-file list.
class SavedDesign {
public:
    explicit SavedDesign(benchmark::State &state) {
        if (basMain::Main(bench::QuietStartupServices()) != basMain::Outcome::Running) {
            state.SkipWithError("start-up did not complete");
            return;
        }
        main_ = MainWindow();
        for (int n = 1; n <= 8; ++n) {
            changed();
            saveAs(name(n));
        }
        messages_.clear();
    }
    ~SavedDesign() { basMain::ReleaseStartupObjects(); }
    SavedDesign(const SavedDesign &) = delete;
    SavedDesign &operator=(const SavedDesign &) = delete;

    bool running() const { return main_ != nullptr; }
    std::string name(int n) const {
        return folder_.filePath(QString("Job%1.VXF").arg(n)).toStdString();
    }
    void changed() { main_->SaveFile().Dirty(true); }
    void save() { main_->mnuFile()(mdiMain::FileSave)->trigger(); }
    void saveAs(const std::string &file) {
        dialogs_.answer(file);
        main_->mnuFile()(mdiMain::FileSaveAs)->trigger();
    }
    // Whether the last command saved the design without a word.
    bool saved() const { return !main_->SaveFile().Dirty() && messages_.messages().empty(); }

private:
    QTemporaryDir folder_;
    vx::ui::MessageRecorder messages_;
    vx::ui::ScriptedFileDialogs dialogs_;
    mdiMain *main_ = nullptr;
};

// Times one save command a round, each on a design just changed.
template <typename Command> void TimeSaves(benchmark::State &state, Command save) {
    SavedDesign design(state);
    if (!design.running())
        return;
    for (auto _ : state) {
        state.PauseTiming();
        design.changed();
        state.ResumeTiming();
        save(design);
        if (!design.saved()) {
            state.SkipWithError("the design was not saved");
            break;
        }
    }
}

void SaveCommand(benchmark::State &state) {
    TimeSaves(state, [](SavedDesign &design) { design.save(); });
}
BENCHMARK(SaveCommand)->Unit(benchmark::kMillisecond);

void SaveAsNewName(benchmark::State &state) {
    int next = 9;
    TimeSaves(state, [&next](SavedDesign &design) { design.saveAs(design.name(next++)); });
}
BENCHMARK(SaveAsNewName)->Unit(benchmark::kMillisecond);

void DesignFileAlone(benchmark::State &state) {
    SavedDesign design(state);
    if (!design.running())
        return;
    const std::string file = design.name(8);
    for (auto _ : state) {
        const std::string error = designfile::WriteDesignFile(file, designfile::CaptureDesign());
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
}
BENCHMARK(DesignFileAlone)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::RunProgramBenchmarks(argc, argv);
}
