/*
 * Writes a LoadingInput into the deck, loads, UDL and partial-load data. It stores the span, the
 * construction load, the slab width for a composite design, and then the dead-load and super-load
 * rows in table order. After each group, a zero make-up takes its typed total as the first
 * component. The five partial-load slots come last, counted into PaIn::NumLoads and then
 * compacted.
 */
#include "forms/wizard/LoadingStore.h"

#include <cmath>

#include "forms/partialloads/PartialLoadState.h"
#include "model/Deck.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Udl.h"

namespace wizard {

std::span<const LoadingNumber> LoadingNumbers() {
    using I = LoadingInput;
    using F = forms::DesignField;
    using forms::ModelNumber;
    using forms::Stored;
    // The rows' order is the store order, and StoreLoading splits it at the first component of
    // each uniform load.
    static const LoadingNumber numbers[] = {
        {"txtConstructionLoad_kNm2", &I::constructionLoad_kNm2,
         ModelNumber(loads::ConstructionLoad, loads::ConstructionLoad), Stored::Always,
         F::ConstructionLoad},
        {"txtUDLDead_Finishes_kNm2", &I::finishes_kNm2, ModelNumber(UDL::Finishes, UDL::Finishes),
         Stored::CompositeOnly, F::Finishes},
        {"txtUDLDead_Services_kNm2", &I::services_kNm2, ModelNumber(UDL::Services, UDL::Services),
         Stored::CompositeOnly, F::Services},
        {"txtUDLDead_Ceilings_kNm2", &I::ceilings_kNm2, ModelNumber(UDL::Ceilings, UDL::Ceilings),
         Stored::CompositeOnly, F::Ceilings},
        {"txtUDLDead_UDL_kNm2", &I::deadTotal_kNm2, ModelNumber(loads::DeadLoad, loads::DeadLoad),
         Stored::CompositeOnly, F::DeadLoad},
        {"txtUDLSuper_Permanent_kNm2", &I::permanent_kNm2,
         ModelNumber(UDL::Permanent, UDL::Permanent), Stored::CompositeOnly, F::Permanent},
        {"txtUDLSuper_Temporary_kNm2", &I::temporary_kNm2,
         ModelNumber(UDL::Temporary, UDL::Temporary), Stored::CompositeOnly, F::Temporary},
        {"txtUDLSuper_Partitions_kNm2", &I::partitions_kNm2,
         ModelNumber(UDL::Partitions, UDL::Partitions), Stored::CompositeOnly, F::Partitions},
        {"txtUDLSuper_UDL_kNm2", &I::superTotal_kNm2,
         ModelNumber(loads::SuperLoad, loads::SuperLoad), Stored::CompositeOnly, F::SuperLoad},
    };
    return numbers;
}

LoadingNumberWalk WalkLoadingNumbers() {
    return LoadingNumberWalk(LoadingNumbers(), &LoadingNumber::box);
}

void StoreLoading(const LoadingInput &in) {
    const bool composite = deck::CompositeDesign() == "Y";
    LoadingNumberWalk numbers = WalkLoadingNumbers();
    // The span is always stored, but the slab width only for a composite design.
    deck::qs_inp_span(in.span_m);
    forms::StoreNumbers(numbers.Before("txtUDLDead_Finishes_kNm2"), in, composite);
    if (composite)
        deck::SlabWidth(in.slabWidth_m);

    // Stores the dead-load make-up and its total before the total is read back below.
    forms::StoreNumbers(numbers.Before("txtUDLSuper_Permanent_kNm2"), in, composite);
    // A total typed without its make-up is kept as the first component, so the reports'
    // make-up adds up to the total. One that is no number stays the total's alone, for the
    // total's own check to refuse.
    if (composite && UDL::Finishes() == 0.0f && UDL::Services() == 0.0f &&
        UDL::Ceilings() == 0.0f && std::isfinite(loads::DeadLoad()))
        UDL::Finishes(loads::DeadLoad());

    forms::StoreNumbers(numbers.Rest(), in, composite);
    // Same rule for the super load: a typed total with an all-zero make-up becomes Permanent.
    if (composite && UDL::Permanent() == 0.0f && UDL::Temporary() == 0.0f &&
        UDL::Partitions() == 0.0f && std::isfinite(loads::SuperLoad()))
        UDL::Permanent(loads::SuperLoad());

    // StoreLoad adds to count through its reference, slot by slot; rows is indexed from 0 and
    // slots from 1.
    int16_t count = 0;
    for (int16_t n = 1; n <= 5; ++n)
        basPALoads::StoreLoad(n, in.rows[n - 1], basPALoads::LineLoadTransverse(n), count);
    // The count is stored before CompactLoads runs.
    PaIn::NumLoads(count);
    basPALoads::CompactLoads();
}

} // namespace wizard
