#pragma once
// SpriteLibrary: the game's SVG sprites by resource name ("room/shell" is
// <root>/room/shell.svg), rasterised at the size they are drawn and cached as textures.
//
// Pitfalls: sizes are rounded up to a small geometric grid so a zooming camera does not
// rasterise every frame; a missing sprite draws nothing and is reported once on stderr.
// On a software renderer a size asked for in kSettleFrames frames in a row also gets a texture
// of exactly that size, scaled once from the grid one: SDL copies a texture several times faster
// when it need not scale it, and the steady camera is the common case.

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

// A rasterised sprite as drawn: its texture, its pixel size and whether it has no transparent
// pixel at all (such a texture may be copied without blending).
struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = false;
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
    SDL_Texture* Texture(std::string_view name, int width, int height) {
        return Get(name, width, height).texture;
    }
    // As Texture(), with the texture's size and opacity; the size is exactly width × height
    // once that size has settled (see above).
    SpriteTexture Get(std::string_view name, int width, int height);
    // Starts a frame: the renderer calls it once per frame, so steady sizes can settle.
    void BeginFrame();
    static constexpr int kSettleFrames = 2;
    // Rounds a requested pixel size up to the cache grid.
    static int QuantizeSize(float pixels);
    // Drops textures not used for a while, keeping the cache under its byte budget.
    void Trim();
    std::size_t TextureBytes() const { return bytes_; }

private:
    struct Entry {
        SpriteTexture sprite;
        std::size_t bytes = 0;
        std::list<std::string>::iterator lru;
    };
    // An exact size not made yet: the frames in a row it was asked for, up to the last one.
    struct Settling {
        std::int64_t lastFrame = 0;
        int frames = 0;
    };
    static std::string Key(std::string_view name, int width, int height);
    const std::string* ReadSvg(std::string_view name);  // null when missing; kept, never copied
    void LoadManifest();
    const SpriteTexture* Find(const std::string& key);
    SpriteTexture Rasterise(std::string key, std::string_view name, int width, int height);
    SpriteTexture Resample(std::string key, const SpriteTexture& from, int width, int height);
    SpriteTexture Keep(std::string key, const SpriteTexture& sprite);
    void Evict();
    void Clear();

    std::filesystem::path root_;
    SDL_Renderer* renderer_ = nullptr;
    std::map<std::string, SpriteInfo, std::less<>> infos_;
    std::map<std::string, std::string, std::less<>> svgText_;
    std::set<std::string, std::less<>> missing_;
    std::unordered_map<std::string, Entry> textures_;
    std::list<std::string> lru_;  // most recent first
    std::unordered_map<std::string, Settling> settling_;
    std::int64_t frame_ = 0;  // 0 until a renderer counts frames: nothing settles
    bool settles_ = false;    // the renderer is a software one
    std::size_t bytes_ = 0;
    std::size_t budget_ = 256u * 1024 * 1024;
};

}  // namespace engine
