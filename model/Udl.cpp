#include "model/Udl.h"

namespace UDL {

namespace {
struct Fields {
    float Finishes = 0, Services = 0, Ceilings = 0, Permanent = 0, Temporary = 0, Partitions = 0;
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
VX_VALUE_FIELD(Finishes)
VX_VALUE_FIELD(Services)
VX_VALUE_FIELD(Ceilings)
VX_VALUE_FIELD(Permanent)
VX_VALUE_FIELD(Temporary)
VX_VALUE_FIELD(Partitions)
#undef VX_VALUE_FIELD

void Reset() {
    f = Fields{};
}

} // namespace UDL
