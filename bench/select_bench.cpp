// Select to results in the running program: the expert form from the Design menu holds a
// design, and Select stores it, checks it, designs it and shows the results window. Each round
// closes the results first, as an edit would. Run it from a release build:
//     QT_QPA_PLATFORM=offscreen build/release/bin/select_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include "bench/BenchProgram.h"
#include "controls/QS3_TextBox/QSTextBox.h"
#include "forms/common/MainWindowDesignHost.h"
#include "forms/expert/SelectCommand.h"
#include "forms/expert/frmDeckMain.h"
#include "forms/expert/frmDeckRes.h"
#include "platform/ui/MessageRecorder.h"
#include "shell/basMain.h"
#include "shell/mdiMain.h"

namespace {

void Put(QSTextBox *box, const char *text) {
    box->txtSingleLine()->setText(QString::fromLatin1(text));
}

void SelectToResults(benchmark::State &state) {
    vx::ui::MessageRecorder messages;
    const basMain::StartupServices services = bench::QuietStartupServices();
    if (basMain::Main(services) != basMain::Outcome::Running) {
        state.SkipWithError("start-up did not complete");
        return;
    }
    mdiMain *main = MainWindow();
    main->mnuDesign()(0)->trigger();
    QApplication::processEvents();
    auto *form = main->findChild<frmDeckMain *>();
    if (!form) {
        state.SkipWithError("the expert form did not open");
        return;
    }
    // A 3 m span, a 130 mm slab that may deepen to 200 mm and loads that ask no question.
    Put(form->txtSpan, "3");
    Put(form->txtSlabDepth, "130");
    Put(form->txtMaxSlabDepth, "200");
    Put(form->txtConsLd, "1.5");
    Put(form->txtDeadLd, "1");
    Put(form->txtSuperLd, "3.5");
    QApplication::processEvents();
    // The missing title picture and the default design form start-up tried (the wizard is not
    // linked here) are not Select's messages.
    messages.clear();

    for (auto _ : state) {
        expert_select::Select(*form, forms::MainWindowDesignHost());
        QApplication::processEvents();
        state.PauseTiming();
        auto *results = main->findChild<frmDeckRes *>();
        if (!results || !messages.messages().empty()) {
            for (const auto &m : messages.messages())
                fprintf(stderr, "%s: %s\n", m.title.c_str(), m.prompt.c_str());
            state.SkipWithError("Select did not show the results");
            break;
        }
        // The program's event loop deletes each closed results window; without one running here
        // they would pile up and every round would cost more than the user's.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    basMain::ReleaseStartupObjects();
}
BENCHMARK(SelectToResults)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::RunProgramBenchmarks(argc, argv);
}
