/*
 * Fires callbacks from a binary heap that keeps the earliest due entry at the front. Add puts an
 * entry into the heap, or into incoming_ while Run is firing, and Run merges incoming_ at its end.
 * Cancelling only marks entries dead; Run drops them later.
 */
#include "engine/time/timers.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace engine {

// The standard heap functions put the greatest element in front, so "later" serves as "less" and
// the earliest entry surfaces.
bool TimerQueue::Later(const EntryPtr& a, const EntryPtr& b) {
    if (a->due != b->due) return a->due > b->due;
    return a->order > b->order;
}

void TimerQueue::Add(Component& owner, std::string name, double due, double rate,
                     std::function<void()> fn) {
    auto entry = std::make_shared<Entry>(Entry{Ref<Component>(&owner), &owner, std::move(name), due,
                                               due, rate, 0, nextOrder_++, std::move(fn)});
    // Kept out of the heap, or a callback that adds another with no delay could keep Run looping
    // forever.
    if (running_) {
        incoming_.push_back(std::move(entry));
        return;
    }
    heap_.push_back(std::move(entry));
    std::push_heap(heap_.begin(), heap_.end(), Later);
}

void TimerQueue::Cancel(const Component& owner, std::string_view name) {
    // Erasing from the middle would break the heap order, so a match is only flagged.
    auto kill = [&](const EntryPtr& e) {
        if (e->ownerKey == &owner && e->name == name) e->dead = true;
    };
    std::for_each(heap_.begin(), heap_.end(), kill);
    std::for_each(incoming_.begin(), incoming_.end(), kill);
}

void TimerQueue::CancelAll(const Component& owner) {
    auto kill = [&](const EntryPtr& e) {
        if (e->ownerKey == &owner) e->dead = true;
    };
    std::for_each(heap_.begin(), heap_.end(), kill);
    std::for_each(incoming_.begin(), incoming_.end(), kill);
}

bool TimerQueue::IsPending(const Component& owner, std::string_view name) const {
    auto match = [&](const EntryPtr& e) {
        return !e->dead && e->ownerKey == &owner && e->name == name;
    };
    return std::any_of(heap_.begin(), heap_.end(), match) ||
           std::any_of(incoming_.begin(), incoming_.end(), match);
}

void TimerQueue::Run(double now) {
    running_ = true;
    while (!heap_.empty() && heap_.front()->due <= now + kTolerance) {
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        EntryPtr entry = std::move(heap_.back());
        heap_.pop_back();
        if (entry->dead || !entry->owner) continue;
        if (entry->rate > 0) {
            // Counted from the first due time, so rounding errors do not add up. With first 1 and
            // rate 0.5, a Run at 2 fires for 1, 1.5 and 2.
            entry->due = entry->first + static_cast<double>(++entry->fired) * entry->rate;
            heap_.push_back(entry);
            std::push_heap(heap_.begin(), heap_.end(), Later);
        } else {
            entry->dead = true;
        }
        // A repeating entry is back in the heap by now, so its callback can cancel it by name.
        entry->fn();
    }
    running_ = false;
    // Cancelled entries stay in the heap until they reach its top; sweep them when they pile up.
    if (heap_.size() > 64 && Count() < heap_.size() / 2) {
        // Erasing disturbs the heap order, hence the rebuild.
        std::erase_if(heap_, [](const EntryPtr& e) { return e->dead; });
        std::make_heap(heap_.begin(), heap_.end(), Later);
    }
    for (auto& e : incoming_) {
        if (e->dead) continue;
        heap_.push_back(std::move(e));
        std::push_heap(heap_.begin(), heap_.end(), Later);
    }
    incoming_.clear();
}

std::size_t TimerQueue::Count() const {
    return static_cast<std::size_t>(
        std::count_if(heap_.begin(), heap_.end(), [](const EntryPtr& e) { return !e->dead; }));
}

}  // namespace engine
