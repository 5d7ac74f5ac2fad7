// The firm's details file: what its text gives, and the file beside the reference data.
#include <gtest/gtest.h>

#include <fstream>

#include "model/FirmDetails.h"
#include "model/ModelEnvironment.h"
#include "platform/Folders.h"
#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;
using firm::FirmDetails;
using firm::ParseFirmDetails;

namespace {

// Keys match whatever their case, lines may end in CR LF or LF, a line starting with # is skipped,
// and blanks around a value are trimmed, so the name comes back without its leading and trailing
// spaces.
TEST(FirmDetails, EveryDetailFromItsKey) {
    const FirmDetails d = ParseFirmDetails("# the firm\r\n"
                                           "Name= Harrow Deck Ltd \r\n"
                                           "addressline1=Unit 4, Mill Lane\r\n"
                                           "ADDRESSLINE2=Eastbridge\n"
                                           "AddressLine3=\n"
                                           "AddressLine4=NN17 4QX\n"
                                           "Telephone=01536 555142\n"
                                           "Fax=01536 555143\n"
                                           "Email=design@harrowdeck.example\n"
                                           "Web=https://harrowdeck.example");
    EXPECT_EQ(d.name, "Harrow Deck Ltd");
    // An empty AddressLine3 keeps its place: the four lines stay in key order 1 to 4, and the
    // third is an empty string.
    EXPECT_EQ(d.addressLines,
              (std::array<std::string, 4>{"Unit 4, Mill Lane", "Eastbridge", "", "NN17 4QX"}));
    EXPECT_EQ(d.telephone, "01536 555142");
    EXPECT_EQ(d.fax, "01536 555143");
    EXPECT_EQ(d.email, "design@harrowdeck.example");
    EXPECT_EQ(d.web, "https://harrowdeck.example");
}

TEST(FirmDetails, WhatTheTextDoesNotGiveStaysEmpty) {
    // Each case gives the name expected from one text; the last three show that bytes which do not
    // form UTF-8, overlong forms included, are read as Windows-1252 and re-encoded, while valid
    // UTF-8 passes through unchanged.
    const struct {
        const char *what;
        std::string text;
        std::string name;
    } cases[] = {
        {"nothing", "", ""},
        {"a comment", "#Name=Harrow", ""},
        {"no equals sign", "Name Harrow", ""},
        {"an unknown key", "Firm=Harrow", ""},
        {"blanks only", "Name=   ", ""},
        {"twice: the first holds", "Name=First\nName=Second", "First"},
        {"a byte-order mark", "\xEF\xBB\xBFName=Harrow", "Harrow"},
        {"a tab and a bell become blanks", "Name=Harrow\tDeck\a", "Harrow Deck"},
        {"Windows-1252, not UTF-8", "Name=B\xFChler", "B\xC3\xBChler"},
        {"an overlong form is not UTF-8", "Name=A\xC0\xAF", "A\xC3\x80\xC2\xAF"},
        {"UTF-8 stays", "Name=B\xC3\xBChler", "B\xC3\xBChler"},
    };
    for (const auto &c : cases) {
        const FirmDetails d = ParseFirmDetails(c.text);
        EXPECT_EQ(d.name, c.name) << c.what;
        // No text sets a telephone, fax or web key, so a filled one would mean a line landed in
        // the wrong field.
        EXPECT_TRUE(d.telephone.empty() && d.fax.empty() && d.web.empty()) << c.what;
    }
    // A name is cut to 200 characters: 300 'n's give a value of size 200.
    EXPECT_EQ(ParseFirmDetails("Name=" + std::string(300, 'n')).name.size(), 200u);
}

TEST(FirmDetails, TheFileBesideTheReferenceData) {
    // A fresh temporary folder holds no details file, so the first read finds nothing.
    vxtest::TempDir dir;
    SetReferenceDataFolder(dir.path());
    EXPECT_EQ(firm::ProgramFirmDetails().name, ""); // no file: nothing to show
    // Written in binary so the CR LF endings reach the parser as they stand.
    std::ofstream(dir / firm::kFirmDetailsFile, std::ios::binary) << "Name=Harrow\r\nFax=1\r\n";
    EXPECT_EQ(firm::ProgramFirmDetails().name, ""); // read once, as the program folder's files
    SetReferenceDataFolder(dir.path());             // a folder set again is read afresh
    EXPECT_EQ(firm::ProgramFirmDetails().name, "Harrow");
    EXPECT_EQ(firm::ProgramFirmDetails().fax, "1");
    // Clears the folder again so details cached from the temporary folder do not reach later
    // tests.
    SetReferenceDataFolder({});
}

// What ships says nothing it cannot stand behind: the name the program is made for, and no
// made-up address or number.
TEST(FirmDetails, TheShippedFileGivesTheGroupNameAndNothingInvented) {
    // Clears any folder an earlier test set, so the details are looked up beside the program,
    // where the next assertion requires the file to be.
    SetReferenceDataFolder({});
    ASSERT_TRUE(fs::exists(vx::ProgramFolder() / firm::kFirmDetailsFile));
    const FirmDetails d = firm::ProgramFirmDetails();
    EXPECT_EQ(d.name, "Quorvane");
    for (const std::string &line : d.addressLines)
        EXPECT_EQ(line, "");
    // Joining the four fields checks in one comparison that every one of them is empty.
    EXPECT_EQ(d.telephone + d.fax + d.email + d.web, "");
}

} // namespace
