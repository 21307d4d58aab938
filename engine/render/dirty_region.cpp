#include "engine/render/dirty_region.h"

#include <algorithm>

namespace engine {

namespace {

// Past this share of the output one whole repaint is cheaper than clipped pieces.
constexpr long kWholeShareNumerator = 1;
constexpr long kWholeShareDenominator = 2;

long AreaOf(const SDL_Rect& r) {
    return static_cast<long>(r.w) * r.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

}  // namespace

void DirtyRegion::Reset(int width, int height) {
    width_ = width;
    height_ = height;
    whole_ = {0, 0, width, height};
    all_ = false;
    count_ = 0;
}

void DirtyRegion::AddAll() {
    all_ = true;
    count_ = 0;
}

void DirtyRegion::Add(const SDL_Rect& rect) {
    if (all_) return;
    SDL_Rect clipped;
    if (!SDL_IntersectRect(&rect, &whole_, &clipped)) return;
    Insert(clipped);
    if (Area() * kWholeShareDenominator > AreaOf(whole_) * kWholeShareNumerator) AddAll();
}

// Keeps the rectangles apart: one that overlaps another takes both places as their union, which
// may overlap a third, and so on.
void DirtyRegion::Insert(SDL_Rect rect) {
    for (int i = 0; i < count_;) {
        if (SDL_HasIntersection(&rect, &rects_[i])) {
            rect = Union(rect, rects_[i]);
            rects_[i] = rects_[--count_];
            i = 0;
        } else {
            ++i;
        }
    }
    if (count_ < kMaxRects) {
        rects_[count_++] = rect;
        return;
    }
    // Full: join the rectangle whose union with it grows the least.
    int best = 0;
    long bestGrowth = -1;
    for (int i = 0; i < count_; ++i) {
        const long growth = AreaOf(Union(rect, rects_[i])) - AreaOf(rects_[i]);
        if (bestGrowth < 0 || growth < bestGrowth) {
            best = i;
            bestGrowth = growth;
        }
    }
    const SDL_Rect joined = Union(rect, rects_[best]);
    rects_[best] = rects_[--count_];
    Insert(joined);
}

std::span<const SDL_Rect> DirtyRegion::Rects() const {
    if (all_) return {&whole_, 1};
    return {rects_.data(), static_cast<std::size_t>(count_)};
}

long DirtyRegion::Area() const {
    if (all_) return AreaOf(whole_);
    long total = 0;
    for (int i = 0; i < count_; ++i)
        total += AreaOf(rects_[i]);
    return total;
}

}  // namespace engine
