/*
 * Keeps the load inputs in one file-local record behind accessor pairs; Reset restores the
 * defaults, and SaveState and RestoreState copy the record whole.
 */
#include "model/Loads.h"

#include "enginedata/ModuleFields.h"
#include "model/DesignDataSnapshot.h"

namespace loads {

namespace {
Fields f;
} // namespace

VX_VALUE_FIELD(float, DeadLoad)
VX_VALUE_FIELD(float, SuperLoad)
VX_VALUE_FIELD(float, ConstructionLoad)
VX_VALUE_FIELD(float, DeadLoadFactor)
VX_VALUE_FIELD(float, SuperLoadFactor)
VX_VALUE_FIELD(float, ConstructionLoadFactor)
VX_VALUE_FIELD(float, FireLoadFactor)

void Reset() {
    f = Fields{};
    // The loads themselves stay 0; only the four factors get non-zero defaults.
    f.DeadLoadFactor = 1.4f;
    f.SuperLoadFactor = 1.6f;
    f.ConstructionLoadFactor = 1.6f;
    f.FireLoadFactor = 0.8f;
}

Fields SaveState() {
    return f;
}
void RestoreState(const Fields &state) {
    f = state;
}

} // namespace loads
