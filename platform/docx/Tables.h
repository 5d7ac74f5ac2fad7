#pragma once
// Tables reached from a position inside them: the cell, row and table that hold it, rows added
// in the last row's layout, a cell's text replaced, a table deleted.

#include <string_view>
#include <vector>

#include "platform/docx/DocumentParts.h"

namespace vx::docx::detail {

// The cell that holds the node: its nearest cell, or for a node between the cells of a row (or
// between the rows of a table) the cell that follows it. Empty when the node is in no table.
pugi::xml_node CellAt(const Part &part, const pugi::xml_node &node);
// The rows of a table and the cells of a row, as their direct children.
std::vector<pugi::xml_node> RowsOf(const Part &part, const pugi::xml_node &table);
std::vector<pugi::xml_node> CellsOf(const Part &part, const pugi::xml_node &row);

// Adds a row at the end of the table with the last row's layout (row, cell and paragraph
// properties) and empty cells. False when the table has no row to copy.
bool AppendRowLikeLast(Part &part, pugi::xml_node table);

// Replaces the cell's content by the text (tabs and line breaks as in bookmark text), in the
// format of the cell's first character. Bookmarks in the cell stay, at its start.
void SetCellText(Part &part, pugi::xml_node cell, std::string_view text);

// Gives a cell or body that holds no paragraph an empty one, as each needs one.
void EnsureParagraph(const Part &part, pugi::xml_node container);

// Deletes the table; a bookmark reaching out of it keeps its mark outside. A cell that is left
// without a paragraph gets an empty one, as every cell needs one.
void DeleteTable(const Part &part, pugi::xml_node table);

} // namespace vx::docx::detail
