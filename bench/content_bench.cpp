// Start-up cost of content: reading one translation table of many entries, as the game does
// for every file of i18n/. The parse must stay linear in the number of entries, and a table of
// 200,000 entries in ten languages must load well under a second. Arguments: the number of
// entries, and of languages in each (the game has ten).

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/content_library.h"
#include "engine/content/json_text.h"
#include "engine/i18n/localization.h"

namespace {

constexpr const char* kLanguages[] = {
    "English", "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean", "German",
    "French",  "Spanish",           "Portuguese",         "Arabic"};

// {"key.0": {"English": "Text 0", ...}, "key.1": ...}
std::string TranslationTable(const benchmark::State& state) {
    const auto entries = state.range(0);
    const auto languages = state.range(1);
    std::string text = "{\n";
    for (std::int64_t i = 0; i < entries; ++i) {
        text += (i ? ",\n" : "") + std::string("\"key.") + std::to_string(i) + "\": {";
        for (std::int64_t l = 0; l < languages; ++l) {
            text += std::string(l ? ", " : "") + "\"" + kLanguages[l] + "\": \"Text " +
                    std::to_string(i) + "\"";
        }
        text += "}";
    }
    return text + "\n}\n";
}

void BM_ParseTranslationTable(benchmark::State& state) {
    const std::string text = TranslationTable(state);
    for (auto _ : state) {
        auto json = engine::ParseJsonText(text, "content/i18n/big.json");
        if (!json) state.SkipWithError(json.Error().Text().c_str());
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseTranslationTable)
    ->Args({10'000, 10})
    ->Args({40'000, 10})
    ->Args({200'000, 10})
    ->Args({200'000, 1})
    ->Unit(benchmark::kMillisecond);

// Bytes the heap holds now, mapped blocks included.
double HeapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// The whole start-up path: the file read from disk, parsed, checked and made into tables. The
// tables' own destruction is left out: a start keeps them. Also reports the heap the loaded
// tables hold (table_MB) beside the file's size (file_MB).
void BM_LoadTranslationTables(benchmark::State& state) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "content-bench-XXXXXX").string();
    const std::filesystem::path root = mkdtemp(pattern.data());
    std::filesystem::create_directories(root / "i18n");
    const std::string table = TranslationTable(state);
    std::ofstream(root / "i18n" / "big.json") << table;
    const engine::ContentLibrary library(root);
    double tableBytes = 0;
    for (auto _ : state) {
        const double heapBefore = HeapBytes();
        auto localization = std::make_unique<engine::Localization>();
        auto loaded = localization->LoadTables(library);
        if (!loaded) state.SkipWithError(loaded.Error().Text().c_str());
        benchmark::DoNotOptimize(loaded);
        state.PauseTiming();
        tableBytes = HeapBytes() - heapBefore;
        localization.reset();
        state.ResumeTiming();
    }
    state.counters["table_MB"] = tableBytes / 1e6;
    state.counters["file_MB"] = static_cast<double>(table.size()) / 1e6;
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_LoadTranslationTables)
    ->Args({200'000, 10})
    ->Args({200'000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
