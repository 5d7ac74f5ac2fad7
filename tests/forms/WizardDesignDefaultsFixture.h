#pragma once
// A composite design on VX60 whose design defaults pass every check of the wizard's third page:
// the new-design defaults (load factors 1.6/1.4/1.6/0.8, densities 2400/2350, limits 180/20,
// 350/20 and 250, no anchors), a 130 mm slab at an hour's fire rating with mesh. The shipped
// VX60 profile is 60 mm deep with 3.333 troughs per metre (300 mm centres, three decimals).

#include <optional>

#include "enginedata/EngineData.h"
#include "forms/common/FormMemos.h"
#include "forms/wizard/DesignDefaultsChecks.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "tests/forms/WizardFixture.h"

namespace wizardtest {

class DesignDefaultsDataTest : public WizardDataTest {
protected:
    void SetUp() override {
        WizardDataTest::SetUp();
        UseSoundDesign();
        // Every test starts from a new design's defaults passing the page's checks: a field added
        // with a new-design value its rule refuses would fail them all far from the cause.
        wizard::DesignDefaultsCheckOptions options;
        options.silent = true;
        if (const std::optional<wizard::DesignDefaultsFailure> failure =
                wizard::CheckDesignDefaults(options))
            ADD_FAILURE()
                << "a new design's defaults (UseSoundDesign of "
                   "tests/forms/WizardDesignDefaultsFixture.h) fail step "
                << failure->step << " with \"" << failure->message
                << "\"; give the field it judges a new-design value that passes (deck::Reset "
                   "or its module's Reset)";
    }

    // The design above from a new design's defaults.
    void UseSoundDesign() {
        ResetDesignData(profiles_);
        modVxw::NewDesignDocument();
        deck::CompositeDesign("Y");
        deck::qs_profile("VX60");
        deck::Gauge("0.90");
        deck::ProfileType("T");
        deck::SlabDepth(130);
        deck::ScreedDepth(0);
        deck::qs_fire_rate(1.0f);
        fire::ReinforcementType(0);
        fire::BarsPerTrough("0");
    }

    // Steel fibres without bars at 30 kg/m³, with the fibre densities.
    static void UseFibres() {
        fire::ReinforcementType(1);
        fire::BarsPerTrough("0");
        fire::FibreDosage(30);
        deck::qs_wc_wet(2423);
        deck::qs_wc_dry(2374);
    }
};

} // namespace wizardtest
