/*
 * Works out the least slab depth, construction load and mesh for the deck profile, and builds the
 * help lines and refusals from them. The help lines round the least depth up to a whole millimetre
 * so they never offer a depth the check refuses. The mesh, slab, anchor and bar checks read the
 * stored design through the deck and fire accessors at each call, so they judge whatever is stored
 * at that moment. The depth-against-depth refusals compare at the boxes' finest step through
 * TypedAbove.
 */
#include "forms/common/ProfileLimits.h"

#include <cmath>
#include <optional>

#include "engine/MinimumMesh.h"
#include "forms/common/MessageNumbers.h"
#include "forms/common/TypedQuantities.h"
#include "model/Deck.h"
#include "model/EnteredProfile.h"
#include "model/Fire.h"

namespace forms {

namespace {

// The messages break their lines with a lone carriage return.
constexpr char CR = '\r';

// A profile with nominal depth 60 gives ceil(110), written "110"; a fractional least depth such as
// 110.4 gives "111".
std::string LeastSlabDepthText(const std::string &profile) {
    const std::optional<float> dp = ProfileNominalDepth(profile);
    if (!dp)
        return "0";
    // The boxes take whole millimetres: the least one the check lets through.
    return TwoDigits(std::ceil(MinimumSlabDepth(profile, *dp)));
}

} // namespace

// A 60 mm profile gives 110; VX146 gives 215 whatever its depth.
float MinimumSlabDepth(const std::string &profile, float dp_mm) {
    return deck::IsVX146(profile) ? 215.0f : dp_mm + 50.0f;
}

float MinimumConstructionLoad(const std::string &profile) {
    return deck::IsVX146(profile) ? 1.5f : 0.0f;
}

std::string SlabDepthHelp(const std::string &profile) {
    return "Enter the Slab Depth (" + LeastSlabDepthText(profile) + " - " +
           TwoDigits(deck::kDeepestSlab_mm) +
           " mm) - Minimum Slab Depth in Analysis and Design Mode";
}

std::string MaxSlabDepthHelp(const std::string &profile) {
    return "Enter the Maximum Slab Depth (" + LeastSlabDepthText(profile) + " - " +
           TwoDigits(deck::kDeepestSlab_mm) +
           " mm) - Maximum Value to Which Program can Increase Slab Depth";
}

std::string ConstructionLoadHelp(const std::string &profile) {
    return "Enter the Construction Load (" + Plain(MinimumConstructionLoad(profile)) +
           " - 15 kN/m²) - Normally 1.5 kN/m², or 4.5/L kN/m² for Construction Spans < 3 metres";
}

// Two spans worked through: troughs 400 wide at the top and 300 at the bottom per metre, dp 50, Ds
// 192 give (700 × 50 / 2 + 142 × 1000) × 0.001 = 159.5.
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
    // A mesh not starting with 'A', such as "Min", or an empty name, is never too light.
    return !mesh.empty() && mesh[0] == 'A' &&
           float(basVxDsn::MeshAreaOf(mesh)) < MinimumMeshArea(record);
}

std::optional<std::string> SlabOverDeckRefusal(const DeckProfileRecord &record) {
    // Refuses only when dp + 50 passes the slab depth at the finest step, so a 60 mm profile under
    // a 110 mm slab passes, and one under a 109.999 mm slab does not.
    if (TypedAbove(double(record.NominalDepth) + 50.0, deck::SlabDepth()))
        return "Slab depth must exceed profile depth by at least 50 mm.";
    return std::nullopt;
}

std::optional<std::string> AnchorsOverDeckRefusal(const DeckProfileRecord &record) {
    const float height = deck::EndAnchorHeight();
    // Without end anchors (none per metre) the height is not judged at all; with a 60 mm profile a
    // height of 95 passes and 94.999 is refused.
    if (deck::EndAnchorsPerMetre() > 0.0f && TypedAbove(double(record.NominalDepth) + 35.0, height))
        return "End anchor height, " + TwoDigits(height) + " must exceed the" + CR +
               "nominal deck height by at least 35 mm!";
    return std::nullopt;
}

std::optional<std::string> SlabOverAnchorsRefusal() {
    const float height = deck::EndAnchorHeight();
    // The CR goes in as a one-character string because a string literal plus a char would add to
    // the pointer instead of joining text.
    if (deck::EndAnchorsPerMetre() > 0.0f && TypedAbove(double(height) + 15.0, deck::SlabDepth()))
        return "Slab depth must exceed the end anchor" + std::string(1, CR) + "height, " +
               TwoDigits(height) + " by at least 15 mm!";
    return std::nullopt;
}

std::optional<std::string> BarsWithinDeckRefusal(const DeckProfileRecord &record) {
    // No bars ("0" per trough) or no positive bar height skips the check; otherwise a height of
    // exactly the overall depth still passes.
    if (fire::BarsPerTrough() != "0" && fire::BarHeight() > 0 &&
        float(fire::BarHeight()) > record.OverallDepth)
        return "Bar height must not exceed the overall deck profile height of " +
               BlankLed(record.OverallDepth) + " mm. ";
    return std::nullopt;
}

} // namespace forms
