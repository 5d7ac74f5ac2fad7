#include "platform/docx/Pages.h"

#include <vector>

#include "platform/docx/BookmarkText.h"
#include "platform/docx/Paragraphs.h"
#include "platform/docx/Tables.h"

namespace vx::docx::detail {

namespace {

bool IsPageBreak(const Part &part, const pugi::xml_node &n) {
    return part.is(n, "br") &&
           std::string_view(n.attribute(part.q("type").c_str()).value()) == "page";
}

std::vector<pugi::xml_node> PageBreaksIn(const Part &part, const pugi::xml_node &paragraph) {
    std::vector<pugi::xml_node> breaks;
    const std::string query = ".//" + part.q("br");
    for (const pugi::xpath_node &b : paragraph.select_nodes(query.c_str()))
        if (IsPageBreak(part, b.node()))
            breaks.push_back(b.node());
    return breaks;
}

// The paragraph's section break when it starts a new page (every kind but "continuous").
pugi::xml_node PageSectionBreak(const Part &part, const pugi::xml_node &paragraph) {
    const pugi::xml_node sectPr =
        paragraph.child(part.q("pPr").c_str()).child(part.q("sectPr").c_str());
    const std::string_view type =
        sectPr.child(part.q("type").c_str()).attribute(part.q("val").c_str()).value();
    return type == "continuous" ? pugi::xml_node() : sectPr;
}

bool EndsPage(const Part &part, const pugi::xml_node &block) {
    return part.is(block, "p") &&
           (!PageBreaksIn(part, block).empty() || PageSectionBreak(part, block));
}

bool IsMarkOrNoise(const Part &part, const pugi::xml_node &n) {
    return n.type() != pugi::node_element || part.is(n, "bookmarkStart") ||
           part.is(n, "bookmarkEnd") || part.is(n, "proofErr") || part.is(n, "rPr");
}

bool ContentFollows(const Part &part, pugi::xml_node n) {
    for (n = n.next_sibling(); n; n = n.next_sibling())
        if (!IsMarkOrNoise(part, n))
            return true;
    return false;
}

// Splits every paragraph of the body after each page break that has content after it, so that
// a page break always ends its paragraph. Breaks inside wrappers (hyperlinks, fields) stay.
void SplitAtPageBreaks(Part &part, const pugi::xml_node &body) {
    for (pugi::xml_node p = body.first_child(); p; p = p.next_sibling()) {
        if (!part.is(p, "p"))
            continue;
        for (const pugi::xml_node &br : PageBreaksIn(part, p)) {
            const pugi::xml_node run = br.parent();
            if (run.parent() != p || !(ContentFollows(part, br) || ContentFollows(part, run)))
                continue;
            if (ContentFollows(part, br)) {
                pugi::xml_node rest = p.insert_child_after(part.q("r").c_str(), run);
                if (const pugi::xml_node rPr = run.child(part.q("rPr").c_str()))
                    rest.append_copy(rPr);
                while (const pugi::xml_node moved = br.next_sibling())
                    rest.append_move(moved);
            }
            SplitParagraph(part, p, run);
            break; // the new paragraph is the next one visited
        }
    }
}

// Removes the break that ends the page before: its last page break, else its section break
// (the two sections become one, with the later one's properties).
void RemoveEndingBreak(const Part &part, const pugi::xml_node &block) {
    if (!part.is(block, "p"))
        return;
    const std::vector<pugi::xml_node> breaks = PageBreaksIn(part, block);
    if (!breaks.empty()) {
        breaks.back().parent().remove_child(breaks.back());
        return;
    }
    if (pugi::xml_node sectPr = PageSectionBreak(part, block))
        sectPr.parent().remove_child(sectPr);
}

// Empties the paragraph that ends a page but for its properties and the break itself.
void KeepOnlyEndingBreak(const Part &part, pugi::xml_node paragraph) {
    const bool pageBreak = !PageBreaksIn(part, paragraph).empty();
    std::vector<pugi::xml_node> content;
    for (pugi::xml_node c = paragraph.first_child(); c; c = c.next_sibling())
        if (!part.is(c, "pPr"))
            content.push_back(c);
    RemoveKeepingOutsideMarks(part, content);
    if (pageBreak) {
        pugi::xml_node br =
            paragraph.append_child(part.q("r").c_str()).append_child(part.q("br").c_str());
        br.append_attribute(part.q("type").c_str()) = "page";
    }
}

} // namespace

bool DeletePageAt(Part &part, const pugi::xml_node &node) {
    pugi::xml_node body = part.xml->document_element().child(part.q("body").c_str());
    if (!body)
        return false;
    SplitAtPageBreaks(part, body);
    pugi::xml_node top = node;
    while (top && top.parent() != body)
        top = top.parent();
    if (!top)
        return false;

    std::vector<pugi::xml_node> blocks;
    std::size_t at = 0;
    bool found = false;
    for (pugi::xml_node c = body.first_child(); c; c = c.next_sibling()) {
        if (c == top)
            found = true;
        if (!IsBlock(part, c))
            continue;
        if (!found)
            at = blocks.size() + 1; // a mark between blocks belongs to the block after it
        blocks.push_back(c);
    }
    if (blocks.empty())
        return true;
    if (at >= blocks.size())
        at = blocks.size() - 1;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i] == top)
            at = i;

    std::vector<int> page(blocks.size(), 0);
    for (std::size_t i = 1; i < blocks.size(); ++i)
        page[i] =
            page[i - 1] + ((EndsPage(part, blocks[i - 1]) || StartsPage(part, blocks[i])) ? 1 : 0);
    std::size_t first = at, last = at;
    while (first > 0 && page[first - 1] == page[at])
        --first;
    while (last + 1 < blocks.size() && page[last + 1] == page[at])
        ++last;

    std::vector<pugi::xml_node> doomed(blocks.begin() + static_cast<std::ptrdiff_t>(first),
                                       blocks.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    if (first == 0 && last + 1 < blocks.size() && StartsPage(part, blocks[last + 1])) {
        // The first page goes with the break after it, so the next page becomes the first.
        pugi::xml_node pPr = blocks[last + 1].child(part.q("pPr").c_str());
        pPr.remove_child(pPr.child(part.q("pageBreakBefore").c_str()));
    }
    if (first > 0) {
        RemoveEndingBreak(part, blocks[first - 1]);
        if (last + 1 < blocks.size() && EndsPage(part, blocks[last])) {
            KeepOnlyEndingBreak(part, blocks[last]);
            doomed.pop_back();
        }
    }
    RemoveKeepingOutsideMarks(part, doomed);
    EnsureParagraph(part, body);
    // The body ends with a paragraph, never with a table.
    pugi::xml_node lastBlock;
    for (pugi::xml_node c = body.first_child(); c; c = c.next_sibling())
        if (IsBlock(part, c))
            lastBlock = c;
    if (part.is(lastBlock, "tbl"))
        body.insert_child_after(part.q("p").c_str(), lastBlock);
    return true;
}

void RemoveBlankLinesEndingPages(Part &part) {
    pugi::xml_node body = part.xml->document_element().child(part.q("body").c_str());
    if (!body)
        return;
    std::vector<pugi::xml_node> blocks;
    for (pugi::xml_node c = body.first_child(); c; c = c.next_sibling())
        if (IsBlock(part, c))
            blocks.push_back(c);
    // Walked from the end: whether the page ends after the block, and whether the body does.
    bool pageEnds = true, bodyEnds = true;
    for (std::size_t i = blocks.size(); i-- > 1;) {
        const pugi::xml_node block = blocks[i];
        const bool neededAfterTable = bodyEnds && part.is(blocks[i - 1], "tbl");
        if (pageEnds && !neededAfterTable && !StartsPage(part, block) &&
            IsBlankParagraph(part, block)) {
            HoistBookmarkMarks(part, block);
            body.remove_child(block);
            continue;
        }
        pageEnds = StartsPage(part, block);
        bodyEnds = false;
    }
}

} // namespace vx::docx::detail
