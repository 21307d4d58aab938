#pragma once
// A world with one screen canvas, an installed event system and an injectable Input, on the
// default 540 × 960 screen: one canvas unit is half a pixel and the canvas origin sits at the
// screen centre (270, 480).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

namespace engine::testing {

class UiFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    UiFixture() : scene(world.CreateScene("Main")) {
        world.GetServices().input = &input;
        canvasNode = &scene.Root().AddChild("Canvas");
        canvasNode->AddComponent<Canvas>();
        world.ActivateScene(scene);
        events = &EventSystem::Install(world);
    }

    // A node with a rectangle centred at a canvas point, and an image to take presses.
    Node& AddBox(Node& parent, std::string name, Vec2 centre, Vec2 size) {
        Node& node = parent.AddChild(std::move(name));
        node.SetRect(RectTransform::At({0.5f, 0.5f}, centre, size));
        node.AddComponent<Image>();
        return node;
    }
    Node& AddBox(std::string name, Vec2 centre, Vec2 size) {
        return AddBox(*canvasNode, std::move(name), centre, size);
    }
    // A camera at the world origin: 24 pixels per world unit, the origin at the screen centre.
    Camera& AddCamera() { return scene.Root().AddChild("Camera").AddComponent<Camera>(); }

    static Vec2 ToScreen(Vec2 canvasPoint) {
        return {270 + canvasPoint.x * 0.5f, 480 + canvasPoint.y * 0.5f};
    }

    // One frame, then the next frame's input starts.
    void Frame(float seconds = kFrame) {
        world.Step(seconds);
        input.BeginFrame();
    }
    void Press(Vec2 canvasPoint) {
        input.InjectPointerDown(ToScreen(canvasPoint));
        Frame();
    }
    void MoveTo(Vec2 canvasPoint) {
        input.InjectPointerMove(ToScreen(canvasPoint));
        Frame();
    }
    void Release(Vec2 canvasPoint) {
        input.InjectPointerUp(ToScreen(canvasPoint));
        Frame();
    }
    // Press, move in steps of at most `step` canvas units, release: a finger drag.
    void Drag(Vec2 from, Vec2 to, float step = 20) {
        Press(from);
        const Vec2 d = to - from;
        const int steps = std::max(1, static_cast<int>(std::ceil(d.Length() / step)));
        for (int i = 1; i <= steps; ++i)
            MoveTo(from + d * (static_cast<float>(i) / steps));
        Release(to);
    }

    Input input;  // outlives the world, which reads it while it runs
    World world;
    Scene& scene;
    Node* canvasNode = nullptr;
    EventSystem* events = nullptr;
};

}  // namespace engine::testing
