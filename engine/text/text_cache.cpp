/*
 * Keeps rendered runs as textures in a list ordered by use, with a hash index pointing into it. A
 * request found in the index moves to the front; otherwise the run is rendered in white,
 * recoloured, uploaded and stored, and the back of the list is evicted while the budget is
 * exceeded. The list, the index and the byte count describe the same entries and must change
 * together.
 */
#include "engine/text/text_cache.h"

#include <cassert>
#include <functional>

#include "engine/text/font_library.h"

namespace engine {

// Packs the small fields into one number and mixes it with the text's hash. Fields that overlap
// can only cause collisions, since equality compares each one.
std::size_t TextCacheKeyHash::operator()(const TextCacheKey& key) const {
    const std::size_t fields =
        static_cast<std::size_t>(key.pixelSize) * 64 + static_cast<std::size_t>(key.face) * 4 +
        static_cast<std::size_t>(key.bold) * 2 + static_cast<std::size_t>(key.direction) +
        (static_cast<std::size_t>(key.rgb) << 24);
    return std::hash<std::string>{}(key.text) ^ (fields * 0x9E3779B97F4A7C15ull);
}

TextCache::TextCache(FontLibrary& fonts, std::size_t byteBudget)
    : fonts_(fonts), budget_(byteBudget) {}

TextCache::~TextCache() {
    Clear();
}

TextTexture TextCache::Get(SDL_Renderer* renderer, const TextCacheKey& key) {
    assert(renderer != nullptr);
    assert((renderer_ == nullptr || renderer_ == renderer) && "Clear() before another renderer");
    renderer_ = renderer;
    if (const auto found = index_.find(key); found != index_.end()) {
        ++hits_;
        found->second->lastUsed = frame_;
        // Splicing moves the node itself, so the iterator held by the index stays valid.
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->texture;
    }
    const TextTexture texture = Render(renderer, key);
    const std::size_t bytes = static_cast<std::size_t>(texture.width) * texture.height * 4;
    // A failed rendering is stored too, with a null texture and 0 bytes, so it is not tried again
    // while its entry lasts.
    entries_.push_front({key, texture, bytes, frame_});
    index_.emplace(key, entries_.begin());
    bytes_ += bytes;
    Evict();
    return texture;
}

namespace {
// Gives every pixel of a white rendering the colour, keeping its coverage in alpha.
void Recolour(SDL_Surface* surface, Uint32 rgb) {
    const SDL_PixelFormat* format = surface->format;
    // Pixels that are not 4 bytes wide or have no alpha are left as rendered.
    if (rgb == 0xFFFFFF || format->BytesPerPixel != 4 || format->Amask == 0) return;
    // Alpha is cleared from the mapped colour so that combining it with a pixel keeps that pixel's
    // own coverage.
    const Uint32 colour = SDL_MapRGB(format, static_cast<Uint8>(rgb >> 16),
                                     static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb)) &
                          ~format->Amask;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            row[x] = (row[x] & format->Amask) | colour;
    }
    SDL_UnlockSurface(surface);
}
}  // namespace

TextTexture TextCache::Render(SDL_Renderer* renderer, const TextCacheKey& key) {
    ++renders_;
    SDL_Surface* surface =
        fonts_.RenderWhite({key.face, key.pixelSize, key.bold}, key.direction, key.text);
    if (surface == nullptr) return {};
    Recolour(surface, key.rgb);
    TextTexture texture{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (texture.texture == nullptr) return {};
    SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// Oldest first, but never a texture still to be drawn: the one just made, and with frames
// every one of this frame.
void TextCache::Evict() {
    // The back has the oldest lastUsed, so if it belongs to this frame they all do, and the cache
    // stays over budget for now.
    while (bytes_ > budget_ && entries_.size() > 1 &&
           (frame_ == 0 || entries_.back().lastUsed < frame_)) {
        Entry& oldest = entries_.back();
        if (oldest.texture.texture) SDL_DestroyTexture(oldest.texture.texture);
        bytes_ -= oldest.bytes;
        // The key lives in the list node, so the index entry must go before the node does.
        index_.erase(oldest.key);
        entries_.pop_back();
    }
}

// The frame number and the render and hit counts carry on.
void TextCache::Clear() {
    for (Entry& entry : entries_) {
        if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
    }
    entries_.clear();
    index_.clear();
    bytes_ = 0;
    renderer_ = nullptr;
}

}  // namespace engine
