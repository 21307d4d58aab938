#include "engine/platform/random.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    x += 0x9e3779b97f4a7c15;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    // splitmix64 never gives four zeros in a row, the one state xoshiro cannot leave.
    for (std::uint64_t& word : state_)
        word = SplitMix64(seed);
}

std::uint64_t Random::NextBits() {
    auto& s = state_;
    const std::uint64_t result = std::rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 45);
    return result;
}

std::uint64_t Random::Below(std::uint64_t bound) {
    // Reject the lowest 2^64 mod bound values so every remainder is equally likely.
    const std::uint64_t rejected = (0 - bound) % bound;
    std::uint64_t bits = NextBits();
    while (bits < rejected)
        bits = NextBits();
    return bits % bound;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (!(maxInclusive > minInclusive)) return minInclusive;
    // In double, so the span of two huge floats cannot overflow; the clamp absorbs rounding.
    const double span = double{maxInclusive} - double{minInclusive};
    const auto value = static_cast<float>(minInclusive + UnitFromBits(NextBits()) * span);
    return std::clamp(value, minInclusive, maxInclusive);
}

double Random::Value01() {
    return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

float UnitFromBits(std::uint64_t bits) {
    constexpr float kAllOnes = 16777215.0f;  // 2^24 - 1, exact in a float
    return static_cast<float>(bits >> 40) / kAllOnes;
}

}  // namespace engine
