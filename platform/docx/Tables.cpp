/*
 * Edits WordprocessingML tables through pugixml. It finds the cell around a position, appends an
 * empty copy of the last row, replaces a cell's content with text, and deletes a table. Small
 * helpers look only at direct children by local name. The row and text edits leave each touched
 * cell with its properties and a single paragraph. Bookmark marks in a rewritten cell are moved
 * rather than dropped. DeleteTable leaves bookmark handling to RemoveKeepingOutsideMarks and then
 * restores a paragraph the cell or body needs.
 */
#include "platform/docx/Tables.h"

#include <vector>

#include "platform/docx/BookmarkText.h"
#include "platform/docx/Paragraphs.h"

namespace vx::docx::detail {

namespace {

pugi::xml_node FirstChildNamed(const Part &part, const pugi::xml_node &parent,
                               std::string_view local) {
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (part.is(c, local))
            return c;
    return {};
}

pugi::xml_node NextSiblingNamed(const Part &part, pugi::xml_node node, std::string_view local) {
    for (node = node.next_sibling(); node; node = node.next_sibling())
        if (part.is(node, local))
            return node;
    return {};
}

std::vector<pugi::xml_node> ChildrenNamed(const Part &part, const pugi::xml_node &parent,
                                          std::string_view local) {
    std::vector<pugi::xml_node> children;
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (part.is(c, local))
            children.push_back(c);
    return children;
}

// Removes each child of the node for which drop(child) holds.
template <class Drop> void RemoveChildrenIf(pugi::xml_node node, Drop drop) {
    // The next sibling is read before drop may remove c, since a removed node no longer links to
    // its siblings.
    for (pugi::xml_node c = node.first_child(); c;) {
        const pugi::xml_node next = c.next_sibling();
        if (drop(c))
            node.remove_child(c);
        c = next;
    }
}

// Leaves the cell only its properties and the one paragraph.
void KeepOnlyParagraph(const Part &part, pugi::xml_node cell, pugi::xml_node paragraph) {
    // Everything but tcPr and the given paragraph goes: other paragraphs, nested tables and
    // bookmark marks held directly by the cell.
    RemoveChildrenIf(cell, [&](pugi::xml_node c) { return c != paragraph && !part.is(c, "tcPr"); });
}

// Identifiers a word processor expects to be unique in the document.
void DropUniqueIds(pugi::xml_node node) {
    for (pugi::xml_attribute a = node.first_attribute(); a;) {
        const pugi::xml_attribute next = a.next_attribute();
        // Attributes are compared by LocalName of their name, not by the full prefixed name; the
        // next attribute is saved before removal.
        const std::string_view local = LocalName(a.name());
        if (local == "paraId" || local == "textId" || local == "rsidR" || local == "rsidTr")
            node.remove_attribute(a);
        a = next;
    }
}

// The paragraph's properties, made when it has none (they come first in a paragraph).
pugi::xml_node ParagraphProperties(const Part &part, pugi::xml_node paragraph) {
    // pPr is looked for among all children, not only the first.
    if (pugi::xml_node pPr = FirstChildNamed(part, paragraph, "pPr"))
        return pPr;
    return paragraph.prepend_child(part.q("pPr").c_str());
}

// The cell's first paragraph, made when it has none.
pugi::xml_node FirstParagraphOfCell(const Part &part, pugi::xml_node cell) {
    if (pugi::xml_node p = FirstChildNamed(part, cell, "p"))
        return p;
    // The appended paragraph lands after any tcPr, as a cell's properties come first.
    return cell.append_child(part.q("p").c_str());
}

// The format of the first run of the node, empty when none has one.
pugi::xml_node FirstRunFormat(const Part &part, const pugi::xml_node &node) {
    // The first r/rPr at any depth in document order, so a run inside a hyperlink counts too.
    const std::string query = ".//" + part.q("r") + "/" + part.q("rPr");
    return node.select_node(query.c_str()).node();
}

} // namespace

pugi::xml_node CellAt(const Part &part, const pugi::xml_node &node) {
    // Example: a bookmarkStart between a row's first and second tc answers the second cell; one
    // after a row's last cell answers empty.
    for (pugi::xml_node n = node; n; n = n.parent())
        if (part.is(n, "tc"))
            return n;
    const pugi::xml_node parent = node.parent();
    if (part.is(parent, "tr"))
        return NextSiblingNamed(part, node, "tc");
    // A node between rows maps to the first cell of the next row, or to empty after the last row.
    if (part.is(parent, "tbl"))
        if (const pugi::xml_node row = NextSiblingNamed(part, node, "tr"))
            return FirstChildNamed(part, row, "tc");
    return {};
}

std::vector<pugi::xml_node> RowsOf(const Part &part, const pugi::xml_node &table) {
    return ChildrenNamed(part, table, "tr");
}

std::vector<pugi::xml_node> CellsOf(const Part &part, const pugi::xml_node &row) {
    return ChildrenNamed(part, row, "tc");
}

bool AppendRowLikeLast(Part &part, pugi::xml_node table) {
    const std::vector<pugi::xml_node> rows = RowsOf(part, table);
    if (rows.empty())
        return false;
    // The copy goes straight after the last row and becomes the new last row.
    pugi::xml_node row = table.insert_copy_after(rows.back(), rows.back());
    DropUniqueIds(row);
    // Copied bookmarks and wrapped cells would repeat content.
    RemoveChildrenIf(row, [&](pugi::xml_node c) {
        return !part.is(c, "tc") && !part.is(c, "trPr") && !part.is(c, "tblPrEx");
    });
    for (pugi::xml_node cell : CellsOf(part, row)) {
        // A cell with no paragraph gets one, so each new cell ends with exactly one.
        pugi::xml_node paragraph = FirstParagraphOfCell(part, cell);
        DropUniqueIds(paragraph);
        // The new cell's text takes the format the last row's text had.
        pugi::xml_node pPr = ParagraphProperties(part, paragraph);
        const std::string rPr = part.q("rPr");
        // The first run's format is copied into the paragraph mark's properties before the runs
        // are deleted below; a mark that has its own format keeps it.
        if (!pPr.child(rPr.c_str()))
            if (const pugi::xml_node format = FirstRunFormat(part, paragraph))
                pPr.append_copy(format);
        // The paragraph is cut to its properties first, then the cell to that paragraph.
        RemoveChildrenIf(paragraph, [&](pugi::xml_node c) { return c != pPr; });
        KeepOnlyParagraph(part, cell, paragraph);
    }
    return true;
}

void SetCellText(Part &part, pugi::xml_node cell, std::string_view text) {
    // The format is copied into a local document because the original rPr goes with the cell's
    // content below; scratch lives until InsertRunsAfter has used it.
    pugi::xml_document scratch;
    pugi::xml_node format;
    if (const pugi::xml_node first = FirstRunFormat(part, cell))
        format = scratch.append_copy(first);
    pugi::xml_node paragraph = FirstParagraphOfCell(part, cell);
    pugi::xml_node pPr = ParagraphProperties(part, paragraph);
    // Every bookmark of the cell moves to the start of its first paragraph, in order.
    const std::string query = ".//" + part.q("bookmarkStart") + " | .//" + part.q("bookmarkEnd");
    pugi::xpath_node_set marks = cell.select_nodes(query.c_str());
    marks.sort();
    pugi::xml_node anchor = pPr;
    // Each mark goes right after the previous one, starting after pPr, so the marks keep their
    // order and anchor ends on the last mark.
    for (const pugi::xpath_node &m : marks)
        anchor = paragraph.insert_move_after(m.node(), anchor);
    // Everything after the anchor goes, old runs included. Marks taken from other paragraphs were
    // moved in first, so they also survive KeepOnlyParagraph.
    while (const pugi::xml_node after = anchor.next_sibling())
        paragraph.remove_child(after);
    KeepOnlyParagraph(part, cell, paragraph);
    InsertRunsAfter(part, format, anchor, text);
}

void EnsureParagraph(const Part &part, pugi::xml_node container) {
    if (FirstChildNamed(part, container, "p"))
        return;
    // In the body the sectPr comes last, so the paragraph goes before it: a body holding only a
    // sectPr becomes a paragraph followed by that sectPr.
    if (const pugi::xml_node sectPr = FirstChildNamed(part, container, "sectPr"))
        container.insert_child_before(part.q("p").c_str(), sectPr);
    else
        container.append_child(part.q("p").c_str());
}

void DeleteTable(const Part &part, pugi::xml_node table) {
    // The parent is taken while the table is still attached to it.
    pugi::xml_node parent = table.parent();
    RemoveKeepingOutsideMarks(part, {table});
    // Only a cell or the body is refilled; in any other parent the table leaves nothing behind.
    if (part.is(parent, "tc") || part.is(parent, "body"))
        EnsureParagraph(part, parent);
}

} // namespace vx::docx::detail
