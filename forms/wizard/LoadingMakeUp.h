#pragma once
// The rules behind the loading page's uniform-load boxes, without a window: a make-up adds up
// into its total, and a total typed by hand replaces its make-up. Also the page's test of a
// key code for a digit or the keypad's decimal point.

#include <cstdint>

namespace wizard {

// The three components of a uniform load (kN/m²): Finishes, Services, Ceilings for the dead
// load; Permanent, Temporary, Partitions for the super load.
struct UdlMakeUp {
    float first_kNm2 = 0;
    float second_kNm2 = 0;
    float third_kNm2 = 0;
};

// The total of a make-up: the first plus the second, then the third, each sum rounded to
// single precision as the total box holds it.
float MakeUpTotal(const UdlMakeUp &makeUp);

// A total typed by hand becomes the whole of the first component; the other two are 0.
UdlMakeUp MakeUpOfTypedTotal(float total_kNm2);

// True for the digits of the main keyboard (key codes 48 to 57) and the decimal point of the
// numeric keypad (110); the keypad digits and the main keyboard's full stop are not.
bool KeycodeIsNumericOrDecimal(int16_t KeyCode);

} // namespace wizard
