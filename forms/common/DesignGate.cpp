#include "forms/common/DesignGate.h"

#include <cstddef>
#include <utility>

#include "enginedata/VbErrors.h"
#include "model/Deck.h"
#include "model/EnteredProfile.h"

namespace forms {

namespace {

PartialLoadCheck &PartialLoads() {
    static PartialLoadCheck check;
    return check;
}

} // namespace

void UsePartialLoadCheck(PartialLoadCheck check) {
    PartialLoads() = std::move(check);
}

std::optional<GateRefusal> CheckStoredDesign() {
    // The least slab depth, construction load and bar height are the entered profile's; a
    // design of a profile and gauge the data do not hold cannot be judged, nor run.
    const std::optional<EnteredProfile> entered = FindEnteredProfile();
    if (!entered)
        return GateRefusal{DesignField::Profile, kNoProfileDataMessage};
    const ProfileBounds profile{deck::qs_profile(), entered->record.NominalDepth};
    for (std::size_t i = 0; i < static_cast<std::size_t>(Rule::Count); ++i) {
        const auto rule = static_cast<Rule>(i);
        if (std::optional<std::string> message = StoredRefusal(rule, profile))
            return GateRefusal{FieldOf(rule), std::move(*message)};
    }
    if (PartialLoads())
        return PartialLoads()();
    return std::nullopt;
}

results::DesignResults RunGatedDesign(design_run::FrontEnd frontEnd) {
    if (const std::optional<GateRefusal> refusal = CheckStoredDesign())
        throw vxerr::ApplicationError(1004, "Design", refusal->message);
    return design_run::RunDesign(frontEnd);
}

} // namespace forms
