#pragma once
// Counts every heap allocation of a benchmark program linked with bench_allocations, so a
// benchmark can report what a frame allocates: a steady frame allocates nothing.

#include <benchmark/benchmark.h>

#include <atomic>

extern std::atomic<long> allocations;  // by the replaced operator new

// Runs the benchmark's frames and reports the allocations they made, per frame.
template <class Step>
void RunCountingAllocations(benchmark::State& state, Step step) {
    const long before = allocations.load();
    for (auto _ : state)
        step();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}
