#pragma once
// CheckContent: every problem of the content the game loads, through the game's and the
// engine's own loaders: "Data" with its language parts, the 24 room templates, the tenants'
// figures with their frames, the interface translations, the sprite manifest, the waiters'
// clips and places, plus the sprites "Data" names. Each problem is one ContentError naming the file
// and the field. Shared by the content_check tool and its test, so it lives in a header.

#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/content/content_library.h"
#include "engine/content/content_reader.h"
#include "engine/content/resource_name.h"
#include "engine/i18n/localization.h"
#include "game/core/data_manager.h"
#include "game/core/language.h"
#include "game/tenants/figures.h"
#include "tools/content/figure_check.h"
#include "tools/content/svg_size.h"

namespace content_check {

using Problems = engine::ContentProblems;
using engine::CollectProblem;

inline void Append(Problems& problems, Problems more) {
    for (engine::ContentError& problem : more)
        problems.push_back(std::move(problem));
}

inline bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The file a sprite name is drawn from, as the sprite library resolves it: exactly
// <content>/sprites/<name>.svg, with no case folding.
inline std::filesystem::path SpriteFile(const engine::ContentLibrary& library,
                                        std::string_view name) {
    return library.Root() / "sprites" / (std::string(name) + ".svg");
}

// The translation tables the screens read their texts from. The game loads whatever i18n/
// holds, so only a check notices one gone: every label would show its key.
inline constexpr std::string_view kTranslationTables[] = {"i18n/ui"};

// Every table above present, and every entry of the translation tables in all ten languages.
// A missing entry falls back to English on screen, which hides it from a player but not from
// a translator.
inline Problems CheckTranslations(const engine::ContentLibrary& library) {
    engine::Localization localization;
    if (auto loaded = localization.LoadTables(library); !loaded) return {loaded.Error()};
    Problems problems;
    for (std::string_view table : kTranslationTables) {
        if (auto asset = library.LoadContentAsset(table); !asset) problems.push_back(asset.Error());
    }
    // Which file each key is written in, to name it.
    std::map<std::string, std::string, std::less<>> fileOfKey;
    if (auto names = library.ListAssets("i18n")) {
        for (const std::string& name : *names) {
            if (auto asset = library.LoadContentAsset(name)) {
                for (const auto& item : asset->json.items())
                    fileOfKey.emplace(item.key(), asset->file);
            }
        }
    }
    std::vector<std::string> languages(game::kLanguageKeys.begin(), game::kLanguageKeys.end());
    for (const std::string& missing : localization.MissingEntries(languages)) {
        const std::size_t colon = missing.rfind(": ");
        const std::string key = missing.substr(0, colon);
        const std::string language = missing.substr(colon + 2);
        const auto file = fileOfKey.find(key);
        problems.emplace_back(file == fileOfKey.end() ? library.DisplayName("i18n") : file->second,
                              key + "." + language, "missing or empty");
    }
    return problems;
}

// The sprite manifest in the form the art generator writes it:
//   { "sprites": { "room/shell": { "pivot": [0.5, 0], "border": [l, b, r, t] }, ... } }
// Every sprite it lists needs its SVG file; a pivot is two numbers, a border four, not negative.
inline Problems CheckSpriteManifest(const engine::ContentLibrary& library) {
    auto asset = library.LoadContentAsset("sprites/sprites");
    if (!asset) return {asset.Error()};
    Problems problems;
    CollectProblem(problems, [&] {
        const engine::ContentReader manifest(std::move(asset).Value());
        const engine::ContentReader sprites = manifest.Object("sprites");
        for (const std::string& name : sprites.Keys()) {
            CollectProblem(problems, [&] {
                if (auto problem = engine::ResourceNameProblem(name)) {
                    sprites.Fail(name, "is not a sprite name: " + *problem);
                }
                const engine::ContentReader sprite = sprites.Object(name);
                if (sprite.Has("pivot") && sprite.FloatArray("pivot").size() != 2) {
                    sprite.Fail("pivot", "needs exactly 2 numbers (x, y)");
                }
                if (sprite.Has("border")) {
                    const std::vector<float> border = sprite.FloatArray("border");
                    if (border.size() != 4) {
                        sprite.Fail("border", "needs exactly 4 numbers (left, bottom, right, top)");
                    }
                    for (float side : border) {
                        if (side < 0) sprite.Fail("border", "must not be negative");
                    }
                }
                if (!IsFile(SpriteFile(library, name))) {
                    sprites.Fail(name,
                                 "has no file " + library.DisplayName("sprites/" + name + ".svg"));
                }
            });
        }
    });
    return problems;
}

// The portraits and job pictures "Data" names must be sprites that exist: a missing one
// draws nothing and stops nobody, so only a check finds it.
inline Problems CheckSpriteReferences(const engine::ContentLibrary& library) {
    auto asset = library.LoadContentAsset("Data");
    if (!asset) return {};  // already reported with "Data"
    Problems problems;
    CollectProblem(problems, [&] {
        const engine::ContentReader data(std::move(asset).Value());
        for (const char* field :
             {"gourmetHead", "modelHead", "studentHead", "workerHead", "jobDetail"}) {
            std::vector<std::string> names;
            try {
                names = data.StringArray(field);
            } catch (const engine::ContentError&) {
                continue;  // already reported with "Data"
            }
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (IsFile(SpriteFile(library, names[i]))) continue;
                CollectProblem(problems, [&] {
                    data.Fail(std::string(field) + "[" + std::to_string(i) + "]",
                              "names the sprite \"" + names[i] + "\" but there is no " +
                                  library.DisplayName("sprites/" + names[i] + ".svg"));
                });
            }
        }
    });
    return problems;
}

// Figures drawn as numbered sprites, in the form the art generator writes their manifest:
//   "frameSize": [w, h] (pixels), "pivot": [x, y] (fractions of the frame),
//   "clips": { name: { "drawings": n, "sequence": [d, ...], "fps": f, "loop": b } }
// Every figure, named by its sprite prefix ("public/waiter_cafe0/"), has every drawing
// "<prefix><clip><d>" for d below the clip's drawings, of the frame's size and with the
// manifest's pivot in sprites.json, so swapping clips never moves the figure; a sequence
// only plays drawings the clip has. The first bad drawing of a clip speaks for the rest.
inline void CheckFigureClips(const engine::ContentLibrary& library,
                             const engine::ContentReader& manifest,
                             const std::vector<std::string>& prefixes, Problems& problems) {
    std::optional<std::pair<float, float>> frame;
    CollectProblem(problems, [&] {
        const std::vector<float> size = manifest.FloatArray("frameSize");
        if (size.size() != 2 || !(size[0] > 0) || !(size[1] > 0))
            manifest.Fail("frameSize", "needs 2 numbers above 0 (width, height in pixels)");
        frame = std::pair{size[0], size[1]};
    });
    std::optional<std::pair<float, float>> pivot;
    CollectProblem(problems, [&] {
        const std::vector<float> p = manifest.FloatArray("pivot");
        if (p.size() != 2 || p[0] < 0 || p[0] > 1 || p[1] < 0 || p[1] > 1)
            manifest.Fail("pivot", "needs 2 numbers from 0 to 1 (x, y of the frame)");
        pivot = std::pair{p[0], p[1]};
    });
    // The sprite manifest's pivots, compared only when it can be read: its own problems are
    // reported with it.
    std::optional<nlohmann::json> listed;
    if (auto sprites = library.LoadContentAsset("sprites/sprites")) {
        if (sprites->json.is_object() && sprites->json.contains("sprites") &&
            sprites->json["sprites"].is_object())
            listed = sprites->json["sprites"];
    }
    const auto listedPivot =
        [&](const std::string& sprite) -> std::optional<std::pair<float, float>> {
        const auto entry = listed->find(sprite);
        if (entry == listed->end() || !entry->is_object()) return std::nullopt;
        const nlohmann::json p =
            entry->contains("pivot") ? (*entry)["pivot"] : nlohmann::json::array({0.5, 0.5});
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            return std::nullopt;
        return std::pair{p[0].get<float>(), p[1].get<float>()};
    };
    CollectProblem(problems, [&] {
        const engine::ContentReader clips = manifest.Object("clips");
        for (const std::string& name : clips.Keys()) {
            CollectProblem(problems, [&] {
                const engine::ContentReader clip = clips.Object(name);
                const int drawings = clip.Int("drawings");
                if (drawings < 1) clip.Fail("drawings", "must be at least 1");
                const std::vector<int> sequence = clip.IntArray("sequence", 1);
                for (std::size_t i = 0; i < sequence.size(); ++i) {
                    if (sequence[i] < 0 || sequence[i] >= drawings) {
                        clip.Fail("sequence[" + std::to_string(i) + "]",
                                  "plays drawing " + std::to_string(sequence[i]) + " of " +
                                      std::to_string(drawings));
                    }
                }
                if (!(clip.Float("fps") > 0)) clip.Fail("fps", "must be above 0");
                clip.Bool("loop");
                for (const std::string& prefix : prefixes) {
                    for (int d = 0; d < drawings; ++d) {
                        const std::string sprite = prefix + name + std::to_string(d);
                        const auto size = SvgSize(SpriteFile(library, sprite));
                        if (!size) {
                            clip.Fail("", "needs the sprite \"" + sprite + "\" but there is no " +
                                              library.DisplayName("sprites/" + sprite + ".svg"));
                        }
                        if (frame && (std::abs(size->first - frame->first) > 0.01f ||
                                      std::abs(size->second - frame->second) > 0.01f)) {
                            clip.Fail("", "drawing \"" + sprite + "\" is not of the frame size");
                        }
                        if (!listed) continue;
                        const auto p = listedPivot(sprite);
                        if (pivot && (!p || std::abs(p->first - pivot->first) > 1e-4f ||
                                      std::abs(p->second - pivot->second) > 1e-4f)) {
                            clip.Fail("",
                                      "drawing \"" + sprite +
                                          "\" has another pivot in content/sprites/sprites.json");
                        }
                    }
                }
            });
        }
    });
}

// The customer is paid and walks off this long after the waiter starts handing over.
inline constexpr float kTradeSeconds = 2.6f;

// "Waiters": the waiter figures of both shops with their clips, and the places the scene
// stands them, their customers and the line on (building units):
//   { "waiters": {"cafe": 2, "dining": 4}, "frameSize", "pivot", "clips": {"wait", "trade"},
//     "places": { "cafe": { "waiter": [{"x", "y"}...], "serve": [...], "queue": [...] }, ... } }
// Sprites are "public/waiter_<shop><k>/<clip><d>". The line needs a place for the longest
// line "Data" allows, lineValue x the highest line level.
inline Problems CheckWaiters(const engine::ContentLibrary& library) {
    auto asset = library.LoadContentAsset("Waiters");
    if (!asset) return {asset.Error()};
    // The manifest must fit what "Data" lets the shop have: as many waiters as can be hired and
    // a place for the longest line. Without a readable "Data" (its problems are reported with
    // it) there is nothing to check it against.
    game::DataManager data;
    try {
        data = game::LoadDataManager(library);
    } catch (const engine::ContentError&) {
        return {};
    }
    const int lineValue = data.lineValue;
    Problems problems;
    CollectProblem(problems, [&] {
        const engine::ContentReader manifest(std::move(asset).Value());
        struct Shop {
            const char* name;
            int waiters;
            int lineLevels;
        };
        const game::PublicBuildingData& allowed = data.publicBuilding;
        const Shop shops[] = {{"cafe", allowed.MaxWaiters(1), allowed.MaxLineLevel(1) + 1},
                              {"dining", allowed.MaxWaiters(2), allowed.MaxLineLevel(2) + 1}};
        std::vector<std::string> prefixes;
        CollectProblem(problems, [&] {
            const engine::ContentReader counts = manifest.Object("waiters");
            for (const Shop& shop : shops) {
                CollectProblem(problems, [&] {
                    if (counts.Int(shop.name) != shop.waiters) {
                        counts.Fail(shop.name, "expected " + std::to_string(shop.waiters) +
                                                   " waiters, as many as can be hired");
                    }
                });
            }
        });
        for (const Shop& shop : shops) {
            for (int k = 0; k < shop.waiters; ++k)
                prefixes.push_back("public/waiter_" + std::string(shop.name) + std::to_string(k) +
                                   "/");
        }
        CheckFigureClips(library, manifest, prefixes, problems);
        // What a clip lacks is reported above; here only what these two clips must be.
        CollectProblem(problems, [&] {
            const engine::ContentReader clips = manifest.Object("clips");
            CollectProblem(problems, [&] {
                if (!clips.Object("wait").Bool("loop", true))
                    clips.Fail("wait.loop",
                               "must be true: the waiter waits until a customer comes");
            });
            CollectProblem(problems, [&] {
                const engine::ContentReader trade = clips.Object("trade");
                if (trade.Bool("loop", false))
                    trade.Fail("loop", "must be false: it plays once a sale");
                float frames = 0;
                float fps = 0;
                try {
                    frames = static_cast<float>(trade.IntArray("sequence").size());
                    fps = trade.Float("fps");
                } catch (const engine::ContentError&) {
                    return;  // reported with the clip
                }
                if (fps <= 0) return;  // so is this
                const float seconds = frames / fps;
                if (seconds > kTradeSeconds + 1e-3f) {
                    trade.Fail("sequence", "lasts " + std::to_string(seconds) +
                                               " s, longer than the sale's 2.6 s");
                }
            });
        });
        CollectProblem(problems, [&] {
            const engine::ContentReader places = manifest.Object("places");
            for (const Shop& shop : shops) {
                CollectProblem(problems, [&] {
                    const engine::ContentReader at = places.Object(shop.name);
                    const auto read = [&](const char* list, std::size_t least) {
                        std::vector<std::pair<float, float>> points;
                        for (const engine::ContentReader& point : at.Array(list, least))
                            points.emplace_back(point.Float("x"), point.Float("y"));
                        return points;
                    };
                    for (const char* list : {"waiter", "serve"}) {
                        CollectProblem(problems, [&] {
                            if (read(list, 0).size() != static_cast<std::size_t>(shop.waiters)) {
                                at.Fail(list, "needs one place per waiter, " +
                                                  std::to_string(shop.waiters));
                            }
                        });
                    }
                    const auto queue =
                        read("queue", static_cast<std::size_t>(lineValue * shop.lineLevels));
                    for (std::size_t i = 1; i < queue.size(); ++i) {
                        if (queue[i] == queue[i - 1]) {
                            at.Fail("queue[" + std::to_string(i) + "]",
                                    "stands on the place before it");
                        }
                    }
                });
            }
        });
    });
    return problems;
}

// The texts the recruitment and check-in pages show must say something: an empty range name,
// description, job or tenant name draws a blank card and stops nobody.
inline Problems CheckTenantTexts(const engine::ContentLibrary& library) {
    auto asset = library.LoadContentAsset("Data");
    if (!asset) return {};  // already reported with "Data"
    Problems problems;
    const engine::ContentReader data(std::move(asset).Value());
    const auto check = [&](const std::string& field) {
        std::vector<std::string> texts;
        try {
            texts = data.StringArray(field);
        } catch (const engine::ContentError&) {
            return;  // already reported with "Data"
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i].find_first_not_of(" \t\n") != std::string::npos) continue;
            // Named by the field, not "field[i]": only the field's name finds its file.
            CollectProblem(problems, [&] {
                data.Fail(field, "entry " + std::to_string(i) + " is empty; the pages show it");
            });
        }
    };
    for (const char* stem : {"job", "rangeName", "rangeDetail"}) {
        for (std::string_view suffix : game::kLanguageSuffixes)
            check(std::string(stem) + "_" + std::string(suffix));
    }
    for (const char* names : {"boyName_cn", "girlName_cn", "boyName_en", "girlName_en"})
        check(names);
    return problems;
}

// Everything above, for the content folder at `root`.
inline Problems CheckContent(const std::filesystem::path& root) {
    std::error_code error;
    const engine::ContentLibrary library(root);
    if (!std::filesystem::is_directory(root, error)) {
        return {engine::ContentError(library.DisplayName(""), "", "is not a folder")};
    }
    Problems problems;
    Append(problems, game::CheckDataManager(library));
    Append(problems, game::CheckRoomTemplates(library));
    Append(problems, game::CheckFigures(library));
    Append(problems, CheckTranslations(library));
    Append(problems, CheckSpriteManifest(library));
    Append(problems, CheckSpriteReferences(library));
    Append(problems, CheckWaiters(library));
    Append(problems, CheckFigureFrames(library));
    Append(problems, CheckTenantTexts(library));
    return problems;
}

}  // namespace content_check
