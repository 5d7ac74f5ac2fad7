#include "forms/common/DesignGate.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

#include "enginedata/VbErrors.h"
#include "model/Deck.h"
#include "model/EnteredProfile.h"
#include "model/PaIn.h"

namespace forms {

namespace {

PartialLoadCheck &PartialLoads() {
    static PartialLoadCheck check;
    return check;
}

// Whether any of the five slots holds a number other than 0, or a load count is given.
bool HoldsPartialLoads() {
    if (PaIn::NumLoads() != 0)
        return true;
    for (int16_t n = 1; n <= 5; ++n)
        for (const double value :
             {double(PaIn::XStart(n)), double(PaIn::DimAlongSpan(n)), double(PaIn::YStart(n)),
              double(PaIn::DimAcrossSpan(n)), PaIn::DeadLoad(n), PaIn::SuperLoadPerm(n),
              PaIn::SuperLoadTemp(n)})
            if (value != 0.0)
                return true;
    return false;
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
    return CheckPartialLoads();
}

std::optional<GateRefusal> CheckPartialLoads() {
    if (PartialLoads())
        return PartialLoads()();
    // Without the partial-load module's check the gate cannot judge a partial load, and a
    // design must never run on loads no one judged. The program gives the gate its check at
    // start-up; a program put together without it is at fault, which the command's guard reports
    // and logs as any fault of the program.
    if (HoldsPartialLoads())
        throw std::logic_error("the design gate was given no check of the partial loads, and the "
                               "design holds partial loads");
    return std::nullopt;
}

results::DesignResults RunGatedDesign(design_run::FrontEnd frontEnd) {
    if (const std::optional<GateRefusal> refusal = CheckStoredDesign())
        throw vxerr::ApplicationError(1004, "Design", refusal->message);
    return design_run::RunDesign(frontEnd);
}

} // namespace forms
