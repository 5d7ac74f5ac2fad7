#pragma once
// The engine's results and the design data of a passed VX60 composite design at one hour,
// governed by shear bond at 0.900, as the results displays read them after a design run: every
// check made, the fire check by calculation.

#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/clsFireTable.h"
#include "platform/Folders.h"

namespace resultstest {

inline void PassedVX60Results() {
    using basVxDsn::deckout;
    basVxDsn::ResetEngineDataToStart();
    if (!g_objFireTable)
        g_objFireTable = clsFireTable::Load(vx::ProgramFolder());
    g_objFireTable->Used(false);
    // A VX60 composite design that passed, governed by shear bond at 0.9.
    deck::CompositeDesign("Y");
    deck::qs_profile("VX60");
    deck::qs_inp_span(3.0f);
    deck::NumberOfSpans(1);
    deck::NumberOfProps(0);
    deck::SlabWidth(3.0f);
    deck::ConcreteType(0);
    deck::ConcreteGrade(30.0f);
    deck::qs_wc_wet(2400);
    deck::qs_wc_dry(2350);
    deck::qs_fire_rate(1.0f);
    fire::BarsPerTrough("1");
    fire::BarCentres(0);
    fire::BarHeight(40);
    fire::BarYield(460);
    basVxDsn::deckran.yield = 350;
    deckout.gauge_curr = 1.1f;
    deckout.Ds_curr = 140;
    deckout.mesh_curr = "A142";
    deckout.nbars_curr = 1;
    deckout.bar_dia_curr = 12;
    deckout.cons_ratio_mode = "N";
    deckout.ConStageEffSpan = 3.0f;
    deckout.Llim = 3.5f;
    deckout.Mu = 6.0f;
    deckout.Mc = 12.0f;
    deckout.sb_design_shear = 9.0f;
    deckout.sb_total_capacity = 10.0f;
    deckout.vs_design_shear = 9.0f;
    deckout.vs_capacity = 30.0f;
    deckout.punch_design = 5.0f;
    deckout.punch_capacity = 20.0f;
    deckout.sl_defl = 3.0f;
    deckout.sl_allow = 8.57f;
    deckout.tl_defl = 6.0f;
    deckout.tl_allow = 12.0f;
    deckout.Mf = 4.0f;
    deckout.Mfc = 8.0f;
    deckout.ins_required = 90.0f;
    deckout.ins_provided = 110.0f;
    deckout.crit_check = 3;
    modVxw::ResultText("Passed Design");
    modVxw::FailureText("Critical Ratio = 0.900");
}

} // namespace resultstest
