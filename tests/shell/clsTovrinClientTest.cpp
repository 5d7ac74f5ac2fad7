// The user's company details and their file Client.DAT.
#include "tests/shell/TovrinFixture.h"

#include "shell/ClientDetailsFile.h"

namespace {

std::array<std::string, 8> Fields(const clsTovrin &t) {
    return {t.ClientName(), t.ClientAdd1(), t.ClientAdd2(), t.ClientAdd3(),
            t.ClientAdd4(), t.ClientTel(),  t.ClientFax(),  t.ClientEmail()};
}

TEST_F(TovrinTest, FirstLoadCreatesEightEmptyLinesThenReadsThem) {
    tovrin.ClientName("stale");
    EXPECT_FALSE(tovrin.LoadClient());
    EXPECT_EQ(readFile("Client.DAT"), std::string("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
    EXPECT_EQ(Fields(tovrin), (std::array<std::string, 8>{}));
    EXPECT_TRUE(tovrin.LoadClient());
    EXPECT_EQ(Fields(tovrin), (std::array<std::string, 8>{}));
}

TEST_F(TovrinTest, ClientFileLinesFillTheFields) {
    struct Case {
        const char *name;
        std::string bytes;
        std::array<std::string, 8> fields;
    };
    const Case cases[] = {
        {"eight lines",
         "N\r\nA1\r\nA2\r\nA3\r\nA4\r\nT\r\nF\r\nE\r\n",
         {"N", "A1", "A2", "A3", "A4", "T", "F", "E"}},
        // Extra lines come between the address and the telephone: lines 6 and 7 are dropped.
        {"ten lines",
         "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n",
         {"1", "2", "3", "4", "5", "8", "9", "10"}},
        {"three lines", "N\r\nA1\r\nA2\r\n", {"N", "A1", "A2", "", "", "", "", ""}},
        {"LF only", "N\nA1\nA2\nA3\nA4\nT\nF\nE\n", {"N", "A1", "A2", "A3", "A4", "T", "F", "E"}},
        // A last line without its line end still counts, also for the extra-line rule.
        {"no final line end",
         "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9",
         {"1", "2", "3", "4", "5", "7", "8", "9"}},
        {"empty file", "", {}},
        {"Windows-1252",
         "Caf\xe9 S\xe0rl\r\n",
         {"Caf\xc3\xa9 S\xc3\xa0rl", "", "", "", "", "", "", ""}},
    };
    for (const Case &c : cases) {
        writeFile("Client.DAT", c.bytes);
        EXPECT_TRUE(tovrin.LoadClient()) << c.name;
        EXPECT_EQ(Fields(tovrin), c.fields) << c.name;
    }
}

TEST_F(TovrinTest, SaveWritesEightLinesInWindows1252WithCrLf) {
    tovrin.ClientName("Caf\xc3\xa9 Ltd");
    tovrin.ClientAdd1("  1 High St  ");
    tovrin.ClientEmail("a@b.c");
    ASSERT_TRUE(tovrin.SaveClient());
    EXPECT_EQ(readFile("Client.DAT"),
              "Caf\xe9 Ltd\r\n  1 High St  \r\n\r\n\r\n\r\n\r\n\r\na@b.c\r\n");
    clsTovrin other;
    other.PathToClient(path("Client.DAT"));
    EXPECT_TRUE(other.LoadClient());
    EXPECT_EQ(Fields(other), Fields(tovrin));
}

TEST_F(TovrinTest, UnwritableClientFileFailsQuietlyAndKeepsItsContent) {
    // A path below a plain file can never be created, whatever the rights of the user.
    writeFile("plain", "x");
    tovrin.PathToClient(path("plain") + "/Client.DAT");
    EXPECT_FALSE(tovrin.SaveClient());
    // At start-up the failure is logged and start-up goes on.
    EXPECT_FALSE(tovrin.LoadClient());
    EXPECT_EQ(messages.count(), 0u);

    writeFile("Client.DAT", "Old\r\n");
    tovrin.PathToClient(path("Client.DAT"));
    tovrin.ClientName("New");
    {
        const vxtest::FileSizeLimit fullDisk(4);
        EXPECT_FALSE(tovrin.SaveClient());
    }
    EXPECT_EQ(readFile("Client.DAT"), "Old\r\n");
}

} // namespace
