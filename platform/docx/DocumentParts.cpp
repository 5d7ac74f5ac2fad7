/*
 * Helpers for the part-handling code. They parse a part's XML and find the main namespace prefix
 * it uses, and they walk nodes in document order without an XPath query. They also turn part names
 * and relationship targets into package-relative names without a leading "/". The name helpers
 * work on strings alone and never look at the package.
 */
#include "platform/docx/DocumentParts.h"

#include <vector>

namespace vx::docx::detail {

bool ParsePart(Part &part) {
    // The tree is built in a fresh document and moved into the part only on success, so a failed
    // parse leaves part.xml as it was. parse_ws_pcdata_single keeps a whitespace-only text node
    // when it is its element's only child, so a text of one space survives.
    auto xml = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result = xml->load_buffer(
        part.bytes.data(), part.bytes.size(),
        pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single,
        pugi::encoding_utf8);
    if (!result || !xml->document_element())
        return false;
    part.xml = std::move(xml);
    bool found = false;
    // found is not used here: when the main namespace is not bound on the root, w stays "" and
    // names are compared unprefixed.
    part.w = PrefixOf(part.xml->document_element(), kWordNamespace, found);
    return true;
}

pugi::xml_node NextInDocumentOrder(const pugi::xml_node &node, const pugi::xml_node &root) {
    if (pugi::xml_node child = node.first_child())
        return child;
    // Climbs only up to root, never past it: for root > a > b, where b has no child or sibling and
    // a has sibling c, the node after b is c.
    for (pugi::xml_node n = node; n && n != root; n = n.parent())
        if (pugi::xml_node next = n.next_sibling())
            return next;
    return {};
}

std::string PrefixOf(const pugi::xml_node &root, std::string_view ns, bool &found) {
    found = false;
    for (const pugi::xml_attribute &a : root.attributes()) {
        const std::string_view name = a.name();
        if (a.value() != ns)
            continue;
        if (name == "xmlns") {
            found = true;
            return {};
        }
        if (name.starts_with("xmlns:")) {
            found = true;
            return std::string(name.substr(6)) + ":";
        }
    }
    return {};
}

std::string FolderOf(std::string_view partName) {
    const auto slash = partName.rfind('/');
    return slash == std::string_view::npos ? std::string()
                                           : std::string(partName.substr(0, slash + 1));
}

std::string RelationshipsPartOf(std::string_view partName) {
    const auto slash = partName.rfind('/');
    const std::string folder = FolderOf(partName);
    const std::string_view file =
        slash == std::string_view::npos ? partName : partName.substr(slash + 1);
    return folder + "_rels/" + std::string(file) + ".rels";
}

std::string ResolveTarget(std::string_view sourcePart, std::string_view target) {
    // A leading "/" means the package root; otherwise the target joins the source's folder.
    // "word/document.xml" with "../media/a.png" joins to "word/../media/a.png" and resolves to
    // "media/a.png"; a ".." above the root is dropped.
    std::string joined = !target.empty() && target.front() == '/'
                             ? std::string(target.substr(1))
                             : FolderOf(sourcePart) + std::string(target);
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= joined.size()) {
        const auto slash = joined.find('/', start);
        const std::string segment =
            joined.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (segment == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    std::string resolved;
    for (const auto &s : segments) {
        if (!resolved.empty())
            resolved += '/';
        resolved += s;
    }
    return resolved;
}

std::string_view LocalName(std::string_view qualified) {
    const auto colon = qualified.find(':');
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

} // namespace vx::docx::detail
