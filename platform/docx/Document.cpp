/*
 * Loads a word-processing package from zip bytes, checks that it is one, lets callers edit it
 * through bookmarks, and writes it back as a zip. Impl owns every part, parses a part's XML only
 * when it is first needed, and keeps the content types, the main part and the stories (body, then
 * headers, then footers) that bookmark lookups walk. It also keeps a selection (part and
 * paragraph) and a case-insensitive bookmark index that is built lazily. Edits change the parsed
 * XML in place. Edits that can delete bookmarks mark the index stale and reset the selection.
 * Saving writes parsed parts freshly serialized and untouched parts as their original bytes.
 */
#include "platform/docx/Document.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <unordered_map>

#include "platform/docx/BookmarkText.h"
#include "platform/docx/DocumentParts.h"
#include "platform/docx/InlinePicture.h"
#include "platform/docx/Package.h"
#include "platform/docx/Pages.h"
#include "platform/docx/Paragraphs.h"
#include "platform/docx/Tables.h"

namespace vx::docx {

using detail::Part;

namespace {

constexpr const char *kContentTypesPart = "[Content_Types].xml";
constexpr const char *kPackageRelsPart = "_rels/.rels";
// The four main-part types Load accepts: document, template, and the macro-enabled form of each;
// IsTemplate tests for the two template types.
constexpr const char *kMainDocumentType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
constexpr const char *kMainTemplateType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml";
constexpr const char *kMacroDocumentType = "application/vnd.ms-word.document.macroEnabled.main+xml";
constexpr const char *kMacroTemplateType =
    "application/vnd.ms-word.template.macroEnabledTemplate.main+xml";
// Given to a settings part that SetPrintLayout has to create.
constexpr const char *kSettingsType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml";
// Registered as the Default for the "rels" extension when a relationships part is first made.
constexpr const char *kRelationshipsType =
    "application/vnd.openxmlformats-package.relationships+xml";

// Parts that carry macros or what only macros use; a document made from a template has none.
bool IsMacroContentType(std::string_view type) {
    return type == "application/vnd.ms-office.vbaProject" ||
           type == "application/vnd.ms-word.vbaData+xml" ||
           type == "application/vnd.ms-word.keyMapCustomizations+xml" ||
           type == "application/vnd.ms-word.attachedToolbars";
}

// Matches on the end of the relationship Type URI, so these types are recognised under any base.
// MakeDocumentFromTemplate drops such relationships even when their target part is kept.
bool IsMacroRelationship(std::string_view type) {
    return type.ends_with("/vbaProject") || type.ends_with("/wordVbaData") ||
           type.ends_with("/keyMapCustomizations") || type.ends_with("/attachedToolbars");
}

// Byte-wise ASCII comparison that ignores case; strings of different lengths never match because
// the four-iterator std::equal compares lengths. Part names are compared this way throughout.
bool IEquals(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Gives the normalised key for the dropped-part set, extension matching and the bookmark index.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char &c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The source part of a relationships part ("word/_rels/document.xml.rels" ->
// "word/document.xml"; "_rels/.rels" -> "").
std::string SourceOfRelationships(std::string_view relsName) {
    // rfind takes the last "_rels/" folder. For "word/_rels/document.xml.rels" the marker is at 5,
    // the prefix is "word/", and the 12 characters after position 11, less ".rels", give
    // "document.xml". The length cannot go negative, because ".rels" contains no '/' and so cannot
    // overlap "_rels/".
    const auto marker = relsName.rfind("_rels/");
    if (marker == std::string_view::npos || !relsName.ends_with(".rels"))
        return {};
    std::string source(relsName.substr(0, marker));
    source += relsName.substr(marker + 6, relsName.size() - marker - 6 - 5);
    return source;
}

} // namespace

struct Document::Impl {
    // Owns the parts in the order ReadZip returned them, with new parts appended. The pointers
    // below point into these unique_ptrs, so the vector can grow without moving them.
    std::vector<std::unique_ptr<Part>> parts;
    Part *contentTypes = nullptr;
    Part *main = nullptr;
    // The main part comes first, then headers, then footers in relationship order, each part only
    // once. "First bookmark of a name" means first in this order.
    std::vector<Part *> stories; // body, headers, footers
    // Set by SelectBookmark and SetTableCellText. Deleting edits reset it to the body's first
    // paragraph because the old node may be gone.
    Part *selectionPart = nullptr;
    pugi::xml_node selection;

    // Linear scan that returns the first part whose name matches without regard to case.
    Part *Find(std::string_view name) const {
        for (const auto &p : parts)
            if (IEquals(p->name, name))
                return p.get();
        return nullptr;
    }

    // Answers null when the part is missing or its XML does not parse. A part that already has a
    // tree is reused and not parsed again.
    Part *Parsed(std::string_view name) const {
        Part *part = Find(name);
        if (!part || (!part->xml && !detail::ParsePart(*part)))
            return nullptr;
        return part;
    }

    // The part goes at the end, so it is saved after every existing part. The parse result is
    // ignored: InsertPicture adds image bytes this way and then drops the tree.
    Part &Add(std::string name, std::string xml) {
        auto part = std::make_unique<Part>();
        part->name = std::move(name);
        part->bytes = std::move(xml);
        detail::ParsePart(*part);
        parts.push_back(std::move(part));
        return *parts.back();
    }

    // An Override for the exact name, written with a leading "/" and compared without case, wins
    // over a Default. For example, "word/document.xml" looks for "/word/document.xml" first and
    // then the extension "xml". A name with no dot only matches a Default with an empty Extension.
    // The answer is empty when neither matches.
    std::string ContentTypeOf(std::string_view partName) const {
        const pugi::xml_node types = contentTypes->xml->document_element();
        const std::string wanted = "/" + std::string(partName);
        for (const pugi::xml_node &o : types.children())
            if (detail::LocalName(o.name()) == "Override" &&
                IEquals(o.attribute("PartName").value(), wanted))
                return o.attribute("ContentType").value();
        const auto dot = partName.rfind('.');
        const std::string extension =
            dot == std::string_view::npos ? std::string() : Lower(partName.substr(dot + 1));
        for (const pugi::xml_node &d : types.children())
            if (detail::LocalName(d.name()) == "Default" &&
                Lower(d.attribute("Extension").value()) == extension)
                return d.attribute("ContentType").value();
        return {};
    }

    // Retypes the existing Override for the part, or appends a new one.
    void SetOverride(const std::string &partName, const char *type) {
        pugi::xml_node types = contentTypes->xml->document_element();
        const std::string wanted = "/" + partName;
        for (pugi::xml_node o : types.children())
            if (detail::LocalName(o.name()) == "Override" &&
                IEquals(o.attribute("PartName").value(), wanted)) {
                o.attribute("ContentType").set_value(type);
                return;
            }
        pugi::xml_node o = types.append_child("Override");
        o.append_attribute("PartName") = wanted.c_str();
        o.append_attribute("ContentType") = type;
    }

    // Leaves an existing Default for the extension, and its type, untouched. A new one goes first
    // among the Types children.
    void EnsureDefault(const std::string &extension, const std::string &type) {
        pugi::xml_node types = contentTypes->xml->document_element();
        for (const pugi::xml_node &d : types.children())
            if (detail::LocalName(d.name()) == "Default" &&
                Lower(d.attribute("Extension").value()) == Lower(extension))
                return;
        pugi::xml_node d = types.prepend_child("Default");
        d.append_attribute("Extension") = extension.c_str();
        d.append_attribute("ContentType") = type.c_str();
    }

    // The relationships part of a part, made when asked for and missing.
    Part *RelationshipsOf(const Part &source, bool create) {
        const std::string name = detail::RelationshipsPartOf(source.name);
        if (Part *rels = Parsed(name))
            return rels;
        if (!create)
            return nullptr;
        // The new part's name ends in ".rels", so this Default gives it its content type.
        EnsureDefault("rels", kRelationshipsType);
        return &Add(name, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
                          "2006/relationships\"/>");
    }

    // Internal targets of one type, resolved to part names, in the relationships' order.
    std::vector<std::string> Targets(const Part &source, std::string_view typeSuffix) {
        std::vector<std::string> targets;
        Part *rels = RelationshipsOf(source, false);
        if (!rels)
            return targets;
        for (const pugi::xml_node &r : rels->xml->document_element().children()) {
            const std::string_view type = r.attribute("Type").value();
            // External targets are addresses, not parts, so they are skipped. A suffix such as
            // "/header" matches any relationship Type ending in it.
            if (type.ends_with(typeSuffix) &&
                std::string_view(r.attribute("TargetMode").value()) != "External")
                targets.push_back(
                    detail::ResolveTarget(source.name, r.attribute("Target").value()));
        }
        return targets;
    }

    // Picks the first free id among "rIdVx1", "rIdVx2", …; the loop runs at least once because id
    // starts empty. With rId1 and rIdVx1 already taken, the answer is rIdVx2.
    std::string AddRelationship(const Part &source, const std::string &type,
                                const std::string &target) {
        Part *rels = RelationshipsOf(source, true);
        pugi::xml_node root = rels->xml->document_element();
        std::set<std::string> ids;
        for (const pugi::xml_node &r : root.children())
            ids.insert(r.attribute("Id").value());
        std::string id;
        for (int n = 1; id.empty() || ids.count(id); ++n)
            id = "rIdVx" + std::to_string(n);
        pugi::xml_node r = root.append_child("Relationship");
        r.append_attribute("Id") = id.c_str();
        r.append_attribute("Type") = type.c_str();
        r.append_attribute("Target") = target.c_str();
        return id;
    }

    // A bookmarkStart node together with its story part; a Mark with no part means "not found".
    struct Mark {
        Part *part = nullptr;
        pugi::xml_node start;
        explicit operator bool() const { return part != nullptr; }
    };

    // Walks each story from its root in document order. The visitor returns false to stop the
    // whole walk.
    template <typename Visit> void ForEachBookmark(Visit visit) const {
        for (Part *part : stories) {
            const pugi::xml_node root = part->xml->document_element();
            for (pugi::xml_node n = root; n; n = detail::NextInDocumentOrder(n, root))
                if (part->is(n, "bookmarkStart") && !visit(Mark{part, n}))
                    return;
        }
    }

    // The attribute name is qualified with the part's own Word prefix.
    std::string NameOf(const Mark &m) const {
        return m.start.attribute(m.part->q("name").c_str()).value();
    }

    // The bookmarks by name, each name's marks in collection order, made once and kept up to
    // date by the edits, so that a report's hundreds of lookups cost one walk of the document.
    // Names compare without regard to case, as a word processor's do.
    mutable std::unordered_map<std::string, std::vector<Mark>> index;
    mutable bool indexed = false;

    // The first call after ReindexBookmarks rebuilds the whole index. A name's list can be left
    // empty by ForgetFirst, so an empty list also answers null.
    const std::vector<Mark> *MarksNamed(std::string_view name) const {
        if (!indexed) {
            index.clear();
            ForEachBookmark([&](const Mark &m) {
                index[Lower(NameOf(m))].push_back(m);
                return true;
            });
            indexed = true;
        }
        const auto found = index.find(Lower(name));
        return found == index.end() || found->second.empty() ? nullptr : &found->second;
    }

    // With duplicate names the first mark in story order is used.
    Mark FindBookmark(std::string_view name) const {
        const std::vector<Mark> *marks = MarksNamed(name);
        return marks ? marks->front() : Mark{};
    }

    // After an edit that can take bookmarks away with what it deletes.
    void ReindexBookmarks() { indexed = false; }

    // The name's first mark, about to be deleted.
    void ForgetFirst(std::string_view name) {
        // Building or checking here guarantees the list is non-empty, so erasing its front is
        // valid. Later lookups of the name then reach the next duplicate without a new walk.
        if (!MarksNamed(name))
            return;
        std::vector<Mark> &marks = index[Lower(name)];
        marks.erase(marks.begin());
    }
};

Document::Document() : impl_(std::make_unique<Impl>()) {}
Document::~Document() = default;

// Fails with a reason in `error` and a null result unless the zip reads and all of these hold:
// content types with a Types root, a package relationship to a main part, and a main part that
// parses, binds the Word namespace, has a document root with a body and has a word-processing
// type. Every header and footer it references must also parse.
std::unique_ptr<Document> Document::Load(std::string_view package, std::string &error) {
    std::vector<PackagePart> raw;
    if (!ReadZip(package, raw, error))
        return nullptr;
    std::unique_ptr<Document> doc(new Document());
    Impl &d = *doc->impl_;
    for (auto &p : raw) {
        auto part = std::make_unique<Part>();
        part->name = std::move(p.name);
        part->bytes = std::move(p.bytes);
        d.parts.push_back(std::move(part));
    }
    d.contentTypes = d.Parsed(kContentTypesPart);
    if (!d.contentTypes ||
        detail::LocalName(d.contentTypes->xml->document_element().name()) != "Types") {
        error = "the package has no readable content types";
        return nullptr;
    }
    // A part with an empty name serves as the package itself, the source of the package-level
    // relationships parsed just above.
    Part root;
    root.name = "";
    std::vector<std::string> mains;
    if (d.Parsed(kPackageRelsPart))
        mains = d.Targets(root, "/officeDocument");
    if (mains.empty()) {
        error = "the package names no main document";
        return nullptr;
    }
    // Only the first officeDocument relationship is used.
    d.main = d.Parsed(mains.front());
    if (!d.main) {
        error = "the main document " + mains.front() + " is missing or not well-formed";
        return nullptr;
    }
    bool bound = false;
    detail::PrefixOf(d.main->xml->document_element(), detail::kWordNamespace, bound);
    const pugi::xml_node body = d.main->xml->document_element().child(d.main->q("body").c_str());
    if (!bound || !d.main->is(d.main->xml->document_element(), "document") || !body) {
        error = "the main part is not a word-processing document";
        return nullptr;
    }
    const std::string type = d.ContentTypeOf(d.main->name);
    if (type != kMainDocumentType && type != kMainTemplateType && type != kMacroDocumentType &&
        type != kMacroTemplateType) {
        error = "the main part's content type is not a word-processing document's";
        return nullptr;
    }
    d.stories.push_back(d.main);
    // A header or footer that is referenced twice is added once. Any one that is missing or fails
    // to parse fails the whole load.
    for (const char *kind : {"/header", "/footer"}) {
        for (const std::string &name : d.Targets(*d.main, kind)) {
            Part *story = d.Parsed(name);
            if (!story) {
                error = "the part " + name + " is missing or not well-formed";
                return nullptr;
            }
            if (std::find(d.stories.begin(), d.stories.end(), story) == d.stories.end())
                d.stories.push_back(story);
        }
    }
    d.selectionPart = d.main;
    d.selection = detail::FirstParagraph(*d.main);
    return doc;
}

std::unique_ptr<Document> Document::LoadFile(const std::filesystem::path &file,
                                             std::string &error) {
    std::string bytes;
    if (!ReadWholeFile(file, bytes, error))
        return nullptr;
    return Load(bytes, error);
}

// Runs a full Load and discards the result. `error` may be null when the reason is not wanted.
bool Document::IsSoundPackage(std::string_view package, std::string *error) {
    std::string reason;
    const bool sound = Load(package, reason) != nullptr;
    if (error)
        *error = reason;
    return sound;
}

bool Document::IsTemplate() const {
    const std::string type = impl_->ContentTypeOf(impl_->main->name);
    return type == kMainTemplateType || type == kMacroTemplateType;
}

// Steps in order: retype the main part as a plain document; collect every part whose content type
// is a macro one (by lowercased name) and erase it; then remove, from every relationships part,
// macro relationships and internal ones that target a dropped part; finally remove the
// content-type entries for macro types and dropped parts. The content types part is skipped when
// collecting.
void Document::MakeDocumentFromTemplate() {
    Impl &d = *impl_;
    d.SetOverride(d.main->name, kMainDocumentType);
    std::set<std::string> dropped;
    for (const auto &p : d.parts)
        if (p.get() != d.contentTypes && IsMacroContentType(d.ContentTypeOf(p->name)))
            dropped.insert(Lower(p->name));
    std::erase_if(d.parts, [&](const std::unique_ptr<Part> &p) {
        return dropped.count(Lower(p->name)) != 0;
    });
    for (const auto &p : d.parts) {
        if (!p->name.ends_with(".rels") || !d.Parsed(p->name))
            continue;
        // Relative targets resolve against the part the relationships belong to; package-level
        // relationships resolve from the root.
        const std::string source = SourceOfRelationships(p->name);
        pugi::xml_node root = p->xml->document_element();
        for (pugi::xml_node r = root.first_child(); r;) {
            // Taken before any removal, because a removed node no longer links to its sibling.
            const pugi::xml_node next = r.next_sibling();
            const bool external = std::string_view(r.attribute("TargetMode").value()) == "External";
            const std::string target =
                Lower(detail::ResolveTarget(source, r.attribute("Target").value()));
            if (IsMacroRelationship(r.attribute("Type").value()) ||
                (!external && dropped.count(target)))
                root.remove_child(r);
            r = next;
        }
    }
    pugi::xml_node types = d.contentTypes->xml->document_element();
    for (pugi::xml_node t = types.first_child(); t;) {
        const pugi::xml_node next = t.next_sibling();
        // PartName starts with "/", which substr(1) strips to match the dropped names. A Default
        // has no PartName, so it goes only when its ContentType is a macro one.
        const std::string part = Lower(t.attribute("PartName").value());
        if (IsMacroContentType(t.attribute("ContentType").value()) ||
            (!part.empty() && dropped.count(part.substr(1))))
            types.remove_child(t);
        t = next;
    }
}

// Uses the first settings relationship of the main part. When there is none, or that part does not
// parse, it creates the first free name of "word/settings.xml", "word/settings2.xml", … and gives
// it an Override and a relationship. The relationship target is the name with the main part's
// folder removed, so a folder of "word/" gives "settings.xml".
void Document::SetPrintLayout() {
    Impl &d = *impl_;
    const std::vector<std::string> settings = d.Targets(*d.main, "/settings");
    Part *part = settings.empty() ? nullptr : d.Parsed(settings.front());
    if (!part) {
        std::string name = "word/settings.xml";
        for (int n = 2; d.Find(name); ++n)
            name = "word/settings" + std::to_string(n) + ".xml";
        part = &d.Add(name, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" "
                                        "standalone=\"yes\"?>\n<w:settings xmlns:w=\"") +
                                detail::kWordNamespace + "\"/>");
        d.SetOverride(name, kSettingsType);
        d.AddRelationship(*d.main, std::string(detail::kRelTypeBase) + "settings",
                          name.substr(detail::FolderOf(d.main->name).size()));
    }
    pugi::xml_node root = part->xml->document_element();
    bool bound = false;
    part->w = detail::PrefixOf(root, detail::kWordNamespace, bound);
    // When the settings root does not bind the Word namespace, the view is left alone, although a
    // part created above stays in the package.
    if (!bound)
        return;
    pugi::xml_node view = root.child(part->q("view").c_str());
    // A new view goes after writeProtection when that exists, otherwise first, because settings
    // children have a fixed order in which writeProtection comes before view.
    if (!view) {
        const pugi::xml_node protection = root.child(part->q("writeProtection").c_str());
        view = protection ? root.insert_child_after(part->q("view").c_str(), protection)
                          : root.prepend_child(part->q("view").c_str());
    }
    const std::string val = part->q("val");
    if (!view.attribute(val.c_str()))
        view.append_attribute(val.c_str());
    view.attribute(val.c_str()).set_value("print");
}

// Walks the stories afresh rather than using the index, so names keep their case and duplicates
// appear once each.
std::vector<std::string> Document::BookmarkNames() const {
    std::vector<std::string> names;
    impl_->ForEachBookmark([&](const Impl::Mark &m) {
        names.push_back(impl_->NameOf(m));
        return true;
    });
    return names;
}

bool Document::HasBookmark(std::string_view name) const {
    return static_cast<bool>(impl_->FindBookmark(name));
}

bool Document::SelectBookmark(std::string_view name) {
    const Impl::Mark m = impl_->FindBookmark(name);
    if (!m)
        return false;
    impl_->selectionPart = m.part;
    // The selection becomes the paragraph that holds the bookmark start.
    impl_->selection = detail::ParagraphOf(*m.part, m.start);
    return true;
}

// Answers true whenever the bookmark exists. When CollapseBookmark finds no paragraph, the old
// content is still removed but no text goes in.
bool Document::SetBookmarkText(std::string_view name, std::string_view text) {
    const Impl::Mark m = impl_->FindBookmark(name);
    if (!m)
        return false;
    const pugi::xml_node end = detail::CollapseBookmark(*m.part, m.start);
    if (end)
        detail::InsertTextAfter(*m.part, m.start, end, text);
    return true;
}

bool Document::DeleteBookmark(std::string_view name) {
    const Impl::Mark m = impl_->FindBookmark(name);
    if (!m)
        return false;
    // Removes the end first, while the start can still find it, then the index entry, then the
    // start itself. Other bookmarks with the same name stay.
    if (pugi::xml_node end = detail::BookmarkEndOf(*m.part, m.start))
        end.parent().remove_child(end);
    impl_->ForgetFirst(name);
    m.start.parent().remove_child(m.start);
    return true;
}

bool Document::RemoveSelectedParagraphIfBlank() {
    Impl &d = *impl_;
    if (!d.selectionPart || !detail::IsBlankParagraph(*d.selectionPart, d.selection))
        return false;
    // The selection moves to whatever node RemoveOrEmptyParagraph answers.
    d.selection = detail::RemoveOrEmptyParagraph(*d.selectionPart, d.selection);
    return true;
}

// The image is checked before anything changes. A false answer after the collapse leaves the
// bookmark's content already removed.
bool Document::InsertPicture(std::string_view name, std::string_view imageBytes) {
    Impl &d = *impl_;
    const Impl::Mark m = d.FindBookmark(name);
    const auto info = detail::ReadPictureInfo(imageBytes);
    if (!m || !info)
        return false;
    const pugi::xml_node end = detail::CollapseBookmark(*m.part, m.start);
    if (!end)
        return false;
    std::string media;
    // The first unused "word/media/vximageN.ext", starting from N = 1.
    for (int n = 1; media.empty() || d.Find(media); ++n)
        media = "word/media/vximage" + std::to_string(n) + "." + info->extension;
    d.Add(media, std::string(imageBytes));
    d.parts.back()->xml.reset(); // pictures keep their bytes
    d.EnsureDefault(info->extension, info->contentType);
    const std::string folder = detail::FolderOf(m.part->name);
    // The target is relative when the media lies under the bookmark part's folder, otherwise
    // absolute from the package root with a leading "/".
    const std::string target =
        media.starts_with(folder) ? media.substr(folder.size()) : "/" + media;
    const std::string relId =
        d.AddRelationship(*m.part, std::string(detail::kRelTypeBase) + "image", target);
    // One past the largest docPr id in any story, and at least 1: ids 1 and 4 give 5.
    uint32_t drawingId = 1;
    for (Part *story : d.stories) {
        const pugi::xml_node root = story->xml->document_element();
        for (pugi::xml_node n = root; n; n = detail::NextInDocumentOrder(n, root))
            if (detail::LocalName(n.name()) == "docPr")
                drawingId = std::max<uint32_t>(drawingId, n.attribute("id").as_uint() + 1);
    }
    detail::InsertInlineDrawing(*m.part, end, *info, relId, drawingId);
    return true;
}

// The bookmark's cell gives a 1-based column and row, and the target row is rowIndex - 1 +
// rowOffset. In row 2, offset 1 targets row 2 itself and offset 3 targets row 4, appending rows
// copied from the last one while the table is too short. Rows are appended before the check for a
// target below 1; that loop never runs in that case. The selection is set both before and after
// the edit, so it holds the bookmark's paragraph even on the early returns.
Document::Edit Document::SetTableCellText(std::string_view name, int64_t rowOffset,
                                          std::string_view text) {
    Impl &d = *impl_;
    const Impl::Mark m = d.FindBookmark(name);
    if (!m)
        return Edit::NoBookmark;
    d.selectionPart = m.part;
    d.selection = detail::ParagraphOf(*m.part, m.start);
    const pugi::xml_node cell = detail::CellAt(*m.part, m.start);
    if (!cell)
        return Edit::NotInTable;
    const pugi::xml_node row = cell.parent();
    pugi::xml_node table = row.parent();
    if (!m.part->is(row, "tr") || !m.part->is(table, "tbl"))
        return Edit::NotInTable;
    const std::vector<pugi::xml_node> cells = detail::CellsOf(*m.part, row);
    const std::vector<pugi::xml_node> rows = detail::RowsOf(*m.part, table);
    const int64_t column = std::find(cells.begin(), cells.end(), cell) - cells.begin() + 1;
    const int64_t rowIndex = std::find(rows.begin(), rows.end(), row) - rows.begin() + 1;
    // Checked against kMaxTableRows before any row is appended.
    const int64_t target = rowIndex - 1 + rowOffset;
    if (target > kMaxTableRows)
        return Edit::RowNotAdded;
    for (int64_t count = static_cast<int64_t>(rows.size()); count < target; ++count)
        if (!detail::AppendRowLikeLast(*m.part, table))
            return Edit::RowNotAdded;
    if (target < 1)
        return Edit::NoCell;
    const std::vector<pugi::xml_node> targetCells =
        detail::CellsOf(*m.part, detail::RowsOf(*m.part, table)[target - 1]);
    // A target row with fewer cells than the column answers NoCell.
    if (column > static_cast<int64_t>(targetCells.size()))
        return Edit::NoCell;
    detail::SetCellText(*m.part, targetCells[column - 1], text);
    d.selection = detail::ParagraphOf(*m.part, m.start);
    return Edit::Done;
}

Document::Edit Document::DeleteTableAt(std::string_view name) {
    Impl &d = *impl_;
    const Impl::Mark m = d.FindBookmark(name);
    if (!m)
        return Edit::NoBookmark;
    const pugi::xml_node cell = detail::CellAt(*m.part, m.start);
    if (!cell)
        return Edit::NotInTable;
    // The cell's row's parent must be a tbl. Bookmarks inside the table go with it, hence the
    // reindex.
    const pugi::xml_node table = cell.parent().parent();
    if (!m.part->is(table, "tbl"))
        return Edit::NotInTable;
    detail::DeleteTable(*m.part, table);
    d.ReindexBookmarks();
    d.selectionPart = d.main;
    d.selection = detail::FirstParagraph(*d.main);
    return Edit::Done;
}

Document::Edit Document::DeletePageAt(std::string_view name) {
    Impl &d = *impl_;
    const Impl::Mark m = d.FindBookmark(name);
    if (!m)
        return Edit::NoBookmark;
    // Only a bookmark in the main body qualifies. Headers, footers, and any bookmark for which
    // DeletePageAt fails answer NotInBody.
    if (m.part != d.main || !detail::DeletePageAt(*d.main, m.start))
        return Edit::NotInBody;
    d.ReindexBookmarks();
    d.selectionPart = d.main;
    d.selection = detail::FirstParagraph(*d.main);
    return Edit::Done;
}

// Works on the main body only, then reindexes and resets the selection as the other deleting edits
// do.
void Document::RemoveBlankLinesEndingPages() {
    Impl &d = *impl_;
    detail::RemoveBlankLinesEndingPages(*d.main);
    d.ReindexBookmarks();
    d.selectionPart = d.main;
    d.selection = detail::FirstParagraph(*d.main);
}

bool Document::SaveToBytes(std::string &package, std::string &error) const {
    std::vector<PackagePart> out;
    out.reserve(impl_->parts.size());
    // The content types come first, where every reader looks for them.
    auto write = [&](const Part &p) {
        // An unparsed part, or one whose tree was dropped, is written back byte for byte.
        if (!p.xml) {
            out.push_back({p.name, p.bytes});
            return;
        }
        std::ostringstream xml;
        // Written without indentation or added whitespace, so run text keeps its exact spacing.
        p.xml->save(xml, "", pugi::format_raw, pugi::encoding_utf8);
        out.push_back({p.name, xml.str()});
    };
    write(*impl_->contentTypes);
    for (const auto &p : impl_->parts)
        if (p.get() != impl_->contentTypes)
            write(*p);
    return WriteZip(out, package, error);
}

// The file is written only when the package was built.
bool Document::SaveAs(const std::filesystem::path &file, std::string &error) const {
    std::string package;
    return SaveToBytes(package, error) && WriteFileAtomically(file, package, error);
}

// Paragraphs anywhere under the body, table cells included, are joined by newlines. Each paragraph
// contributes its t text and a tab character for each run tab.
std::string Document::BodyText() const {
    const Part &main = *impl_->main;
    std::string text;
    const std::string query = "//" + main.q("body") + "//" + main.q("p");
    bool first = true;
    for (const pugi::xpath_node &p : main.xml->select_nodes(query.c_str())) {
        if (!first)
            text += '\n';
        first = false;
        // A run's tab, not a tab stop of the paragraph's properties.
        const std::string inner =
            ".//" + main.q("t") + " | .//" + main.q("r") + "/" + main.q("tab");
        pugi::xpath_node_set pieces = p.node().select_nodes(inner.c_str());
        // The union's node set is sorted so that text and tabs come out in document order.
        pieces.sort();
        for (const pugi::xpath_node &n : pieces)
            text += main.is(n.node(), "tab") ? std::string("\t") : n.node().text().get();
    }
    return text;
}

} // namespace vx::docx
