// The engine's own steps as the design procedure calls them.
//
// PENDING CHECKS: the checks marked "pending" below are still being written; until each one
// lands it is a placeholder that leaves the results as ResetResults left them. Switch each to
// the real function as it arrives.

#include "engine/ConstructionStage.h"
#include "engine/DesignProcedure.h"
#include "engine/ShearBond.h"
#include "engine/SlabLoads.h"
#include "engine/UltimateMoment.h"
#include "engine/VerticalShear.h"

namespace basVxDsn {

namespace {

void Pending() {}

DesignSteps MakeEngineSteps() {
    DesignSteps s;
    s.ConstructionStage = [] { ConstructionStage(); };
    s.UdlReactions = [] { UdlReactions(); };
    s.VerticalShearLoop = [] { VerticalShearLoop(); };
    s.PunchingShearLoop = Pending;       // pending
    s.ShearBondLoop = [] { ShearBondLoop(); };
    s.MomentLoop = [] { MomentLoop(); };
    s.SuperLoadDeflectionLoop = Pending; // pending
    s.TotalLoadDeflectionLoop = Pending; // pending
    s.MinimumMesh = Pending;             // pending
    s.FireMomentCapacityLoop = Pending;  // pending
    s.CheckFibreFire = Pending;          // pending
    s.FireInsulation = Pending;          // pending
    // pending: the mesh fire table; until it lands no table applies.
    s.FireTable.Applicable = [](int, float, const std::string &, const std::string &,
                                const std::string &, int, int) { return false; };
    s.FireTable.Capacity = [](const std::string &, const std::string &, int, int, float,
                              const std::string &, int, const std::string &) { return -1.0f; };
    s.FireTable.Used = [] { return false; };
    s.FireTable.SetUsed = [](bool) {};
    return s;
}

} // namespace

const DesignSteps &EngineDesignSteps() {
    static const DesignSteps steps = MakeEngineSteps();
    return steps;
}

} // namespace basVxDsn
