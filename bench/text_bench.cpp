// Text costs per frame: a cached layout lookup and drawing cached labels must stay cheap; a
// cold layout (first show, language change, typewriter step) is what a frame pays at worst.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/text/text_renderer.h"
#include "engine/text/text_system.h"

namespace {

// Built on first use and shared by every benchmark here, so layouts cached by one run are still
// there for the next.
engine::TextSystem& Text() {
    static engine::TextSystem text;
    return text;
}

engine::LayoutRequest Label(std::string text, std::string language, bool bestFit = false) {
    engine::LayoutRequest request;
    request.text = std::move(text);
    request.language = std::move(language);
    request.fontSize = 40;
    request.boxWidth = 600;
    request.boxHeight = 160;
    request.bestFit = bestFit;
    request.minSize = 16;
    request.maxSize = 60;
    request.scale = 0.5f;
    return request;
}

// The benchmarks pick a sample by index, so DenseRange(0, 2) must keep matching the three entries.
const engine::LayoutRequest kSamples[] = {
    Label("Rent is paid every evening by <b>each tenant</b> in the tower.", "English"),
    Label("房租每天晚上由塔里的每一位房客支付。", "Chinese"),
    Label("يدفع كل مستأجر الإيجار كل مساء 120 ذهب", "Arabic"),
};

void LayoutCold(benchmark::State& state) {
    const engine::LayoutRequest& request = kSamples[state.range(0)];
    for (auto _ : state) {
        // Calls the layout function directly instead of Text().Layout, so no cached result can
        // answer and each pass lays the text out again.
        benchmark::DoNotOptimize(engine::LayOutText(Text().Fonts(), request));
    }
}
BENCHMARK(LayoutCold)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void LayoutBestFitCold(benchmark::State& state) {
    // A copy, because the samples are shared with the other benchmarks.
    engine::LayoutRequest request = kSamples[state.range(0)];
    request.bestFit = true;
    request.boxHeight = 60;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::LayOutText(Text().Fonts(), request));
    }
}
BENCHMARK(LayoutBestFitCold)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void LayoutCacheHit(benchmark::State& state) {
    const engine::LayoutRequest& request = kSamples[0];
    // Fills the cache before timing, so even the first timed lookup finds its layout.
    Text().Layout(request);
    for (auto _ : state)
        benchmark::DoNotOptimize(Text().Layout(request));
}
BENCHMARK(LayoutCacheHit);

// Fifty unchanged labels on a 540 × 960 software surface, as a busy panel draws them.
void DrawFiftyCachedLabels(benchmark::State& state) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::vector<std::shared_ptr<const engine::TextLayout>> labels;
    for (int i = 0; i < 50; ++i) {
        labels.push_back(
            Text().Layout(Label("Room " + std::to_string(i) + ": 120 coins", "English")));
    }
    {
        // The inner scope ends this renderer, and the textures it caches, before the SDL renderer
        // they belong to is destroyed.
        engine::TextRenderer renderer(Text().Fonts());
        for (auto _ : state) {
            for (int i = 0; i < 50; ++i) {
                // Two columns of 25 rows: label 30 lands in row 5 of the second column, at x 270,
                // y 190.
                const float y = static_cast<float>(i % 25) * 38;
                const float x = static_cast<float>(i / 25) * 270;
                renderer.Draw(sdl, *labels[i], {{x, y}}, {255, 255, 255, 255});
            }
            // SDL may queue draw calls; flushing makes the pixel work fall inside the timed pass.
            SDL_RenderFlush(sdl);
        }
        // A total for the run, not per frame: it includes the first pass, which meets an empty
        // cache.
        state.counters["renders"] = static_cast<double>(renderer.Cache().Renders());
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(DrawFiftyCachedLabels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
