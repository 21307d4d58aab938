#pragma once
// DirtyRegion: the pixels of a frame that must be drawn again, as a few rectangles. Rectangles
// that overlap merge; past a handful, or once they cover most of the output, the region is the
// whole output, which one unclipped repaint draws faster than many pieces.

#include <SDL2/SDL_rect.h>

#include <array>
#include <span>

namespace engine {

class DirtyRegion {
public:
    static constexpr int kMaxRects = 24;

    // An empty region of an output of width × height pixels.
    void Reset(int width, int height);
    // Adds a rectangle (clipped to the output; empty ones add nothing).
    void Add(const SDL_Rect& rect);
    // Makes the whole output dirty.
    void AddAll();

    bool Empty() const { return !all_ && count_ == 0; }
    bool All() const { return all_; }
    // The rectangles; the whole output when All().
    std::span<const SDL_Rect> Rects() const;
    long Area() const;  // pixels covered (overlaps counted once: rectangles never overlap)

private:
    void Insert(SDL_Rect rect);

    int width_ = 0;
    int height_ = 0;
    bool all_ = false;
    int count_ = 0;
    std::array<SDL_Rect, kMaxRects> rects_{};
    SDL_Rect whole_{};
};

}  // namespace engine
