/*
 * Converts preference values and saves to what the store file holds, and back. For preferences,
 * PreferenceKind and EncodePreference supply the two columns of a row, and DecodePreference uses
 * the kind to pick one of three decoders, each of which checks the cell's own type before its
 * range. Saves pass through JSON text, and their nesting is measured before the parser sees them.
 * Decoding reports bad input as nullopt, and no state is kept between calls.
 */
#include "engine/store/stored_values.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <iterator>

namespace engine {
namespace {

// The kind column, in the order of PreferenceStore::Value's alternatives.
constexpr const char* kKinds[] = {"int", "float", "string"};
// This checks only the number of names. Reordering the variant's alternatives would still compile,
// yet rows would be labelled with the wrong kind.
static_assert(std::size(kKinds) == std::variant_size_v<PreferenceStore::Value>);

std::optional<PreferenceStore::Value> DecodeInt(const StoredCell& cell) {
    const auto* number = std::get_if<std::int64_t>(&cell);
    if (!number || *number < INT_MIN || *number > INT_MAX) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<PreferenceStore::Value> DecodeFloat(const StoredCell& cell) {
    if (const auto* real = std::get_if<double>(&cell)) {
        // Converting a finite double beyond the range of float is undefined.
        if (std::isnan(*real) || (std::isfinite(*real) && std::fabs(*real) > FLT_MAX)) {
            return std::nullopt;
        }
        // Infinities pass the test above and stay infinite; other values round to the nearest
        // float.
        return static_cast<float>(*real);
    }
    if (const auto* bits = std::get_if<std::int64_t>(&cell)) {
        // For example, 2143289344 (0x7FC00000) becomes a quiet NaN, while -1 is refused instead of
        // wrapping to 0xFFFFFFFF.
        if (*bits < 0 || *bits > UINT32_MAX) return std::nullopt;
        return std::bit_cast<float>(static_cast<std::uint32_t>(*bits));
    }
    return std::nullopt;
}

std::optional<PreferenceStore::Value> DecodeString(const StoredCell& cell) {
    const auto* text = std::get_if<std::string>(&cell);
    if (!text) return std::nullopt;
    return *text;
}

// How deep arrays and objects nest in JSON text, strings skipped; stops counting past limit.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character too, so the quote in \" does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            // A stray closer can take depth below zero and make later openers count low, but such
            // text is not JSON and fails in the parser.
            --depth;
        }
    }
    return deepest;
}

}  // namespace

const char* PreferenceKind(const PreferenceStore::Value& value) {
    return kKinds[value.index()];
}

StoredCell EncodePreference(const PreferenceStore::Value& value) {
    if (const int* number = std::get_if<int>(&value)) return std::int64_t{*number};
    if (const float* real = std::get_if<float>(&value)) {
        // SQLite turns a NaN REAL into NULL.
        if (std::isnan(*real)) return std::int64_t{std::bit_cast<std::uint32_t>(*real)};
        return double{*real};
    }
    return std::get<std::string>(value);
}

std::optional<PreferenceStore::Value> DecodePreference(std::string_view kind,
                                                       const StoredCell& cell) {
    if (kind == kKinds[0]) return DecodeInt(cell);
    if (kind == kKinds[1]) return DecodeFloat(cell);
    if (kind == kKinds[2]) return DecodeString(cell);
    return std::nullopt;
}

std::string EncodeSave(const nlohmann::json& value) {
    // The default error handler would throw on invalid UTF-8.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<nlohmann::json> DecodeSave(std::string_view text) {
    // The scan stops at depth 65, so hostile nesting is refused before the parser builds any value
    // from it.
    if (NestingDepth(text, kMaxSaveDepth) > kMaxSaveDepth) return std::nullopt;
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace engine
