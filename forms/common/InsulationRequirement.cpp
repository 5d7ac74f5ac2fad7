/*
 * Works out the slab depth plus screed a fire rating needs for insulation on the entered profile,
 * and refuses a stored design that falls short. RequiredInsulationDepth picks a column from the
 * rating. It then uses a fixed table for VX50 or VX146 profiles, a formula from the profile depth
 * and m for shape T, or the entered slab for shape R. InsulationRefusal reads the stored rating,
 * slab and screed and compares them.
 */
#include "forms/common/InsulationRequirement.h"

#include <string>

#include "forms/common/MessageNumbers.h"
#include "forms/common/TypedQuantities.h"
#include "model/BasWizard.h"
#include "model/Deck.h"
#include "platform/VbText.h"

namespace forms {

namespace {

// Tests the first four characters of the stored profile name, not the profile passed in.
bool IsVX50() {
    return vx::Utf8Left(deck::qs_profile(), 4) == "VX50";
}

} // namespace

float RequiredInsulationDepth(float rating, float m, const EnteredProfile &profile) {
    static const float ratings[] = {0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f};
    // A rating not among the six listed leaves column at -1 and gives 0, as VX146 does at 3 or 4
    // hours.
    int column = -1;
    for (int i = 0; i < 6; ++i)
        if (rating == ratings[i])
            column = i;
    if (column < 0)
        return 0.0f;
    // ConcreteType 0 picks the normal-weight row; any other value picks the lightweight one.
    const bool normalWeight = deck::ConcreteType() == 0;
    if (IsVX50()) {
        static const float nw[] = {90, 90, 110, 125, 150, 170};
        static const float lw[] = {90, 90, 105, 115, 135, 150};
        return normalWeight ? nw[column] : lw[column];
    }
    if (deck::IsVX146()) {
        static const float nw[] = {205, 215, 225, 235, 0, 0};
        static const float lw[] = {195, 205, 205, 225, 0, 0};
        return normalWeight ? nw[column] : lw[column];
    }
    const std::string &type = profile.shape;
    if (type == "T") {
        // The depth above the crest at half an hour and at three and four hours, the effective
        // thickness (half the profile depth counts) in between.
        const bool wholeProfile = column == 0 || column >= 4;
        // With a depth of 60 and an m of 70, a 1-hour rating gives 30 + 70 = 100 and a 3-hour
        // rating gives 60 + 70 = 130.
        const double dp = profile.record.NominalDepth;
        return static_cast<float>(wholeProfile ? dp + m : dp / 2.0 + m);
    }
    // A re-entrant profile other than VX50 is covered by the slab as entered.
    if (type == "R")
        return static_cast<float>(deck::SlabDepth() + double(deck::ScreedDepth()));
    return 0.0f;
}

std::optional<std::string> InsulationRefusal(const EnteredProfile &profile) {
    const float rating = deck::qs_fire_rate();
    // A zero, negative or NaN rating asks for nothing.
    if (!(rating > 0.0f))
        return std::nullopt;
    const float m = basWizard::MinimumDepthForFire();
    const float required = RequiredInsulationDepth(rating, m, profile);
    if (TypedAbove(required, double(deck::SlabDepth()) + deck::ScreedDepth()))
        return "Slab depth plus screed does not satisfy the fire" + std::string(1, '\r') +
               "insulation requirement of " + Plain(required) + " mm!";
    return std::nullopt;
}

} // namespace forms
