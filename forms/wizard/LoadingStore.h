#pragma once
// Storing the wizard's loading page into the design data, without a window: the construction
// load, the two uniform loads with their make-up and the five partial-load rows, which are
// written slot by slot, counted and closed up.

#include <array>
#include <span>
#include <string_view>

#include "forms/common/FieldTables.h"
#include "forms/partialloads/PartialLoadRows.h"

namespace wizard {

// What the page holds when it is stored: the numbers of its boxes (the number at the start of
// each text, single precision) and what each load column shows.
struct LoadingInput {
    // The span and slab width the partial loads fit, which the plan preview may have changed.
    float span_m = 0, slabWidth_m = 0;
    float constructionLoad_kNm2 = 0;
    float finishes_kNm2 = 0, services_kNm2 = 0, ceilings_kNm2 = 0, deadTotal_kNm2 = 0;
    float permanent_kNm2 = 0, temporary_kNm2 = 0, partitions_kNm2 = 0, superTotal_kNm2 = 0;
    std::array<basPALoads::LoadRowTexts, 5> rows{};
};

// The page's load boxes in its order, which is the order of the stores: the box's name, where
// the stored input keeps its number and the data-model value the box shows and is stored into.
// The page fills and reads its boxes, and StoreLoading stores them, from this table, walking the
// whole table a stretch at a time with the make-up rules between stretches in their places.
using LoadingNumber = forms::NamedNumberField<LoadingInput, float>;
std::span<const LoadingNumber> LoadingNumbers();
using LoadingNumberWalk = forms::NamedFieldWalk<LoadingInput, float>;
// A walk over every row, from the first.
LoadingNumberWalk WalkLoadingNumbers();

// The uniform loads and the slab width are stored for a composite design only; a make-up that
// is all zero takes the typed total as its first component. The span and the rows are stored
// for every design.
void StoreLoading(const LoadingInput &input);

} // namespace wizard
