#pragma once
// Inside a WordprocessingML package: its parts, content types and relationships, and the
// element names of the main namespace as each part spells them. Used by the document's own
// source files only.

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vx::docx::detail {

inline constexpr const char *kWordNamespace =
    "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr const char *kRelationshipsNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char *kRelTypeBase =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// One part of the package. A part that the document works on is held parsed and written out
// again on save; every other part keeps its bytes unchanged.
struct Part {
    std::string name; // without a leading "/"
    std::string bytes;
    std::unique_ptr<pugi::xml_document> xml;
    std::string w; // the prefix of the main namespace with its colon ("w:"), "" when default

    std::string q(std::string_view local) const { return w + std::string(local); }
    bool is(const pugi::xml_node &node, std::string_view local) const {
        const std::string_view name = node.name();
        return name.size() == w.size() + local.size() && name.starts_with(w) &&
               name.ends_with(local);
    }
};

// Parses the part's bytes; false when they are not well-formed XML.
bool ParsePart(Part &part);
// The prefix bound to the namespace on the part's root element ("x:"), "" for the default
// namespace; `found` tells whether it is bound at all.
std::string PrefixOf(const pugi::xml_node &root, std::string_view ns, bool &found);

// The folder of a part ("word/" for "word/document.xml"), and the name of its relationships
// part ("word/_rels/document.xml.rels").
std::string FolderOf(std::string_view partName);
std::string RelationshipsPartOf(std::string_view partName);
// A relationship's target taken relative to its source part, with "." and ".." resolved.
std::string ResolveTarget(std::string_view sourcePart, std::string_view target);

// Local name of an element or attribute ("w:p" -> "p").
std::string_view LocalName(std::string_view qualified);

// The node after `node` in document order (its first child, else the next sibling of it or of
// its nearest ancestor that has one), never leaving `root`; empty at the end. A walk with it
// costs what lies between, where an XPath axis query would visit the whole part.
pugi::xml_node NextInDocumentOrder(const pugi::xml_node &node, const pugi::xml_node &root);

} // namespace vx::docx::detail
