#include "engine/basStrovane.h"

#include <string>

#include "engine/FireMoment.h"
#include "engine/PartialLoads.h"
#include "engine/SlabLoads.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/StrovaneFireTable.h"
#include "model/Udl.h"
#include "platform/VbText.h"

namespace basStrovane {

int ComputeFireLoad() {
    using namespace basVxDsn;
    LoadProfileRecord(deck::Gauge());
    ResetResults();
    deckout.Ds_curr = deck::SlabDepth();
    // The self weight below adds the concrete ponded in the deck's construction-stage deflection,
    // which this step does not work out: whatever deflection an earlier design left would make
    // this slab's fire load depend on what was designed before it.
    deckout.d = 0;

    // Bars as the design sets them.
    if (deck::qs_fire_rate() <= 0.5f) {
        deckout.nbars_curr = 0;
    } else {
        deckout.bar_dia_curr = fire::BarDiameter();
        const std::string bars = fire::BarsPerTrough();
        if (bars == "M")
            deckout.nbars_curr = (deck::IsVX146() || fire::ReinforcementType() == 1) ? 1 : 0;
        else
            deckout.nbars_curr = vx::CIntHalfEven(vx::Val(bars));
    }

    UdlReactions();

    if (PaIn::NumLoads() <= 0) {
        FireLoad =
            static_cast<float>(double(loads::DeadLoad()) + UDL::Permanent() + UDL::Partitions() +
                               double(UDL::Temporary()) * double(loads::FireLoadFactor()));
        return 0;
    }

    int16_t momentWidths = 1;
    int16_t fireCheck = 5;
    PartialLoadSupportWidths(momentWidths);
    PartialLoadReactions(fireCheck);
    SelfWeights(fireCheck);
    FirePartialLoadMoments();
    const double L = deck::qs_inp_span();
    // The forms accept only a positive span; without one there is no uniform equivalent.
    FireLoad =
        L > 0.0 ? static_cast<float>(double(deckout.Mf) * 8.0 / (L * L) - double(slab_self)) : 0.0f;
    return 0;
}

float EffectiveFireLoad() {
    ComputeFireLoad();
    return FireLoad;
}

void CheckFibreFire() {
    using namespace basVxDsn;
    // A fibre slab without bars takes no fire moment design, so its mesh is the minimum mesh,
    // as for a rating of half an hour or less; never a mesh left by an earlier design.
    deckout.mesh_curr = mesh_size;

    // A table that failed to load behaves as an empty one.
    static StrovaneFireTable empty;
    StrovaneFireTable &table = g_objStrovaneFireTable ? *g_objStrovaneFireTable : empty;

    deckout.Mf = table.EffectiveSpan(deck::qs_inp_span(), deck::SupportWidth());
    const int16_t type = deck::ConcreteType();
    const std::string code = type == 0 ? "N" : type == 1 ? "L" : "";
    deckout.Mfc = table.SpanCapacity(vx::Trim(deck::qs_profile()), deck::qs_fire_rate(), code,
                                     deckout.gauge_curr, deckout.Ds_curr, FireLoad);
}

} // namespace basStrovane
