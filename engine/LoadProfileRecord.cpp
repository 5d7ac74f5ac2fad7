#include <string>

#include "enginedata/EngineData.h"
#include "enginedata/FixedText.h"
#include "enginedata/VbErrors.h"
#include "model/Deck.h"
#include "model/Module2.h"
#include "model/ReferenceFiles.h"

namespace basVxDsn {

void LoadProfileRecord(const std::string &gaugeText) {
    const std::string key = deck::qs_profile() + FitText(gaugeText, 4);
    if (!profile_file)
        throw vxerr::DataFileError("basVxDsn", "No profile data has been loaded.");
    const int16_t n = Module2::FindProfileRecord(key);
    if (n == 0)
        throw vxerr::DataFileError(
            "basVxDsn", "There is No Data for the Input Profile and Gauge! (" + key + ")");
    deckran = DeckRan::FromRecord(profile_file->Record(n));
    // The file holds cm4 per m; the engine works in mm4 per m. Scaling the freshly read record
    // (never the current one) keeps a second load of the same gauge from scaling twice.
    deckran.inertia = deckran.inertia * 1.0e4f;
}

} // namespace basVxDsn
