#include "model/Udl.h"

#include "enginedata/ModuleFields.h"
#include "model/DesignDataSnapshot.h"

namespace UDL {

namespace {
struct Fields {
    float Finishes = 0, Services = 0, Ceilings = 0, Permanent = 0, Temporary = 0, Partitions = 0;
};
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

std::any SaveState() {
    return f;
}
void RestoreState(const std::any &state) {
    f = std::any_cast<const Fields &>(state);
}

} // namespace UDL
