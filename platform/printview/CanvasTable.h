#pragma once
#include "platform/printview/PageModel.h"
#include "platform/printview/PrintCanvas.h"

#include <vector>

namespace vx::printview {

// A table while it is being defined, before it is laid out on the pages.
struct PrintCanvas::PendingTable {
    TableRecord record;
    std::vector<bool> widthSet; // per column: width given, else shares what is left
    std::vector<bool> wrap;     // per column: text wraps within the column
    std::vector<CellAlign> columnAlign;

    void Resize(int rows, int columns);
};

} // namespace vx::printview
