#pragma once
// The two folders the program knows. The program folder holds the executables and the
// reference data and is never written to; everything the program writes (settings, logs,
// window positions, client details, temporary files) goes to the per-user folder.

#include <filesystem>

namespace vx {

// The folder of the running executable.
std::filesystem::path ProgramFolder();
// The full path of the running executable.
std::filesystem::path ProgramFile();

// $XDG_CONFIG_HOME/VXDesign when XDG_CONFIG_HOME is set to an absolute path, else
// $HOME/.config/VXDesign; created (with its parents) when missing. Read afresh on each call,
// so tests can point it elsewhere.
std::filesystem::path PerUserFolder();
// $XDG_CACHE_HOME/VXDesign (default $HOME/.cache/VXDesign), made the same way: files written
// only to be shown, which the user may lose without losing work.
std::filesystem::path PerUserCacheFolder();

// The program's version, from the build.
struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};
ProgramVersion ApplicationVersion();

} // namespace vx
