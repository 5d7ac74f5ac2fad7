#pragma once
// The row operations that work on a host's real controls: filling a row from its slot, the
// conversion when a row's type changes, storing a row, and the checks with their messages and
// focus. The arithmetic behind them is in PartialLoadValues.h and PartialLoadRows.h.

#include <cstdint>
#include <string>

#include "forms/partialloads/PartialLoadHost.h"
#include "forms/partialloads/PartialLoadRows.h"

namespace basPALoads {

// Shows slot n in row n: the type (area when the type box is disabled: only area loads are
// allowed there), the direction, the loads in the type's unit, the rectangle and the
// Concentrated tick. Setting the type raises the type box's Click, so the host's handler runs
// ChangeLoadType first; hosts call this under loading state 1.
void FillLoadRow(int16_t LoadNumber, const LoadRow &Row);

// After the user or code chose a type in row n: gives the three load boxes the type's settings
// and converts what they show into the new unit, enables or disables the Concentrated box and,
// while the loading state is idle, presses the guide button. A change the user makes to a line
// load first takes the direction from the rectangle, as the line load guide will open it, and
// records it as the row's direction.
void ChangeLoadType(int16_t LoadNumber, const LoadRow &Row, int16_t Transverse);

// What row n shows, for storing.
LoadRowTexts RowTexts(const LoadRow &Row);
void StoreLoad(int16_t LoadNumber, const LoadRow &Row, int16_t Transverse, int16_t &LoadCount);

// The checks of slot n against the registered host's span and slab width. A failure shows its
// message ("Cannot Proceed", critical) and focuses the box it names unless Silent; the result
// is False.
bool ValidateLoad(int16_t LoadNumber, const LoadRow &Row, bool Silent);

// A guide's limit check of one load box: True, after the message and with the focus on the
// box, when the box's number is not below Limit.
bool CheckLoadLimit(QSTextBox *Box, const std::string &LoadName, const std::string &Unit,
                    double Limit);

// Asks whether to clear the host's five rows and on Yes makes each an empty area load: type
// "Area", position and size "0.000", the three loads "0.000 kN/m²", Concentrated unticked. The
// caller holds the loading state at zeroing meanwhile, so that no guide opens. True on Yes.
bool ClearLoadRowsOnRequest(PartialLoadHost &Host);

} // namespace basPALoads
