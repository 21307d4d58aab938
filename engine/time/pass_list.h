#pragma once
// PassList: the components one update pass (FixedUpdate, Update or LateUpdate) calls, in
// creation order, and only those: a component joins when it starts, or when it is enabled again
// after its start, and stops belonging when it is disabled, destroyed, paused in that pass or
// found to keep the base hook. A component that stops belonging is only skipped at once; the
// list drops it at its next sweep, between passes, so a pass may walk it while its components
// join and leave.
//
// Joining mid-pass keeps the old meaning of "every started component is in the list": one that
// joins behind the component being called is called in this pass, one that joins before it
// waits for the next.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

enum class UpdatePass : std::uint8_t { kFixed, kUpdate, kLate };

class PassList {
public:
    explicit PassList(UpdatePass pass) : pass_(pass) {}

    // Adds c in creation order unless it is listed already; it must belong to the pass.
    void Join(Component& c);
    // A listed component no longer belongs: the next sweep drops it.
    void MarkStale() { stale_ = true; }
    // Calls hook on every listed component that belongs, then sweeps when one stopped.
    void Run(void (Component::*hook)());
    // Drops every listed component that no longer belongs (a no-op without a stale mark).
    void Sweep();

    std::size_t Size() const { return items_.size(); }

private:
    UpdatePass pass_;
    std::vector<Component*> items_;  // creation order
    std::size_t cursor_ = 0;         // the component being called while running
    bool running_ = false;
    bool stale_ = false;
};

}  // namespace engine
