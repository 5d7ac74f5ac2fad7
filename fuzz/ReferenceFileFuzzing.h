#pragma once
// What the reference-data fuzz targets share: a scratch folder for the file a loader reads (the
// per-user folder, where the profile loader writes its index, points into it too), a count of
// the messages the loaders show, and the end of a run that met anything but a loader's
// documented refusal.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "model/ModelEnvironment.h"

namespace refdatafuzz {

inline std::filesystem::path &Folder() {
    static std::filesystem::path folder;
    return folder;
}

// The messages shown since the count was last cleared.
inline int &Messages() {
    static int shown = 0;
    return shown;
}

inline void Initialize(const char *name) {
    std::string folder = (std::filesystem::temp_directory_path() / name).string() + ".XXXXXX";
    if (!::mkdtemp(folder.data()))
        std::abort();
    Folder() = folder;
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    SetCriticalMessageHandler([](const std::string &, const std::string &) { ++Messages(); });
}

inline std::filesystem::path WriteFile(const char *name, std::string_view bytes) {
    const std::filesystem::path path = Folder() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush())
        std::abort();
    return path;
}

[[noreturn]] inline void Unexpected(const char *what) {
    std::fprintf(stderr, "Not a documented refusal: %s\n", what);
    std::abort();
}

inline void Expect(bool holds, const char *what) {
    if (!holds)
        Unexpected(what);
}

inline void Finite(float value) {
    Expect(std::isfinite(value), "a capacity that is not a finite number");
}

// Runs a part of the target in which every error but the refusals it catches itself is a fault.
template <typename Body> void Guarded(Body body) {
    try {
        body();
    } catch (const std::exception &e) {
        Unexpected(e.what());
    } catch (...) {
        Unexpected("an exception of no known type");
    }
}

} // namespace refdatafuzz
