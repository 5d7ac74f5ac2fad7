// The mesh fire table with any content of FIRE-TAB.DAT. Its reading raises nothing: rows are
// read whatever their state and the first fault is kept. Loaded as start-up loads it, a damaged
// file gives exactly one message and an empty table, as a missing one; a sound one loads every
// row without a word. Every lookup answers a finite span or -1, and nothing reads outside the
// table.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/ReferenceFileFuzzing.h"
#include "model/clsFireTable.h"

namespace {

using refdatafuzz::Expect;
using refdatafuzz::Finite;

void LookUp(clsFireTable &table) {
    for (const char *profile : {"VX50", "VX60", "VX80", "VX146"}) {
        for (const char *mesh : {"A142", "A193", "A252", "A98 ", "A393", "Min "}) {
            Finite(table.CapacityInter(profile, 0, 0, 1.0f, "E", 130, mesh));
            float load = 5.0f;
            bool exact = false;
            Finite(table.CapacityAbove(profile, 1, 1, 1.5f, "I", 150, mesh, load, exact));
            load = 5.0f;
            Finite(table.CapacityBelow(profile, 0, 0, 2.0f, "E", 140, mesh, load));
            Finite(table.Capacity("N", profile, 0, 0, 1.0f, "E", 135, mesh));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    refdatafuzz::Initialize("vx_fuzz_mesh_fire_table");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    refdatafuzz::Guarded([&] {
        const auto parsed = clsFireTable::FromText(std::string(bytes));
        LookUp(*parsed);

        refdatafuzz::WriteFile(clsFireTable::kFileName, bytes);
        refdatafuzz::Messages() = 0;
        const auto loaded = clsFireTable::Load(refdatafuzz::Folder());
        Expect(loaded != nullptr, "no table");
        if (parsed->Fault().empty()) {
            Expect(refdatafuzz::Messages() == 0, "a message for a sound table");
            Expect(loaded->RecCount() == parsed->RecCount(), "a sound table loaded in part");
        } else {
            Expect(refdatafuzz::Messages() == 1, "not one message for a damaged table");
            Expect(loaded->RecCount() == 0, "a damaged table not refused whole");
        }
        LookUp(*loaded);
    });
    return 0;
}
