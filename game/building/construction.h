#pragma once
// What the build list, the room's countdown and the finish-now panel share about a room's
// construction: when it started (the one writer of "BuildTime"+room) and how long is left, by
// the wall clock.

namespace engine {
class Component;
}

namespace game {

struct ConstructionTime {
    int total = 0;      // seconds the build takes
    int remaining = 0;  // seconds left, 0 when done
};

// From the stored start of room n's build (a missing or unreadable start reads as now).
ConstructionTime RemainingConstruction(const engine::Component& context, int room);

// Stores now as the start of room n's build.
void StoreBuildStart(const engine::Component& context, int room);

}  // namespace game
