#pragma once
// SpriteLibrary: the game's SVG sprites by resource name ("room/shell" is
// <root>/room/shell.svg), rasterised at the size they are drawn and cached as textures.
//
// Sizes: a size is rounded up to a geometric grid (steps of about 9%) and rasterised. While a
// size moves (a zoom), a texture the sprite already has within 0.8 to 1.5 times the size is
// drawn scaled instead, so a zoom rasterises a sprite only every few steps; once a size has
// been asked for kSettleFrames frames in a row, or has left that band, its own is made. Only
// a sprite's first texture is rasterised while the frame waits: later ones are made by a
// worker thread, and a frame spends a few milliseconds in all waiting for them and settling
// (SetRasterTime), drawing the closest texture scaled until they come, so no zoom stalls.
// On a software renderer a size asked for in kSettleFrames frames in a row also gets a texture
// of exactly that size, scaled once from the grid one: SDL copies a texture several times
// faster when it need not scale it, and the steady camera is the common case. A sprite is
// never rasterised larger than four outputs' worth of pixels: bigger ones, such as the sky
// seen up close, are drawn scaled up.
//
// Memory: the textures' bytes are kept under a budget that follows the output's size; the
// least recently used go first, and never one the frame being recorded has used, so nothing a
// frame draws is destroyed before that frame was replayed. Nor does a sprite's last one go,
// past the budget if need be: a sprite coming back into view is drawn scaled from it at once
// instead of being rasterised while the frame waits.
//
// Pitfalls: a sprite that is missing or cannot be read draws nothing and is reported once on
// stderr. A drawer keeps its texture in a SpriteHandle; the handle knows when to ask again.

#include <SDL2/SDL.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite_handle.h"
#include "engine/render/svg_raster.h"
#include "engine/scene/math.h"

namespace engine {

class SpriteLibrary {
public:
    static constexpr float kWorldPixelsPerUnit = 32;  // world sprites: 32 nominal px per unit
    static constexpr int kSettleFrames = 2;

    // root holds the SVG files and sprites.json (pivots and borders).
    explicit SpriteLibrary(std::filesystem::path root);
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // The renderer textures are made for and the size of its output (for the budget and the
    // largest raster); textures are dropped when the renderer changes.
    void SetRenderer(SDL_Renderer* renderer, int width = 0, int height = 0);
    // Nominal size, pivot and border of a sprite; nullptr when there is no such sprite.
    const SpriteInfo* Info(std::string_view name);
    // The sprite rasterised at about width × height pixels (never smaller, unless larger than
    // the output); nullptr if missing.
    SDL_Texture* Texture(std::string_view name, int width, int height) {
        return Get(name, width, height).texture;
    }
    // As Texture(), with the texture's size and opacity; the size is exactly width × height
    // once that size has settled (see above).
    SpriteTexture Get(std::string_view name, int width, int height);
    // As Get(), through the drawer's handle: no lookup while the handle holds.
    SpriteTexture Use(SpriteHandle& handle, std::string_view name, int width, int height);

    // --- Rasterising ahead ---
    // While deferring, a texture not made yet is not rasterised: it is noted and Get gives none.
    // RasteriseDeferred then makes the notes a few milliseconds' worth at a time, so a scene
    // drawn once while deferring (see PreloadScene) has its textures ready when it shows.
    void SetDeferring(bool on) { deferring_ = on; }
    bool HasDeferred() const { return !deferred_.empty(); }
    // Rasterises noted textures until none is left or `seconds` have passed.
    void RasteriseDeferred(double seconds);

    // --- Frames ---
    // Starts a frame: the renderer calls it once per frame, so steady sizes can settle.
    void BeginFrame();
    // Ends a frame: textures past the budget go, least recently used first.
    void EndFrame() { Evict(); }
    // How long one frame may spend in all waiting for the worker's rasters and settling sizes
    // before it draws stand-ins (kRasterTime by default; a test that wants every raster at once
    // gives more).
    void SetRasterTime(double seconds) { rasterTime_ = seconds; }
    // Rounds a requested pixel size up to the cache grid.
    static int QuantizeSize(float pixels);
    std::size_t TextureBytes() const { return bytes_; }
    std::size_t Budget() const { return budget_; }
    // Replaces the budget that follows the output's size.
    void SetBudget(std::size_t bytes) {
        budget_ = bytes;
        budgetSet_ = true;
    }

private:
    struct Entry;
    // One sprite by name: what the manifest and its file say, read on first use.
    struct Sprite {
        enum class State { kUnread, kRead, kBroken };
        State state = State::kUnread;
        std::string_view name;  // its key in sprites_, once found
        SpriteInfo info;
        bool sized = false;  // info.size read from the file
        std::string svg;
        std::vector<Entry*> made;  // its textures
    };
    struct Key {
        Sprite* sprite;
        int width;
        int height;
        bool exact;  // made by settling (its own key even where the grid size is the same)
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        SpriteTexture sprite;
        std::size_t bytes = 0;
        std::int64_t lastUsed = 0;  // frame
        bool superseded = false;    // a grid texture whose size has its exact one: first to go
    };
    // A size asked for: the frames in a row it was asked for, up to the last one.
    struct Settling {
        std::int64_t lastFrame = 0;
        int frames = 0;
    };
    // A texture noted while deferring.
    struct Deferred {
        Key key;  // the grid texture
        Sprite* sprite;
        int width, height;  // the size asked for, made exact too where sizes settle
    };

    // The sprite with its file read; null when missing or unreadable (reported once).
    Sprite* Find(std::string_view name);
    void Read(Sprite& sprite, std::string_view name);
    void Refuse(Sprite& sprite, std::string_view name, const std::string& why);
    void LoadManifest();
    Entry* Lookup(const Key& key);
    // Frames in a row a size has been asked for, this one included; 0 without frames.
    int SteadyFrames(const Key& exactKey);
    // The texture of the sprite whose width is closest to `width`; null when it has none.
    static Entry* Closest(const Sprite& sprite, int width);
    // Whether a texture serves width × height while the size moves: between kNearSmallest and
    // kNearLargest of it.
    static bool Near(const Entry& entry, int width, int height);
    SpriteTexture Rasterise(const Key& key, Sprite& sprite, std::string_view name);
    SpriteTexture KeepRaster(const Key& key, SvgRaster& raster);  // frees the raster's surface
    bool Improve(const Key& key, Sprite& sprite);
    // Takes the time since `since` off this frame's raster time.
    void Spend(std::chrono::steady_clock::time_point since);
    // Turns the worker's finished rasters into textures.
    void CollectRasters();
    void MakeAhead(const Deferred& deferred);
    void MarkUsed(Entry& entry) { entry.lastUsed = frame_; }
    SpriteTexture Resample(const Key& key, const SpriteTexture& from);
    SpriteTexture Keep(const Key& key, const SpriteTexture& sprite);
    // Whether a drawn size is rasterised as it is (else smaller, and drawn scaled up).
    bool Fits(int width, int height) const;
    // Whether a drawn size gets its exact texture once steady.
    bool Settles(int width, int height) const {
        return settles_ && frame_ > 0 && Fits(width, height);
    }
    // The raster size for a drawn size: the grid's, within the largest raster.
    std::pair<int, int> RasterSize(int width, int height) const;
    void Evict();
    void Clear();

    std::filesystem::path root_;
    SDL_Renderer* renderer_ = nullptr;
    long outputPixels_ = 0;  // 0: no limit
    std::map<std::string, Sprite, std::less<>> sprites_;
    std::unordered_map<Key, Entry, KeyHash> textures_;
    std::unordered_map<Key, Settling, KeyHash> settling_;
    std::vector<Deferred> deferred_;  // oldest first
    bool deferring_ = false;
    std::int64_t frame_ = 0;      // 0 until a renderer counts frames: nothing settles
    bool settles_ = false;        // the renderer is a software one
    std::uint64_t epoch_ = 1;     // grows whenever a texture is destroyed
    Entry* lastEntry_ = nullptr;  // the entry Get last returned, for handles
    bool lastFinal_ = false;      // and whether asking again would give the same
    double rasterTime_ = kRasterTime;
    double rasterTimeLeft_ = 0;  // of rasterTime_, this frame
    std::size_t bytes_ = 0;
    std::size_t budget_ = kMinimumBudget;
    bool budgetSet_ = false;  // by SetBudget: the output's size no longer changes it

    static constexpr std::size_t kMinimumBudget = std::size_t{32} << 20;
    static constexpr std::size_t kBudgetOutputs = 8;  // outputs' worth of texture bytes
    static constexpr long kLargestRasterOutputs = 4;  // outputs' worth of pixels in one raster
    static constexpr float kNearSmallest = 0.8f;      // of the size asked for
    static constexpr float kNearLargest = 1.5f;
    static constexpr double kRasterTime = 0.008;  // seconds

    // A raster the worker was asked for.
    struct Pending {
        Key key;
        std::uint64_t ticket;
    };
    std::vector<Pending> pending_;
    RasterWorker worker_;  // last: its thread stops before anything it could touch goes
};

}  // namespace engine
