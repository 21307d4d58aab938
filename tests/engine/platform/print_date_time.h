#pragma once
// Readable date-times in test failure messages.

#include <ostream>

#include "engine/platform/calendar.h"

namespace engine {

inline void PrintTo(const DateTime& t, std::ostream* out) {
    *out << t.year << '-' << t.month << '-' << t.day << ' ' << t.hour << ':' << t.minute << ':'
         << t.second;
}

}  // namespace engine
