#pragma once
// CheckContent: every problem of the content the game loads, through the game's and the
// engine's own loaders: "Data" with its language parts, the 24 room templates, the interface
// translations and the sprite manifest, plus the sprites "Data" names. Each problem is one
// ContentError naming the file and the field. Shared by the content_check tool and its test,
// so it lives in a header.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/content/content_library.h"
#include "engine/content/content_reader.h"
#include "engine/content/resource_name.h"
#include "engine/i18n/localization.h"
#include "game/core/data_manager.h"
#include "game/core/language.h"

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

// Every entry of the translation tables in all ten languages. A missing entry falls back to
// English on screen, which hides it from a player but not from a translator.
inline Problems CheckTranslations(const engine::ContentLibrary& library) {
    engine::Localization localization;
    if (auto loaded = localization.LoadTables(library); !loaded) return {loaded.Error()};
    Problems problems;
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
    Append(problems, CheckTranslations(library));
    Append(problems, CheckSpriteManifest(library));
    Append(problems, CheckSpriteReferences(library));
    return problems;
}

}  // namespace content_check
