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
// is malformed is the loader's to report, and this says nothing about it.
// CheckFigureTable: the table's own form, as the game's loader takes it: every clip the tenants
// play, with at least one drawing, a sequence of drawings it has and a frame rate above 0.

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
#include "tools/content/svg_size.h"

namespace content_check {

// The clips the tenants play: walking looks, then the poses at home.
inline constexpr std::array<std::string_view, 20> kFigureClips = {
    "stand",        "walk",           "walk_front",  "checkin",     "clean",
    "counter_wait", "counter_accept", "pose_stand0", "pose_stand1", "pose_stand2",
    "pose_toilet",  "pose_toilet2",   "pose_bed",    "pose_table",  "pose_sit2",
    "pose_bath",    "pose_kitchen",   "pose_deco",   "pose_sleep",  "pose_event"};
inline constexpr int kFigureLooks = 16;  // 4 kinds x 4 variants

inline std::string FigureFrame(int look, std::string_view clip, int drawing) {
    return "tenant/look" + std::to_string(look) + "/" + std::string(clip) + std::to_string(drawing);
}

// One clip's entry: its drawing count when the entry is sound, else the problem thrown.
inline int CheckFigureClip(const engine::ContentReader& clips, std::string_view name) {
    const engine::ContentReader clip = clips.Object(name);
    const int drawings = clip.Int("drawings");
    if (drawings < 1) clip.Fail("drawings", "must be at least 1, is " + std::to_string(drawings));
    const std::vector<int> sequence = clip.IntArray("sequence", 1);
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        if (sequence[i] < 0 || sequence[i] >= drawings) {
            clip.Fail("sequence[" + std::to_string(i) + "]",
                      "is " + std::to_string(sequence[i]) + " but the clip has drawings 0 to " +
                          std::to_string(drawings - 1));
        }
    }
    const float fps = clip.Float("fps");
    if (!(fps > 0)) clip.Fail("fps", "must be above 0");
    clip.Bool("loop");
    return drawings;
}

inline engine::ContentProblems CheckFigureTable(const engine::ContentLibrary& library) {
    auto asset = library.LoadContentAsset("Figures");
    if (!asset) return {asset.Error()};
    engine::ContentProblems problems;
    engine::CollectProblem(problems, [&] {
        const engine::ContentReader figures(std::move(asset).Value());
        engine::CollectProblem(problems, [&] {
            const int looks = figures.Int("looks");
            if (looks != kFigureLooks) {
                figures.Fail("looks", "is " + std::to_string(looks) + " but the tenants have " +
                                          std::to_string(kFigureLooks) + " looks");
            }
        });
        engine::CollectProblem(problems, [&] {
            const std::vector<float> size = figures.FloatArray("frameSize");
            if (size.size() != 2 || !(size[0] > 0) || !(size[1] > 0)) {
                figures.Fail("frameSize", "needs 2 numbers above 0 (width, height in pixels)");
            }
        });
        engine::CollectProblem(problems, [&] {
            const std::vector<float> p = figures.FloatArray("pivot");
            if (p.size() != 2 || p[0] < 0 || p[0] > 1 || p[1] < 0 || p[1] > 1) {
                figures.Fail("pivot", "needs 2 fractions of the frame (x, y up from the bottom)");
            }
        });
        if (figures.Has("bagHand")) {
            engine::CollectProblem(problems, [&] {
                if (figures.FloatArray("bagHand").size() != 2) {
                    figures.Fail("bagHand", "needs 2 numbers (x, y in units from the pivot)");
                }
            });
        }
        const engine::ContentReader clips = figures.Object("clips");
        for (std::string_view name : kFigureClips) {
            engine::CollectProblem(problems, [&] { CheckFigureClip(clips, name); });
        }
    });
    return problems;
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
    int looks = kFigureLooks;
    if (table.contains("looks") && table["looks"].is_number_integer()) {
        looks = std::clamp(table["looks"].get<int>(), 0, 64);
    }
    const auto clipTable = table.find("clips");
    if (clipTable == table.end() || !clipTable->is_object()) return {};
    const std::string file = library.DisplayName("Figures.json");
    engine::ContentProblems problems;
    for (std::string_view name : kFigureClips) {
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
