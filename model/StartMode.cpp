/*
 * Reads and writes the DefaultToWizard setting in an INI file. The file path and section come from
 * a source that SetApplicationIniSource can replace. When no source is set, the file is
 * VXDesign.INI in the per-user data folder and the section is named after the program title.
 */
#include "model/BasWizard.h"

#include "model/ModelEnvironment.h"
#include "platform/ProfileStrings.h"

namespace fs = std::filesystem;

namespace basWizard {

namespace {

// The settings live in the program's own section, named after its title.
constexpr const char *kProgramTitle = "Velantrix Design Software";

// An empty path function or an empty section each falls back to its default on its own.
struct IniSource {
    std::function<fs::path()> path;
    std::string section;
};

IniSource &Ini() {
    static IniSource source;
    return source;
}

} // namespace

fs::path ApplicationIniPath() {
    const auto &source = Ini();
    return source.path ? source.path() : PerUserDataFolder() / "VXDesign.INI";
}

std::string ApplicationIniSection() {
    const auto &source = Ini();
    return source.section.empty() ? std::string(kProgramTitle) : source.section;
}

// A missing key reads as "True"; the value is read up to 255 characters.
std::string DefaultToWizard() {
    return vx::GetPrivateProfileString(ApplicationIniSection(), "DefaultToWizard", "True", 255,
                                       ApplicationIniPath());
}

void SetDefaultToWizardTrue() {
    vx::WritePrivateProfileString(ApplicationIniSection(), std::string_view("DefaultToWizard"),
                                  std::string_view("True"), ApplicationIniPath());
}

void SetDefaultToWizardFalse() {
    vx::WritePrivateProfileString(ApplicationIniSection(), std::string_view("DefaultToWizard"),
                                  std::string_view("False"), ApplicationIniPath());
}

void SetApplicationIniSource(std::function<fs::path()> path, std::string section) {
    // Both parts are replaced together, so leaving one empty restores its default.
    Ini() = IniSource{std::move(path), std::move(section)};
}

} // namespace basWizard
