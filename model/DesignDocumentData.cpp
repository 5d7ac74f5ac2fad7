#include "model/DesignDocumentData.h"

#include "enginedata/EngineData.h"
#include "enginedata/VbErrors.h"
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
    // An empty profile data file has shown its message; without profiles no design can be
    // set up, so the document fails here as it would for a missing file, with nothing more
    // to say.
    if (profiles.Count() == 0)
        throw vxerr::AlreadyReported("clsMain", "Unable to Access File: DECKPROP.BIN!");
    basWizard::OpenMinimumDepthFile();
    modVxw::FireInputComplete = "N";
    deck::Reset(profiles);
    loads::Reset();
    UDL::Reset();
    fire::Reset();
    PaIn::Reset();
}
