#pragma once
// Slab depth provided and required for fire insulation.

namespace basVxDsn {

// deckout.ins_provided = slab depth + screed; deckout.ins_required from the fixed depths of
// the VX50 and 146 mm profiles, else from the minimum depth of the minimum-depth table
// (deckout.min_depth) and the profile depth. A rating without a required depth leaves
// deckout.ins_required as it was.
void FireInsulation();

} // namespace basVxDsn
