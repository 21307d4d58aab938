/*
 * Keeps one pass's components sorted by creation and calls a hook on them while the hooks
 * themselves may change the list. Joins insert at once and shift the cursor if needed, while
 * removals wait for a sweep outside the walk.
 */
#include "engine/time/pass_list.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/component.h"

namespace engine {

void PassList::Join(Component& c) {
    const std::uint8_t bit = Component::Bit(pass_);
    // A component that stopped and came back before a sweep still has its bit and its place, so it
    // is not listed twice.
    if (c.listedPasses_ & bit) return;
    assert(c.BelongsTo(pass_) && "only a component the pass calls joins it");
    c.listedPasses_ |= bit;
    // Usually the newest component: the end. Otherwise its place by creation.
    auto at = items_.end();
    if (!items_.empty() && items_.back()->creation_ > c.creation_) {
        at = std::upper_bound(items_.begin(), items_.end(), c.creation_,
                              [](std::uint64_t creation, const Component* other) {
                                  return creation < other->creation_;
                              });
    }
    const auto index = static_cast<std::size_t>(at - items_.begin());
    items_.insert(at, &c);
    // The insertion pushed the running component one place on; without this step it would be
    // called a second time.
    if (running_ && index <= cursor_) ++cursor_;
}

void PassList::Run(void (Component::*hook)()) {
    Sweep();
    running_ = true;
    // The size is read at every step: a component joining behind the cursor is called too.
    for (cursor_ = 0; cursor_ < items_.size(); ++cursor_) {
        Component* c = items_[cursor_];
        if (!c->BelongsTo(pass_)) continue;
        (c->*hook)();
        if (!c->BelongsTo(pass_)) stale_ = true;
    }
    running_ = false;
    Sweep();
}

void PassList::Sweep() {
    assert(!running_ && "a pass list is swept between passes only");
    if (!stale_) return;
    stale_ = false;
    const std::uint8_t bit = Component::Bit(pass_);
    std::erase_if(items_, [this, bit](Component* c) {
        if (c->BelongsTo(pass_)) return false;
        // Clearing the bit lets Join take the component again.
        c->listedPasses_ &= static_cast<std::uint8_t>(~bit);
        return true;
    });
}

}  // namespace engine
