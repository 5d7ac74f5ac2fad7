/*
 * Copies the engine's results record, profile record, verdict texts and partial-load tables into
 * one DesignResults value, so a reader keeps the run as it stood when this was called.
 */
#include "engine/DesignResults.h"

#include "model/StrovaneFireTable.h"
#include "model/clsFireTable.h"

namespace results {

DesignResults CurrentDesignResults() {
    using namespace basVxDsn;
    DesignResults r;
    r.out = deckout;
    r.profile = deckran;
    r.resultText = modVxw::ResultText();
    r.failureText = modVxw::FailureText();
    // Each fire table counts as used only when its global object exists and reports use; a missing
    // table reads as unused.
    r.meshFireTableUsed = g_objFireTable && g_objFireTable->Used();
    r.fibreFireTableUsed = g_objStrovaneFireTable && g_objStrovaneFireTable->Used();
    r.fibreFireLoad_kN_m2 = basStrovane::FireLoad;
    r.pa_zero_perimeter = pa_zero_perimeter;
    r.pa_widths = pa_widths;
    r.sbEffectiveWidthFrom_m = modVxw::SBEffectiveWidthFrom();
    r.sbEffectiveWidthTo_m = modVxw::SBEffectiveWidthTo();
    r.vsEffectiveWidthFrom_m = modVxw::VSEffectiveWidthFrom();
    r.vsEffectiveWidthTo_m = modVxw::VSEffectiveWidthTo();
    r.pa_tdm = pa_tdm;
    r.pa_tsm = pa_tsm;
    r.pa_tpm = pa_tpm;
    r.pa_ttm = pa_ttm;
    r.pa_tds_a = pa_tds_a;
    r.pa_tss_a = pa_tss_a;
    r.pa_tds_b = pa_tds_b;
    r.pa_tss_b = pa_tss_b;
    return r;
}

} // namespace results
