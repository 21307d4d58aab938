#pragma once
// A world with a tween manager and one active scene, stepped in fixed frames.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

namespace engine {

using Log = std::vector<std::string>;

// Names a parameterised test after the `name` field of its case.
struct NameOfCase {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& c) const {
        return c.param.name;
    }
};

// A value holder standing in for an image's fill amount or colour.
struct Gauge : Component {
    float value = 0;
    Color color{0, 0, 0, 0};
};

// A value tween of the gauge, built as the interface layer builds its fill and fade tweens.
inline Tween GaugeTween(Gauge& gauge, float end, float duration) {
    auto get = [&gauge] { return gauge.value; };
    auto set = [&gauge](float v) { gauge.value = v; };
    return To(gauge, get, set, end, duration);
}

class TweenTest : public ::testing::Test {
protected:
    TweenTest() : scene(world.CreateScene("Main")) {
        tweens.Install(world);
        world.ActivateScene(scene);
    }

    Node& AddNode(const std::string& name = "Mover") { return scene.Root().AddChild(name); }

    // Steps whole frames of `frame` real seconds until `seconds` have passed.
    void Run(float seconds, float frame = 0.05f) {
        const int frames = static_cast<int>(seconds / frame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            world.Step(frame);
        }
    }

    Log log;              // outlives the world: callbacks may write while it shuts down
    TweenManager tweens;  // outlives the world, as the manager requires
    World world;
    Scene& scene;
};

}  // namespace engine
