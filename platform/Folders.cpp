/*
 * Locates the running executable through the /proc/self/exe link and builds per-user config and
 * cache folders from an XDG variable, HOME or /tmp; the version comes from build macros.
 */
#include "platform/Folders.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace vx {

fs::path ProgramFile() {
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read the path is empty, and so is ProgramFolder's result.
    return ec ? fs::path() : p;
}

fs::path ProgramFolder() {
    return ProgramFile().parent_path();
}

namespace {

// <$variable>/VXDesign when the variable holds an absolute path, else <home>/<fallback>/VXDesign;
// created (with its parents) when missing.
fs::path XdgFolder(const char *variable, const char *fallback) {
    fs::path base;
    const char *xdg = std::getenv(variable);
    if (xdg != nullptr && *xdg != '\0' && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char *home = std::getenv("HOME");
        // With HOME unset or empty the config folder becomes /tmp/.config/VXDesign.
        base = fs::path(home != nullptr && *home != '\0' ? home : "/tmp") / fallback;
    }
    fs::path folder = base / "VXDesign";
    std::error_code ec;
    // A failure to create is kept in ec, and the path is returned all the same.
    fs::create_directories(folder, ec);
    return folder;
}

} // namespace

fs::path PerUserFolder() {
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

fs::path PerUserCacheFolder() {
    return XdgFolder("XDG_CACHE_HOME", ".cache");
}

ProgramVersion ApplicationVersion() {
#if defined(VX_VERSION_MAJOR) && defined(VX_VERSION_MINOR) && defined(VX_VERSION_PATCH)
    return ProgramVersion{VX_VERSION_MAJOR, VX_VERSION_MINOR, VX_VERSION_PATCH};
#else
    return ProgramVersion{1, 0, 0};
#endif
}

} // namespace vx
