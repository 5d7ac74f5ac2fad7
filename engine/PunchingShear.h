#pragma once
// Punching shear of the composite slab under the partial loads marked as concentrated. Each
// such load gets a rectangular critical perimeter around its loaded area, cut short by the
// supports and the slab edges; the load with the largest factored load per metre of perimeter
// is critical, and the capacity of its perimeter comes from the deck steel that crosses it and
// the concrete shear stress. A failing check deepens the slab by 5 mm; it never takes a
// heavier gauge, since the deck adds little to the punching resistance.

#include <cstdint>

namespace basVxDsn {

// The critical perimeter of every concentrated load 1 to PaIn.NumLoads. treated receives the
// number of concentrated loads with a positive perimeter; pa_zero_perimeter marks the others.
// When at least one load was treated, deckout holds the critical load, its factored load and
// its perimeter with the four sides.
void PunchingPerimeter(int16_t &treated);

// The punching capacity of the critical load's perimeter; does nothing when treated is 0.
void PunchingShearCapacity(int16_t &treated);

// The check loop of the composite design pass.
void PunchingShearLoop();

} // namespace basVxDsn
