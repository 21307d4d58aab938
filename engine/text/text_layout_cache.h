#pragma once
// TextLayoutCache: layouts kept by their request, so a label asked for every frame is laid out
// once. Least recently used layouts go first when the cache is full.

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/text/text_layout.h"

namespace engine {

class TextLayoutCache {
public:
    static constexpr std::size_t kDefaultCapacity = 512;  // layouts

    explicit TextLayoutCache(FontLibrary& fonts, std::size_t capacity = kDefaultCapacity);

    // The layout of a request, made on the first ask. The pointer stays valid after eviction.
    std::shared_ptr<const TextLayout> Get(const LayoutRequest& request);
    // Forgets every layout (after fonts changed).
    void Clear();

    std::size_t Size() const { return entries_.size(); }  // layouts kept
    std::size_t Hits() const { return hits_; }            // asks answered from the cache
    std::size_t Misses() const { return misses_; }        // layouts made

private:
    struct RequestHash {
        std::size_t operator()(const LayoutRequest& request) const { return HashRequest(request); }
    };
    using Entry = std::pair<LayoutRequest, std::shared_ptr<const TextLayout>>;

    FontLibrary& fonts_;
    std::size_t capacity_;
    std::list<Entry> entries_;  // most recent first
    std::unordered_map<LayoutRequest, std::list<Entry>::iterator, RequestHash> index_;
    std::size_t hits_ = 0;
    std::size_t misses_ = 0;
};

}  // namespace engine
