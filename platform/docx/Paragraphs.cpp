/*
 * Reads and edits the paragraphs of a story part's XML. It offers a blankness test that recurses
 * through a paragraph's inline wrappers, and lookups of the paragraph around a node, after it, or
 * first in the story. It also removes a blank line or any set of nodes. Removal moves bookmark
 * marks out of what goes: either all of them before a deleted paragraph, or only those whose
 * partner lies outside the removed nodes. RemoveOrEmptyParagraph uses StartsPage and
 * SetPageBreakBefore to hand a page break on to the next paragraph when the line that carried it
 * is deleted.
 */
#include "platform/docx/Paragraphs.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace vx::docx::detail {

namespace {

bool IsBookmarkMark(const Part &part, const pugi::xml_node &n) {
    return part.is(n, "bookmarkStart") || part.is(n, "bookmarkEnd");
}

// Empty text counts as blank, so a run holding an empty t element is blank too.
bool OnlyBlanks(std::string_view text) {
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\r')
            return false;
    return true;
}

// Only the run's element children are judged, and comments or processing instructions are skipped.
// A run of rPr and a t holding two blanks is blank; a run holding a br is not.
bool IsBlankRun(const Part &part, const pugi::xml_node &run) {
    for (const pugi::xml_node &c : run.children()) {
        if (c.type() != pugi::node_element)
            continue;
        if (part.is(c, "rPr") || part.is(c, "tab") || part.is(c, "cr") ||
            part.is(c, "lastRenderedPageBreak"))
            continue;
        if (part.is(c, "t") && OnlyBlanks(c.text().get()))
            continue;
        return false; // breaks, drawings, fields, symbols and anything unknown are content
    }
    return true;
}

// The inline content of a paragraph or of a wrapper inside it (hyperlink, smart tag, ...).
bool IsBlankInline(const Part &part, const pugi::xml_node &container) {
    for (const pugi::xml_node &c : container.children()) {
        if (c.type() != pugi::node_element)
            continue;
        // Paragraph properties are format only, unless they hold a sectPr; a paragraph that ends a
        // section is therefore never blank.
        if (part.is(c, "pPr")) {
            if (c.child(part.q("sectPr").c_str()))
                return false; // a section break
            continue;
        }
        // A bookmark start counts as content while a lone end does not, so a line holding just a
        // bookmark end stays blank.
        if (part.is(c, "bookmarkStart"))
            return false;
        if (part.is(c, "bookmarkEnd") || part.is(c, "proofErr") || part.is(c, "permStart") ||
            part.is(c, "permEnd"))
            continue;
        if (part.is(c, "r")) {
            if (!IsBlankRun(part, c))
                return false;
            continue;
        }
        // A wrapper is judged by recursing into its inline children: a hyperlink whose runs are
        // all blank leaves the paragraph blank.
        if (part.is(c, "hyperlink") || part.is(c, "smartTag") || part.is(c, "customXml") ||
            part.is(c, "ins")) {
            if (!IsBlankInline(part, c))
                return false;
            continue;
        }
        // Any element not listed, a deleted run or a simple field among them, is content.
        return false;
    }
    return true;
}

// Siblings that are not blocks, such as bookmark marks or a sectPr, are skipped, so the neighbour
// found is the paragraph, table or content control next to the node.
pugi::xml_node NextSiblingBlock(const Part &part, pugi::xml_node n) {
    for (n = n.next_sibling(); n; n = n.next_sibling())
        if (IsBlock(part, n))
            return n;
    return {};
}

pugi::xml_node PreviousSiblingBlock(const Part &part, pugi::xml_node n) {
    for (n = n.previous_sibling(); n; n = n.previous_sibling())
        if (IsBlock(part, n))
            return n;
    return {};
}

// Only a later sibling paragraph counts. A paragraph followed by tables alone answers false, and
// RemoveOrEmptyParagraph then empties it.
bool ParagraphFollows(const Part &part, pugi::xml_node n) {
    for (n = n.next_sibling(); n; n = n.next_sibling())
        if (part.is(n, "p"))
            return true;
    return false;
}

// The first paragraph after the node in document order, outside it.
pugi::xml_node FollowingParagraph(const Part &part, const pugi::xml_node &node) {
    const pugi::xml_node root = part.xml->document_element();
    pugi::xml_node n = node;
    // Climbs to the nearest ancestor-or-self that has a next sibling, so the walk below starts
    // after the node's whole subtree. A node at the very end of the document answers empty.
    while (n && n != root && !n.next_sibling())
        n = n.parent();
    if (!n || n == root)
        return {};
    // The walk descends into what follows, so the answer may be the first paragraph of a following
    // table's first cell.
    for (n = n.next_sibling(); n; n = NextInDocumentOrder(n, root))
        if (part.is(n, "p"))
            return n;
    return {};
}

// Only these spellings switch a setting off. A missing val attribute reads as an empty value, so a
// bare pageBreakBefore counts as on.
bool IsOff(std::string_view value) {
    return value == "0" || value == "false" || value == "off";
}

} // namespace

bool StartsPage(const Part &part, const pugi::xml_node &block) {
    // child() on a missing pPr yields an empty node, so a table or a paragraph without properties
    // has no break element here.
    const pugi::xml_node before =
        block.child(part.q("pPr").c_str()).child(part.q("pageBreakBefore").c_str());
    return part.is(block, "p") && before && !IsOff(before.attribute(part.q("val").c_str()).value());
}

void SetPageBreakBefore(const Part &part, pugi::xml_node paragraph) {
    pugi::xml_node pPr = paragraph.child(part.q("pPr").c_str());
    if (!pPr)
        pPr = paragraph.prepend_child(part.q("pPr").c_str());
    // An existing element may carry val="0"; replacing it with a bare one turns the break on.
    if (pugi::xml_node old = pPr.child(part.q("pageBreakBefore").c_str()))
        pPr.remove_child(old);
    // The schema's order: style, keep with next, keep lines together, then this.
    pugi::xml_node after;
    // The last of these found wins: with pStyle and keepLines present, the break goes after
    // keepLines.
    for (const char *earlier : {"pStyle", "keepNext", "keepLines"})
        if (pugi::xml_node n = pPr.child(part.q(earlier).c_str()))
            after = n;
    const std::string name = part.q("pageBreakBefore");
    if (after)
        pPr.insert_child_after(name.c_str(), after);
    else
        pPr.prepend_child(name.c_str());
}

bool IsBlock(const Part &part, const pugi::xml_node &n) {
    return part.is(n, "p") || part.is(n, "tbl") || part.is(n, "sdt");
}

// An ancestor paragraph wins, so a node inside a run or a hyperlink maps to its own paragraph.
// Only a node outside every paragraph falls back to the one after it.
pugi::xml_node ParagraphOf(const Part &part, const pugi::xml_node &node) {
    for (pugi::xml_node n = node; n; n = n.parent())
        if (part.is(n, "p"))
            return n;
    return FollowingParagraph(part, node);
}

pugi::xml_node FirstParagraph(const Part &part) {
    const pugi::xml_node root = part.xml->document_element();
    // The walk starts at the document element and descends, so a paragraph inside a table at the
    // story's start can be the answer.
    for (pugi::xml_node n = root; n; n = NextInDocumentOrder(n, root))
        if (part.is(n, "p"))
            return n;
    return {};
}

bool IsBlankParagraph(const Part &part, const pugi::xml_node &paragraph) {
    // The null and name checks let callers pass ParagraphOf's answer directly, even an empty one.
    return paragraph && part.is(paragraph, "p") && IsBlankInline(part, paragraph);
}

void HoistBookmarkMarks(const Part &part, pugi::xml_node node) {
    pugi::xml_node parent = node.parent();
    std::vector<pugi::xml_node> marks; // in document order
    // Marks are collected before any is moved, because moving nodes out of the subtree would
    // disturb the walk. Moving them in collection order places each after the previous and before
    // the node, so they keep their order.
    for (pugi::xml_node n = node.first_child(); n; n = NextInDocumentOrder(n, node))
        if (IsBookmarkMark(part, n))
            marks.push_back(n);
    for (const pugi::xml_node &mark : marks)
        parent.insert_move_before(mark, node);
}

pugi::xml_node RemoveOrEmptyParagraph(const Part &part, pugi::xml_node paragraph) {
    pugi::xml_node parent = paragraph.parent();
    const pugi::xml_node previous = PreviousSiblingBlock(part, paragraph);
    const pugi::xml_node next = NextSiblingBlock(part, paragraph);
    // A paragraph between two tables is only emptied, so the tables stay separated by it.
    const bool betweenTables = previous && next && part.is(previous, "tbl") && part.is(next, "tbl");
    // A blank line that starts a page hands the page start on to the paragraph after it; with
    // no paragraph to take it, the line stays (emptied) so that the page still starts there.
    const bool startsPage = StartsPage(part, paragraph);
    // Example: a blank line with pageBreakBefore followed by a table gives handsOn false, and the
    // line is emptied. Followed by a paragraph instead, that paragraph gets the break and the line
    // goes.
    const bool handsOn = !startsPage || (next && part.is(next, "p"));
    if (ParagraphFollows(part, paragraph) && !betweenTables && handsOn) {
        if (startsPage)
            SetPageBreakBefore(part, next);
        // The selection is found before removal, since a detached paragraph has no place to walk
        // from.
        const pugi::xml_node selection = FollowingParagraph(part, paragraph);
        HoistBookmarkMarks(part, paragraph);
        parent.remove_child(paragraph);
        return selection;
    }
    // Emptying keeps the properties, so a page start or a section break stays, and it keeps the
    // bookmark marks the paragraph holds directly. The next sibling is saved before remove_child
    // unlinks c.
    for (pugi::xml_node c = paragraph.first_child(); c;) {
        const pugi::xml_node following = c.next_sibling();
        if (!part.is(c, "pPr") && !IsBookmarkMark(part, c))
            paragraph.remove_child(c);
        c = following;
    }
    return paragraph;
}

void RemoveKeepingOutsideMarks(const Part &part, const std::vector<pugi::xml_node> &nodes) {
    if (nodes.empty())
        return;
    const std::string idName = part.q("id");
    const std::string query = "descendant-or-self::" + part.q("bookmarkStart") +
                              " | descendant-or-self::" + part.q("bookmarkEnd");
    std::vector<pugi::xml_node> marks;
    // When both marks of a bookmark lie among the nodes, its id counts 2 and the bookmark goes
    // with them; a count of 1 means the partner is outside.
    std::map<std::string, int> seen; // marks of each bookmark id inside the nodes
    for (const pugi::xml_node &node : nodes) {
        pugi::xpath_node_set found = node.select_nodes(query.c_str());
        // Sorting puts each node's marks in document order, so kept marks keep their order before
        // the first node.
        found.sort();
        for (const pugi::xpath_node &m : found) {
            marks.push_back(m.node());
            ++seen[m.node().attribute(idName.c_str()).value()];
        }
    }
    const pugi::xml_node first = nodes.front();
    std::vector<pugi::xml_node> kept;
    for (const pugi::xml_node &mark : marks) {
        if (seen[mark.attribute(idName.c_str()).value()] >= 2)
            continue;
        kept.push_back(mark);
        // When the first node is itself such a mark it stays where it is, since it cannot be
        // inserted before itself.
        if (mark != first)
            first.parent().insert_move_before(mark, first);
    }
    // A node that is itself a kept mark is spared. Every other node is detached from its own
    // parent, and the parents may differ.
    for (const pugi::xml_node &node : nodes)
        if (std::find(kept.begin(), kept.end(), node) == kept.end())
            node.parent().remove_child(node);
}

} // namespace vx::docx::detail
