#pragma once
// The tenant figures' clip table, "Figures" (content/Figures.json), and the art it names. The
// art generator writes both:
//   { "looks": 16, "frameSize": [96, 64], "pivot": [0.5, 0], "bagHand": [0.25, 0.44],
//     "clips": { "walk": { "drawings": 4, "sequence": [0, 1, 2, 3], "fps": 8, "loop": true },
//                ... } }
// Frame d of clip c for look n is the sprite "tenant/look<n>/<c><d>".
//
// CheckFigureFrames (part of CheckContent): every frame of every look is an SVG of the table's
// frame size, listed in the sprite manifest with the table's pivot. A missing frame draws
// nothing and stops nobody, so only this finds it. It reads the table leniently: a table that
// is malformed is the game's loader's to report (game::CheckFigures), and this says nothing
// about it.

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/content/content_library.h"
#include "engine/content/content_reader.h"
#include "game/tenants/figures.h"
#include "tools/content/svg_size.h"

namespace content_check {

inline std::string FigureFrame(int look, std::string_view clip, int drawing) {
    return "tenant/look" + std::to_string(look) + "/" + std::string(clip) + std::to_string(drawing);
}

// Two positive numbers, or nothing.
inline std::optional<std::array<float, 2>> FigurePair(const nlohmann::json& table,
                                                      const char* field, bool positive) {
    const auto it = table.find(field);
    if (it == table.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
        !(*it)[1].is_number()) {
        return std::nullopt;
    }
    const std::array<float, 2> pair{(*it)[0].get<float>(), (*it)[1].get<float>()};
    if (positive && !(pair[0] > 0 && pair[1] > 0)) return std::nullopt;
    return pair;
}

inline engine::ContentProblems CheckFigureFrames(const engine::ContentLibrary& library) {
    auto asset = library.LoadContentAsset("Figures");
    if (!asset || !asset->json.is_object()) return {};  // the table's own check says why
    const nlohmann::json& table = asset->json;
    // The sprite manifest's entries, to compare pivots with. When it has none to read, its
    // own check says so and the frames are only looked for as files.
    nlohmann::json spriteList;
    if (auto sprites = library.LoadContentAsset("sprites/sprites")) {
        if (sprites->json.is_object() && sprites->json.contains("sprites") &&
            sprites->json["sprites"].is_object()) {
            spriteList = sprites->json["sprites"];
        }
    }
    const auto frameSize = FigurePair(table, "frameSize", true);
    const auto pivot = FigurePair(table, "pivot", false);
    int looks = game::kFigureLooks;
    if (table.contains("looks") && table["looks"].is_number_integer()) {
        looks = std::clamp(table["looks"].get<int>(), 0, 64);
    }
    const auto clipTable = table.find("clips");
    if (clipTable == table.end() || !clipTable->is_object()) return {};
    const std::string file = library.DisplayName("Figures.json");
    engine::ContentProblems problems;
    for (std::string_view name : game::kFigureClips) {
        const auto clip = clipTable->find(std::string(name));
        if (clip == clipTable->end() || !clip->is_object() || !clip->contains("drawings") ||
            !(*clip)["drawings"].is_number_integer()) {
            continue;
        }
        const int drawings = std::min((*clip)["drawings"].get<int>(), 64);
        const std::string field = "clips." + std::string(name);
        // Every frame of every look; the first bad one speaks for its clip.
        engine::CollectProblem(problems, [&] {
            auto fail = [&](const std::string& message) {
                throw engine::ContentError(file, field, message);
            };
            for (int look = 0; look < looks; ++look) {
                for (int d = 0; d < drawings; ++d) {
                    const std::string sprite = FigureFrame(look, name, d);
                    const auto size = SvgSize(library.Root() / "sprites" / (sprite + ".svg"));
                    if (!size) {
                        fail("names the sprite \"" + sprite + "\" but there is no " +
                             library.DisplayName("sprites/" + sprite + ".svg"));
                    }
                    if (frameSize && (std::abs(size->first - (*frameSize)[0]) > 0.01f ||
                                      std::abs(size->second - (*frameSize)[1]) > 0.01f)) {
                        fail("frame \"" + sprite + "\" is not of the frame size");
                    }
                    if (!spriteList.is_object()) continue;
                    const auto entry = spriteList.find(sprite);
                    if (entry == spriteList.end()) {
                        fail("frame \"" + sprite + "\" is not in content/sprites/sprites.json");
                    }
                    const nlohmann::json p = entry->is_object() && entry->contains("pivot")
                                                 ? (*entry)["pivot"]
                                                 : nlohmann::json::array({0.5, 0.5});
                    if (pivot &&
                        (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number() ||
                         std::abs(p[0].get<float>() - (*pivot)[0]) > 1e-4f ||
                         std::abs(p[1].get<float>() - (*pivot)[1]) > 1e-4f)) {
                        fail("frame \"" + sprite + "\" has another pivot in sprites.json");
                    }
                }
            }
        });
    }
    return problems;
}

}  // namespace content_check
