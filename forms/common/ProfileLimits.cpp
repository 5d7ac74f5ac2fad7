#include "forms/common/ProfileLimits.h"

#include <cmath>
#include <optional>

#include "engine/MinimumMesh.h"
#include "forms/common/MessageNumbers.h"
#include "model/Deck.h"
#include "model/EnteredProfile.h"
#include "model/Fire.h"

namespace forms {

namespace {

std::string LeastSlabDepthText(const std::string &profile) {
    const std::optional<float> dp = ProfileNominalDepth(profile);
    if (!dp)
        return "0";
    // The boxes take whole millimetres: the least one the check lets through.
    return TwoDigits(std::ceil(MinimumSlabDepth(profile, *dp)));
}

} // namespace

float MinimumSlabDepth(const std::string &profile, float dp_mm) {
    return deck::IsVX146(profile) ? 215.0f : dp_mm + 50.0f;
}

float MinimumConstructionLoad(const std::string &profile) {
    return deck::IsVX146(profile) ? 1.5f : 0.0f;
}

std::string SlabDepthHelp(const std::string &profile) {
    return "Enter the Slab Depth (" + LeastSlabDepthText(profile) +
           " - 400 mm) - Minimum Slab Depth in Analysis and Design Mode";
}

std::string MaxSlabDepthHelp(const std::string &profile) {
    return "Enter the Maximum Slab Depth (" + LeastSlabDepthText(profile) +
           " - 400 mm) - Maximum Value to Which Program can Increase Slab Depth";
}

std::string ConstructionLoadHelp(const std::string &profile) {
    return "Enter the Construction Load (" + Plain(MinimumConstructionLoad(profile)) +
           " - 15 kN/m²) - Normally 1.5 kN/m², or 4.5/L kN/m² for Construction Spans < 3 metres";
}

float MinimumMeshArea(const DeckProfileRecord &record) {
    const double dp = record.NominalDepth;
    const double Ds = deck::SlabDepth();
    switch (deck::NumberOfSpans()) {
    case 1:
        return static_cast<float>((Ds - dp) * (0.1 / 100.0) * 1000.0);
    case 2:
        return static_cast<float>(
            ((double(record.TotalTroughWidTopPerM) + record.TotalTroughWidBotPerM) * dp / 2.0 +
             (Ds - dp) * 1000.0) *
            (0.1 / 100.0));
    default:
        return 0.0f;
    }
}

bool MeshTooLight(const DeckProfileRecord &record) {
    const std::string mesh = fire::Mesh();
    return !mesh.empty() && mesh[0] == 'A' &&
           float(basVxDsn::MeshAreaOf(mesh)) < MinimumMeshArea(record);
}

} // namespace forms
