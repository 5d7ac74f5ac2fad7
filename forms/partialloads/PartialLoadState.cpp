/*
 * Keeps the partial-load module's state in file-local variables behind paired getter and setter
 * functions, so each value lasts for the whole run until ResetModuleState puts it back.
 */
#include "forms/partialloads/PartialLoadState.h"

#include "enginedata/VbArray.h"

namespace basPALoads {

namespace {
int32_t loading_state = kLoadingIdle;
std::string previous_load_type;
// One flag per load row, read and written through its call operator with the row number 1 to 5.
VbArray<int16_t, 1, 5> line_load_transverse;
} // namespace

int32_t LoadingState() {
    return loading_state;
}
void LoadingState(int32_t state) {
    loading_state = state;
}

std::string PreviousLoadType() {
    return previous_load_type;
}
void PreviousLoadType(const std::string &text) {
    previous_load_type = text;
}

int16_t LineLoadTransverse(int16_t Index) {
    return line_load_transverse(Index);
}
void LineLoadTransverse(int16_t Index, int16_t flag) {
    line_load_transverse(Index) = flag;
}

void ResetModuleState() {
    loading_state = kLoadingIdle;
    previous_load_type.clear();
    line_load_transverse.Fill(0);
}

} // namespace basPALoads
