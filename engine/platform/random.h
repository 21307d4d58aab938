#pragma once
// Random: the game's one seedable generator (xoshiro256** seeded through splitmix64).
//
// The generator and every mapping onto a range are our own, not the standard library's
// distributions, so a seed gives the same sequence on every compiler and machine.
// Not thread-safe: draw from one thread, the main one.

#include <array>
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed) { Seed(seed); }

    // Restarts the sequence: after Seed(s) the draws repeat those of Random(s).
    void Seed(std::uint64_t seed);

    // An integer in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    // Uniform, with no modulo bias.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive], both bounds reachable; minInclusive when
    // maxInclusive <= minInclusive. Pitfall: Range(0, 1) with int arguments is the int overload.
    float Range(float minInclusive, float maxInclusive);
    // A double in [0, 1): 0 can come out, 1 never.
    double Value01();
    // The next 64 raw bits, the source of every other draw.
    std::uint64_t NextBits();

private:
    std::uint64_t Below(std::uint64_t bound);

    std::array<std::uint64_t, 4> state_{};
};

// Maps the top 24 bits of a draw evenly onto [0, 1]: all zeros give exactly 0, all ones exactly 1.
float UnitFromBits(std::uint64_t bits);

}  // namespace engine
