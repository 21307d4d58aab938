#include "engine/store/save_store.h"

#include <climits>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

bool FitsInt(const nlohmann::json& number) {
    if (number.is_number_unsigned()) return number.get<std::uint64_t>() <= INT_MAX;
    if (number.is_number_integer()) {
        const auto n = number.get<std::int64_t>();
        return n >= INT_MIN && n <= INT_MAX;
    }
    // Above INT_MAX but below INT_MAX + 1 still truncates into range.
    const double n = number.get<double>();
    return n > static_cast<double>(INT_MIN) - 1 && n < static_cast<double>(INT_MAX) + 1;
}

}  // namespace

bool NumbersFitInt(const nlohmann::json& value) {
    // A stack, not recursion: a value built in code may nest deeper than one read from disk.
    std::vector<const nlohmann::json*> pending{&value};
    while (!pending.empty()) {
        const nlohmann::json& item = *pending.back();
        pending.pop_back();
        if (item.is_number() && !FitsInt(item)) return false;
        if (item.is_structured()) {
            for (const nlohmann::json& child : item)
                pending.push_back(&child);
        }
    }
    return true;
}

}  // namespace engine
