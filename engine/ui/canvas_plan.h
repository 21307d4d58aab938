#pragma once
// CanvasPlan: how one canvas tree draws, as a flat list of steps (a graphic to draw, a mask's
// clip to start or end), walked out of the tree again only when the world's structure changed.
// Drawing follows the tree depth first, children over parents; a nested canvas that sorts on
// its own, or is disabled, is not part of its parent's tree; a RectMask clips its node's
// graphics and everything under it to the node's rectangle.

#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <vector>

#include "engine/render/draw_context.h"

namespace engine {

class Graphic;
class Node;

// A masked node's rectangle in pixels (origin top-left), the clip its RectMask applies.
SDL_Rect MaskRect(const Node& node, const PixelSpace& space);

class CanvasPlan {
public:
    // Records the tree of canvasNode into ctx.list, in ctx.space.
    void Draw(Node& canvasNode, const DrawContext& ctx);

private:
    struct Step {
        enum class Kind { kGraphic, kClip, kEndClip };
        Kind kind;
        Graphic* graphic = nullptr;  // kGraphic
        Node* mask = nullptr;        // kClip: the masked node
    };
    void Plan(Node& node, bool isRoot);

    std::uint64_t version_ = 0;
    const Node* root_ = nullptr;
    std::vector<Step> steps_;
    std::vector<SDL_Rect> clips_;  // open clips while drawing, innermost last
};

}  // namespace engine
