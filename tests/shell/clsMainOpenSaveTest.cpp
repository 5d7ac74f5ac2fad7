// Opening and saving designs through the document controller, as the main window wires them:
// a file that cannot be used changes nothing, and a save that fails keeps the design changed.

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "model/Deck.h"
#include "model/Fire.h"
#include "shell/designfile/DesignFileCodec.h"
#include "shell/designfile/DesignFileModel.h"
#include "tests/shell/ShellFixture.h"

namespace {

using OpenSave = shelltest::DocumentCommandsTest;

std::string Encoded(const designfile::DesignFileRecord &r) {
    const auto bytes = designfile::Encode(r);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

TEST_F(OpenSave, SavedDesignOpensInTheRememberedDesignWindow) {
    const std::string file = (dir / "Level 1.VXF").string();
    deck::SlabDepth(140);
    fire::ReinforcementType(1);
    controller.Dirty(true);
    ASSERT_TRUE(controller.SaveFile(file));
    EXPECT_FALSE(controller.Dirty());
    EXPECT_EQ(std::filesystem::file_size(file), 352u);

    for (const char *mode : {"True", "False"}) {
        basWizard::SetDefaultToWizardFalse();
        if (std::string(mode) == "True")
            basWizard::SetDefaultToWizardTrue();
        window.calls.clear();
        ASSERT_TRUE(controller.OpenFile(file));
        EXPECT_EQ(deck::SlabDepth(), 140);
        EXPECT_EQ(fire::ReinforcementType(), 1);
        EXPECT_EQ(window.calls,
                  std::vector<std::string>{std::string(mode) == "True" ? "design 1" : "design 0"});
    }
    EXPECT_EQ(controller.FileName(), file);
    EXPECT_EQ(controller.RecentFile(1), file);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(OpenSave, AnUnusableFileChangesNothing) {
    const std::string good = (dir / "good.VXF").string();
    deck::SlabDepth(160);
    ASSERT_TRUE(controller.SaveFile(good));
    deck::SlabDepth(175); // an unsaved change
    controller.Dirty(true);

    designfile::DesignFileRecord valid = designfile::CaptureDesign();
    designfile::DesignFileRecord nineLoads = valid;
    nineLoads.NumLoads = 9;
    // A load type no form offers, in a slot the count leaves out: the slots decide the loads.
    designfile::DesignFileRecord typeSeven = valid;
    typeSeven.Orientations[2].LoadType = 7;
    designfile::DesignFileRecord nanSpan = valid;
    nanSpan.Span = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char *name;
        std::string bytes;
        const char *field;
    };
    const Case cases[] = {
        {"short.VXF", Encoded(valid).substr(0, 351), "351 bytes"},
        {"loads.VXF", Encoded(nineLoads), "NumLoads"},
        {"type.VXF", Encoded(typeSeven), "LoadType of partial load 3 holds 7"},
        {"span.VXF", Encoded(nanSpan), "Span"},
    };
    for (const Case &c : cases) {
        const std::string path = (dir / c.name).string();
        shelltest::WriteBytes(path, c.bytes);
        messages.clear();
        window.calls.clear();
        EXPECT_FALSE(controller.OpenFile(path)) << c.name;
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.last().title, "Cannot Proceed");
        EXPECT_EQ(messages.last().icon, vx::ui::MessageIcon::Critical);
        EXPECT_NE(messages.last().prompt.find(path), std::string::npos);
        EXPECT_NE(messages.last().prompt.find(c.field), std::string::npos)
            << messages.last().prompt;
        // The design, its windows, its name, its changed state and the recent list stay.
        EXPECT_EQ(deck::SlabDepth(), 175);
        EXPECT_TRUE(window.calls.empty());
        EXPECT_EQ(controller.FileName(), good);
        EXPECT_TRUE(controller.Dirty());
        EXPECT_EQ(controller.RecentFileCount(), 1);
        EXPECT_EQ(controller.RecentFile(1), good);
    }
}

TEST_F(OpenSave, AFailedSaveKeepsTheOldFileAndTheDesignChanged) {
    const std::string file = (dir / "slab.VXF").string();
    deck::SlabDepth(130);
    ASSERT_TRUE(controller.SaveFile(file));
    const std::string before = shelltest::ReadBytes(file);

    deck::SlabDepth(200);
    controller.Dirty(true);
    bool saved = true;
    {
        const vxtest::FileSizeLimit fullDisk(100); // the new 352 bytes do not fit
        saved = controller.SaveFile(file);
    }

    EXPECT_FALSE(saved);
    EXPECT_TRUE(controller.Dirty());
    EXPECT_EQ(shelltest::ReadBytes(file), before);
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().title, "Cannot Proceed");
    EXPECT_EQ(messages.last().prompt.rfind("Unable to Save Design File: " + file, 0), 0u);
}

// A design opened through a link (current.VXF -> project/slab.VXF) is saved into the real file
// and the link stays; a link that leads to a folder or to no file gives the save's message and
// keeps the design changed.
TEST_F(OpenSave, SavingThroughALinkWritesItsFileAndKeepsTheLink) {
    namespace fs = std::filesystem;
    fs::create_directory(dir / "project");
    const fs::path real = dir / "project" / "slab.VXF";
    deck::SlabDepth(130);
    ASSERT_TRUE(controller.SaveFile(real.string()));
    fs::create_symlink(fs::path("project") / "slab.VXF", dir / "current.VXF");
    const std::string link = (dir / "current.VXF").string();
    ASSERT_TRUE(controller.OpenFile(link));

    deck::SlabDepth(185);
    controller.Dirty(true);
    ASSERT_TRUE(controller.SaveFile(link));
    EXPECT_TRUE(fs::is_symlink(link));
    NewDesign();
    ASSERT_TRUE(controller.OpenFile(real.string()));
    EXPECT_EQ(deck::SlabDepth(), 185);

    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "folder", dir / "to-folder.VXF");
    fs::create_symlink(dir / "gone" / "slab.VXF", dir / "dangling.VXF");
    for (const char *name : {"to-folder.VXF", "dangling.VXF"}) {
        SCOPED_TRACE(name);
        const std::string file = (dir / name).string();
        messages.clear();
        controller.Dirty(true);
        EXPECT_FALSE(controller.SaveFile(file));
        EXPECT_TRUE(controller.Dirty());
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.last().title, "Cannot Proceed");
        EXPECT_EQ(messages.last().prompt.rfind("Unable to Save Design File: " + file + "\r", 0), 0u)
            << messages.last().prompt;
        EXPECT_TRUE(fs::is_symlink(file));
    }
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
    EXPECT_FALSE(fs::exists(dir / "gone"));
}

// Saves in a row, each to a new name, as fast as the program can make them: after each one the
// recent-file list is exactly the last eight names, newest first.
TEST_F(OpenSave, ThirtyTwoSavesInARowLeaveAnExactRecentFileList) {
    std::vector<std::string> saved;
    for (int job = 1001; job <= 1032; ++job) {
        saved.insert(saved.begin(), (dir / ("Job" + std::to_string(job) + ".VXF")).string());
        controller.Dirty(true);
        ASSERT_TRUE(controller.SaveFile(saved.front()));
        std::vector<std::string> listed;
        for (int16_t n = 1; n <= controller.RecentFileCount(); ++n)
            listed.push_back(controller.RecentFile(n));
        const std::size_t expected = std::min<std::size_t>(saved.size(), 8);
        ASSERT_EQ(listed, std::vector<std::string>(saved.begin(), saved.begin() + expected))
            << "after saving " << saved.front();
    }
    EXPECT_EQ(controller.PathToSaveFiles(), dir.path().string() + "/");
}
