/*
 * Rewrites the contents of a bookmark in a WordprocessingML part held as a pugixml tree.
 * CollapseBookmark finds the end that matches a bookmarkStart, removes everything between the two
 * at whatever depth they sit, joins any paragraphs the removal cut across, and leaves start and
 * end side by side inside a paragraph. InsertTextAfter and InsertRunsAfter then put text after an
 * anchor: one run per line, with each further line in a new paragraph made by SplitParagraph. New
 * runs copy the formatting of the last run before the start (or the paragraph mark's), with
 * tracked-change marks taken out.
 */
#include "platform/docx/BookmarkText.h"

#include <string>
#include <vector>

#include "platform/docx/Paragraphs.h"
#include "platform/docx/XmlText.h"

namespace vx::docx::detail {

namespace {

// Marks of every bookmark, not only the one being cleared, survive, as does any element whose
// local name ends in "Pr".
bool IsKept(const Part &part, const pugi::xml_node &n) {
    if (part.is(n, "bookmarkStart") || part.is(n, "bookmarkEnd"))
        return true;
    // Properties stay with their element (a paragraph's pPr is never content).
    return n.type() == pugi::node_element && LocalName(n.name()).ends_with("Pr");
}

// Removes a node that lies inside the bookmark, keeping the marks of other bookmarks.
void RemoveContent(const Part &part, pugi::xml_node node) {
    if (IsKept(part, node))
        return;
    // Only an element can hold nested marks, so only an element goes through HoistBookmarkMarks
    // before it is removed.
    if (node.type() == pugi::node_element)
        HoistBookmarkMarks(part, node);
    node.parent().remove_child(node);
}

void RemoveFollowingSiblings(const Part &part, const pugi::xml_node &node) {
    // The next sibling is taken before the removal, because a detached node has no siblings left
    // to step to.
    for (pugi::xml_node s = node.next_sibling(); s;) {
        const pugi::xml_node next = s.next_sibling();
        RemoveContent(part, s);
        s = next;
    }
}

void RemovePrecedingSiblings(const Part &part, const pugi::xml_node &node) {
    for (pugi::xml_node s = node.previous_sibling(); s;) {
        const pugi::xml_node previous = s.previous_sibling();
        RemoveContent(part, s);
        s = previous;
    }
}

bool IsAncestorOrSelf(const pugi::xml_node &ancestor, pugi::xml_node node) {
    for (; node; node = node.parent())
        if (node == ancestor)
            return true;
    return false;
}

pugi::xml_node ParagraphAncestor(const Part &part, pugi::xml_node node) {
    for (; node; node = node.parent())
        if (part.is(node, "p"))
            return node;
    return {};
}

// Removes everything between start and end, at whatever depths they sit, and joins the
// paragraphs they were in.
void RemoveBetween(Part &part, const pugi::xml_node &start, const pugi::xml_node &end) {
    // startTop climbs until its parent also holds end, so common is the lowest shared ancestor.
    // Example: start in a run of paragraph A and end in paragraph B, both under body, give
    // startTop = A, endTop = B and common = body.
    pugi::xml_node startTop = start;
    while (startTop.parent() && !IsAncestorOrSelf(startTop.parent(), end))
        startTop = startTop.parent();
    pugi::xml_node common = startTop.parent();
    pugi::xml_node endTop = end;
    while (endTop.parent() != common)
        endTop = endTop.parent();

    // Clears what follows start at each level up to startTop, then what precedes end up to endTop;
    // together this empties both edges of the range.
    for (pugi::xml_node n = start; n != startTop; n = n.parent())
        RemoveFollowingSiblings(part, n);
    for (pugi::xml_node n = end; n != endTop; n = n.parent())
        RemovePrecedingSiblings(part, n);
    // When both climbs stop at the same node, no siblings lie between them.
    if (startTop == endTop)
        return;
    for (pugi::xml_node s = startTop.next_sibling(); s && s != endTop;) {
        const pugi::xml_node next = s.next_sibling();
        RemoveContent(part, s);
        s = next;
    }
    if (part.is(startTop, "p") && part.is(endTop, "p")) {
        // Joining two paragraphs deletes the first one's mark: the joined paragraph keeps the
        // second one's properties, as a word processor does.
        const std::string pPr = part.q("pPr");
        // If the second paragraph has no pPr, the first one's pPr stays.
        if (pugi::xml_node later = endTop.child(pPr.c_str())) {
            if (pugi::xml_node earlier = startTop.child(pPr.c_str()))
                startTop.remove_child(earlier);
            startTop.prepend_move(later);
        }
        while (pugi::xml_node c = endTop.first_child())
            startTop.append_move(c);
        common.remove_child(endTop);
    }
}

// Removes the change-tracking children from a copied rPr, so that new text does not carry another
// revision's marks.
pugi::xml_node StripTrackedChanges(const Part &part, pugi::xml_node rPr) {
    for (pugi::xml_node c = rPr.first_child(); c;) {
        const pugi::xml_node next = c.next_sibling();
        if (part.is(c, "ins") || part.is(c, "del") || part.is(c, "moveFrom") ||
            part.is(c, "moveTo") || part.is(c, "rPrChange"))
            rPr.remove_child(c);
        c = next;
    }
    return rPr;
}

pugi::xml_node NewRun(Part &part, const pugi::xml_node &format, pugi::xml_node parent,
                      const pugi::xml_node &after, std::string_view line) {
    // With no anchor, the run becomes the parent's first child.
    pugi::xml_node run = after ? parent.insert_child_after(part.q("r").c_str(), after)
                               : parent.prepend_child(part.q("r").c_str());
    if (format)
        run.append_copy(format);
    std::size_t from = 0;
    // Tabs become tab elements between the t pieces: "a\tb" gives t "a", tab, t "b", and "\t"
    // alone gives only a tab. Empty pieces get no t element.
    while (true) {
        const auto tab = line.find('\t', from);
        const std::string_view piece =
            line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from);
        if (!piece.empty()) {
            pugi::xml_node t = run.append_child(part.q("t").c_str());
            // preserve keeps leading and trailing blanks in the text.
            t.append_attribute("xml:space") = "preserve";
            t.text().set(std::string(piece).c_str());
        }
        if (tab == std::string_view::npos)
            break;
        run.append_child(part.q("tab").c_str());
        from = tab + 1;
    }
    return run;
}

// "\r\n" counts as one break, and a lone "\r" or "\n" counts as one each. "a\r\nb\n" gives "a",
// "b", "". The last piece is always pushed, so "" gives one empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(from, i - from));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        from = i + 1;
    }
    lines.push_back(text.substr(from));
    return lines;
}

} // namespace

namespace {

// The lines after `anchor`, the first in its paragraph, each further one in a paragraph of its
// own that follows.
void InsertLinesAfter(Part &part, const pugi::xml_node &format, pugi::xml_node anchor,
                      const std::vector<std::string_view> &lines) {
    pugi::xml_node paragraph = ParagraphAncestor(part, anchor);
    // An anchor outside any paragraph gets no text.
    if (!paragraph)
        return;
    pugi::xml_node parent = anchor.parent();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each further line splits the paragraph after the current anchor and starts right after
        // the new paragraph's pPr. When the new paragraph has no pPr, the anchor is empty and
        // NewRun prepends. An empty line still makes a paragraph, but no run.
        if (i > 0) {
            paragraph = SplitParagraph(part, paragraph, anchor);
            parent = paragraph;
            anchor = paragraph.child(part.q("pPr").c_str());
        }
        if (!lines[i].empty())
            anchor = NewRun(part, format, parent, anchor, lines[i]);
    }
}

} // namespace

pugi::xml_node SplitParagraph(Part &part, pugi::xml_node paragraph, const pugi::xml_node &anchor) {
    pugi::xml_node next = paragraph.parent().insert_child_after(part.q("p").c_str(), paragraph);
    const std::string pPrName = part.q("pPr");
    pugi::xml_node pPr = paragraph.child(pPrName.c_str());
    // The new paragraph gets a copy of the properties, and the sectPr is then taken from the
    // original's. The section break is therefore kept only on the later paragraph.
    if (pPr) {
        pugi::xml_node copy = next.append_copy(pPr);
        if (pugi::xml_node sect = pPr.child(part.q("sectPr").c_str()))
            pPr.remove_child(sect);
        (void)copy;
    }
    // With no anchor, the whole content moves across. pPr nodes are left in place in every case.
    pugi::xml_node from = anchor ? anchor.next_sibling() : paragraph.first_child();
    while (from) {
        const pugi::xml_node following = from.next_sibling();
        if (!part.is(from, "pPr"))
            next.append_move(from);
        from = following;
    }
    return next;
}

pugi::xml_node BookmarkEndOf(const Part &part, const pugi::xml_node &start) {
    // Ends mostly sit right after their starts: a walk forward finds them at once.
    const std::string idName = part.q("id");
    const std::string_view id = start.attribute(idName.c_str()).value();
    const pugi::xml_node root = part.xml->document_element();
    // Matches on the id attribute, walking forward in document order to the end of the part. The
    // result is empty when no end carries the id.
    for (pugi::xml_node n = NextInDocumentOrder(start, root); n; n = NextInDocumentOrder(n, root))
        if (part.is(n, "bookmarkEnd") && id == n.attribute(idName.c_str()).value())
            return n;
    return {};
}

pugi::xml_node CollapseBookmark(Part &part, pugi::xml_node start) {
    pugi::xml_node end = BookmarkEndOf(part, start);
    if (end)
        RemoveBetween(part, start, end);
    else {
        // A start with no end gets a new end carrying the same id.
        end = start.parent().insert_child_after(part.q("bookmarkEnd").c_str(), start);
        end.append_attribute(part.q("id").c_str()) = start.attribute(part.q("id").c_str()).value();
    }
    // RemoveBetween can leave end at another depth, so it is moved to sit right after start.
    start.parent().insert_move_after(end, start);
    // A start outside every paragraph is moved, with its end, into the paragraph ParagraphOf
    // gives, just after that paragraph's pPr. Without such a paragraph, the result is empty.
    if (!ParagraphAncestor(part, start)) {
        pugi::xml_node paragraph = ParagraphOf(part, start);
        if (!paragraph)
            return {};
        pugi::xml_node pPr = paragraph.child(part.q("pPr").c_str());
        if (pPr)
            paragraph.insert_move_after(start, pPr);
        else
            paragraph.prepend_move(start);
        paragraph.insert_move_after(end, start);
    }
    return end;
}

namespace {

// The last run in the node or its descendants, empty when there is none.
pugi::xml_node LastRunIn(const Part &part, const pugi::xml_node &node) {
    if (part.is(node, "r"))
        return node;
    // Searches children from last to first, depth first, so the deepest last run wins.
    for (pugi::xml_node c = node.last_child(); c; c = c.previous_sibling())
        if (pugi::xml_node run = LastRunIn(part, c))
            return run;
    return {};
}

// The last run before the node within its paragraph, empty when none precedes it there.
pugi::xml_node RunBefore(const Part &part, const pugi::xml_node &node,
                         const pugi::xml_node &paragraph) {
    // Climbs from the node to the paragraph, looking at earlier siblings at each level, nearest
    // first.
    for (pugi::xml_node n = node; n && n != paragraph; n = n.parent())
        for (pugi::xml_node s = n.previous_sibling(); s; s = s.previous_sibling())
            if (pugi::xml_node run = LastRunIn(part, s))
                return run;
    return {};
}

} // namespace

pugi::xml_node FormatBefore(const Part &part, const pugi::xml_node &start, pugi::xml_node holder) {
    const pugi::xml_node paragraph = ParagraphAncestor(part, start);
    if (!paragraph)
        return {};
    const std::string rPrName = part.q("rPr");
    pugi::xml_node source;
    if (const pugi::xml_node last = RunBefore(part, start, paragraph))
        source = last.child(rPrName.c_str());
    // With no run before the start, the paragraph mark's run properties are used.
    if (!source) {
        if (pugi::xml_node pPr = paragraph.child(part.q("pPr").c_str()))
            source = pPr.child(rPrName.c_str());
    }
    if (!source)
        return {};
    // The copy goes into holder, so the document's own rPr is left untouched. The copy lives only
    // as long as holder.
    return StripTrackedChanges(part, holder.append_copy(source));
}

void InsertTextAfter(Part &part, const pugi::xml_node &start, pugi::xml_node anchor,
                     std::string_view text) {
    const std::string safe = XmlSafeText(text);
    // The lines are views into safe, which stays alive until the insertion ends.
    const std::vector<std::string_view> lines = SplitLines(safe);
    pugi::xml_node paragraph = ParagraphAncestor(part, anchor);
    if (!paragraph)
        return;
    // A single line never splits a paragraph, so it may stay inside a wrapper.
    if (lines.size() > 1) {
        // Breaking a paragraph inside a hyperlink or other wrapper would split the wrapper;
        // the text goes just after it instead.
        while (anchor.parent() != paragraph) {
            pugi::xml_node wrapper = anchor.parent();
            // Each pass lifts the anchor one wrapper up and puts start just before it, keeping
            // start and anchor in order, until the anchor is a direct child of the paragraph.
            wrapper.parent().insert_move_after(anchor, wrapper);
            wrapper.parent().insert_move_before(start, anchor);
        }
    }
    // scratch holds the formatting copy while NewRun copies it into each new run.
    pugi::xml_document scratch;
    InsertLinesAfter(part, FormatBefore(part, start, scratch), anchor, lines);
}

void InsertRunsAfter(Part &part, const pugi::xml_node &format, pugi::xml_node anchor,
                     std::string_view text) {
    const std::string safe = XmlSafeText(text);
    InsertLinesAfter(part, format, anchor, SplitLines(safe));
}

} // namespace vx::docx::detail
