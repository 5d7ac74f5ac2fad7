/*
 * Answers what the loaded profile data hold of a profile: its nominal depth by a scan of the
 * records by name, and the entered profile's full record through the key index Module2 builds when
 * it loads the file.
 */
#include "model/EnteredProfile.h"

#include "enginedata/EngineData.h"
#include "enginedata/VbErrors.h"
#include "model/Deck.h"
#include "model/GaugeList.h"
#include "model/Module2.h"
#include "model/ReferenceFiles.h"

std::optional<float> ProfileNominalDepth(const std::string &name) {
    // A local copy of the pointer keeps the file alive for the whole scan even if another load
    // replaces it.
    const std::shared_ptr<const ProfileDataFile> file = basVxDsn::profile_file;
    if (!file)
        return std::nullopt;
    const FixedString<9> wanted(name);
    for (int n = 1; n <= file->RecordCount(); ++n)
        if (file->Record(n).ProfileName == wanted)
            return file->Record(n).NominalDepth;
    return std::nullopt;
}

std::optional<EnteredProfile> FindEnteredProfile() {
    using namespace basVxDsn;
    if (!profile_file)
        throw vxerr::DataFileError("Module2", "No profile data has been loaded.");
    const std::string name = deck::qs_profile();
    const int16_t n = Module2::FindProfileRecord(name + deck::Gauge());
    if (n == 0)
        return std::nullopt;

    EnteredProfile entered;
    entered.record = profile_file->Record(n);
    entered.gauges = ProfileGauges(*profile_file, name);
    entered.shape = entered.record.ShapeCode();
    // Every match overwrites position, so the last table slot naming the profile is kept.
    for (int16_t i = profile_list.Lower; i <= profile_list.Upper; ++i)
        if (profile_list(i) == name)
            entered.position = i;
    // A record found by its key names a profile of the tables, unless the tables were filled
    // from another file.
    if (entered.position == 0)
        return std::nullopt;
    return entered;
}
