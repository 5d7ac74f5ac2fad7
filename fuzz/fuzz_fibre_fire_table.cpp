// The steel-fibre fire table with any content of StrovaneFireTable.xml. Its scanner refuses a
// text that breaks the scanner's rules with StrovaneFireTable::ScanError and raises nothing else;
// rows are read whatever their content and the first fault is kept. Loaded as start-up loads
// it, a refused or damaged file gives exactly one message and an empty table, as a missing one;
// a sound one loads every row without a word. The span capacity of a sound table is a finite
// number, and no lookup reads outside the table.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/ReferenceFileFuzzing.h"
#include "model/StrovaneFireTable.h"

namespace {

using refdatafuzz::Expect;

void LookUp(StrovaneFireTable &table, bool sound) {
    for (const char *profile : {"VX50", "VX60", "VX80", "VX146"}) {
        for (float rating : {0.5f, 1.0f, 1.5f, 2.0f}) {
            const float capacities[] = {table.SpanCapacity(profile, rating, "N", 0.9f, 150, 5.0f),
                                        table.SpanCapacity(profile, rating, "L", 1.2f, 120, 12.5f)};
            for (float capacity : capacities)
                if (sound)
                    refdatafuzz::Finite(capacity);
        }
        for (const char *rating : {"1", "1.5", StrovaneFireTable::kWildcard}) {
            (void)table.FibreDosages(profile, rating);
            (void)table.FibreReference(profile, rating);
            (void)table.minimumSlabDepth(profile, rating);
            (void)table.MaximumSlabDepth(profile, rating);
        }
        (void)table.MaximumFireRating(profile);
    }
    refdatafuzz::Finite(table.EffectiveSpan(3.0f, 100.0f));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    refdatafuzz::Initialize("vx_fuzz_fibre_fire_table");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    refdatafuzz::Guarded([&] {
        std::unique_ptr<StrovaneFireTable> parsed;
        try {
            parsed = StrovaneFireTable::FromText(bytes);
        } catch (const StrovaneFireTable::ScanError &) {
            // the scanner's refusal; the loader must then refuse the file
        }
        const bool sound = parsed && parsed->Fault().empty();
        if (parsed)
            LookUp(*parsed, sound);

        refdatafuzz::WriteFile(StrovaneFireTable::kFileName, bytes);
        refdatafuzz::Messages() = 0;
        const auto loaded = StrovaneFireTable::Load(refdatafuzz::Folder());
        Expect(loaded != nullptr, "no table");
        if (sound) {
            Expect(refdatafuzz::Messages() == 0, "a message for a sound table");
            Expect(loaded->RowCount() == parsed->RowCount(), "a sound table loaded in part");
        } else {
            Expect(refdatafuzz::Messages() == 1, "not one message for a damaged table");
            Expect(loaded->RowCount() == 0, "a damaged table not refused whole");
        }
        LookUp(*loaded, true);
    });
    return 0;
}
