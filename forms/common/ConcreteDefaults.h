#pragma once
// The concrete choices both design modes offer and the defaults that go with them: the grades,
// the densities of the two concrete types and the end-anchor strength of a grade.

#include <string>
#include <vector>

namespace forms {

// Characteristic strength (kN) of a 19 mm diameter, 95 mm high shear stud in concrete of the
// grade (N/mm2).
float GradeDefaultStrength(double grade);

// Concrete densities (kg/m3, wet and dry) of the two concrete types.
struct Densities {
    int wet;
    int dry;
};
Densities DefaultDensities(bool lightweight);

// The concrete grades (N/mm2) the grade lists offer.
const std::vector<std::string> &ConcreteGrades();

} // namespace forms
