// The reference data readers with any file content: the profile data file, the minimum depths,
// the mesh fire table and the steel-fibre fire table. A broken file may be refused with the
// readers' own errors (VbError, std::runtime_error); nothing may read outside its data, end the
// program, or answer a capacity that is not a finite number.
// Input: one byte choosing the reader, then the file's bytes.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

#include "model/BasWizard.h"
#include "model/Module2.h"
#include "model/Profile.h"
#include "model/StrovaneFireTable.h"
#include "model/clsFireTable.h"

namespace fs = std::filesystem;

namespace {

fs::path g_folder;

fs::path WriteFile(const char *name, std::string_view bytes) {
    const fs::path p = g_folder / name;
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p;
}

void Finite(float v) {
    if (!std::isfinite(v))
        __builtin_trap();
}

void MeshFireTable(std::string_view text) {
    auto table = clsFireTable::FromText(std::string(text));
    for (const char *profile : {"VX50", "VX60", "VX80", "VX146"}) {
        for (const char *mesh : {"A142", "A193", "A252", "A98 ", "A393", "Min "}) {
            Finite(table->CapacityInter(profile, 0, 0, 1.0f, "E", 130, mesh));
            float load = 5.0f;
            bool exact = false;
            Finite(table->CapacityAbove(profile, 1, 1, 1.5f, "I", 150, mesh, load, exact));
            load = 5.0f;
            Finite(table->CapacityBelow(profile, 0, 0, 2.0f, "E", 140, mesh, load));
        }
    }
}

void FibreFireTable(std::string_view text) {
    auto table = StrovaneFireTable::FromText(text);
    for (const char *profile : {"VX50", "VX60", "VX80", "VX146"}) {
        for (float rating : {0.5f, 1.0f, 1.5f, 2.0f}) {
            Finite(table->SpanCapacity(profile, rating, "NW", 0.9f, 150, 5.0f));
            Finite(table->SpanCapacity(profile, rating, "LW", 1.2f, 120, 12.5f));
            (void)table->FibreDosages(profile, std::to_string(rating));
            (void)table->minimumSlabDepth(profile, "60");
            (void)table->MaximumSlabDepth(profile, "60");
            (void)table->MaximumFireRating(profile);
        }
    }
    Finite(table->EffectiveSpan(3.0f, 100.0f));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    std::string name = (fs::temp_directory_path() / "vx_fuzz_refdata.XXXXXX").string();
    if (!::mkdtemp(name.data()))
        std::abort();
    g_folder = name;
    // The profile loader writes its index into the per-user folder.
    ::setenv("XDG_CONFIG_HOME", name.c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
    try {
        switch (data[0] % 4) {
        case 0: {
            ProfileCollection profiles;
            Module2::LoadProfiles(profiles, WriteFile("DECKPROP.BIN", bytes));
            break;
        }
        case 1:
            basWizard::OpenMinimumDepthFile(WriteFile("MINDEPTH.BIN", bytes));
            break;
        case 2:
            MeshFireTable(bytes);
            break;
        default:
            FibreFireTable(bytes);
            break;
        }
    } catch (const std::runtime_error &) {
        // A refused file: the readers' documented answer.
    }
    return 0;
}
