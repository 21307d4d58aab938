#pragma once
// Canvas: the root of an interface tree. A screen canvas lays its children out on a reference
// resolution (1080 × 1920) scaled to the screen: the scale follows the width, the height or a
// blend of both (Match 0 = width, 1 = height), so a taller or wider window keeps the layout
// usable. A world canvas sits in the world like a sprite (speech bubbles over tenants).
// Disabling the component hides the canvas and everything under it from drawing and clicks.

#include <memory>

#include "engine/render/pixel_space.h"
#include "engine/render/world_drawable.h"

namespace engine {

class CanvasPlan;

enum class CanvasMode { kScreen, kWorld };

class Canvas : public WorldDrawable {
public:
    static constexpr Vec2 kReferenceResolution{1080, 1920};

    Canvas();
    ~Canvas() override;

    CanvasMode Mode() const { return mode_; }
    void SetMode(CanvasMode mode) {
        mode_ = mode;
        TouchStructure();
    }
    // Draw order among screen canvases (higher on top); nested canvases without an override
    // draw in tree order inside their parent.
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) {
        sortOrder_ = order;
        TouchStructure();
    }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) {
        overrideSorting_ = on;
        TouchStructure();
    }
    float Match() const { return match_; }
    void SetMatch(float match) { match_ = match; }

    // Pixels per reference unit on a screen of that size (screen canvases).
    float ScaleFactor(Vec2 screenSize) const;
    // The canvas's own space in pixels: reference units, origin at the screen centre.
    PixelSpace ScreenSpace(Vec2 screenSize) const;
    // Resizes the root rectangle to the screen (in reference units); run every frame.
    void Layout();
    bool IsRootCanvas() const;  // no enabled canvas above it

    void Draw(const DrawContext& ctx) override;  // world canvases, from the world pass
    // Records the canvas's tree in ctx.space (its own for screen canvases, the world's else).
    void DrawTree(const DrawContext& ctx);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    CanvasMode mode_ = CanvasMode::kScreen;
    int sortOrder_ = 0;
    bool overrideSorting_ = false;
    float match_ = 1;
    // Held apart so this header, which the game includes, stays free of SDL's clip rectangles.
    std::unique_ptr<CanvasPlan> plan_;
};

}  // namespace engine
