// The engine's own steps as the design procedure calls them, with the application's mesh fire
// table. Without a mesh fire table (its creation failed at start-up) no table result applies.

#include "engine/CompositeDeflection.h"
#include "engine/ConstructionStage.h"
#include "engine/DesignProcedure.h"
#include "engine/FireInsulation.h"
#include "engine/FireMoment.h"
#include "engine/MinimumMesh.h"
#include "engine/PunchingShear.h"
#include "engine/ShearBond.h"
#include "engine/SlabLoads.h"
#include "engine/UltimateMoment.h"
#include "engine/VerticalShear.h"
#include "engine/basStrovane.h"
#include "model/clsFireTable.h"

namespace basVxDsn {

namespace {

// Every member named: this file is built with a missing member an error, so a step added to
// DesignSteps does not build until the engine's own is given here.
DesignSteps MakeEngineSteps() {
    return DesignSteps{
        .ConstructionStage = [] { ConstructionStage(); },
        .UdlReactions = [] { UdlReactions(); },
        .VerticalShearLoop = [] { VerticalShearLoop(); },
        .PunchingShearLoop = [] { PunchingShearLoop(); },
        .ShearBondLoop = [] { ShearBondLoop(); },
        .MomentLoop = [] { MomentLoop(); },
        .SuperLoadDeflectionLoop = [] { SuperLoadDeflectionLoop(); },
        .TotalLoadDeflectionLoop = [] { TotalLoadDeflectionLoop(); },
        .MinimumMesh = [] { MinimumMesh(); },
        .FireMomentCapacityLoop = [] { FireMomentCapacityLoop(); },
        .CheckFibreFire = [] { basStrovane::CheckFibreFire(); },
        .FireInsulation = [] { FireInsulation(); },
        .FireTable =
            MeshFireTableSteps{
                .Applicable =
                    [](int spans, float rating_h, const std::string &mesh, const std::string &bars,
                       const std::string &profile, int concrete, int depth_mm) {
                        return g_objFireTable &&
                               g_objFireTable->Applicable(spans, rating_h, mesh, bars, profile,
                                                          concrete, depth_mm);
                    },
                .Capacity =
                    [](const std::string &cycle, const std::string &profile, int concrete,
                       int props, float rating_h, const std::string &location, int depth_mm,
                       const std::string &mesh) {
                        return g_objFireTable
                                   ? g_objFireTable->Capacity(cycle, profile, concrete, props,
                                                              rating_h, location, depth_mm, mesh)
                                   : -1.0f;
                    },
                .Used = [] { return g_objFireTable && g_objFireTable->Used(); },
                .SetUsed =
                    [](bool used) {
                        if (g_objFireTable)
                            g_objFireTable->Used(used);
                    },
            },
    };
}

} // namespace

const DesignSteps &EngineDesignSteps() {
    static const DesignSteps steps = MakeEngineSteps();
    return steps;
}

} // namespace basVxDsn
