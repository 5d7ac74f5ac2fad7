#include "model/ModelEnvironment.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

#include "model/Diagnostics.h"

namespace fs = std::filesystem;

namespace {

fs::path &FolderOverride() {
    static fs::path folder;
    return folder;
}

std::function<void(const std::string &, const std::string &)> &MessageHandler() {
    static std::function<void(const std::string &, const std::string &)> handler;
    return handler;
}

fs::path ExecutableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

} // namespace

fs::path ReferenceDataFolder() {
    const fs::path &o = FolderOverride();
    return o.empty() ? ExecutableFolder() : o;
}

void SetReferenceDataFolder(fs::path folder) {
    FolderOverride() = std::move(folder);
}

fs::path PerUserDataFolder() {
    fs::path base;
    if (const char *xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char *home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".config";
    else
        base = fs::temp_directory_path();
    fs::path folder = base / "VXDesign";
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder;
}

void ShowCriticalMessage(const std::string &text, const std::string &title) {
    if (const auto &handler = MessageHandler())
        handler(text, title);
    else
        TraceLine(title + ": " + text);
}

void SetCriticalMessageHandler(
    std::function<void(const std::string &, const std::string &)> handler) {
    MessageHandler() = std::move(handler);
}
