/*
 * Sets the fire insulation depth provided (current slab depth plus screed) and the depth required
 * at the entered rating, then traces both. VX50 and VX146 decks take the required depth from fixed
 * tables. Profile type "T" takes the minimum depth plus all or half the profile depth, and type
 * "R" takes the minimum depth alone.
 */
#include "engine/FireInsulation.h"

#include <string>

#include "engine/DesignTrace.h"
#include "enginedata/EngineData.h"
#include "model/Deck.h"

namespace basVxDsn {

namespace {

// Fixed insulation depths, mm, at the ratings 0.5, 1, 1.5, 2, 3 and 4 hours; 0 where the
// profile has none.
constexpr float kRatings[] = {0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f};
constexpr int kVX50Normal[] = {90, 90, 110, 125, 150, 170};
constexpr int kVX50Light[] = {90, 90, 105, 115, 135, 150};
constexpr int kVX146Normal[] = {205, 215, 225, 235, 0, 0};
constexpr int kVX146Light[] = {195, 205, 205, 225, 0, 0};

// Matches the rating exactly against the six listed ratings. An unlisted rating or a 0 entry
// leaves ins_required as it was; for example, a light VX146 deck at 3 hours finds 0 and keeps its
// earlier value.
void FromTable(const int (&depths)[6], float rate) {
    for (int i = 0; i < 6; ++i) {
        if (rate == kRatings[i]) {
            if (depths[i] > 0)
                deckout.ins_required = static_cast<float>(depths[i]);
            return;
        }
    }
}

} // namespace

void FireInsulation() {
    deckout.ins_provided =
        static_cast<float>(double(deckout.Ds_curr) + double(deck::ScreedDepth()));

    const std::string profile = deck::qs_profile();
    const float rate = deck::qs_fire_rate();
    const bool normal = deck::ConcreteType() == 0;
    if (profile.substr(0, 4) == "VX50") {
        FromTable(normal ? kVX50Normal : kVX50Light, rate);
    } else if (deck::IsVX146(profile)) {
        FromTable(normal ? kVX146Normal : kVX146Light, rate);
    } else if (deck::ProfileType() == "T") {
        // Ratings of 0.5, 3 and 4 hours add the whole profile depth, and 1 to 2 hours add half of
        // it; any other rating changes nothing.
        if (rate == 0.5f || rate == 3.0f || rate == 4.0f)
            deckout.ins_required =
                static_cast<float>(double(deckout.min_depth) + double(deckran.dp));
        else if (rate == 1.0f || rate == 1.5f || rate == 2.0f)
            deckout.ins_required =
                static_cast<float>(double(deckout.min_depth) + double(deckran.dp) / 2.0);
    } else if (deck::ProfileType() == "R") {
        deckout.ins_required = static_cast<float>(deckout.min_depth);
    }

    design_trace::Line("   Fire insulation        curr slab  Ds = ", deckout.Ds_curr,
                       "  min depth = ", deckout.min_depth);
    design_trace::Line("   Ins provided = ", deckout.ins_provided,
                       "   Required = ", deckout.ins_required);
}

} // namespace basVxDsn
