#pragma once
// Moment capacities of one metre width of the composite slab at the fire limit state for the
// current configuration (slab depth, deck record, mesh, bars). Strengths are reduced by
// retention factors from the temperature profile of the minimum-depth record that belongs to
// the design's profile shape, concrete and rating.

#include <string>

namespace basVxDsn {

// Temperature (deg C) at height y mm above the exposed face, interpolated in the temperature
// profile of mindepth_rec (extrapolated below 10 mm, constant above 100 mm).
float FireTemperature(float y);

// Strength retention factor, 0 to 1, at height y mm above the exposed face: kind "R"
// reinforcing steel, "C" concrete (normal weight or lightweight by deck.ConcreteType); any
// other kind gives 0.
float FireStrengthFactor(float &y, const std::string &kind);

// Sagging capacity Ms (kNm/m) and the depth of the mesh below the top of the slab for the
// hogging capacity, dmh (mm). Writes Ftm and Ftm_hog.
void FireSaggingMoment(float &Ms, float &dmh);

// Hogging capacity Mh (kNm/m) over an internal support, balancing Ftm_hog of the sagging call
// for the same configuration against 1 mm strips of the trough concrete.
void FireHoggingMoment(float &Mh, float &dmh);

// Compressive force of strip n (from 1) of one trough, N per mm of strip height.
float FireHoggingStrips(int &n);

// Whether the temperature profile in mindepth_rec belongs to the design: the last
// minimum-depth lookup matched, and for the design's profile shape, concrete and rating. The
// fire capacities are 0 when it does not.
bool FireTemperaturesAvailable();

} // namespace basVxDsn
