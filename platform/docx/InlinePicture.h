#pragma once
// Pictures a document can embed: the format and pixel size read from the file's own header,
// and the inline drawing that shows one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/docx/DocumentParts.h"

namespace vx::docx::detail {

struct PictureInfo {
    std::string extension;   // "png", "jpeg", "gif", "bmp"
    std::string contentType; // "image/png", ...
    uint32_t widthPx = 0;
    uint32_t heightPx = 0;
};

// The picture's format and size; nothing when the bytes are not a PNG, JPEG, GIF or BMP
// picture with a size.
std::optional<PictureInfo> ReadPictureInfo(std::string_view bytes);

// A run holding the inline drawing of the picture with relationship `relId`, inserted after
// `anchor`; `drawingId` must be unique in the document.
pugi::xml_node InsertInlineDrawing(Part &part, pugi::xml_node anchor, const PictureInfo &info,
                                   const std::string &relId, uint32_t drawingId);

} // namespace vx::docx::detail
