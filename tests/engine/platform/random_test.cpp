/*
 * Pins the random generator down in two ways: exact outputs for known seeds, and bounds and
 * averages over many draws. Tests that draw seed their own Random with a constant, so even the
 * statistical checks give the same result on each run. Integer ranges leave out their upper bound,
 * float ranges include it, and Value01 stays below one.
 */
#include "engine/platform/random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

// The generator is taken by reference, so a call moves it on and the next call continues the
// sequence. Reseed it first to get the same values again.
std::vector<int> Draws(Random& random, int count, int min, int max) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(random.Range(min, max));
    return values;
}

// --- determinism ---

TEST(RandomTest, ASeedGivesTheSameSequenceEverywhere) {
    // Worked out by hand from xoshiro256** seeded through splitmix64, independently of this code;
    // a change here changes every seeded game and every golden test.
    Random random(42);
    EXPECT_EQ(random.NextBits(), 0x15780b2e0c2ec716u);
    EXPECT_EQ(random.NextBits(), 0x6104d9866d113a7eu);
    EXPECT_EQ(random.NextBits(), 0xae17533239e499a1u);
    // The raw draws above moved the state on. Reseeding makes the values below start from the
    // first output of seed 42 again.
    random.Seed(42);
    EXPECT_THAT(Draws(random, 10, 0, 100), ElementsAre(42, 2, 9, 93, 76, 84, 54, 7, 58, 85));
    random.Seed(20260101);
    EXPECT_THAT(Draws(random, 10, -5, 5), ElementsAre(-1, -2, -2, -2, 3, -1, -5, 2, -2, 3));
}

TEST(RandomTest, SeedRestartsTheSequenceAndOtherSeedsDiffer) {
    Random random(7);
    const std::vector<int> first = Draws(random, 20, 0, 1000);
    random.Seed(7);
    EXPECT_EQ(Draws(random, 20, 0, 1000), first);
    Random other(8);
    EXPECT_NE(Draws(other, 20, 0, 1000), first);
}

// --- integer ranges ---

TEST(RandomTest, IntegerRangeNeverReachesItsUpperBound) {
    Random random(1);
    std::array<int, 3> counts{};
    for (int i = 0; i < 1'000'000; ++i) {
        const int value = random.Range(0, 3);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 3);
        ++counts[value];
    }
    // A fair split has a standard deviation of about 471 per value, so 5,000 leaves room for
    // chance but still catches a biased range.
    for (const int count : counts)
        EXPECT_NEAR(count, 333'333, 5'000);
}

TEST(RandomTest, IntegerRangeEdges) {
    Random random(3);
    EXPECT_EQ(random.Range(5, 5), 5) << "an empty range gives its minimum";
    EXPECT_EQ(random.Range(5, 2), 5) << "a reversed range gives its minimum";
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(random.Range(-7, -6), -7);
        const int negative = random.Range(-3, -1);
        ASSERT_TRUE(negative == -3 || negative == -2) << negative;
        // The span here is 2^32 - 1, which does not fit in an int, so a range that subtracts its
        // bounds as ints would overflow.
        const int wide = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST(RandomTest, TheWidestIntegerRangeReachesBothHalves) {
    Random random(5);
    int negatives = 0;
    for (int i = 0; i < 1000; ++i)
        negatives += random.Range(INT_MIN, INT_MAX) < 0 ? 1 : 0;
    // About 500 negatives are expected with a standard deviation near 16, so these limits lie six
    // deviations out.
    EXPECT_GT(negatives, 400);
    EXPECT_LT(negatives, 600);
}

// --- float ranges ---

TEST(RandomTest, UnitFromBitsReachesBothEndsFromTheTopBits) {
    EXPECT_EQ(UnitFromBits(0), 0.0f);
    EXPECT_EQ(UnitFromBits(~std::uint64_t{0}), 1.0f);
    EXPECT_EQ(UnitFromBits(0xffffff0000000000u), 1.0f) << "only the top 24 bits count";
    EXPECT_EQ(UnitFromBits(0x000000ffffffffffu), 0.0f);
    // One step in from each end: the top 24 bits are 0xfffffe here and 1 on the next line, and
    // neither may round onto the bound.
    EXPECT_LT(UnitFromBits(0xfffffe0000000000u), 1.0f);
    EXPECT_GT(UnitFromBits(0x0000010000000000u), 0.0f);
}

TEST(RandomTest, FloatRangeIncludesBothBounds) {
    // Over two neighbouring floats every draw is one bound or the other.
    Random random(11);
    const float low = 1.0f;
    const float high = std::nextafter(low, 2.0f);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 200; ++i) {
        const float value = random.Range(low, high);
        ASSERT_TRUE(value == low || value == high) << value;
        sawLow = sawLow || value == low;
        sawHigh = sawHigh || value == high;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
}

TEST(RandomTest, FloatRangeStaysInsideItsBounds) {
    Random random(13);
    double sum = 0;
    for (int i = 0; i < 100'000; ++i) {
        const float value = random.Range(-2.0f, 3.0f);
        ASSERT_GE(value, -2.0f);
        ASSERT_LE(value, 3.0f);
        sum += value;
    }
    // The middle of -2 and 3 is 0.5. The mean of this many draws strays by about 0.005, a tenth of
    // the tolerance.
    EXPECT_NEAR(sum / 100'000, 0.5, 0.05);
    // Twice the largest float is infinity in float arithmetic, so high - low cannot be computed
    // directly for this range.
    const float most = std::numeric_limits<float>::max();
    for (int i = 0; i < 1000; ++i) {
        const float value = random.Range(-most, most);
        ASSERT_TRUE(std::isfinite(value)) << "the span of the widest range must not overflow";
    }
    // Equal or reversed bounds give the first argument, as in the integer version.
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.Range(2.5f, 1.0f), 2.5f);
}

TEST(RandomTest, Value01NeverGivesOne) {
    Random random(17);
    double sum = 0;
    for (int i = 0; i < 100'000; ++i) {
        const double value = random.Value01();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        sum += value;
    }
    EXPECT_NEAR(sum / 100'000, 0.5, 0.01);
}

}  // namespace
}  // namespace engine
