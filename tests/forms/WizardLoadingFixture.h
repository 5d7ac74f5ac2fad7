#pragma once
// A composite design on VX60 whose loading passes every check of the wizard's loading page:
// 5 m single span on no support width and no props (a construction-stage span of 5 m, so the
// code's construction load is 1.5 kN/m²), 3 m wide, 1.0 dead and 2.0 super, no partial loads.

#include "enginedata/EngineData.h"
#include "forms/common/FormMemos.h"
#include "forms/partialloads/PartialLoadState.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/PaIn.h"
#include "model/Udl.h"
#include "tests/forms/WizardFixture.h"

namespace wizardtest {

class LoadingDataTest : public WizardDataTest {
protected:
    void SetUp() override {
        WizardDataTest::SetUp();
        basPALoads::ResetModuleState();
        PaIn::Reset();
        deck::CompositeDesign("Y");
        deck::qs_profile("VX60");
        deck::Gauge("0.90");
        deck::qs_inp_span(5);
        deck::SupportWidth(0);
        deck::NumberOfProps(0);
        deck::SlabWidth(3);
        loads::ConstructionLoad(1.5f);
        loads::DeadLoad(1);
        loads::SuperLoad(2);
        UDL::Finishes(1);
        UDL::Permanent(2);
        fire::ReinforcementType(0);
        modVxw::ConsLoadAskedA = modVxw::ConsLoadAskedB = modVxw::ConsLoadAskedC = "N";
        modVxw::ZeroUdlAskedA = modVxw::ZeroUdlAskedB = "N";
    }
    void TearDown() override {
        basPALoads::ResetModuleState();
        PaIn::Reset();
        WizardDataTest::TearDown();
    }

    // An area load in slot n (kN/m²) over the rectangle given, m.
    static void PutAreaLoad(int16_t n, float x, float along, float y, float across, double dead,
                            const char *concentrated = "N") {
        PaIn::LoadType(n, 0);
        PaIn::XStart(n, x);
        PaIn::DimAlongSpan(n, along);
        PaIn::YStart(n, y);
        PaIn::DimAcrossSpan(n, across);
        PaIn::DeadLoad(n, dead);
        PaIn::Concentrated(n, concentrated);
    }
};

} // namespace wizardtest
