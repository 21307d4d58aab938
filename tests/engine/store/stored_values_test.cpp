/*
 * Checks how preferences and saves are turned into database cells and back, without opening a
 * database. DecodePreference takes a kind and a cell and gives nullopt for a pair that does not
 * fit; EncodePreference and PreferenceKind supply the cell and the kind for the way back.
 * DecodeSave parses JSON text and refuses what is broken or nested too deeply.
 */
#include "engine/store/stored_values.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace engine {
namespace {

struct PrefCase {
    const char* what;
    const char* kind;
    StoredCell cell;
    // nullopt means that the cell must be refused, not converted or clamped.
    std::optional<PreferenceStore::Value> expected;
};

TEST(StoredValuesTest, PreferenceCellsDecodeOnlyIntoTheirTypesRange) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // An integer cell under "float" is read as the float's 32 bits: 0x3FC00000 gives 1.5, while -1
    // and 2^32 lie outside that range. The double just above FLT_MAX would round back to FLT_MAX
    // if it were simply cast, so the range has to be checked first.
    const PrefCase cases[] = {
        {"an int", "int", std::int64_t{-5}, -5},
        {"the largest int", "int", std::int64_t{INT32_MAX}, INT32_MAX},
        {"one past the largest int", "int", std::int64_t{INT32_MAX} + 1, std::nullopt},
        {"one below the smallest int", "int", std::int64_t{INT32_MIN} - 1, std::nullopt},
        {"an int written as a real", "int", 3.0, std::nullopt},
        {"an int written as text", "int", std::string("3"), std::nullopt},
        {"a float", "float", 0.25, 0.25f},
        {"the largest float", "float", double{FLT_MAX}, FLT_MAX},
        {"a real beyond float", "float", 1e300, std::nullopt},
        {"a real just beyond float", "float", std::nextafter(double{FLT_MAX}, kInf), std::nullopt},
        {"infinity", "float", -kInf, -std::numeric_limits<float>::infinity()},
        {"an old bit pattern", "float", std::int64_t{std::bit_cast<std::uint32_t>(1.5f)}, 1.5f},
        {"a negative pattern", "float", std::int64_t{-1}, std::nullopt},
        {"a pattern beyond 32 bits", "float", std::int64_t{1} << 32, std::nullopt},
        {"a string", "string", std::string("hi"), std::string("hi")},
        {"a number for a string", "string", std::int64_t{3}, std::nullopt},
        {"null", "int", std::monostate{}, std::nullopt},
        {"an unknown kind", "double", 1.0, std::nullopt},
    };
    for (const PrefCase& c : cases) {
        EXPECT_EQ(DecodePreference(c.kind, c.cell), c.expected) << c.what;
    }
}

TEST(StoredValuesTest, EveryPreferenceRoundTripsBitForBit) {
    // The string's length is given because its first character is a null, which would otherwise
    // end it.
    const PreferenceStore::Value values[] = {
        0,
        INT32_MIN,
        -0.0f,
        std::bit_cast<float>(0x7fc00001u),  // NaN with a payload: SQLite cannot hold it as a REAL
        std::numeric_limits<float>::denorm_min(),
        std::string("\0x", 2),
    };
    for (const PreferenceStore::Value& value : values) {
        const auto read = DecodePreference(PreferenceKind(value), EncodePreference(value));
        ASSERT_TRUE(read.has_value()) << value.index();
        // std::get below throws if the value came back as another type, so the types are compared
        // first.
        ASSERT_EQ(read->index(), value.index());
        // Floats are compared by their bits: a NaN is not equal even to itself, and -0.0 equals
        // 0.0, so == would fail the one and miss a lost sign in the other.
        if (const float* f = std::get_if<float>(&value)) {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(*read)),
                      std::bit_cast<std::uint32_t>(*f));
        } else {
            EXPECT_EQ(*read, value);
        }
    }
}

TEST(StoredValuesTest, SavesDecodeUnlessBrokenOrTooDeep) {
    // nested(3) gives "[[[]]]", valid JSON whose only fault can be its depth.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(DecodeSave("[1,2]"), nlohmann::json::parse("[1,2]"));
    EXPECT_EQ(DecodeSave("{\"a\":"), std::nullopt);
    EXPECT_EQ(DecodeSave(""), std::nullopt);
    EXPECT_TRUE(DecodeSave(nested(kMaxSaveDepth)).has_value());
    EXPECT_EQ(DecodeSave(nested(kMaxSaveDepth + 1)), std::nullopt);
    EXPECT_EQ(DecodeSave(nested(100000)), std::nullopt) << "refused before parsing";
    // Brackets inside strings are text, not depth.
    EXPECT_TRUE(DecodeSave("[\"" + std::string(1000, '[') + "\\\"\"]").has_value());
}

}  // namespace
}  // namespace engine
