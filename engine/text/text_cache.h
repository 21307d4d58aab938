#pragma once
// TextCache: runs rendered once to textures of a colour and kept, least recently used first
// out when their bytes pass the budget. Tints and fades come at draw time from the texture's
// colour and alpha modulation. The text renderer bakes a run's steady colour into its texture,
// because SDL's software blit is several times slower whenever it modulates; see
// TextRenderer for when a colour counts as steady.

#include <SDL2/SDL_render.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/text/face.h"

namespace engine {

class FontLibrary;

struct TextCacheKey {
    Face face = Face::Latin;
    int pixelSize = 0;
    bool bold = false;
    Direction direction = Direction::LeftToRight;
    std::string text;
    Uint32 rgb = 0xFFFFFF;  // the run's colour as 0xRRGGBB
    friend bool operator==(const TextCacheKey&, const TextCacheKey&) = default;
};

struct TextCacheKeyHash {
    std::size_t operator()(const TextCacheKey& key) const;
};

struct TextTexture {
    SDL_Texture* texture = nullptr;  // null: nothing to draw (missing face, empty text)
    int width = 0;                   // pixels
    int height = 0;
};

class TextCache {
public:
    static constexpr std::size_t kDefaultBudget = std::size_t{32} << 20;  // bytes of textures

    explicit TextCache(FontLibrary& fonts, std::size_t byteBudget = kDefaultBudget);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The run's texture for this renderer, rendered on the first ask. Pitfall: textures belong
    // to the first renderer asked; Clear() before destroying it, and before asking another.
    TextTexture Get(SDL_Renderer* renderer, const TextCacheKey& key);
    // Starts a frame. From the first one on, eviction spares every texture asked for since the
    // last: a recorded frame still names them (before, it spares only the newest).
    void BeginFrame() { ++frame_; }
    bool Contains(const TextCacheKey& key) const { return index_.contains(key); }
    // Destroys every texture and forgets the renderer.
    void Clear();

    std::size_t Bytes() const { return bytes_; }             // of the textures kept
    std::size_t Entries() const { return entries_.size(); }  // runs kept
    std::size_t Renders() const { return renders_; }         // runs rendered since creation
    std::size_t Hits() const { return hits_; }               // asks answered from the cache

private:
    struct Entry {
        TextCacheKey key;
        TextTexture texture;
        std::size_t bytes = 0;
        std::int64_t lastUsed = 0;  // frame
    };

    TextTexture Render(SDL_Renderer* renderer, const TextCacheKey& key);
    void Evict();

    FontLibrary& fonts_;
    std::size_t budget_;
    SDL_Renderer* renderer_ = nullptr;
    std::list<Entry> entries_;  // most recent first
    std::unordered_map<TextCacheKey, std::list<Entry>::iterator, TextCacheKeyHash> index_;
    std::size_t bytes_ = 0;
    std::size_t renders_ = 0;
    std::size_t hits_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace engine
