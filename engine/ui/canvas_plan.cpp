/*
 * Turns a canvas tree into a flat list of steps and replays it into a draw list. Plan brackets a
 * masked subtree with a clip step and its end, and Draw keeps the open clips on a stack while it
 * replays them. Mask rectangles and the enabled state of graphics are read during the replay, so a
 * moving node needs no new plan; which nodes are active and which masks clip is settled when the
 * plan is built.
 */
#include "engine/ui/canvas_plan.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/time/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"

namespace engine {

namespace {

bool SkipsNested(const Node& node) {
    auto* canvas = node.GetComponent<Canvas>();
    return canvas && (!canvas->Enabled() || canvas->IsRootCanvas());
}

}  // namespace

SDL_Rect MaskRect(const Node& node, const PixelSpace& space) {
    const Rect r = node.LocalRect();
    // The bounds start inside out, so the first corner sets all four. Every corner is needed
    // because a rotated node's extremes can lie at any of them; the result is the upright box
    // around it.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vec3 corner : {Vec3{r.x, r.y}, Vec3{r.x, r.y + r.height},
                              Vec3{r.x + r.width, r.y + r.height}, Vec3{r.x + r.width, r.y}}) {
        const Vec2 p = space.ToPixels(node.TransformPoint(corner));
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
            static_cast<int>(std::ceil(x1 - x0)), static_cast<int>(std::ceil(y1 - y0))};
}

void CanvasPlan::Plan(Node& node, bool isRoot) {
    if (!node.ActiveSelf()) return;
    if (!isRoot && SkipsNested(node)) return;
    const auto* mask = node.GetComponent<RectMask>();
    const bool clips = mask && mask->Enabled();
    // The clip opens before the node's own graphics and closes after its last child, so clips nest
    // and each end step closes the latest open one.
    if (clips) steps_.push_back({Step::Kind::kClip, nullptr, &node});
    for (const auto& c : node.Components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get()))
            steps_.push_back({Step::Kind::kGraphic, g, nullptr});
    }
    for (int i = 0; i < node.ChildCount(); ++i)
        Plan(*node.Child(i), false);
    if (clips) steps_.push_back({Step::Kind::kEndClip});
}

void CanvasPlan::Draw(Node& canvasNode, const DrawContext& ctx) {
    const World& world = canvasNode.GetWorld();
    if (root_ != &canvasNode || version_ != world.StructureVersion()) {
        root_ = &canvasNode;
        version_ = world.StructureVersion();
        steps_.clear();
        Plan(canvasNode, true);
    }
    DrawList& list = *ctx.list;
    // The clip in force on entry is copied, placed at the bottom of the stack so that masks can
    // only narrow it, and put back at the end.
    const bool clipped = list.Clip() != nullptr;
    const SDL_Rect outer = clipped ? *list.Clip() : SDL_Rect{};
    clips_.clear();
    if (clipped) clips_.push_back(outer);
    const auto innermost = [&]() -> const SDL_Rect* {
        return clips_.empty() ? nullptr : &clips_.back();
    };
    for (const Step& step : steps_) {
        switch (step.kind) {
            case Step::Kind::kClip: {
                SDL_Rect clip = MaskRect(*step.mask, ctx.space);
                // When the two don't overlap, a zero-sized rectangle is still pushed, so the
                // matching end step has an entry to pop.
                if (const SDL_Rect* open = innermost())
                    if (!SDL_IntersectRect(&clip, open, &clip)) clip = {};
                clips_.push_back(clip);
                list.SetClip(&clips_.back());
                break;
            }
            case Step::Kind::kEndClip:
                clips_.pop_back();
                list.SetClip(innermost());
                break;
            case Step::Kind::kGraphic:
                if (!step.graphic->IsActiveAndEnabled()) break;
                list.BeginItem(step.graphic->Id());
                step.graphic->DrawGraphic(ctx);
                break;
        }
    }
    list.SetClip(clipped ? &outer : nullptr);
}

}  // namespace engine
