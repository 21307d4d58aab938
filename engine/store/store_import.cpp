/*
 * Loads a JSON fixture into a store in two passes. CheckShape first walks the members and the
 * preference values without touching the store; then ImportFixture hands each entry to the
 * preference store or the save store. The write pass relies on the check, as it converts numbers
 * without testing their range again.
 */
#include "engine/store/store_import.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/store/store.h"

namespace engine {

namespace {

bool FitsInt(const nlohmann::json& value) {
    // Large values must be compared unsigned: read as a signed 64-bit integer,
    // 18446744073709551615 would become -1 and pass.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT_MAX;
    const auto n = value.get<std::int64_t>();
    return n >= INT_MIN && n <= INT_MAX;
}

bool IsPreference(const nlohmann::json& value) {
    if (value.is_number_integer()) return FitsInt(value);
    // Tests the range, not the precision: 1e39 is refused, while 0.1 is accepted and rounded to
    // the nearest float.
    if (value.is_number_float()) return std::abs(value.get<double>()) <= FLT_MAX;
    return value.is_string();
}

bool CheckShape(const nlohmann::json& fixture, std::string& error) {
    if (!fixture.is_object()) {
        error = "a fixture is a JSON object with \"prefs\" and \"saves\"";
        return false;
    }
    for (const auto& [member, value] : fixture.items()) {
        if (member != "prefs" && member != "saves") {
            error = "unknown fixture member \"" + member + "\"";
            return false;
        }
        if (!value.is_object()) {
            error = "\"" + member + "\" must be an object of keys";
            return false;
        }
    }
    // The values under "saves" get no such check, since they are stored as JSON whatever their
    // type.
    if (auto prefs = fixture.find("prefs"); prefs != fixture.end()) {
        for (const auto& [key, value] : prefs->items()) {
            if (IsPreference(value)) continue;
            error =
                "preference \"" + key + "\" must be a 32-bit integer, a 32-bit float or a string";
            return false;
        }
    }
    return true;
}

void WritePreference(PreferenceStore& prefs, const std::string& key, const nlohmann::json& value) {
    if (value.is_number_integer()) {
        prefs.SetInt(key, value.get<int>());
    } else if (value.is_number_float()) {
        prefs.SetFloat(key, value.get<float>());
    } else {
        // After CheckShape only a string gets this far; get would throw for another type.
        prefs.SetString(key, value.get<std::string>());
    }
}

}  // namespace

bool ImportFixture(Store& store, const nlohmann::json& fixture, std::string& error) {
    if (!CheckShape(fixture, error)) return false;
    if (auto prefs = fixture.find("prefs"); prefs != fixture.end()) {
        for (const auto& [key, value] : prefs->items())
            WritePreference(store.Prefs(), key, value);
    }
    if (auto saves = fixture.find("saves"); saves != fixture.end()) {
        for (const auto& [key, value] : saves->items())
            store.Saves().Save(key, value);
    }
    return true;
}

}  // namespace engine
