#include "model/DesignDocumentData.h"

#include "engine/EngineData.h"
#include "model/BasWizard.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/Module2.h"
#include "model/PaIn.h"
#include "model/Profile.h"
#include "model/Udl.h"

void ResetDesignData(ProfileCollection &profiles) {
    basVxDsn::design_done = "N";
    Module2::LoadProfiles(profiles);
    basWizard::OpenMinimumDepthFile();
    modVxw::FireInputComplete = "N";
    modVxw::ConsLoadAskedA = "N";
    modVxw::ZeroUdlAskedA = "N";
    modVxw::ZeroUdlAskedB = "N";
    deck::Reset(profiles);
    loads::Reset();
    UDL::Reset();
    fire::Reset();
    PaIn::Reset();
}
