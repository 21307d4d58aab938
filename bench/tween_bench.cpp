// The frame loop with 1,000 live tweens of the kinds the game runs: moves, scales, paths and
// value tweens, all looping so none ends. Reports the allocations per frame, which must be 0.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/time/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

namespace {

std::atomic<long> allocations{0};

struct Fill : engine::Component {
    float amount = 0;
};

void BuildTweens(engine::Scene& scene, int count) {
    for (int i = 0; i < count; ++i) {
        engine::Node& node = scene.Root().AddChild("Mover");
        const float f = static_cast<float>(i % 7);
        switch (i % 4) {
            case 0:
                engine::MoveLocal(node, {f, 2 * f, 0}, 1 + f * 0.1f)
                    .SetLoops(-1, engine::LoopType::Yoyo);
                break;
            case 1:
                engine::Scale(node, 1 + f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
                break;
            case 2:
                engine::Path(node, {{1, 0, 0}, {1, f, 0}, {0, f, 0}, {0, 0, 0}}, 3, false)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Restart)
                    .OnWaypoint([](int index) { benchmark::DoNotOptimize(index); });
                break;
            default: {
                auto& fill = node.AddComponent<Fill>();
                engine::To(
                    fill, [&fill] { return fill.amount; }, [&fill](float v) { fill.amount = v; }, 1,
                    0.7f)
                    .SetLoops(-1, engine::LoopType::Yoyo);
                break;
            }
        }
    }
}

void BM_FrameWithLiveTweens(benchmark::State& state) {
    engine::TweenManager tweens;
    engine::World world;
    tweens.Install(world);
    engine::Scene& scene = world.CreateScene("Bench");
    world.ActivateScene(scene);
    BuildTweens(scene, static_cast<int>(state.range(0)));
    // Warm up: the first frames read start values and grow the containers.
    for (int i = 0; i < 10; ++i) {
        world.Step(1.0 / 60);
    }

    const long before = allocations.load();
    long frames = 0;
    for (auto _ : state) {
        world.Step(1.0 / 60);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
    state.counters["live_tweens"] = tweens.ActiveCount();
}
BENCHMARK(BM_FrameWithLiveTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

// Counts every allocation of the program; the benchmark reads the count around its loop.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// GCC takes the free() below for a mismatch with the replaced operator new, which mallocs.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

BENCHMARK_MAIN();
