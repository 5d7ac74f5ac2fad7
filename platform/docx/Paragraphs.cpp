#include "Paragraphs.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace vx::docx::detail {

namespace {

bool IsBookmarkMark(const Part &part, const pugi::xml_node &n) {
    return part.is(n, "bookmarkStart") || part.is(n, "bookmarkEnd");
}

bool OnlyBlanks(std::string_view text) {
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\r')
            return false;
    return true;
}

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
        if (part.is(c, "pPr")) {
            if (c.child(part.q("sectPr").c_str()))
                return false; // a section break
            continue;
        }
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
        if (part.is(c, "hyperlink") || part.is(c, "smartTag") || part.is(c, "customXml") ||
            part.is(c, "ins")) {
            if (!IsBlankInline(part, c))
                return false;
            continue;
        }
        return false;
    }
    return true;
}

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

bool ParagraphFollows(const Part &part, pugi::xml_node n) {
    for (n = n.next_sibling(); n; n = n.next_sibling())
        if (part.is(n, "p"))
            return true;
    return false;
}

pugi::xml_node FollowingParagraph(const Part &part, const pugi::xml_node &node) {
    const std::string query = "following::" + part.q("p");
    return node.select_node(query.c_str()).node();
}

} // namespace

bool IsBlock(const Part &part, const pugi::xml_node &n) {
    return part.is(n, "p") || part.is(n, "tbl") || part.is(n, "sdt");
}

pugi::xml_node ParagraphOf(const Part &part, const pugi::xml_node &node) {
    for (pugi::xml_node n = node; n; n = n.parent())
        if (part.is(n, "p"))
            return n;
    return FollowingParagraph(part, node);
}

pugi::xml_node FirstParagraph(const Part &part) {
    const std::string query = "//" + part.q("p");
    return part.xml->select_node(query.c_str()).node();
}

bool IsBlankParagraph(const Part &part, const pugi::xml_node &paragraph) {
    return paragraph && part.is(paragraph, "p") && IsBlankInline(part, paragraph);
}

void HoistBookmarkMarks(const Part &part, pugi::xml_node node) {
    pugi::xml_node parent = node.parent();
    const std::string query = ".//" + part.q("bookmarkStart") + " | .//" + part.q("bookmarkEnd");
    pugi::xpath_node_set marks = node.select_nodes(query.c_str());
    marks.sort(); // a union comes back in no particular order
    for (const pugi::xpath_node &mark : marks)
        parent.insert_move_before(mark.node(), node);
}

pugi::xml_node RemoveOrEmptyParagraph(const Part &part, pugi::xml_node paragraph) {
    pugi::xml_node parent = paragraph.parent();
    const pugi::xml_node previous = PreviousSiblingBlock(part, paragraph);
    const pugi::xml_node next = NextSiblingBlock(part, paragraph);
    const bool betweenTables = previous && next && part.is(previous, "tbl") && part.is(next, "tbl");
    if (ParagraphFollows(part, paragraph) && !betweenTables) {
        const pugi::xml_node selection = FollowingParagraph(part, paragraph);
        HoistBookmarkMarks(part, paragraph);
        parent.remove_child(paragraph);
        return selection;
    }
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
    std::map<std::string, int> seen; // marks of each bookmark id inside the nodes
    for (const pugi::xml_node &node : nodes) {
        pugi::xpath_node_set found = node.select_nodes(query.c_str());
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
        if (mark != first)
            first.parent().insert_move_before(mark, first);
    }
    for (const pugi::xml_node &node : nodes)
        if (std::find(kept.begin(), kept.end(), node) == kept.end())
            node.parent().remove_child(node);
}

} // namespace vx::docx::detail
