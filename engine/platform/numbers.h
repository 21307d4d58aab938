#pragma once
// Numbers as the game shows them: the formats of coins, percentages and counters.
//
// A float is first read at 7 significant digits and a double at 15, as players see them, so
// 15.000001f shows as 15 and 2.35f rounds up at one decimal although its binary value is below
// 2.35. Integer division and the "whole part" of a number truncate toward zero, as C++'s `/`
// and static_cast<int> already do; they need no helper.
// Not-a-number shows as "NaN", infinities as "Infinity" and "-Infinity".

#include <string>

namespace engine {

// value with exactly `decimals` decimals, like a "0.0" format: the 7-digit decimal value
// rounded half away from zero (2.25f -> "2.3", 2.35f -> "2.4", 0 -> "0.0"); never "-0.0".
// Pitfall: large values show their 7 digits padded with zeros (123456789f -> "123456800.0").
std::string FormatFixed(float value, int decimals);

// The shortest form of a float: 7 significant digits, trailing zeros and point dropped
// ("29", "0.1", "33.5"); exponent form from 1e7 up and below 1e-4 ("1.234568E+07", "1E-05").
std::string FormatShortest(float value);
// The shortest form of a double: as for a float, with 15 significant digits.
// Pitfall: a float widened to double shows its binary tail (0.1f -> "0.100000001490116").
std::string FormatShortest(double value);

// The nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double value);
// value rounded to two decimals: x100, half to even, /100 in double, then stored as a float.
// Pitfall: halves are those of the double product (0.125 -> 0.12, but 0.285 -> 0.28 because
// 0.285 x 100 is just below 28.5).
float RoundTo2(double value);

}  // namespace engine
