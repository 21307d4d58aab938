#pragma once
// DrawList: one frame's drawing as data. World drawables and interface elements record commands
// into it instead of calling SDL, each command under the item (the drawable or element) being
// recorded. The renderer compares a frame's list with the last one (FindChanges) and replays
// only the commands that touch the pixels that changed (Replay), so a frame where nothing moved
// draws nothing and one where a few figures walk repaints only around them.
//
// Pitfalls: a command keeps its texture's pointer, so every texture a list names must live
// until the list is replayed (the caches evict only between frames). Across frames textures are
// told apart by serial number, never by address: SDL may give a freed texture's address to the
// next one made.

#include <SDL2/SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class DirtyRegion;

// A number that tells textures apart across frames, given at a texture's first use.
std::uint64_t TextureSerial(SDL_Texture* texture);

struct DrawCommand {
    enum class Kind : std::uint8_t { kCopy, kGeometry, kFill };
    Kind kind = Kind::kCopy;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    bool hasSource = false;
    bool hasClip = false;
    SDL_Color color{255, 255, 255, 255};  // texture modulation, or the fill's colour
    SDL_Texture* texture = nullptr;
    std::uint64_t serial = 0;  // the texture's TextureSerial
    SDL_Rect source{};
    SDL_FRect dest{};  // copies and fills, in output pixels
    double angle = 0;  // copies: degrees clockwise about center (relative to dest)
    SDL_FPoint center{};
    SDL_Rect clip{};
    int firstVertex = 0;  // geometry: its vertices and indices in the list's buffers
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
    SDL_Rect bounds{};  // every pixel it may change; empty when none
};

// The commands of one drawable or element, and what tells one frame's from another's.
struct DrawItem {
    std::uint64_t id = 0;  // the recording object's Id()
    int firstCommand = 0;
    int commandCount = 0;
    std::uint64_t hash = 0;  // of everything its commands would draw
    SDL_Rect bounds{};       // of its commands; empty when none
};

class DrawList {
public:
    // Empties the list for a frame drawn on width × height pixels; buffers keep their capacity.
    void Reset(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }

    // --- Recording ---
    // The commands that follow belong to the item id (an object's Id()); an item that records
    // nothing takes no place in the list.
    void BeginItem(std::uint64_t id);
    // Later commands draw inside clip only; null draws anywhere on the output.
    void SetClip(const SDL_Rect* clip);
    const SDL_Rect* Clip() const { return hasClip_ ? &clip_ : nullptr; }

    // A texture copied into dest (angle 0: no turn, no flip), modulated by mod.
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dest, SDL_Color mod,
              SDL_BlendMode blend, double angle = 0, SDL_FPoint center = {},
              SDL_RendererFlip flip = SDL_FLIP_NONE);
    void Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    // Triangles built in place: BeginGeometry, then vertices (each returns its index in this
    // geometry) and triangles of those indices, then EndGeometry. Blends like SDL_RenderGeometry.
    void BeginGeometry(SDL_Texture* texture);
    int AddVertex(const SDL_Vertex& vertex);
    void AddTriangle(int a, int b, int c);
    void EndGeometry();

    // --- Reading ---
    const std::vector<DrawItem>& Items() const { return items_; }
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    // The small copies SDL stretches: replayed clipped, they would sample their texture a little
    // differently from a whole replay, so CoverStretchedCopies repaints them whole.
    const std::vector<int>& StretchedCopies() const { return stretched_; }
    // Draws every command that touches area (everything for null), clipped to it.
    void Replay(SDL_Renderer* sdl, const SDL_Rect* area) const;

private:
    DrawCommand& Add(DrawCommand::Kind kind);
    void Finish(DrawCommand& command, SDL_Rect bounds);

    int width_ = 0;
    int height_ = 0;
    std::vector<DrawItem> items_;
    std::vector<DrawCommand> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<int> stretched_;  // indices into commands_
    std::uint64_t itemId_ = 0;
    bool itemOpen_ = false;  // the current item has its entry in items_
    bool hasClip_ = false;
    SDL_Rect clip_{};
};

// Adds to region the pixels where after draws differently from before: items that appeared,
// went, changed or changed places.
void FindChanges(const DrawList& before, const DrawList& after, DirtyRegion& region);
// Grows region until every small stretched copy it touches lies inside it whole, so a repaint
// matches a whole one pixel for pixel. (Large ones are cropped instead, give or take a pixel.)
void CoverStretchedCopies(const DrawList& list, DirtyRegion& region);

}  // namespace engine
