#pragma once
// Shortest text of a single-precision value (up to seven significant digits), always with "."
// as the decimal separator whatever the locale, so keys built from it match the data files.

#include <string>

std::string ShortestSingleText(float value);
