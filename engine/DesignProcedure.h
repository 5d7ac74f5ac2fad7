#pragma once
// The design of a slab: the construction stage, then for a composite slab the composite checks
// in passes until a pass changes nothing. A failing check moves the design to a heavier gauge
// or a deeper slab (ConfigurationStepping.h); a check whose configuration has not changed since
// it last ran is not run again. Results stay in deckout for the verdict and the results value
// the run hands on (DesignRun.h).
//
// The steps are reached through DesignSteps so that the pass logic can be exercised with
// scripted checks; the design itself always runs the real ones.

#include <functional>
#include <string>

namespace basVxDsn {

// Designs the slab held in the data model, starting from deck.Gauge and deck.SlabDepth. The
// caller has filled gauge_list and profile_idx(1), made deckran the record of the entered gauge
// and cleared the fire tables' Used flags (DesignRun.h does all of it).
void Design();

// A design that has not settled after this many passes is stopped and counted as failed.
inline constexpr int kMaxDesignPasses = 200;

// The mesh fire table as the fire design consults it.
struct MeshFireTableSteps {
    std::function<bool(int spans, float rating_h, const std::string &mesh, const std::string &bars,
                       const std::string &profile, int concrete, int depth_mm)>
        Applicable;
    // Span capacity in m; cycle "Y" lets the table step the mesh.
    std::function<float(const std::string &cycle, const std::string &profile, int concrete,
                        int props, float rating_h, const std::string &location, int depth_mm,
                        const std::string &mesh)>
        Capacity;
    std::function<bool()> Used;
    std::function<void(bool)> SetUsed;
};

// Every step the design procedure calls. EngineDesignSteps names each member, and the build
// refuses it with one left out; a check loop with a slot of last_run also has its place in the
// pass (DesignProcedure.cpp).
struct DesignSteps {
    std::function<void()> ConstructionStage;
    std::function<void()> UdlReactions;
    std::function<void()> VerticalShearLoop;
    std::function<void()> PunchingShearLoop;
    std::function<void()> ShearBondLoop;
    std::function<void()> MomentLoop;
    std::function<void()> SuperLoadDeflectionLoop;
    std::function<void()> TotalLoadDeflectionLoop;
    std::function<void()> MinimumMesh;
    std::function<void()> FireMomentCapacityLoop;
    std::function<void()> CheckFibreFire;
    std::function<void()> FireInsulation;
    MeshFireTableSteps FireTable;
};

// The engine's own steps, with the application's mesh fire table.
const DesignSteps &EngineDesignSteps();

// Replaces the steps for the lifetime of the object (tests of the pass logic).
class ScopedDesignSteps {
public:
    explicit ScopedDesignSteps(DesignSteps steps);
    ~ScopedDesignSteps();
    ScopedDesignSteps(const ScopedDesignSteps &) = delete;
    ScopedDesignSteps &operator=(const ScopedDesignSteps &) = delete;

private:
    const DesignSteps *previous_;
    DesignSteps steps_;
};

} // namespace basVxDsn
