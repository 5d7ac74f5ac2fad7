// The application object's settings, firm details and product look-ups.
#include "tests/shell/TovrinFixture.h"
#include "tests/support/FirmDetailsFixture.h"

#include "model/BasWizard.h"
#include "platform/Folders.h"
#include "platform/RegistryStore.h"

namespace {

// With no VXDesign.INI in the test folder, each getter gives its default; the company code
// defaults to "T", and the job fields default to empty.
TEST_F(TovrinTest, WithoutSettingsFileEveryKeyHasItsDefault) {
    EXPECT_TRUE(tovrin.SaveWindowPositions());
    EXPECT_EQ(tovrin.JobNumber(), "");
    EXPECT_EQ(tovrin.JobDescription(), "");
    EXPECT_EQ(tovrin.Company(), "T");
    // Reading the defaults leaves no settings file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "VXDesign.INI"));
}

TEST_F(TovrinTest, SaveWindowPositionsFollowsTheBooleanRule) {
    // Blanks and case are ignored; TRUE YES Y 1 -1 are true; anything else is false.
    const std::pair<const char *, bool> cases[] = {
        {" yes ", true}, {"TRUE", true}, {"y", true},      {"-1", true}, {"1", true},
        {"0", false},    {"no", false},  {"maybe", false}, {"", false},  {"2", false}};
    // Each pass rewrites the whole settings file, so the getter must read the stored value anew on
    // every call rather than keep an earlier answer.
    for (const auto &[stored, expected] : cases) {
        writeIni(std::string("SaveWindowPositions=") + stored + "\r\n");
        // The stored text is quoted so that blanks and the empty value can be seen in a failure
        // message.
        EXPECT_EQ(tovrin.SaveWindowPositions(), expected) << '"' << stored << '"';
    }
}

// The setter stores the words True and False rather than a number, and the getter accepts its own
// written form.
TEST_F(TovrinTest, SaveWindowPositionsIsWrittenAsTrueOrFalse) {
    tovrin.SaveWindowPositions(false);
    EXPECT_NE(readFile("VXDesign.INI").find("SaveWindowPositions=False"), std::string::npos);
    EXPECT_FALSE(tovrin.SaveWindowPositions());
    tovrin.SaveWindowPositions(true);
    EXPECT_NE(readFile("VXDesign.INI").find("SaveWindowPositions=True"), std::string::npos);
}

TEST_F(TovrinTest, JobDetailsLoseLineBreaksThatWouldBreakTheSettingsFile) {
    // A \r\n left in would end the JobNumber line and start an [Other] section of its own. The
    // breaks are dropped rather than replaced, so "J-1\r\n[Other]" reads back as "J-1[Other]".
    tovrin.JobNumber("J-1\r\n[Other]");
    tovrin.JobDescription("Level 2\nslab");
    EXPECT_EQ(tovrin.JobNumber(), "J-1[Other]");
    EXPECT_EQ(tovrin.JobDescription(), "Level 2slab");
    // Nothing leaked into a section of its own.
    EXPECT_EQ(readFile("VXDesign.INI").find("\n[Other]"), std::string::npos);
}

TEST_F(TovrinTest, JobDescriptionReadsBackCutTo1023Characters) {
    // Writing 2000 characters is accepted, but reading gives back only the first 1023.
    tovrin.JobDescription(std::string(2000, 'd'));
    EXPECT_EQ(tovrin.JobDescription(), std::string(1023, 'd'));
}

TEST_F(TovrinTest, FirmCodeSelectsNamesAndAddressExactly) {
    // As shipped: the group's name, no address.
    EXPECT_EQ(tovrin.CompanyNameShort(), "Quorvane");
    // With no firm details file, the long name is the same as the short one. The full address is
    // the name alone, while the short address is empty.
    EXPECT_EQ(tovrin.CompanyNameLong(), "Quorvane");
    EXPECT_EQ(tovrin.CompanyAddressShort(), "");
    EXPECT_EQ(tovrin.CompanyAddress(), "Quorvane");

    // While this object lives, the reference data folder holds only this details file, so the
    // names and address come from it.
    const vxtest::ScopedFirmDetails full(vxtest::kFullFirmDetails);
    EXPECT_EQ(tovrin.CompanyNameLong(), "Harrowgate Deck Systems Ltd");
    // The full address is the name and the four address lines joined by ", ", then two blanks,
    // "Tel.: " and the telephone number. The fax, e-mail and web entries are not part of it.
    EXPECT_EQ(tovrin.CompanyAddress(), "Harrowgate Deck Systems Ltd, Unit 14, Riverside Business "
                                       "Park, Old Wharf Road, Eastbridge, Northamptonshire, NN17 "
                                       "4QX  Tel.: +44 (0)1536 555 0142");
    // The group's other companies write "Tel:" and give their fax number too.
    writeIni("Company=Q\r\n");
    // Under code Q the short name stays the group's own, but the short address still takes its
    // numbers from the details file.
    EXPECT_EQ(tovrin.CompanyNameShort(), "Quorvane");
    // Only the tail from the first double blank is compared, which holds the telephone and fax
    // part.
    EXPECT_EQ(tovrin.CompanyAddressShort().substr(tovrin.CompanyAddressShort().find("  ")),
              "  Tel: +44 (0)1536 555 0142  Fax: +44 (0)1536 555 0143");

    // A lower-case code is read as it stands and names no firm: nothing, not even a comma.
    writeIni("Company=t\r\n");
    // The stored code is returned unchanged, with no upper-casing, which is why it matches no
    // firm.
    EXPECT_EQ(tovrin.Company(), "t");
    EXPECT_EQ(tovrin.CompanyNameShort(), "");
    EXPECT_EQ(tovrin.CompanyNameLong(), "");
    EXPECT_EQ(tovrin.CompanyAddressShort(), "");
    EXPECT_EQ(tovrin.CompanyAddress(), "");
}

// A detail the firm's file leaves empty leaves no caption or separator behind.
TEST_F(TovrinTest, EmptyFirmDetailsAreLeftOutOfTheAddress) {
    // A name with a telephone gives a comma and the "Tel.: " caption. Address lines alone are
    // joined by ", ". A fax alone adds nothing. An empty file gives an empty address, not the
    // group's name seen without a file.
    const struct {
        const char *details;
        const char *address;
    } cases[] = {
        {"Name=Harrowgate\nTelephone=01536 555142", "Harrowgate, Tel.: 01536 555142"},
        {"AddressLine2=Old Wharf Road\nAddressLine4=NN17 4QX", "Old Wharf Road, NN17 4QX"},
        {"Name=Harrowgate\nFax=01536 555143", "Harrowgate"},
        {"", ""},
    };
    // The details object belongs to one pass, so each case sees its own file and no other.
    for (const auto &c : cases) {
        const vxtest::ScopedFirmDetails details(c.details);
        EXPECT_EQ(tovrin.CompanyAddress(), c.address) << c.details;
    }
}

// AssignDisclaimerTexts must run before the five getters are read. The texts are joined with
// blanks and checked phrase by phrase, so wording may move between the five parts without failing
// the test.
TEST_F(TovrinTest, DisclaimerSaysWhoChecksAndWhatTheReferenceDataAre) {
    tovrin.AssignDisclaimerTexts();
    const std::string all = tovrin.DisclaimerText1() + " " + tovrin.DisclaimerText2() + " " +
                            tovrin.DisclaimerText3() + " " + tovrin.DisclaimerText4() + " " +
                            tovrin.DisclaimerText5();
    EXPECT_NE(all.find("design aid"), std::string::npos) << all;
    EXPECT_NE(all.find("qualified structural engineer must check"), std::string::npos) << all;
    EXPECT_NE(all.find("illustrative"), std::string::npos) << all;
    EXPECT_NE(all.find("deck maker's certified data"), std::string::npos) << all;
    EXPECT_EQ(all.find("laceholder"), std::string::npos) << all;
}

// The wizard module keeps its start mode in the same VXDesign.INI as this object's settings. It
// writes the word False and reads that text back as it stands.
TEST_F(TovrinTest, StartModeIsKeptInThisObjectsSettingsFile) {
    basWizard::SetDefaultToWizardFalse();
    EXPECT_NE(readFile("VXDesign.INI").find("DefaultToWizard=False"), std::string::npos);
    EXPECT_EQ(basWizard::DefaultToWizard(), "False");
}

// The constructor puts an in-memory registry in place of the process-wide store, and the
// destructor puts the earlier store back so later tests do not see this one.
class GetPathTest : public TovrinTest {
protected:
    GetPathTest() { previous = vx::InstallRegistryStore(&registry); }
    ~GetPathTest() override { vx::InstallRegistryStore(previous); }
    // This creates the key under HKEY_LOCAL_MACHINE and gives it a string value named Path, which
    // is the value GetPath returns.
    void registerPath(const std::string &key, const std::string &value) {
        registry.createKey(vx::HKEY_LOCAL_MACHINE, key);
        registry.setValue(vx::HKEY_LOCAL_MACHINE, key,
                          {"Path", vx::REG_SZ, vx::RegistryText(value)});
    }
    vx::MemoryRegistryStore registry;
    vx::RegistryStore *previous = nullptr;
};

// A known product that is not registered gives "NA" and no message. The name is upper-cased before
// the lookup, so "k733" finds the K733 key.
TEST_F(GetPathTest, ProductNamesAreComparedInUpperCase) {
    EXPECT_EQ(tovrin.GetPath("k733"), "NA");
    registerPath("SOFTWARE\\Tovrin Building Components\\K733", "/opt/handbook/Handbook.pdf");
    EXPECT_EQ(tovrin.GetPath("k733"), "/opt/handbook/Handbook.pdf");
    EXPECT_EQ(tovrin.GetPath("K733"), "/opt/handbook/Handbook.pdf");
    EXPECT_EQ(messages.count(), 0u);
}

TEST_F(GetPathTest, UnknownProductGivesTheProgramErrorMessage) {
    // With the trailing blank the name is not a known product. The result is then an empty string,
    // not "NA", and one system-modal OK box is shown. The blank is kept in the prompt, so two
    // blanks stand before "does not exist".
    EXPECT_EQ(tovrin.GetPath("K733 "), "");
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().prompt, "Program error: Product name K733  does not exist");
    EXPECT_EQ(messages.last().title, "");
    EXPECT_EQ(messages.last().icon, vx::ui::MessageIcon::None);
    EXPECT_EQ(messages.last().style, vx::ui::vbOKOnly | vx::ui::vbSystemModal);
}

// A 300-character value does not fit the read buffer, and it is reported as "NA" rather than as a
// cut path.
TEST_F(GetPathTest, ValueTooLongForTheBufferCountsAsNotRegistered) {
    registerPath("SOFTWARE\\Tovrin Building Components\\Sarvix", std::string(300, 'p'));
    EXPECT_EQ(tovrin.GetPath("Sarvix"), "NA");
}

// Files the program writes (settings, client data, window positions) go in the per-user folder,
// while help and the logo are taken from the program folder.
TEST_F(GetPathTest, StartupPathsPutWrittenFilesInThePerUserFolder) {
    tovrin.AssignStartupPaths();
    const std::string user = vx::PerUserFolder().string() + "/";
    const std::string program = vx::ProgramFolder().string() + "/";
    EXPECT_EQ(tovrin.PathToApplicationINI(), user + "VXDesign.INI");
    EXPECT_EQ(tovrin.PathToClient(), user + "Client.DAT");
    EXPECT_EQ(tovrin.PathToWindowPositionsINI(), user + "WindowPositions.INI");
    EXPECT_EQ(tovrin.PathToHelp(), program + "help/index.html");
    EXPECT_EQ(tovrin.PathToLogoBMP(), program + "Logo.BMP");
    // Nothing registered: the program folder's introduction program.
    EXPECT_EQ(tovrin.PathToTechnicalHandbook(), program + "INTRO.EXE");
    // The load tables path stays empty when nothing is registered.
    EXPECT_EQ(tovrin.PathToLoadTables(), "");

    // Assigning again after registering replaces the fallback, so the handbook path is worked out
    // at each call rather than once.
    registerPath("SOFTWARE\\Tovrin Building Components\\K733", "/opt/h/Handbook.pdf");
    tovrin.AssignStartupPaths();
    EXPECT_EQ(tovrin.PathToTechnicalHandbook(), "/opt/h/Handbook.pdf");
}

TEST_F(TovrinTest, CdSearchTakesTheFirstDiscHoldingTheFile) {
    std::filesystem::create_directories(dir.path() / "cd1");
    std::filesystem::create_directories(dir.path() / "cd2/Acrobat");
    std::filesystem::create_directories(dir.path() / "cd3/Acrobat");
    writeFile("cd2/Acrobat/Setup.exe", "x");
    writeFile("cd3/Acrobat/Setup.exe", "x");
    // The lister gives the disc roots that the search walks, in order, each ending in "/".
    tovrin.CdDriveLister([this] {
        return std::vector<std::string>{path("cd1") + "/", path("cd2") + "/", path("cd3") + "/"};
    });
    // cd1 lacks the file, so cd2 is found before cd3. The backslash in the asked name comes back
    // as "/".
    EXPECT_EQ(tovrin.CDFilePath("Acrobat\\Setup.exe"), path("cd2") + "/Acrobat/Setup.exe");
    EXPECT_EQ(tovrin.CDFilePath("Missing.pdf"), "");

    // With no discs listed the search finds nothing and gives an empty string.
    tovrin.CdDriveLister([] { return std::vector<std::string>{}; });
    EXPECT_EQ(tovrin.CDFilePath("Acrobat\\Setup.exe"), "");
}

TEST_F(TovrinTest, HandbookIsOfferedOnlyAsAnExistingDocument) {
    // The Windows introduction program is never offered.
    writeFile("INTRO.EXE", "MZ");
    // The introduction program is refused even though the file exists.
    tovrin.PathToTechnicalHandbook(path("INTRO.EXE"));
    tovrin.CdDriveLister([] { return std::vector<std::string>{}; });
    EXPECT_EQ(tovrin.TechnicalHandbookToOffer(), "");

    // A registered document that is missing is looked for on the CDs.
    const std::string onCd =
        "cd/K733/Program Files/Tovrin Building Systems/K733 Velantrix Handbook";
    // A registered path that does not exist is looked for on each disc under this installation
    // layout, and the copy found there is offered.
    std::filesystem::create_directories(dir.path() / onCd);
    writeFile(onCd + "/Handbook.pdf", "%PDF-1.4\n");
    tovrin.PathToTechnicalHandbook("/nowhere/Handbook.pdf");
    tovrin.CdDriveLister([this] { return std::vector<std::string>{path("cd") + "/"}; });
    EXPECT_EQ(tovrin.TechnicalHandbookToOffer(), path(onCd + "/Handbook.pdf"));

    // A registered document that exists is offered as it stands, without a disc search.
    writeFile("Handbook.pdf", "%PDF-1.4\n");
    tovrin.PathToTechnicalHandbook(path("Handbook.pdf"));
    EXPECT_EQ(tovrin.TechnicalHandbookToOffer(), path("Handbook.pdf"));
}

} // namespace
