// Memory through a zoom: the real main scene on the full tower, drawn offscreen by the software
// renderer while the camera zooms from closest to farthest and back, ten times, a frame at a
// time as a pinch would, after gliding there from the opening view. Reported: the process's peak
// resident memory, the sprite textures kept at the end and the longest frame. Targets: 150 MB at
// 540 x 960, 250 MB at 1080 x 1920. Peak memory only grows within a process, so the sizes run
// smallest first; run one size alone (--benchmark_filter) for its own figure.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "app/game_services.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/store_import.h"
#include "engine/ui/canvas_pass.h"
#include "game/scenes/main_scene.h"

namespace {

constexpr float kClosest = 18;  // the camera's smallest and largest half heights in play
constexpr float kFarthest = 38;
constexpr int kSweeps = 10;
constexpr int kFramesPerWay = 90;  // a second and a half each way at 60 frames a second

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

std::filesystem::path FreshDataDir() {
    std::random_device device;
    for (;;) {
        auto dir =
            std::filesystem::temp_directory_path() / ("tower-zoom-" + std::to_string(device()));
        if (std::filesystem::create_directory(dir)) return dir;
    }
}

void BM_ZoomSweep(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const std::filesystem::path dir = FreshDataDir();
    std::string error;
    {
        std::ifstream in(TOWER_SOURCE_DIR "/tests/fixtures/full_tower.json");
        auto store = engine::Store::Open(dir, error);
        if (!store || !engine::ImportFixture(*store, nlohmann::json::parse(in), error)) {
            state.SkipWithError(("cannot prepare the tower: " + error).c_str());
            return;
        }
    }
    app::ServiceOptions options;
    options.dataDir = dir;
    options.contentRoot = app::DefaultContentRoot();
    options.fakeClock = engine::Moment{1'798'020'000'000};  // 2026-12-23 10:00 UTC
    auto services = app::GameServices::Create(options, error);
    auto renderer =
        services ? engine::Renderer::CreateOffscreen(width, height, services->Sprites(), error)
                 : nullptr;
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    renderer->SetText(services->Text(), services->TextRenderer());
    engine::InstallCanvasPass(*renderer);
    double longest = 0;
    {
        auto world = services->CreateWorld();
        world->GetServices().renderer = renderer.get();
        services->Input().SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
        game::RegisterScenes(world->GetSceneManager());
        world->GetSceneManager().Load(game::kMainSceneIndex);
        engine::Camera* camera = engine::Camera::Main(*world);
        const auto frame = [&](float size) {
            const auto start = std::chrono::steady_clock::now();
            camera->SetOrthographicSize(size);
            world->Step(1.0 / 60);
            renderer->Render(*world);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            longest = std::max(longest, took.count());
        };
        for (int i = 0; i < 60; ++i)
            frame(camera->OrthographicSize());
        // A pinch reaches the closest zoom gradually: so does the sweep, before it is timed.
        const float opening = camera->OrthographicSize();
        for (int i = 1; i <= kFramesPerWay; ++i)
            frame(opening + (kClosest - opening) * static_cast<float>(i) / kFramesPerWay);
        state.counters["start_rss_MB"] = PeakMegabytes();
        longest = 0;
        for (auto _ : state) {
            for (int sweep = 0; sweep < kSweeps; ++sweep) {
                for (int i = 0; i <= kFramesPerWay; ++i)
                    frame(kClosest +
                          (kFarthest - kClosest) * static_cast<float>(i) / kFramesPerWay);
                for (int i = kFramesPerWay; i >= 0; --i)
                    frame(kClosest +
                          (kFarthest - kClosest) * static_cast<float>(i) / kFramesPerWay);
            }
        }
    }
    state.counters["peak_rss_MB"] = PeakMegabytes();
    state.counters["sprite_MB"] =
        static_cast<double>(services->Sprites().TextureBytes()) / (1 << 20);
    state.counters["text_MB"] =
        static_cast<double>(services->TextRenderer()->Cache().Bytes()) / (1 << 20);
    state.counters["longest_frame_ms"] = longest * 1000;
    services->TextRenderer()->Cache().Clear();
    renderer.reset();
    services.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
BENCHMARK(BM_ZoomSweep)
    ->ArgNames({"width", "height"})
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
