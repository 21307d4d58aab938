// The content reader: any text through the strict JSON reading and every typed read of every
// field, each of which gives a value or throws a ContentError that names the file. The same
// text read as a translation file must be taken exactly when the document is a table.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/content_reader.h"
#include "engine/content/json_text.h"
#include "engine/i18n/translation_file.h"
#include "fuzz/fuzz_input.h"

namespace {

constexpr const char* kFile = "content/Fuzz.json";
constexpr int kMaxDepth = 16;  // of nested objects walked

template <class Read>
void Attempt(Read read) {
    try {
        read();
    } catch (const engine::ContentError& error) {
        fuzz::Require(std::string_view(error.Text()).starts_with(kFile));
    }
}

void ReadEverything(const engine::ContentReader& reader, int depth) {
    for (const std::string& key : reader.Keys()) {
        Attempt([&] { reader.Int(key); });
        Attempt([&] { fuzz::Require(reader.Int(key, engine::IntRange{-5, 5}) <= 5); });
        Attempt([&] { reader.Float(key); });
        Attempt([&] { fuzz::Require(reader.Float(key, engine::FloatRange{0, 1}) >= 0); });
        Attempt([&] { reader.Bool(key); });
        Attempt([&] { reader.String(key); });
        Attempt([&] { reader.Int(key, 7); });
        Attempt([&] { reader.IntArray(key, 2); });
        Attempt([&] { reader.IntArray(key, 0, engine::IntRange{0, 100}); });
        Attempt([&] { reader.FloatArray(key, 0, engine::FloatRange{-1, 1}); });
        Attempt([&] { reader.StringArray(key); });
        if (depth >= kMaxDepth) continue;
        Attempt([&] { ReadEverything(reader.Object(key), depth + 1); });
        Attempt([&] {
            for (const engine::ContentReader& entry : reader.Array(key))
                ReadEverything(entry, depth + 1);
        });
    }
}

// An object of objects of strings: what a translation file holds.
bool IsTable(const nlohmann::json& json) {
    if (!json.is_object()) return false;
    for (const auto& entry : json) {
        if (!entry.is_object()) return false;
        for (const auto& text : entry) {
            if (!text.is_string()) return false;
        }
    }
    return true;
}

void ReadAsTranslations(std::string_view text, const engine::Result<nlohmann::json>& json) {
    engine::TranslationTables tables;
    const auto error = engine::ReadTranslationFile({kFile, std::string(text)}, tables);
    fuzz::Require(!error || std::string_view(error->Text()).starts_with(kFile));
    fuzz::Require(!error == (json && IsTable(*json)));
    if (error) return;
    for (const auto& [key, entry] : json->items()) {
        for (const auto& [language, value] : entry.items()) {
            const std::string& expected = value.get_ref<const std::string&>();
            fuzz::Require(tables.TextIn(key, language) ==
                          (expected.empty() ? std::nullopt : std::optional(expected)));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Result<nlohmann::json> json = engine::ParseJsonText(text, kFile);
    ReadAsTranslations(text, json);
    if (!json) {
        fuzz::Require(std::string_view(json.Error().Text()).starts_with(kFile));
        return 0;
    }
    Attempt([&] { ReadEverything(engine::ContentReader(std::move(json).Value(), kFile), 0); });
    return 0;
}
