#include "forms/wizard/LoadingStore.h"

#include "forms/partialloads/PartialLoadState.h"
#include "model/Deck.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Udl.h"

namespace wizard {

void StoreLoading(const LoadingInput &in) {
    deck::qs_inp_span(basPALoads::Span());
    loads::ConstructionLoad(in.constructionLoad_kNm2);
    if (deck::CompositeDesign() == "Y") {
        deck::SlabWidth(basPALoads::SlabWidth());

        UDL::Finishes(in.finishes_kNm2);
        UDL::Services(in.services_kNm2);
        UDL::Ceilings(in.ceilings_kNm2);
        loads::DeadLoad(in.deadTotal_kNm2);
        // A total typed without its make-up is kept as the first component, so the reports'
        // make-up adds up to the total.
        if (UDL::Finishes() == 0.0f && UDL::Services() == 0.0f && UDL::Ceilings() == 0.0f)
            UDL::Finishes(loads::DeadLoad());

        UDL::Permanent(in.permanent_kNm2);
        UDL::Temporary(in.temporary_kNm2);
        UDL::Partitions(in.partitions_kNm2);
        loads::SuperLoad(in.superTotal_kNm2);
        if (UDL::Permanent() == 0.0f && UDL::Temporary() == 0.0f && UDL::Partitions() == 0.0f)
            UDL::Permanent(loads::SuperLoad());
    }

    int16_t count = 0;
    for (int16_t n = 1; n <= 5; ++n)
        basPALoads::StoreLoad(n, in.rows[n - 1], basPALoads::LineLoadTransverse(n), count);
    PaIn::NumLoads(count);
    basPALoads::CompactLoads();
}

} // namespace wizard
