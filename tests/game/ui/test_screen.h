#pragma once
// A screen of a chosen size for the harness's world, drawn offscreen: the canvases scale to it
// and the pointer maps onto it. Resizing it is what a window resize does to the game. Also the
// pixel rectangle a node covers on that screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/time/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "tests/harness/harness.h"

namespace game::testing_ui {

class TestScreen {
public:
    explicit TestScreen(testing_support::Harness& harness) : harness_(harness) {}
    ~TestScreen() { harness_.World().GetServices().renderer = nullptr; }
    TestScreen(const TestScreen&) = delete;
    TestScreen& operator=(const TestScreen&) = delete;

    // Gives the world a screen of width × height pixels; the next frame lays out for it.
    void Resize(int width, int height) {
        std::string error;
        auto next =
            engine::Renderer::CreateOffscreen(width, height, harness_.Services().Sprites(), error);
        ASSERT_NE(next, nullptr) << error;
        next->SetText(harness_.Services().Text(), harness_.Services().TextRenderer());
        engine::InstallCanvasPass(*next);
        harness_.World().GetServices().renderer = next.get();
        harness_.Input().SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
        renderer_ = std::move(next);
    }
    // Draws the world and writes the picture; false when the file cannot be written.
    bool Save(const std::filesystem::path& file) {
        std::string error;
        renderer_->Render(harness_.World());
        return renderer_->SavePng(file, error);
    }
    engine::Vec2 Size() const {
        return {static_cast<float>(renderer_->Width()), static_cast<float>(renderer_->Height())};
    }

private:
    testing_support::Harness& harness_;
    std::unique_ptr<engine::Renderer> renderer_;
};

// The rectangle a node of a screen canvas covers, in pixels from the screen's top-left corner;
// a rectangle in the node's own space when `local` is given.
inline engine::Rect ScreenRect(engine::World& world, const engine::Node& node,
                               const engine::Rect* local = nullptr) {
    const engine::Canvas* canvas = node.GetComponentInParent<engine::Canvas>();
    if (!canvas) return {};
    const engine::PixelSpace space = canvas->ScreenSpace(engine::ScreenSize(world));
    const engine::Rect r = local ? *local : node.LocalRect();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (engine::Vec2 corner :
         {r.Min(), r.Max(), engine::Vec2{r.x, r.y + r.height}, engine::Vec2{r.x + r.width, r.y}}) {
        const engine::Vec2 px = space.ToPixels(node.TransformPoint({corner.x, corner.y}));
        x0 = std::min(x0, px.x);
        y0 = std::min(y0, px.y);
        x1 = std::max(x1, px.x);
        y1 = std::max(y1, px.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whether `inner` lies inside `outer`, allowing half a pixel for rounding.
inline bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

}  // namespace game::testing_ui
