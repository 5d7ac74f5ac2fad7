// Writes past the file-size limit (ulimit -f). The kernel ends a process with SIGXFSZ when a
// write passes the limit unless the process ignores that signal, so each case runs the real
// start-up in a child process that begins with the signal's default, as every process does.
#include "tests/app/StartupFixture.h"

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>

#include "common/Globals.h"
#include "model/Deck.h"
#include "shell/clsTovrin.h"

namespace apptest {
namespace {

std::string ReadBytes(const std::string &file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void LimitFileSize(rlim_t bytes) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(StartupTest, SavesPastTheFileSizeLimitAreWriteErrorsAndTheProgramLivesOn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string design = (perUser.path() / "Level 1.VXF").string();
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            messages.answer(vx::ui::vbNo);
            if (start() != basMain::Outcome::Running)
                std::_Exit(2);
            clsSaveFile &controller = MainWindow()->SaveFile();
            deck::SlabDepth(130);
            if (!controller.SaveFile(design))
                std::_Exit(3);
            const std::string before = ReadBytes(design);
            const std::string clientBefore = ReadBytes(userFile("Client.DAT"));

            LimitFileSize(100); // the design's 352 bytes do not fit
            deck::SlabDepth(200);
            controller.Dirty(true);
            messages.clear();
            const bool saved = controller.SaveFile(design);
            const bool told =
                messages.count() == 1 &&
                messages.last().prompt.rfind("Unable to Save Design File: " + design, 0) == 0;
            // The client details, the settings file and the log fail as quietly as they do
            // on a full disk.
            g_objTovrin->ClientName(std::string(120, 'N'));
            const bool clientSaved = g_objTovrin->SaveClient();
            g_objTovrin->JobDescription(std::string(200, 'd'));
            g_objErrorLog->Output(std::string(200, 'x'));

            const bool ok = !saved && told && controller.Dirty() && ReadBytes(design) == before &&
                            !clientSaved && ReadBytes(userFile("Client.DAT")) == clientBefore;
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace apptest
