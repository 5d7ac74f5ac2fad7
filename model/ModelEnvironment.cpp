/*
 * Holds the data model's overridable services as function-local statics: a reference folder
 * override and a message handler, each falling back to a default when empty.
 */
#include "model/ModelEnvironment.h"

#include "model/DesignTraceSwitch.h"
#include "model/FirmDetails.h"
#include "model/ReferenceFiles.h"
#include "platform/Folders.h"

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

} // namespace

fs::path ReferenceDataFolder() {
    const fs::path &o = FolderOverride();
    return o.empty() ? vx::ProgramFolder() : o;
}

void SetReferenceDataFolder(fs::path folder) {
    FolderOverride() = std::move(folder);
    // Both caches are dropped so that the next read of reference files or firm details comes from
    // the new folder.
    ForgetReferenceFilesRead();
    firm::ForgetFirmDetailsRead();
}

fs::path PerUserDataFolder() {
    return vx::PerUserFolder();
}

// Without a handler the message is written as one trace line, "title: text".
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
