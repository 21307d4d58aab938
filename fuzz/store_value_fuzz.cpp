// The store's decoding of the cells it reads: whatever a cell holds decodes into its type's
// range or not at all, a decoded value is written back as what it was read from, and a saved
// value loads into every type the game asks for without undefined conversions.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/store/save_store.h"
#include "engine/store/stored_values.h"
#include "fuzz/fuzz_input.h"

namespace {

// A record of every field kind the game's records use, read as theirs are: a missing field
// keeps its default.
struct Record {
    bool isFull = false;
    int humanJob = 0;
    float rate = 0;
    std::string roomName;
    std::vector<int> levels;

    friend void from_json(const nlohmann::json& j, Record& r) {
        r.isFull = j.value("isFull", r.isFull);
        r.humanJob = j.value("humanJob", r.humanJob);
        r.rate = j.value("rate", r.rate);
        r.roomName = j.value("roomName", r.roomName);
        r.levels = j.value("levels", r.levels);
    }
};

constexpr const char* kKinds[] = {"int", "float", "string", "other"};

engine::StoredCell Cell(fuzz::FuzzInput& in, int type) {
    switch (type) {
        case 1:
            return in.Take<std::int64_t>();
        case 2:
            return in.Take<double>();
        case 3:
            return in.Text(in.Byte());
        default:
            return std::monostate{};
    }
}

bool SameBits(const engine::PreferenceStore::Value& a, const engine::PreferenceStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

void CheckPreference(fuzz::FuzzInput& in) {
    const std::uint8_t selector = in.Byte();
    const char* kind = kKinds[selector & 3];
    const engine::StoredCell cell = Cell(in, (selector >> 2) & 3);
    const auto value = engine::DecodePreference(kind, cell);
    if (!value) return;
    const auto again =
        engine::DecodePreference(engine::PreferenceKind(*value), engine::EncodePreference(*value));
    fuzz::Require(again && SameBits(*again, *value));
}

void CheckSave(const std::string& text) {
    const auto value = engine::DecodeSave(text);
    if (!value) return;
    fuzz::Require(engine::DecodeSave(engine::EncodeSave(*value)) == *value);
    engine::SaveStore saves;
    saves.Save("value", *value);
    saves.Load("value", 0);
    saves.Load("value", std::vector<int>{});
    saves.Load("value", std::vector<bool>{});
    saves.Load("value", std::string());
    saves.Load("value", Record{});
    saves.Load("value", std::vector<Record>{});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    CheckPreference(in);
    CheckSave(in.Rest());
    return 0;
}
