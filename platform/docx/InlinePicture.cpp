/*
 * Reads a picture's format and pixel size from the header fields of PNG, GIF and BMP files, or by
 * walking JPEG segments up to the frame header. It then builds the inline drawing that shows the
 * picture, sized in English Metric Units. The drawing refers to the picture's bytes only through
 * relId.
 */
#include "platform/docx/InlinePicture.h"

namespace vx::docx::detail {

namespace {

// Big-endian reads of two and four bytes; the caller checks the bounds. For example, bytes 0x01
// 0x90 give 400.
uint32_t Big16(std::string_view b, std::size_t at) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 8) |
           static_cast<uint8_t>(b[at + 1]);
}
uint32_t Big32(std::string_view b, std::size_t at) {
    return (Big16(b, at) << 16) | Big16(b, at + 2);
}
uint32_t Little16(std::string_view b, std::size_t at) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8) |
           static_cast<uint8_t>(b[at]);
}
uint32_t Little32(std::string_view b, std::size_t at) {
    return (Little16(b, at + 2) << 16) | Little16(b, at);
}

std::optional<PictureInfo> Jpeg(std::string_view b) {
    std::size_t i = 2;
    // Keeping i + 9 below the size keeps every read in this step, up to b[i + 8], inside the
    // bytes.
    while (i + 9 < b.size()) {
        if (static_cast<uint8_t>(b[i]) != 0xFF)
            return std::nullopt;
        const uint8_t marker = static_cast<uint8_t>(b[i + 1]);
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        const uint32_t length = Big16(b, i + 2);
        // For a frame header, height is read at offset 5 from the marker and width at offset 7,
        // hence the order of the two reads.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame)
            return PictureInfo{"jpeg", "image/jpeg", Big16(b, i + 7), Big16(b, i + 5)};
        // A length counts its own two bytes, so a length below 2 cannot be a segment and the walk
        // gives up.
        if (length < 2)
            return std::nullopt;
        i += 2 + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<PictureInfo> ReadPictureInfo(std::string_view b) {
    std::optional<PictureInfo> info;
    // Each branch first checks that the bytes reach the last field it reads. That is 24 bytes for
    // PNG's height at 20 to 23, 10 for GIF and 26 for BMP's height at 22 to 25.
    if (b.size() >= 24 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8) &&
        b.substr(12, 4) == "IHDR")
        info = PictureInfo{"png", "image/png", Big32(b, 16), Big32(b, 20)};
    else if (b.size() >= 4 && static_cast<uint8_t>(b[0]) == 0xFF &&
             static_cast<uint8_t>(b[1]) == 0xD8)
        info = Jpeg(b);
    else if (b.size() >= 10 && (b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a"))
        info = PictureInfo{"gif", "image/gif", Little16(b, 6), Little16(b, 8)};
    else if (b.size() >= 26 && b.substr(0, 2) == "BM") {
        const auto height = static_cast<int32_t>(Little32(b, 22)); // negative: top-down rows
        info =
            PictureInfo{"bmp", "image/bmp", Little32(b, 18),
                        static_cast<uint32_t>(height < 0 ? -static_cast<int64_t>(height) : height)};
    }
    // Zero sizes and sides over 100000 pixels are refused, which also bounds the EMU products.
    if (!info || info->widthPx == 0 || info->heightPx == 0 || info->widthPx > 100000 ||
        info->heightPx > 100000)
        return std::nullopt;
    return info;
}

pugi::xml_node InsertInlineDrawing(Part &part, pugi::xml_node anchor, const PictureInfo &info,
                                   const std::string &relId, uint32_t drawingId) {
    // English Metric Units: 914400 to the inch, so 9525 to a pixel at 96 dots per inch.
    const std::string cx = std::to_string(static_cast<uint64_t>(info.widthPx) * 9525u);
    const std::string cy = std::to_string(static_cast<uint64_t>(info.heightPx) * 9525u);
    const std::string id = std::to_string(drawingId);
    const std::string name = "Picture " + id;
    // The run becomes the anchor's next sibling. Its name uses the part's own main prefix, so it
    // matches the markup around it.
    pugi::xml_node run = anchor.parent().insert_child_after(part.q("r").c_str(), anchor);
    pugi::xml_node drawing = run.append_child(part.q("drawing").c_str());
    pugi::xml_node inl = drawing.append_child("wp:inline");
    // Each drawing element declares its own namespace (wp here, and a, pic and r below). The
    // inserted markup therefore reads the same whatever the part's root declares.
    inl.append_attribute("xmlns:wp") =
        "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
    for (const char *d : {"distT", "distB", "distL", "distR"})
        inl.append_attribute(d) = "0";
    pugi::xml_node extent = inl.append_child("wp:extent");
    extent.append_attribute("cx") = cx.c_str();
    extent.append_attribute("cy") = cy.c_str();
    pugi::xml_node docPr = inl.append_child("wp:docPr");
    // docPr and cNvPr share the drawingId and the name, for example "Picture 3" for id 3. extent
    // and the transform's ext share cx and cy, which is 952500 for 100 pixels.
    docPr.append_attribute("id") = id.c_str();
    docPr.append_attribute("name") = name.c_str();
    pugi::xml_node graphic = inl.append_child("a:graphic");
    graphic.append_attribute("xmlns:a") = "http://schemas.openxmlformats.org/drawingml/2006/main";
    pugi::xml_node data = graphic.append_child("a:graphicData");
    data.append_attribute("uri") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
    pugi::xml_node pic = data.append_child("pic:pic");
    pic.append_attribute("xmlns:pic") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
    pugi::xml_node nv = pic.append_child("pic:nvPicPr");
    pugi::xml_node cNvPr = nv.append_child("pic:cNvPr");
    cNvPr.append_attribute("id") = id.c_str();
    cNvPr.append_attribute("name") = name.c_str();
    nv.append_child("pic:cNvPicPr");
    pugi::xml_node fill = pic.append_child("pic:blipFill");
    pugi::xml_node blip = fill.append_child("a:blip");
    blip.append_attribute("xmlns:r") = kRelationshipsNamespace;
    blip.append_attribute("r:embed") = relId.c_str();
    fill.append_child("a:stretch").append_child("a:fillRect");
    pugi::xml_node sp = pic.append_child("pic:spPr");
    pugi::xml_node xfrm = sp.append_child("a:xfrm");
    pugi::xml_node off = xfrm.append_child("a:off");
    off.append_attribute("x") = "0";
    off.append_attribute("y") = "0";
    pugi::xml_node ext = xfrm.append_child("a:ext");
    ext.append_attribute("cx") = cx.c_str();
    ext.append_attribute("cy") = cy.c_str();
    pugi::xml_node geom = sp.append_child("a:prstGeom");
    geom.append_attribute("prst") = "rect";
    geom.append_child("a:avLst");
    return run;
}

} // namespace vx::docx::detail
