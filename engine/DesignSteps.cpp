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

DesignSteps MakeEngineSteps() {
    DesignSteps s;
    s.ConstructionStage = [] { ConstructionStage(); };
    s.UdlReactions = [] { UdlReactions(); };
    s.VerticalShearLoop = [] { VerticalShearLoop(); };
    s.PunchingShearLoop = [] { PunchingShearLoop(); };
    s.ShearBondLoop = [] { ShearBondLoop(); };
    s.MomentLoop = [] { MomentLoop(); };
    s.SuperLoadDeflectionLoop = [] { SuperLoadDeflectionLoop(); };
    s.TotalLoadDeflectionLoop = [] { TotalLoadDeflectionLoop(); };
    s.MinimumMesh = [] { MinimumMesh(); };
    s.FireMomentCapacityLoop = [] { FireMomentCapacityLoop(); };
    s.CheckFibreFire = [] { basStrovane::CheckFibreFire(); };
    s.FireInsulation = [] { FireInsulation(); };

    s.FireTable.Applicable = [](int spans, float rating_h, const std::string &mesh,
                                const std::string &bars, const std::string &profile, int concrete,
                                int depth_mm) {
        return g_objFireTable &&
               g_objFireTable->Applicable(spans, rating_h, mesh, bars, profile, concrete, depth_mm);
    };
    s.FireTable.Capacity = [](const std::string &cycle, const std::string &profile, int concrete,
                              int props, float rating_h, const std::string &location, int depth_mm,
                              const std::string &mesh) {
        return g_objFireTable ? g_objFireTable->Capacity(cycle, profile, concrete, props, rating_h,
                                                         location, depth_mm, mesh)
                              : -1.0f;
    };
    s.FireTable.Used = [] { return g_objFireTable && g_objFireTable->Used(); };
    s.FireTable.SetUsed = [](bool used) {
        if (g_objFireTable)
            g_objFireTable->Used(used);
    };
    return s;
}

} // namespace

const DesignSteps &EngineDesignSteps() {
    static const DesignSteps steps = MakeEngineSteps();
    return steps;
}

} // namespace basVxDsn
