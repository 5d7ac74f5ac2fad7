#pragma once
// An application object whose files all live in a fresh temporary folder, with the message box
// answered by a recorder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/ui/MessageRecorder.h"
#include "shell/clsTovrin.h"
#include "tests/support/TestEnv.h"

class TovrinTest : public ::testing::Test {
protected:
    TovrinTest() {
        tovrin.PathToApplicationINI(path("VXDesign.INI"));
        tovrin.PathToClient(path("Client.DAT"));
        tovrin.PathToWindowPositionsINI(path("WindowPositions.INI"));
    }

    std::string path(const std::string &name) const { return (dir / name).string(); }

    void writeFile(const std::string &name, const std::string &bytes) const {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    std::string readFile(const std::string &name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // A settings line in the program's section.
    void writeIni(const std::string &lines) const {
        writeFile("VXDesign.INI", "[Velantrix Design Software]\r\n" + lines);
    }

    vxtest::TempDir dir;
    vx::ui::MessageRecorder messages;
    clsTovrin tovrin;
};
