#include "model/Loads.h"

namespace loads {

namespace {
struct Fields {
    float DeadLoad = 0, SuperLoad = 0, ConstructionLoad = 0;
    float DeadLoadFactor = 0, SuperLoadFactor = 0, ConstructionLoadFactor = 0;
    float FireLoadFactor = 0;
};
Fields f;
} // namespace

#define VX_VALUE_FIELD(Name)                                                                       \
    float Name() {                                                                                 \
        return f.Name;                                                                             \
    }                                                                                              \
    void Name(float value) {                                                                       \
        f.Name = value;                                                                            \
    }
VX_VALUE_FIELD(DeadLoad)
VX_VALUE_FIELD(SuperLoad)
VX_VALUE_FIELD(ConstructionLoad)
VX_VALUE_FIELD(DeadLoadFactor)
VX_VALUE_FIELD(SuperLoadFactor)
VX_VALUE_FIELD(ConstructionLoadFactor)
VX_VALUE_FIELD(FireLoadFactor)
#undef VX_VALUE_FIELD

void Reset() {
    f = Fields{};
    f.DeadLoadFactor = 1.4f;
    f.SuperLoadFactor = 1.6f;
    f.ConstructionLoadFactor = 1.6f;
    f.FireLoadFactor = 0.8f;
}

} // namespace loads
