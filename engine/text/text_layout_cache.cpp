/*
 * Keeps layouts in a list, most recent first, with a hash index of iterators into it, so neither a
 * hit nor an eviction has to search the list. The two change together: each index entry points at
 * a live list node.
 */
#include "engine/text/text_layout_cache.h"

#include <cassert>

namespace engine {

TextLayoutCache::TextLayoutCache(FontLibrary& fonts, std::size_t capacity)
    : fonts_(fonts), capacity_(capacity) {
    assert(capacity_ > 0);
}

std::shared_ptr<const TextLayout> TextLayoutCache::Get(const LayoutRequest& request) {
    // A NaN never equals itself: such a request could never be found, nor evicted.
    assert(request == request && "a request with a NaN size");
    if (const auto found = index_.find(request); found != index_.end()) {
        ++hits_;
        // splice relinks the node without copying it, so the iterator in index_ stays valid.
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->second;
    }
    ++misses_;
    if (entries_.size() >= capacity_) {
        // Before pop_back, as the key is read from the node it destroys.
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }
    entries_.emplace_front(request,
                           std::make_shared<const TextLayout>(LayOutText(fonts_, request)));
    index_.emplace(request, entries_.begin());
    return entries_.front().second;
}

void TextLayoutCache::Clear() {
    index_.clear();
    entries_.clear();
}

}  // namespace engine
