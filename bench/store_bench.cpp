// Cost of the per-frame store commit: one transaction of 20 changed rows, as a busy frame
// writes. Reports the median, 99th percentile and worst commit, since checkpoints show only
// in the tail. The argument is the idle time between commits in milliseconds: 0 commits
// back to back (the log's thread never catches up), 2 leaves room as real frames do.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/store.h"

namespace {

void BM_CommitFrame(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "store-bench-XXXXXX").string();
    const std::filesystem::path dir = mkdtemp(pattern.data());
    std::string error;
    auto store = engine::Store::Open(dir, error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<double> micros;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int row = 0; row < 20; ++row) {
            store->Prefs().SetInt("row" + std::to_string(row), frame + row);
        }
        const auto start = std::chrono::steady_clock::now();
        store->Commit();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
    }
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
    store.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CommitFrame)->Arg(0)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CommitFrame)->Arg(2)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
