/*
 * Formats and rounds numbers by their decimal digits instead of their binary value. FormatFixed
 * turns the value into a digit string, rounds that string at the wanted power of ten, then puts in
 * the point and the sign. The shortest forms leave the digits to printf, and the last two
 * functions round in double arithmetic.
 */
#include "engine/platform/numbers.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// A decimal number as its significant digits and the power of ten of the last one.
struct Decimal {
    std::string digits;
    int lastPower = 0;
};

// |value| correctly rounded to `significant` digits.
Decimal ToDecimal(double value, int significant) {
    char text[64];  // "d.ddddddde+xxx"
    std::snprintf(text, sizeof text, "%.*e", significant - 1, std::fabs(value));
    const std::string_view all(text);
    const std::size_t e = all.find('e');
    Decimal d;
    d.digits.assign(1, all[0]);
    d.digits.append(all.substr(2, e - 2));
    // The exponent belongs to the first digit, so the last one is significant - 1 lower: 2.35f
    // prints as 2.350000e+00, giving digits 2350000 and lastPower -6.
    d.lastPower = std::atoi(text + e + 1) - (significant - 1);
    return d;
}

// Adds one to a string of decimal digits.
std::string Increment(std::string digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return digits;
        }
        *it = '0';
    }
    // Reached when every digit was 9, or when there were none: "99" gives "100" and "" gives "1".
    return "1" + digits;
}

std::string StripLeadingZeros(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

// The digits of round(d / 10^power), halves away from zero.
std::string RoundToPower(const Decimal& d, int power) {
    const int dropped = power - d.lastPower;
    if (dropped <= 0) return StripLeadingZeros(d.digits + std::string(-dropped, '0'));
    const int size = static_cast<int>(d.digits.size());
    // The value is below a tenth of the unit, so it cannot round up. When dropped equals size,
    // kept is empty and the first digit decides: 0.5 at no decimals gives "1".
    if (dropped > size) return "0";
    const std::string kept = d.digits.substr(0, size - dropped);
    const bool roundUp = d.digits[size - dropped] >= '5';
    return StripLeadingZeros(roundUp ? Increment(kept) : kept);
}

std::string WithPoint(std::string units, int decimals) {
    if (decimals == 0) return units;
    if (static_cast<int>(units.size()) <= decimals) {
        // Pads so that one digit stays before the point: "5" with 2 decimals becomes "005", then
        // "0.05".
        units.insert(0, decimals + 1 - units.size(), '0');
    }
    units.insert(units.size() - decimals, 1, '.');
    return units;
}

std::string Shortest(double value, int significant) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (value == 0) return "0";  // no "-0"
    char text[64];
    std::snprintf(text, sizeof text, "%.*G", significant, value);
    return text;
}

}  // namespace

std::string FormatFixed(float value, int decimals) {
    assert(decimals >= 0);
    if (!std::isfinite(value)) return NonFinite(value);
    const std::string units = RoundToPower(ToDecimal(value, kFloatDigits), -decimals);
    // The sign is decided after rounding, so -0.04f at one decimal gives "0.0".
    const bool negative = value < 0 && units != "0";
    std::string text = WithPoint(units, decimals);
    if (negative) text.insert(text.begin(), '-');
    return text;
}

std::string FormatShortest(float value) {
    return Shortest(value, kFloatDigits);
}

std::string FormatShortest(double value) {
    return Shortest(value, kDoubleDigits);
}

double RoundHalfEven(double value) {
    const bool isHalf = std::fabs(value - std::trunc(value)) == 0.5;
    // Halving first moves a tie off the half: 2.5 becomes 1.25, rounds to 1 and doubles to 2; 3.5
    // becomes 1.75, then 2, then 4.
    return isHalf ? 2.0 * std::round(value / 2.0) : std::round(value);
}

float RoundTo2(double value) {
    return static_cast<float>(RoundHalfEven(value * 100.0) / 100.0);
}

}  // namespace engine
