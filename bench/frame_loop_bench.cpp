// The engine frame loop as a busy scene drives it: every mover has a looping tween, a repeating
// timed callback and a routine parked on a long wait, against the same loop with nothing in it;
// and a scene of idle components (hidden, or with nothing to do each frame), which must cost
// what an empty frame does. Budget: 0.3 ms per frame for 1,000 of each. Every run counts the
// heap allocations a frame makes: a steady frame makes none.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "bench/allocation_count.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// One mover: a repeating callback and a routine that waits far longer than the run.
struct Busy : engine::Component {
    std::int64_t ticks = 0;
    std::int64_t woke = 0;

    engine::Routine Parked() {
        for (;;) {
            co_await engine::Wait{3600};
            ++woke;
        }
    }

    void Arm(int i) {
        // Rates from 0.5 s to 2.75 s: a handful of callbacks fall due in every frame.
        const float rate = 0.5f + static_cast<float>(i % 10) * 0.25f;
        InvokeRepeating("Tick", rate * static_cast<float>(i % 7) / 7, rate, [this] { ++ticks; });
        StartRoutine("Parked", Parked());
    }
};

struct Loop {
    engine::TweenManager tweens;  // outlives the world, as the manager requires
    engine::World world;
    engine::Scene* scene = nullptr;
    std::vector<Busy*> movers;

    explicit Loop(int count) {
        tweens.Install(world);
        scene = &world.CreateScene("Bench");
        world.ActivateScene(*scene);
        for (int i = 0; i < count; ++i) {
            engine::Node& node = scene->Root().AddChild("Mover");
            const float f = static_cast<float>(i % 7);
            if (i % 2 == 0) {
                engine::MoveLocal(node, {f, 2 * f, 0}, 1 + f * 0.1f)
                    .SetLoops(-1, engine::LoopType::Yoyo);
            } else {
                engine::Scale(node, 1 + f, 0.5f + f * 0.1f).SetLoops(-1, engine::LoopType::Yoyo);
            }
            Busy& busy = node.AddComponent<Busy>();
            busy.Arm(i);
            movers.push_back(&busy);
        }
        // Warm up: tweens read their start values, containers reach their working size.
        for (int i = 0; i < 10; ++i)
            world.Step(kFrame);
    }

    // Timed callbacks run and routine waits that ended, over every mover so far.
    std::pair<std::int64_t, std::int64_t> Calls() const {
        std::pair<std::int64_t, std::int64_t> sum{0, 0};
        for (const Busy* busy : movers) {
            sum.first += busy->ticks;
            sum.second += busy->woke;
        }
        return sum;
    }
};

void BM_FrameLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Loop loop(count);
    const auto [ticksBefore, wokeBefore] = loop.Calls();
    RunCountingAllocations(state, [&] { loop.world.Step(kFrame); });
    const auto [ticksAfter, wokeAfter] = loop.Calls();
    // Everything must still be live, or the loaded loop measured less than it claims.
    if (loop.tweens.ActiveCount() != count ||
        loop.world.Timers().Count() != static_cast<std::size_t>(count) ||
        loop.world.Routines().Count() != static_cast<std::size_t>(count)) {
        state.SkipWithError("tweens, timers or routines ended during the run");
    }
    state.counters["tweens"] = loop.tweens.ActiveCount();
    state.counters["timers"] = static_cast<double>(loop.world.Timers().Count());
    state.counters["routines"] = static_cast<double>(loop.world.Routines().Count());
    state.counters["calls_per_frame"] = benchmark::Counter(
        static_cast<double>(ticksAfter - ticksBefore), benchmark::Counter::kAvgIterations);
    state.counters["routine_wakes"] = static_cast<double>(wokeAfter - wokeBefore);
}
BENCHMARK(BM_FrameLoop)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A component with every update hook of its own, as a game component that sits on a page.
struct Watcher : engine::Component {
    std::int64_t calls = 0;
    void Update() override { ++calls; }
    void FixedUpdate() override { ++calls; }
    void LateUpdate() override { ++calls; }
};

// Half of them on pages never shown, half shown once and hidden again.
void BM_IdleComponents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    engine::Scene& scene = world.CreateScene("Bench");
    world.ActivateScene(scene);
    engine::Node& never = scene.Root().AddChild("NeverShown");
    never.SetActive(false);
    engine::Node& once = scene.Root().AddChild("ShownOnce");
    std::vector<Watcher*> watchers;
    for (int i = 0; i < count; ++i) {
        engine::Node& page = i % 2 == 0 ? never : once;
        watchers.push_back(&page.AddChild("Row").AddComponent<Watcher>());
    }
    for (int i = 0; i < 3; ++i)
        world.Step(kFrame);
    once.SetActive(false);
    world.Step(kFrame);
    RunCountingAllocations(state, [&] { world.Step(kFrame); });
    std::int64_t calls = 0;
    for (const Watcher* w : watchers)
        calls += w->calls;
    state.counters["update_calls"] = static_cast<double>(calls);  // all before the timing
    state.counters["in_passes"] = static_cast<double>(world.PassSize(engine::UpdatePass::kUpdate));
}
BENCHMARK(BM_IdleComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
