#pragma once
// The design data, deck profiles and steel-fibre table the wizard tests start from.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "enginedata/EngineData.h"
#include "forms/common/FormMemos.h"
#include "model/Deck.h"
#include "model/DesignDocumentData.h"
#include "model/Fire.h"
#include "model/ModelEnvironment.h"
#include "model/Profile.h"
#include "model/StrovaneFireTable.h"
#include "platform/Folders.h"

namespace wizardtest {

// A steel-fibre table with rows for VX60 only: at 1.0 hour dosages 30 and 35 of one fibre.
inline std::unique_ptr<StrovaneFireTable> FibreTableForVX60() {
    std::string text = "<StrovaneFireTable>\n";
    for (const char *dosage : {"30", "35", "30"}) {
        text += "<Rows>\n<Profile>VX60</Profile>\n<FireRating>1.0</FireRating>\n"
                "<DeckGauge>0.90</DeckGauge>\n<FibreReference>SF 65/35</FibreReference>\n"
                "<FibreDosage>";
        text += dosage;
        text += "</FibreDosage>\n<ConcreteType>N</ConcreteType>\n<Depth>150</Depth>\n"
                "<Load>5</Load>\n<Value>3.0</Value>\n</Rows>\n";
    }
    return StrovaneFireTable::FromText(text + "</StrovaneFireTable>\n");
}

// A new design on the reference data shipped beside the test program, with the fibre table
// above in place of the shipped one.
class WizardDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        basVxDsn::ResetEngineDataToStart();
        SetReferenceDataFolder(vx::ProgramFolder());
        ResetDesignData(profiles_);
        modVxw::ResetFormMemos();
        kept_ = std::exchange(g_objStrovaneFireTable, FibreTableForVX60());
    }
    void TearDown() override {
        g_objStrovaneFireTable = std::move(kept_);
        SetReferenceDataFolder({});
    }

    ProfileCollection profiles_;
    std::unique_ptr<StrovaneFireTable> kept_;
};

} // namespace wizardtest
