#pragma once
// A design put back from its file, as the program opens a saved design: a test can give the design
// a value the forms would refuse and see what opening a file that holds it does.

#include <filesystem>
#include <functional>
#include <string>

#include "model/Profile.h"
#include "shell/designfile/DesignFileModel.h"
#include "shell/designfile/DesignFileStorage.h"

namespace designformtest {

// Writes the design held now to `file`, lets `meanwhile` put another design in its place (and
// close the forms over it), then reads the file back over that. Answers the writer's or the
// reader's error, empty when the design came back.
inline std::string ReopenDesign(const std::filesystem::path &file, ProfileCollection &profiles,
                                const std::function<void()> &meanwhile) {
    if (std::string error = designfile::WriteDesignFile(file, designfile::CaptureDesign());
        !error.empty())
        return error;
    meanwhile();
    const designfile::DecodeResult read = designfile::ReadDesignFile(file);
    if (!read)
        return read.error;
    designfile::ApplyDesign(*read.record, profiles);
    return {};
}

} // namespace designformtest
