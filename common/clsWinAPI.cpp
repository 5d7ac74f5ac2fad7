// The settings-file members of clsWinAPI. The window, shell, folder and bitmap members are
// defined in common/ui.
#include "common/clsWinAPI.h"

#include "platform/ProfileStrings.h"

namespace {
// The classic callers read every setting through a buffer of this many characters.
constexpr std::size_t kProfileBufferSize = 1024;
} // namespace

// The platform call takes section, key, default, buffer size and file, in that order, unlike this
// member's file-first order; the fixed buffer size is what limits how long a returned value can
// be.
std::string clsWinAPI::API_PrivateProfileString(const std::string &FileName,
                                                const std::string &ApplicationName,
                                                const std::string &KeyName,
                                                const std::string &Default) const {
    return vx::GetPrivateProfileString(ApplicationName, KeyName, Default, kProfileBufferSize,
                                       FileName);
}

// Default is ignored, and NewValue is written exactly as given.
void clsWinAPI::API_PrivateProfileString(const std::string &FileName,
                                         const std::string &ApplicationName,
                                         const std::string &KeyName,
                                         const std::string & /*Default*/,
                                         const std::string &NewValue) const {
    vx::WritePrivateProfileString(ApplicationName, KeyName, NewValue, FileName);
}

int32_t clsWinAPI::API_PrivateProfileInt(const std::string &FileName,
                                         const std::string &ApplicationName,
                                         const std::string &KeyName, int32_t Default) const {
    // Default goes to the platform call unchanged; reading the leading number of the value is left
    // to that call.
    return vx::GetPrivateProfileInt(ApplicationName, KeyName, Default, FileName);
}

void clsWinAPI::API_PrivateProfileInt(const std::string &FileName,
                                      const std::string &ApplicationName,
                                      const std::string &KeyName, int32_t /*Default*/,
                                      int32_t NewValue) const {
    // The number goes through the string setter, so both setters store a value the same way: -12
    // is written as the text "-12". The empty text is passed as Default because the string setter
    // ignores it.
    API_PrivateProfileString(FileName, ApplicationName, KeyName, std::string(),
                             std::to_string(NewValue));
}

void clsWinAPI::API_FlushPrivateProfile(const std::string &FileName) const {
    // With no section, key or value, the call writes no key and only asks for FileName to be made
    // complete on disk.
    vx::WritePrivateProfileString(std::nullopt, std::nullopt, std::nullopt, FileName);
}
