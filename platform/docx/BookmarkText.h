#pragma once
// Writing at a bookmark: its content removed, the bookmark collapsed, new runs after it.

#include <string_view>

#include "platform/docx/DocumentParts.h"

namespace vx::docx::detail {

// The bookmark end with the start's id in the same part; empty when there is none.
pugi::xml_node BookmarkEndOf(const Part &part, const pugi::xml_node &start);

// Removes what the bookmark holds and moves its end just after its start, both inside a
// paragraph (a bookmark that starts between paragraphs moves to the start of the next one).
// Answers the end, after which new content goes; empty when no paragraph can take it.
pugi::xml_node CollapseBookmark(Part &part, pugi::xml_node start);

// Inserts the text after `anchor` (inside a paragraph), formatted like the character before
// `start` or like the paragraph mark. Tabs become tab elements, each line break a new
// paragraph with the same paragraph properties.
void InsertTextAfter(Part &part, const pugi::xml_node &start, pugi::xml_node anchor,
                     std::string_view text);

// Inserts the text after `anchor` (a child of a paragraph) in the given run format (empty: the
// paragraph's own), tabs and line breaks as InsertTextAfter makes them.
void InsertRunsAfter(Part &part, const pugi::xml_node &format, pugi::xml_node anchor,
                     std::string_view text);

// Breaks the paragraph after `anchor` (a child of it; empty for its very start): what follows
// moves to a new paragraph after it, with a copy of the paragraph properties; a section break
// stays with the new one, the last of its section. Answers the new paragraph.
pugi::xml_node SplitParagraph(Part &part, pugi::xml_node paragraph, const pugi::xml_node &anchor);

// The run properties new content at `start` takes (a copy under `holder`), empty when none.
pugi::xml_node FormatBefore(const Part &part, const pugi::xml_node &start, pugi::xml_node holder);

} // namespace vx::docx::detail
