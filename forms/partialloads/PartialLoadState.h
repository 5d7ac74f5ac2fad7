#pragma once
// The partial-load module's own data, shared by both hosts, the three load guides and the plan
// preview for the whole run. Setting any of it only stores the value: nothing here marks the
// open design as changed.

#include <cstdint>
#include <string>

namespace basPALoads {

// What the partial-load forms are doing while they change a row's type from code:
// 0 idle, 1 filling rows from the design data, 2 zeroing rows, 3 a guide's Cancel putting the
// previous type back. While it is not 0 a type change converts the row but opens no guide.
inline constexpr int32_t kLoadingIdle = 0;
inline constexpr int32_t kLoadingFill = 1;
inline constexpr int32_t kLoadingZero = 2;
inline constexpr int32_t kLoadingGuideCancel = 3;

int32_t LoadingState();
void LoadingState(int32_t state);

// The text of a row's type box remembered before the user may change it.
std::string PreviousLoadType();
void PreviousLoadType(const std::string &text);

// Per row 1 to 5: True (-1) when a line load runs across the span. Another index raises the
// subscript error, for reading and writing alike.
int16_t LineLoadTransverse(int16_t Index);
void LineLoadTransverse(int16_t Index, int16_t flag);

// Back to the values at program start; for tests.
void ResetModuleState();

} // namespace basPALoads
