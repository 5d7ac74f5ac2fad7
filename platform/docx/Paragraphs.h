#pragma once
// Paragraph-level work on a story part (body, header, footer): which paragraph a position
// belongs to, the blank-line test and the removal of a blank line.

#include <vector>

#include "platform/docx/DocumentParts.h"

namespace vx::docx::detail {

// The paragraph that holds the node, or, for a node between paragraphs, the next paragraph in
// document order; empty when there is none.
pugi::xml_node ParagraphOf(const Part &part, const pugi::xml_node &node);
// The first paragraph of the part's story.
pugi::xml_node FirstParagraph(const Part &part);

// No text but blanks, tabs and carriage returns, no bookmark start, and nothing else (pictures,
// fields, symbols, breaks, section properties, unknown content all count as content).
bool IsBlankParagraph(const Part &part, const pugi::xml_node &paragraph);

// Deletes the paragraph, or empties it (keeping its properties) when the story needs it: the
// last paragraph of a cell, header, footer or body, or one between two tables. Bookmark ends
// it holds are kept, just before it. Answers the paragraph the selection moves to.
pugi::xml_node RemoveOrEmptyParagraph(const Part &part, pugi::xml_node paragraph);

// Moves every bookmark element inside `node` to just before it, so that removing `node`
// loses no bookmark end that another bookmark needs.
void HoistBookmarkMarks(const Part &part, pugi::xml_node node);

// Removes the nodes (siblings or not, in document order). A bookmark that lies wholly inside
// them goes with them; a mark whose partner lies outside is kept, just before the first node.
void RemoveKeepingOutsideMarks(const Part &part, const std::vector<pugi::xml_node> &nodes);

// Whether the block is a paragraph that starts a page (page break before it), and the
// setting that makes a paragraph start one.
bool StartsPage(const Part &part, const pugi::xml_node &block);
void SetPageBreakBefore(const Part &part, pugi::xml_node paragraph);

// Whether a block element (paragraph, table, content control) sits here.
bool IsBlock(const Part &part, const pugi::xml_node &node);

} // namespace vx::docx::detail
