#include "forms/partialloads/PartialLoadRows.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "enginedata/VbErrors.h"
#include "forms/common/TypedQuantities.h"
#include "forms/partialloads/PartialLoadState.h"
#include "model/Deck.h"
#include "model/PaIn.h"
#include "model/PartialLoadValues.h"
#include "platform/VbText.h"

namespace basPALoads {

namespace {

// Every load of slot n meets `holds`.
bool EveryLoad(int16_t n, bool (*holds)(double)) {
    return std::all_of(std::begin(kRowLoads), std::end(kRowLoads),
                       [n, holds](const RowLoad &load) { return holds(load.Read(n)); });
}

float LeadingSingle(const std::string &text) {
    return static_cast<float>(vx::EnteredNumber(text));
}

LoadValidation Failure(int step, std::string message, RowField focus) {
    return LoadValidation{false, step, std::move(message), true, focus};
}

} // namespace

int EntryFormTextBoxIndex(RowField field, int16_t n) {
    if (n < 1 || n > 5)
        throw vxerr::SubscriptOutOfRange("basPALoads");
    return 7 * (n - 1) + static_cast<int>(field);
}

void StoreLoad(int16_t LoadNumber, const LoadRowTexts &Row, int16_t Transverse,
               int16_t &LoadCount) {
    const int16_t n = LoadNumber;
    PaIn::LoadType(n, Row.TypeIndex);
    PaIn::LineLoadTransverse(n, Transverse);
    for (const RowDimension &dimension : kRowDimensions)
        dimension.Write(n, LeadingSingle(Row.*dimension.Text));

    const float along = PaIn::DimAlongSpan(n);
    const float across = PaIn::DimAcrossSpan(n);
    for (const RowLoad &load : kRowLoads)
        load.Write(n, ConvertAreaLoad(Row.*load.Text, along, across, Transverse));
    PaIn::Concentrated(n, Row.ConcentratedValue == 1 ? "Y" : "N");

    if (PaIn::HoldsLoad(n)) {
        ++LoadCount;
        return;
    }
    PaIn::ClearSlot(n, -1);
}

void CompactLoads() {
    PaIn::CompactLoads();
}

// The ranges of a slot are not rules of the one list of input rules (forms/common/InputRules.h),
// and are kept here instead: they judge one load of five, name the load in their messages and
// take a limit that depends on the load's type and rectangle. This is their one place: the entry
// form, wizard page 2, the expert form's chain (checks 17 and 18, through the gate's
// CheckPartialLoads) and the gate itself call it, and the load guides judge their boxes by the
// same limits (kLoadPlaceLimit_m and the type's load limit, kAreaLoadLimit_kN_m2 and its
// siblings) before a row holds them.
LoadValidation ValidateLoad(int16_t LoadNumber, float Span_m, float SlabWidth_m) {
    const int16_t n = LoadNumber;
    if (!PaIn::HoldsLoad(n))
        return LoadValidation{true, 1, {}, false, RowField::DeadLoad};

    const std::string load = std::to_string(n);
    const float xStart = PaIn::XStart(n);
    const float yStart = PaIn::YStart(n);
    const float along = PaIn::DimAlongSpan(n);
    const float across = PaIn::DimAcrossSpan(n);

    // A load that ends exactly at the span's end or the slab's edge fits, in the decimals typed
    // (TypedQuantities.h); a load, start or edge that is no number (NaN) fails, as does every
    // bound below.
    // A load that runs past the span or the slab width is corrected in its extent, where the
    // designer is taken as for every other refusal.
    if (!forms::LoadEndsWithin(xStart, along, Span_m))
        return Failure(forms::kLoadPastTheSpanStep,
                       "The X Start Point Plus Length of Partial Area Load " + load +
                           " Exceeds the Input Slab Span!",
                       RowField::DimAlongSpan);
    if (!forms::LoadEndsWithin(yStart, across, SlabWidth_m))
        return Failure(forms::kLoadPastTheSlabWidthStep,
                       "The Y Start Point Plus Width of Partial Area Load " + load +
                           " Exceeds the Input Slab Width!",
                       RowField::DimAcrossSpan);
    // A start or extent is judged as its box shows it too, so a design file's 0.0004 m along the
    // span (shown 0.000) is not given and 9.9996 m (shown 10.000) is not below 10 m, as the wizard
    // finds when it stores what its boxes show before this check.
    if (!forms::TypedBelow(xStart, kLoadPlaceLimit_m))
        return Failure(4, "X start must be less than 10 m for load " + load + "!",
                       RowField::XStart);
    if (!forms::TypedBelow(along, kLoadPlaceLimit_m))
        return Failure(5, "Dimension along the span must be less than 10 m for load " + load + "!",
                       RowField::DimAlongSpan);
    if (!forms::TypedBelow(yStart, kLoadPlaceLimit_m))
        return Failure(6, "Y start must be less than 10 m for load " + load + "!",
                       RowField::YStart);
    if (!forms::TypedBelow(across, kLoadPlaceLimit_m))
        return Failure(7, "Dimension across the span must be less than 10 m for load " + load + "!",
                       RowField::DimAcrossSpan);
    if (!forms::TypedAbove(along, 0.0))
        return Failure(8, "Dimension along the span must be given for load " + load + "!",
                       RowField::DimAlongSpan);
    if (!forms::TypedAbove(across, 0.0))
        return Failure(9, "Dimension across the span must be given for load " + load + "!",
                       RowField::DimAcrossSpan);

    if (EveryLoad(n, [](double load) { return load <= 0.0; }))
        return Failure(10, "At Least One Load Must be Entered for Area Load " + load + "!",
                       RowField::DeadLoad);

    // Each load, in its own unit, must be below its type's limit: the limit is turned into an
    // area load over the slot's rectangle and compared with the stored value. A slot of no
    // known type has no limit above 0 and so never passes.
    const LoadTypeSettings *settings = SettingsForType(PaIn::LoadType(n));
    const double limit = settings ? settings->Limit : 0.0;
    const std::string unit = settings ? settings->Unit : "";
    const double areaLimit =
        ConvertAreaLoad(vx::CStr(limit) + " " + unit, along, across, PaIn::LineLoadTransverse(n));
    int step = 11;
    for (const RowLoad &box : kRowLoads) {
        if (!(box.Read(n) < areaLimit))
            return Failure(step,
                           "Load " + load + " " + box.Name + " Must be Less Than " +
                               vx::Format(limit, "0") + " " + unit + "!",
                           box.Field);
        ++step;
    }
    return LoadValidation{};
}

std::optional<forms::GateRefusal> PartialLoadRefusal() {
    if (deck::CompositeDesign() != "Y")
        return std::nullopt;
    for (int16_t n = 1; n <= 5; ++n) {
        const LoadValidation load = ValidateLoad(n, deck::qs_inp_span(), deck::SlabWidth());
        if (!load.Valid)
            return forms::GateRefusal{forms::DesignField::PartialLoads, load.Message, n,
                                      load.HasFocus ? static_cast<int>(load.Focus) : -1, load.Step};
    }
    return std::nullopt;
}

SavedLoadSlots SaveSlots() {
    SavedLoadSlots saved;
    for (int16_t n = 1; n <= 5; ++n) {
        SavedLoadSlots::Slot &slot = saved.Slots[n - 1];
        slot.LoadType = PaIn::LoadType(n);
        slot.LineLoadTransverse = PaIn::LineLoadTransverse(n);
        for (std::size_t i = 0; i < std::size(kRowLoads); ++i)
            slot.Loads[i] = kRowLoads[i].Read(n);
        for (std::size_t i = 0; i < std::size(kRowDimensions); ++i)
            slot.Dimensions[i] = kRowDimensions[i].Read(n);
        slot.Concentrated = PaIn::Concentrated(n);
    }
    saved.NumLoads = PaIn::NumLoads();
    return saved;
}

void RestoreSlots(const SavedLoadSlots &saved) {
    for (int16_t n = 1; n <= 5; ++n) {
        const SavedLoadSlots::Slot &slot = saved.Slots[n - 1];
        PaIn::LoadType(n, slot.LoadType);
        PaIn::LineLoadTransverse(n, slot.LineLoadTransverse);
        for (std::size_t i = 0; i < std::size(kRowLoads); ++i)
            kRowLoads[i].Write(n, slot.Loads[i]);
        for (std::size_t i = 0; i < std::size(kRowDimensions); ++i)
            kRowDimensions[i].Write(n, slot.Dimensions[i]);
        PaIn::Concentrated(n, slot.Concentrated);
    }
    PaIn::NumLoads(saved.NumLoads);
}

} // namespace basPALoads
