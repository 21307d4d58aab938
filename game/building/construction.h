#pragma once
// What the build list, the room's countdown and the finish-now panel share about a room's
// construction: how long is left, by the wall clock, and completing its records.

#include <string>

namespace engine {
class Component;
}

namespace game {

class ConstManager;

struct ConstructionTime {
    int total = 0;      // seconds the build takes
    int remaining = 0;  // seconds left, 0 when done
};

// From the stored start of room n's build (a missing or unreadable start reads as now).
ConstructionTime RemainingConstruction(const engine::Component& context, int room);

// Marks room n built (state 3, bed and toilet at level 1) and saves the three lists, but only
// while its state is 2: whoever comes second (the list, the room's countdown, the finish-now
// button, a double tap) must not reset upgrades bought since. True when it wrote.
bool CompleteConstructionRecords(ConstManager& resources, int room);

}  // namespace game
