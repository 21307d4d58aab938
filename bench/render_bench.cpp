// One drawn frame as the tower shows it: 300 world sprites (sky, city, twelve floors of furnished
// rooms, coins) under a screen canvas of 50 labels, offscreen on the software renderer. Most
// labels stay as they are (cache hits); three change every frame (the coin counter, the clock
// and a build countdown), as in play. Budget: 4 ms per frame at 540 × 960 and 1080 × 1920.
// The world-only and interface-only runs at 1080 × 1920 show which layer costs what.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/text/text_renderer.h"
#include "engine/text/text_system.h"
#include "engine/time/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/text.h"

namespace {

// What a run draws: the whole frame, or one layer of it to see where the time goes.
enum Parts { kWorld = 1, kInterface = 2, kWhole = kWorld | kInterface };

constexpr int kSprites = 300;
constexpr int kLabels = 50;
constexpr int kFloors = 12;
constexpr float kFloorHeight = 5;  // a room sprite is 160 px at 32 px per unit

engine::TextSystem& Text() {
    static engine::TextSystem text;
    return text;
}

struct Placed {
    const char* sprite;
    engine::Vec3 position;
    int order;
};

// Backdrop: sky, city, street, trees and lamp posts, behind everything.
const Placed kBackdrop[] = {
    {"bg/sky_day", {0, 40, 0}, -100},         {"bg/city_day", {0, 7, 0}, -90},
    {"bg/street", {-32, 0, 0}, -80},          {"bg/street", {0, 0, 0}, -80},
    {"bg/street", {32, 0, 0}, -80},           {"bg/tree", {-14, -0.2f, 0}, -70},
    {"bg/tree", {-12, -0.2f, 0}, -70},        {"bg/tree", {13, -0.2f, 0}, -70},
    {"bg/tree", {15.5f, -0.2f, 0}, -70},      {"bg/tree", {-16, -0.2f, 0}, -70},
    {"bg/tree", {17, -0.2f, 0}, -70},         {"bg/lamp_post", {-10.8f, -0.3f, 0}, -60},
    {"bg/lamp_post", {18.5f, -0.3f, 0}, -60}, {"tower/roof", {0, 64, 0}, -10},
};

// One furnished room, relative to its centre: the occupied look and its six pieces.
const Placed kRoom[] = {
    {"room/occupied", {0, 0, 0}, 0},
    {"furniture/bed_1", {-2.2f, -1.6f, 0}, 5},
    {"furniture/bath_1", {2.5f, -1.7f, 0}, 5},
    {"furniture/kitchen_1", {0.4f, -1.4f, 0}, 5},
    {"furniture/table_1", {-0.6f, -1.8f, 0}, 6},
    {"furniture/toilet_1", {3.3f, -1.6f, 0}, 5},
    {"furniture/deco_1", {-3.3f, 0.9f, 0}, 4},
};

// The frame of one floor around its two rooms.
const Placed kFloorFrame[] = {
    {"tower/slab", {0, 2.75f, 0}, 2},
    {"tower/pillar", {-9.25f, 0, 0}, 2},
    {"tower/pillar", {9.25f, 0, 0}, 2},
    {"tower/pillar_mid", {0, 0, 0}, 2},
    {"tower/stair", {11.5f, 0, 0}, 2},
    {"tower/lantern", {-9.25f, 1.2f, 0}, 3},
    {"tower/lantern_glow", {-9.25f, 1.2f, 0}, 4},
};

void AddSprite(engine::Node& parent, const Placed& placed, engine::Vec3 offset,
               const std::shared_ptr<engine::Material>& tint) {
    engine::Node& node = parent.AddChild(placed.sprite);
    node.SetLocalPosition(placed.position + offset);
    auto& sprite = node.AddComponent<engine::SpriteRenderer>(placed.sprite);
    sprite.SetSortingOrder(placed.order);
    sprite.SetMaterial(tint);
}

// Fills the world with exactly kSprites sprites; coins make up what the tower leaves over.
int BuildWorld(engine::Node& world) {
    auto tint = std::make_shared<engine::Material>();  // the day/night tint every sprite shares
    int count = 0;
    for (const Placed& p : kBackdrop) {
        AddSprite(world, p, {}, tint);
        ++count;
    }
    for (int floor = 0; floor < kFloors; ++floor) {
        const float y = 3.5f + kFloorHeight * static_cast<float>(floor);
        for (const Placed& p : kFloorFrame) {
            AddSprite(world, p, {0, y, 0}, tint);
            ++count;
        }
        for (const float x : {-4.5f, 4.5f}) {
            for (const Placed& p : kRoom) {
                AddSprite(world, p, {x, y, 0}, tint);
                ++count;
            }
        }
    }
    for (int i = 0; count < kSprites; ++i, ++count) {
        const Placed coin{
            "fx/coin",
            {-8 + static_cast<float>(i % 8) * 2.3f, 6 + static_cast<float>(i / 8) * 9.5f, 0},
            20};
        AddSprite(world, coin, {}, tint);
    }
    return count;
}

std::string Coins(long value) {
    return "<b>" + std::to_string(value) + "</b> coins";
}
std::string Clock(long frame) {
    const long minutes = (frame / 10) % (24 * 60);
    const long h = minutes / 60, m = minutes % 60;
    return "Day " + std::to_string(3 + frame / 14400) + "  " + (h < 10 ? "0" : "") +
           std::to_string(h) + ":" + (m < 10 ? "0" : "") + std::to_string(m) + ":" +
           std::to_string(frame % 10);
}
std::string Countdown(long frame) {
    const long left = 36000 - frame % 36000;
    return "Ready in " + std::to_string(left / 600) + "m " + std::to_string(left / 10 % 60) + "." +
           std::to_string(left % 10) + "s";
}

// The interface: a top bar with the three live labels and a panel of 47 steady ones.
std::vector<engine::Text*> BuildInterface(engine::Node& canvasNode) {
    std::vector<engine::Text*> labels;
    auto add = [&](std::string text, engine::Vec2 at, engine::Vec2 size, int fontSize) {
        engine::Node& node = canvasNode.AddChild("Label" + std::to_string(labels.size()));
        node.SetRect(engine::RectTransform::At({0.5f, 0.5f}, at, size));
        auto& label = node.AddComponent<engine::Text>(std::move(text), fontSize);
        label.SetColor({0.15f, 0.12f, 0.1f, 1});
        labels.push_back(&label);
    };
    add(Coins(0), {-300, 900}, {420, 90}, 48);
    add(Clock(0), {120, 900}, {380, 90}, 40);
    add(Countdown(0), {0, 780}, {600, 80}, 36);
    static const char* const kSteady[] = {
        "Rent is paid every evening",
        "<color=#22AA77>Clean</color> room",
        "Upgrade bed",
        "Tenants are happy",
        "Water 80%",
        "Electricity 64%",
        "Open the cafe",
        "Daily task: build a room",
        "Collect",
    };
    for (int i = 3; i < kLabels; ++i) {
        const int row = (i - 3) / 2, column = (i - 3) % 2;
        add(std::string(kSteady[i % std::size(kSteady)]) + " " + std::to_string(i),
            {-250 + 500.f * static_cast<float>(column), 650 - 64.f * static_cast<float>(row)},
            {480, 60}, 32);
    }
    return labels;
}

void BM_RenderFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const int parts = static_cast<int>(state.range(2));
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    engine::SpriteLibrary sprites(TOWER_SOURCE_DIR "/content/sprites");
    std::string error;
    auto renderer = engine::Renderer::CreateOffscreen(width, height, sprites, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::TextRenderer textRenderer(Text().Fonts());
    renderer->SetText(&Text(), &textRenderer);
    engine::InstallCanvasPass(*renderer);
    {
        engine::World world;
        world.GetServices().renderer = renderer.get();
        world.GetServices().sprites = &sprites;
        world.GetServices().text = &Text();
        engine::Scene& scene = world.CreateScene("Bench");
        engine::Node& cameraNode = scene.Root().AddChild("Main Camera");
        cameraNode.SetLocalPosition({0, 30, -10});
        cameraNode.AddComponent<engine::Camera>().SetOrthographicSize(30);
        const int drawn = (parts & kWorld) ? BuildWorld(scene.Root().AddChild("World")) : 0;
        engine::Node& canvasNode = scene.Root().AddChild("Canvas");
        canvasNode.AddComponent<engine::Canvas>();
        const std::vector<engine::Text*> labels = BuildInterface(canvasNode);
        if (!(parts & kInterface)) canvasNode.SetActive(false);
        world.ActivateScene(scene);
        world.Step(1.0 / 60);  // the canvas lays itself out to the screen

        // Warm up: every sprite rasterised at its drawn size, every steady label rendered once.
        static long frame = 0;  // across runs, so live labels never repeat an old text
        auto play = [&] {
            ++frame;
            labels[0]->SetText(Coins(120000 + frame * 7));
            labels[1]->SetText(Clock(frame));
            labels[2]->SetText(Countdown(frame));
            renderer->Render(world);
        };
        for (int i = 0; i < 5; ++i)
            play();

        const std::size_t rendersBefore = textRenderer.Cache().Renders();
        const std::size_t missesBefore = Text().Layouts().Misses();
        for (auto _ : state)
            play();
        const auto perFrame = benchmark::Counter::kAvgIterations;
        state.counters["sprites"] = drawn;
        state.counters["labels"] = static_cast<double>(labels.size());
        state.counters["text_renders"] = benchmark::Counter(
            static_cast<double>(textRenderer.Cache().Renders() - rendersBefore), perFrame);
        state.counters["layouts_made"] = benchmark::Counter(
            static_cast<double>(Text().Layouts().Misses() - missesBefore), perFrame);
        state.counters["sprite_MB"] = static_cast<double>(sprites.TextureBytes()) / (1 << 20);
    }
    textRenderer.Cache().Clear();  // its textures belong to the renderer that goes next
}
BENCHMARK(BM_RenderFrame)
    ->ArgNames({"width", "height", "parts"})
    ->Args({540, 960, kWhole})
    ->Args({1080, 1920, kWhole})
    ->Args({1080, 1920, kWorld})
    ->Args({1080, 1920, kInterface})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
