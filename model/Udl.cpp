/*
 * Keeps the six uniform load components in one file-scope Fields value, which Reset clears and
 * SaveState and RestoreState copy out and back whole.
 */
#include "model/Udl.h"

#include "enginedata/ModuleFields.h"
#include "model/DesignDataSnapshot.h"

namespace UDL {

namespace {
Fields f;
} // namespace

VX_VALUE_FIELD(float, Finishes)
VX_VALUE_FIELD(float, Services)
VX_VALUE_FIELD(float, Ceilings)
VX_VALUE_FIELD(float, Permanent)
VX_VALUE_FIELD(float, Temporary)
VX_VALUE_FIELD(float, Partitions)

void Reset() {
    f = Fields{};
}

Fields SaveState() {
    return f;
}
void RestoreState(const Fields &state) {
    f = state;
}

} // namespace UDL
