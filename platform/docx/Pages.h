#pragma once
// Pages of the body as hard breaks divide it: a page ends at a page break, before a paragraph
// that starts a page, and at a section break that starts a new page.

#include "platform/docx/DocumentParts.h"

namespace vx::docx::detail {

// Deletes the page that holds the node, with one of the breaks around it (the one before it,
// for the first page the one after it), so that its neighbours meet at a single break. A
// page break inside a paragraph first splits the paragraph there. False when the node is not
// in the body of the main part `part`.
bool DeletePageAt(Part &part, const pugi::xml_node &node);

// Removes the blank paragraphs that end a page of the body of the main part `part`: those just
// before a paragraph that starts a page, and those at the end of the body (but the body's first
// block, and a paragraph the body needs after a closing table).
void RemoveBlankLinesEndingPages(Part &part);

} // namespace vx::docx::detail
