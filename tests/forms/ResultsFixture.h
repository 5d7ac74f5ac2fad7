#pragma once
// The design results and the design data of a passed VX60 composite design at one hour,
// governed by shear bond at 0.900, as the results displays are given them after a design run:
// every check made, the fire check by calculation.

#include "engine/DesignResults.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/clsFireTable.h"
#include "platform/Folders.h"

namespace resultstest {

// Sets the design data and answers the results.
inline results::DesignResults PassedVX60Results() {
    basVxDsn::ResetEngineDataToStart();
    if (!g_objFireTable)
        g_objFireTable = clsFireTable::Load(vx::ProgramFolder());
    results::DesignResults results;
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
    results.profile.yield = 350;
    results.out.gauge_curr = 1.1f;
    results.out.Ds_curr = 140;
    results.out.mesh_curr = "A142";
    results.out.nbars_curr = 1;
    results.out.bar_dia_curr = 12;
    results.out.cons_ratio_mode = "N";
    results.out.ConStageEffSpan = 3.0f;
    results.out.Llim = 3.5f;
    results.out.Mu = 6.0f;
    results.out.Mc = 12.0f;
    results.out.sb_design_shear = 9.0f;
    results.out.sb_total_capacity = 10.0f;
    results.out.vs_design_shear = 9.0f;
    results.out.vs_capacity = 30.0f;
    results.out.punch_design = 5.0f;
    results.out.punch_capacity = 20.0f;
    results.out.sl_defl = 3.0f;
    results.out.sl_allow = 8.57f;
    results.out.tl_defl = 6.0f;
    results.out.tl_allow = 12.0f;
    results.out.Mf = 4.0f;
    results.out.Mfc = 8.0f;
    results.out.ins_required = 90.0f;
    results.out.ins_provided = 110.0f;
    results.out.crit_check = 3;
    results.resultText = "Passed Design";
    results.failureText = "Critical Ratio = 0.900";
    return results;
}

} // namespace resultstest
