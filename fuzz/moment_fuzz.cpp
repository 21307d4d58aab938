// Stored moments and the calendar under them: any text either parses to a moment whose stored
// form is that very text, or reads as missing; gaps between any two moments are never
// negative; any valid date-time survives the trip through seconds.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/calendar.h"
#include "engine/platform/moment.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    const engine::Moment from{in.Take<std::int64_t>()};
    const engine::Moment to{in.Take<std::int64_t>()};
    const std::int64_t gap = engine::WholeSecondsFrom(from, to);
    fuzz::Require(gap >= 0 && (to > from || gap == 0));
    fuzz::Require(engine::ClampToInt(gap) >= 0);

    engine::DateTime fields;
    fields.year = in.Take<int>();
    fields.month = in.Take<int>();
    fields.day = in.Take<int>();
    fields.hour = in.Take<int>();
    fields.minute = in.Take<int>();
    fields.second = in.Take<int>();
    if (engine::IsValidDateTime(fields)) {
        fuzz::Require(engine::DateTimeAt(engine::SecondsSinceEpoch(fields)) == fields);
    }
    // Fields of any size roll over: one day or one second more is that much later, as long
    // as the months roll into a year the calendar holds.
    if (std::abs(std::int64_t{fields.year}) <= 30000 && std::abs(fields.month / 12) <= 2000) {
        const std::int64_t at = engine::SecondsSinceEpoch(fields);
        if (fields.day < INT_MAX) {
            engine::DateTime later = fields;
            ++later.day;
            fuzz::Require(engine::SecondsSinceEpoch(later) == at + 86400);
        }
        if (fields.second < INT_MAX) {
            engine::DateTime later = fields;
            ++later.second;
            fuzz::Require(engine::SecondsSinceEpoch(later) == at + 1);
        }
    }

    const std::string text = in.Rest();
    if (const auto moment = engine::ParseMoment(text)) {
        fuzz::Require(engine::FormatMoment(*moment) == text);
    }
    return 0;
}
