#include "engine/platform/numbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

struct FixedCase {
    float value;
    int decimals;
    const char* expected;
};

TEST(FormatFixedTest, RoundsTheSevenDigitValueHalfAwayFromZero) {
    const FixedCase cases[] = {
        {2.25f, 1, "2.3"},     // an exact half goes up
        {2.35f, 1, "2.4"},     // binary value just below the half; its 7 digits are 2.350000
        {0.95f, 1, "1.0"},     // printf would give 0.9
        {12.5f, 1, "12.5"},    // already exact
        {9.95f, 1, "10.0"},    // carry into a new digit
        {99.95f, 1, "100.0"},  // carry through two nines
        {-2.25f, 1, "-2.3"},   // away from zero on the negative side too
        {-0.05f, 1, "-0.1"},
        {2.5f, 0, "3"},  // no point without decimals
        {0.4f, 0, "0"},
        {1.005f, 2, "1.01"},
        {0.005f, 2, "0.01"},
        {0.001f, 2, "0.00"},
        {0.1f, 10, "0.1000000000"},        // the 7-digit value, not the binary tail
        {5e-8f, 7, "0.0000001"},           // the rounding digit is the first significant one
        {4e-9f, 1, "0.0"},                 // far below the last decimal
        {123456789.0f, 1, "123456800.0"},  // only 7 digits are significant
        {16777217.0f, 0, "16777220"},      // 2^24 + 1 is not a float; 2^24 at 7 digits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected)
            << c.value << " with " << c.decimals << " decimals";
    }
}

TEST(FormatFixedTest, ZeroAndValuesThatRoundToZeroHaveNoSign) {
    for (const float value : {0.0f, -0.0f, -0.04f, -0.0001f}) {
        EXPECT_EQ(FormatFixed(value, 1), "0.0") << value;
    }
    EXPECT_EQ(FormatFixed(-0.004f, 2), "0.00");
}

TEST(FormatFixedTest, NonFiniteValuesAreNamed) {
    EXPECT_EQ(FormatFixed(std::numeric_limits<float>::quiet_NaN(), 1), "NaN");
    EXPECT_EQ(FormatFixed(std::numeric_limits<float>::infinity(), 1), "Infinity");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<float>::infinity(), 1), "-Infinity");
}

struct FloatShortestCase {
    float value;
    const char* expected;
};

TEST(FormatShortestTest, FloatsShowSevenSignificantDigits) {
    const FloatShortestCase cases[] = {
        {100.0f * 0.29f, "29"},
        {static_cast<float>(100.0 * 0.29f), "29"},  // 28.9999991655... in double
        {15.000001f, "15"},
        {0.1f, "0.1"},
        {33.5f, "33.5"},
        {1.0f / 3.0f, "0.3333333"},
        {-1.5f, "-1.5"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {9999999.0f, "9999999"},  // the largest plain form
        {10000000.0f, "1E+07"},   // from here on exponent form
        {12345678.0f, "1.234568E+07"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {0.0001f, "0.0001"},  // the smallest plain power of ten
        {0.00001f, "1E-05"},
        {0.000015f, "1.5E-05"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatShortest(c.value), c.expected) << c.value;
}

struct DoubleShortestCase {
    double value;
    const char* expected;
};

TEST(FormatShortestTest, DoublesShowFifteenSignificantDigits) {
    const DoubleShortestCase cases[] = {
        {0.1, "0.1"},
        {static_cast<double>(0.1f), "0.100000001490116"},
        {100.0 * 0.29f, "28.999999165535"},
        {123456789012345.6, "123456789012346"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E+15"},  // rounding carries into the exponent form
        {0.00001, "1E-05"},
        {-0.0, "0"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatShortest(c.value), c.expected) << c.value;
}

struct RoundCase {
    double value;
    double expected;
};

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
    const RoundCase cases[] = {
        {0.5, 0.0},
        {1.5, 2.0},
        {2.5, 2.0},
        {3.5, 4.0},
        {-0.5, 0.0},
        {-1.5, -2.0},
        {-2.5, -2.0},
        {2.4999999999999996, 2.0},
        {2.5000000000000004, 3.0},                 // one ulp either side
        {4503599627370497.0, 4503599627370497.0},  // 2^52 + 1 has no fraction
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

TEST(RoundTo2Test, RoundsTheDoubleProductHalfToEven) {
    const RoundCase cases[] = {
        {0.125, 0.12},                 // 12.5 -> 12
        {0.135, 0.14},                 // 13.5 -> 14
        {0.115, 0.12},                 // 11.5 -> 12
        {0.675, 0.68},                 // 0.675 x 100 is exactly 67.5 in double
        {2.675, 2.68}, {0.285, 0.28},  // 28.499999999999996
        {0.145, 0.14},                 // 14.499999999999998
        {1.005, 1.0},  {-0.125, -0.12}, {1.0 / 3.0, 0.33},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundTo2(c.value), static_cast<float>(c.expected)) << c.value;
    }
}

TEST(NumbersTest, APercentageShowsAsAWholeNumberWhenTheRatioHasTwoDecimals) {
    EXPECT_EQ(FormatShortest(100 * RoundTo2(0.29)), "29");
    EXPECT_EQ(FormatShortest(100 * RoundTo2(0.333333)), "33");
    EXPECT_EQ(FormatShortest(100 * RoundTo2(0.575)), "57") << "0.575 x 100 is 57.49999...";
    const float fifteen = 100 * RoundTo2(0.15);
    ASSERT_NE(fifteen, 15.0f) << "the float product should carry a binary tail";
    EXPECT_EQ(FormatShortest(fifteen), "15");
}

}  // namespace
}  // namespace engine
