#include "model/Loads.h"

#include "enginedata/ModuleFields.h"
#include "model/DesignDataSnapshot.h"

namespace loads {

namespace {
struct Fields {
    float DeadLoad = 0, SuperLoad = 0, ConstructionLoad = 0;
    float DeadLoadFactor = 0, SuperLoadFactor = 0, ConstructionLoadFactor = 0;
    float FireLoadFactor = 0;
};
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
    f.DeadLoadFactor = 1.4f;
    f.SuperLoadFactor = 1.6f;
    f.ConstructionLoadFactor = 1.6f;
    f.FireLoadFactor = 0.8f;
}

std::any SaveState() {
    return f;
}
void RestoreState(const std::any &state) {
    f = std::any_cast<const Fields &>(state);
}

} // namespace loads
