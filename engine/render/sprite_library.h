#pragma once
// SpriteLibrary: the game's SVG sprites by resource name ("room/shell" is
// <root>/room/shell.svg), rasterised at the size they are drawn and cached as textures.
//
// Pitfalls: sizes are rounded up to a small geometric grid so a zooming camera does not
// rasterise every frame; a missing sprite draws nothing and is reported once on stderr.

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/math.h"

namespace engine {

struct SpriteInfo {
    Vec2 size;                      // nominal size in pixels (the SVG's width and height)
    Vec2 pivot{0.5f, 0.5f};         // fractions of the size, y up from the bottom
    std::array<float, 4> border{};  // nine-slice border: left, bottom, right, top (pixels)
    bool sliced = false;            // has a nine-slice border
};

class SpriteLibrary {
public:
    static constexpr float kWorldPixelsPerUnit = 32;  // world sprites: 32 nominal px per unit

    // root holds the SVG files and sprites.json (pivots and borders).
    explicit SpriteLibrary(std::filesystem::path root);
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // The renderer textures are made for; textures are dropped when it changes.
    void SetRenderer(SDL_Renderer* renderer);
    // Nominal size, pivot and border of a sprite; nullptr when there is no such sprite.
    const SpriteInfo* Info(std::string_view name);
    // The sprite rasterised at about width × height pixels (never smaller); nullptr if missing.
    SDL_Texture* Texture(std::string_view name, int width, int height);
    // Rounds a requested pixel size up to the cache grid.
    static int QuantizeSize(float pixels);
    // Drops textures not used for a while, keeping the cache under its byte budget.
    void Trim();
    std::size_t TextureBytes() const { return bytes_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        std::list<std::string>::iterator lru;
    };
    std::optional<std::string> ReadSvg(std::string_view name);
    void LoadManifest();
    void Evict();
    void Clear();

    std::filesystem::path root_;
    SDL_Renderer* renderer_ = nullptr;
    std::map<std::string, SpriteInfo, std::less<>> infos_;
    std::map<std::string, std::string, std::less<>> svgText_;
    std::set<std::string, std::less<>> missing_;
    std::unordered_map<std::string, Entry> textures_;
    std::list<std::string> lru_;  // most recent first
    std::size_t bytes_ = 0;
    std::size_t budget_ = 256u * 1024 * 1024;
};

}  // namespace engine
