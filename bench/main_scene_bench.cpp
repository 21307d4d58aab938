// The real main scene drawn offscreen by the software renderer, on the full tower (24 rooms
// built, furnished and let): a still frame, where nothing changed since the last one, and a
// frame where 24 figures walk along the street and through the rooms. Until the tenants have
// sprites of their own the walkers are tenant portraits at a figure's size. A third run plays:
// each frame steps the game a sixtieth of a second (its clock, timetable and store) and draws.
// Targets: still 1 ms at 540 × 960 and 3 ms at 1080 × 1920; walking 4 ms and 10 ms. Every run
// counts the heap allocations a frame makes.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "app/game_services.h"
#include "bench/allocation_count.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/store_import.h"
#include "engine/ui/canvas_pass.h"
#include "game/scenes/main_scene.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWalkers = 24;
constexpr float kWalkStep = 0.05f;  // units a frame: 3 units a second

std::filesystem::path FreshDataDir() {
    std::random_device device;
    for (;;) {
        auto dir =
            std::filesystem::temp_directory_path() / ("tower-bench-" + std::to_string(device()));
        if (std::filesystem::create_directory(dir)) return dir;
    }
}

// Writes the full-tower fixture into dir's store; false with a message on failure.
bool PrepareTower(const std::filesystem::path& dir, std::string& error) {
    std::ifstream in(TOWER_SOURCE_DIR "/tests/fixtures/full_tower.json");
    const nlohmann::json fixture = nlohmann::json::parse(in, nullptr, false);
    if (fixture.is_discarded()) {
        error = "cannot read the full-tower fixture";
        return false;
    }
    auto store = engine::Store::Open(dir, error);
    return store && engine::ImportFixture(*store, fixture, error);
}

// One walker: where it paces, and which way it is going.
struct Walker {
    engine::Node* node;
    float from, to;
    float direction;
};

class MainScene {
public:
    MainScene(int width, int height, std::string& error) : dir_(FreshDataDir()) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!PrepareTower(dir_, error)) return;
        app::ServiceOptions options;
        options.dataDir = dir_;
        options.contentRoot = app::DefaultContentRoot();
        options.fakeClock = engine::Moment{1'798'020'000'000};  // 2026-12-23 10:00 UTC
        services_ = app::GameServices::Create(options, error);
        if (!services_) return;
        renderer_ = engine::Renderer::CreateOffscreen(width, height, services_->Sprites(), error);
        if (!renderer_) return;
        renderer_->SetText(services_->Text(), services_->TextRenderer());
        engine::InstallCanvasPass(*renderer_);
        world_ = services_->CreateWorld();
        world_->GetServices().renderer = renderer_.get();
        services_->Input().SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
        game::RegisterScenes(world_->GetSceneManager());
        world_->GetSceneManager().Load(game::kMainSceneIndex);
        // Two seconds of play: opening tweens end, the clock shows the hour, caches fill.
        for (int i = 0; i < 120; ++i) {
            world_->Step(kFrame);
            renderer_->Render(*world_);
        }
        AddWalkers();
    }
    ~MainScene() {
        world_.reset();
        if (services_ && services_->TextRenderer()) services_->TextRenderer()->Cache().Clear();
        renderer_.reset();
        services_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    MainScene(const MainScene&) = delete;
    MainScene& operator=(const MainScene&) = delete;

    bool Ready() const { return world_ != nullptr; }
    void Render() { renderer_->Render(*world_); }
    void Play() {
        world_->Step(kFrame);
        Render();
    }
    void Walk() {
        for (Walker& w : walkers_) {
            engine::Vec3 p = w.node->LocalPosition();
            p.x += w.direction * kWalkStep;
            if (p.x > w.to || p.x < w.from) w.direction = -w.direction;
            w.node->SetLocalPosition(p);
        }
    }
    const engine::DirtyRegion& Repainted() const { return renderer_->LastRepaint(); }
    std::size_t Commands() const { return renderer_->LastFrame().Commands().size(); }
    double SpriteMegabytes() const {
        return static_cast<double>(services_->Sprites().TextureBytes()) / (1 << 20);
    }

private:
    // Eight on the street, sixteen in the rooms of the lower eight floors, each pacing its
    // stretch at the tenants' drawing order.
    void AddWalkers() {
        engine::Node* worldNode = world_->ActiveScene()->Find("World");
        engine::Node& group = worldNode->AddChild("Walkers");
        static const char* const kLooks[] = {"tenant/head_gourmet_0", "tenant/head_model_1",
                                             "tenant/head_student_2", "tenant/head_worker_3"};
        for (int i = 0; i < kWalkers; ++i) {
            engine::Node& node = group.AddChild("Walker" + std::to_string(i));
            float from, to, y;
            if (i < 8) {
                from = -20 + 2.5f * static_cast<float>(i);
                to = from + 12;
                y = 1.5f;
            } else {
                const int room = i - 8;
                from = room % 2 == 0 ? -8 : 1;
                to = from + 7;
                y = 6 + 5 * static_cast<float>(room / 2) + 1.6f;
            }
            node.SetLocalPosition({from + static_cast<float>(i % 5), y, 0});
            auto& sprite = node.AddComponent<engine::SpriteRenderer>(kLooks[i % 4]);
            sprite.SetSize({2, 3});
            sprite.SetSortingOrder(6);  // with the tenants: over the rooms, under the frame
            walkers_.push_back({&node, from, to, i % 2 == 0 ? 1.f : -1.f});
        }
        for (int i = 0; i < 5; ++i) {
            Walk();
            Render();
        }
    }

    std::filesystem::path dir_;
    std::unique_ptr<app::GameServices> services_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::World> world_;
    std::vector<Walker> walkers_;
};

enum Motion { kStill = 0, kWalking = 1, kPlaying = 2 };

void BM_MainScene(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const auto motion = static_cast<Motion>(state.range(2));
    std::string error;
    MainScene scene(width, height, error);
    if (!scene.Ready()) {
        state.SkipWithError(error.c_str());
        return;
    }
    RunCountingAllocations(state, [&] {
        if (motion == kWalking) scene.Walk();
        if (motion == kPlaying) {
            scene.Play();
        } else {
            scene.Render();
        }
    });
    state.counters["sprite_MB"] = scene.SpriteMegabytes();
    state.counters["repainted_px"] = static_cast<double>(scene.Repainted().Area());
    state.counters["repaint_rects"] = static_cast<double>(scene.Repainted().Rects().size());
    state.counters["commands"] = static_cast<double>(scene.Commands());
}
BENCHMARK(BM_MainScene)
    ->ArgNames({"width", "height", "motion"})
    ->Args({540, 960, kStill})
    ->Args({540, 960, kWalking})
    ->Args({540, 960, kPlaying})
    ->Args({1080, 1920, kStill})
    ->Args({1080, 1920, kWalking})
    ->Args({1080, 1920, kPlaying})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
