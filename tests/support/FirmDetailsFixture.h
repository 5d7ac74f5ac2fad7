#pragma once
// The firm's details as an installer may give them: while the object lives, the reference data
// folder holds a details file of the test's own (and nothing else).

#include <filesystem>
#include <fstream>
#include <string>

#include "model/FirmDetails.h"
#include "model/ModelEnvironment.h"
#include "platform/Folders.h"
#include "tests/support/TestEnv.h"

namespace vxtest {

// Every detail given, each line as long as a real firm's.
inline const std::string kFullFirmDetails = "Name=Harrowgate Deck Systems Ltd\r\n"
                                            "AddressLine1=Unit 14, Riverside Business Park\r\n"
                                            "AddressLine2=Old Wharf Road\r\n"
                                            "AddressLine3=Eastbridge, Northamptonshire\r\n"
                                            "AddressLine4=NN17 4QX\r\n"
                                            "Telephone=+44 (0)1536 555 0142\r\n"
                                            "Fax=+44 (0)1536 555 0143\r\n"
                                            "Email=design@harrowgate-deck.example\r\n"
                                            "Web=https://harrowgate-deck.example\r\n";

class ScopedFirmDetails {
public:
    explicit ScopedFirmDetails(const std::string &text) {
        std::ofstream(dir_ / firm::kFirmDetailsFile, std::ios::binary) << text;
        SetReferenceDataFolder(dir_.path());
    }
    ~ScopedFirmDetails() { SetReferenceDataFolder({}); }
    ScopedFirmDetails(const ScopedFirmDetails &) = delete;
    ScopedFirmDetails &operator=(const ScopedFirmDetails &) = delete;

private:
    TempDir dir_;
};

// The reference data folder as an installer leaves it: the program's reference data beside a
// details file of the test's own.
class ScopedInstalledFirmDetails {
public:
    explicit ScopedInstalledFirmDetails(const std::string &text) {
        for (const char *file :
             {"DECKPROP.BIN", "MINDEPTH.BIN", "FIRE-TAB.DAT", "StrovaneFireTable.xml"})
            std::filesystem::copy_file(vx::ProgramFolder() / file, dir_ / file);
        std::ofstream(dir_ / firm::kFirmDetailsFile, std::ios::binary) << text;
        SetReferenceDataFolder(dir_.path());
    }
    ~ScopedInstalledFirmDetails() { SetReferenceDataFolder({}); }
    ScopedInstalledFirmDetails(const ScopedInstalledFirmDetails &) = delete;
    ScopedInstalledFirmDetails &operator=(const ScopedInstalledFirmDetails &) = delete;

private:
    TempDir dir_;
};

} // namespace vxtest
