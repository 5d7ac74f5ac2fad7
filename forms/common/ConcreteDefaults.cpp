/*
 * Default tables for the concrete choices: stud strength by grade, densities by concrete type, and
 * the grades offered.
 */
#include "forms/common/ConcreteDefaults.h"

namespace forms {

float GradeDefaultStrength(double grade) {
    if (grade == 25)
        return 95;
    if (grade == 30)
        return 100;
    if (grade == 35 || grade == 37)
        return 104;
    // Any grade not matched above, such as 40 or 50, gets 109.
    return 109;
}

Densities DefaultDensities(bool lightweight) {
    return lightweight ? Densities{1900, 1800} : Densities{2400, 2350};
}

const std::vector<std::string> &ConcreteGrades() {
    static const std::vector<std::string> grades{"25", "30", "35", "37", "40", "42", "45", "50"};
    return grades;
}

} // namespace forms
