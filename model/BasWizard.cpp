#include "model/BasWizard.h"

#include "enginedata/EngineData.h"
#include "enginedata/VbErrors.h"
#include "model/Deck.h"
#include "model/Fire.h"
#include "model/Loads.h"
#include "model/ModelEnvironment.h"
#include "model/PaIn.h"
#include "model/ReferenceDataChecks.h"
#include "model/ReferenceFiles.h"

namespace fs = std::filesystem;

namespace basWizard {

namespace {

constexpr const char *kMinDepthMessage = "Unable to Access File: MINDEPTH.BIN!";

} // namespace

void ResetCompositeOnlyInputs() {
    deck::SlabWidth(1.0f);
    deck::MaxSlabDepth(0);
    deck::ScreedDepth(0);
    deck::EndAnchorsPerMetre(0);
    deck::ModularRatio(0);
    loads::DeadLoad(0);
    loads::SuperLoad(0);
    deck::qs_fire_rate(1.0f);
    fire::SpanLocation("E");
    deck::ConcreteGrade(30.0f);
    deck::ConcreteGradeIndex(1);
    deck::SuperLoadSpanOver(350.0f);
    deck::TotalLoadSpanOver(250.0f);
    deck::SuperLoadMaxDeflection(20.0f);
    loads::SuperLoadFactor(1.6f);
    loads::FireLoadFactor(0.8f);
    deck::EndAnchorStrength(100.0f);
    deck::EndAnchorHeight(95.0f);
    for (int16_t n = 1; n <= 5; ++n) {
        PaIn::DeadLoad(n, 0);
        PaIn::SuperLoadPerm(n, 0);
        PaIn::SuperLoadTemp(n, 0);
        PaIn::XStart(n, 0);
        PaIn::DimAlongSpan(n, 0);
        PaIn::YStart(n, 0);
        PaIn::DimAcrossSpan(n, 0);
        PaIn::Concentrated(n, "");
    }
    PaIn::NumLoads(0);
    ResetFireReinforcement();
}

void ResetFireReinforcement() {
    fire::Mesh("Min");
    fire::BarsPerTrough("0");
    fire::BarDiameter(6);
    fire::BarYield(460);
    fire::BarHeight(0);
    fire::BarCentres(0);
}

float MinimumDepthForFire() {
    using namespace basVxDsn;
    if (!mindepth_file || mindepth_file->RecordCount() == 0)
        throw vxerr::ApplicationError(1000, "basWizard", kMinDepthMessage);

    const int16_t concreteType = deck::ConcreteType();
    const char *code = concreteType == 0 ? "NW" : concreteType == 1 ? "LW" : nullptr;
    if (code) {
        const std::string shape = deck::ProfileType();
        const float rating = deck::qs_fire_rate();
        for (int n = 1; n <= mindepth_file->RecordCount(); ++n) {
            const MinDepthRecord &r = mindepth_file->Record(n);
            if (r.ProfileType == shape && r.ConcreteCode == code && r.FireRating == rating) {
                mindepth_rec = r;
                mindepth_rec_matched = true;
                return r.MinimumDepth;
            }
        }
    }
    // Nothing for this rating, shape and concrete: leave no other record's temperatures behind
    // for the fire strength factors to pick up.
    mindepth_rec = MinDepthRecord{};
    mindepth_rec_matched = false;
    return 0;
}

namespace {

// Makes the file the open minimum-depth file of the design document. A file that lacks a
// shape, concrete or rating the loaded profiles can be designed for is damaged (cut short or
// overwritten): its lookups would answer 0 and pass any slab depth.
void Adopt(const std::shared_ptr<const MinDepthFile> &file, const std::string &fileName) {
    using namespace basVxDsn;
    if (file->RecordCount() == 0)
        throw vxerr::ApplicationError(1000, "clsMain", kMinDepthMessage);
    // The pair last found complete; both files stay the same for the life of the process.
    static std::weak_ptr<const ProfileDataFile> checkedProfiles;
    static std::weak_ptr<const MinDepthFile> checkedDepths;
    const bool checked =
        profile_file && checkedProfiles.lock() == profile_file && checkedDepths.lock() == file;
    if (profile_file && !checked) {
        if (const std::string missing = refdata::MissingMinimumDepth(*profile_file, *file);
            !missing.empty())
            throw vxerr::DataFileError("basWizard", refdata::DamagedFileMessage(fileName, missing));
        checkedProfiles = profile_file;
        checkedDepths = file;
    }
    mindepth_file = file;
    mindepth_rec = file->Record(1);
    mindepth_rec_matched = false;
}

std::shared_ptr<const MinDepthFile> OpenOrRefuse(const fs::path &minDepthFile, bool once) {
    try {
        return once ? MinDepthFile::OpenOnce(minDepthFile) : MinDepthFile::Open(minDepthFile);
    } catch (const vxerr::FileNotFound &) {
        throw vxerr::ApplicationError(1000, "clsMain", kMinDepthMessage);
    }
}

} // namespace

void OpenMinimumDepthFile() {
    const fs::path path = ReferenceDataFolder() / "MINDEPTH.BIN";
    Adopt(OpenOrRefuse(path, true), path.filename().string());
}

void OpenMinimumDepthFile(const fs::path &minDepthFile) {
    Adopt(OpenOrRefuse(minDepthFile, false), minDepthFile.filename().string());
}

} // namespace basWizard
