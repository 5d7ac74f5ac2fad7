#pragma once
// The vertical shear check of the composite slab at the ultimate limit state: the largest end
// shear per metre of width at either support against the shear strength of the concrete in
// the troughs over the slab's effective depth. A short capacity deepens the slab; the gauge
// never changes for this check.

namespace basVxDsn {

// The check loop that the design procedure runs.
void VerticalShearLoop();

// Design shear with its critical load and support, and the capacity of the current
// configuration.
void VerticalShearCapacity();

} // namespace basVxDsn
