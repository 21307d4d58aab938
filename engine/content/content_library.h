#pragma once
// ContentLibrary: the game's data assets, read from the content folder by resource name.
//
// "Data" is <root>/Data.json and "RoomData/Room1" is <root>/RoomData/Room1.json. An asset may
// also be written in parts: every <root>/<name>/*.json is merged, in file-name order, into the
// top-level object of <name>.json (which may then be absent), so several people can each keep
// a file of their own. Names are checked (see resource_name.h) before any file is touched, and
// a file that resolves outside the root, through a symbolic link for instance, is refused.
// Errors name files as "<root folder name>/<path inside it>", e.g. "content/Data.json".
// Nothing is cached: each load reads the files again. Const methods are safe on any thread.

#include <filesystem>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/result.h"

namespace engine {

// One loaded asset: its merged JSON and, for a split asset, the file each top-level key was
// written in, so a later complaint about that key can name the right file.
struct ContentAsset {
    nlohmann::json json;
    std::string file;  // the asset's main file as errors show it ("content/Data.json")
    std::map<std::string, std::string, std::less<>> keyFiles;  // only keys from part files
};

// One file of an asset as read from disk, for readers that stream it into tables of their own.
struct ContentText {
    std::string file;  // as errors show it ("content/i18n/ui.json")
    std::string text;
};

class ContentLibrary {
public:
    // root: the content folder. It need not exist; every load then fails with "not found".
    explicit ContentLibrary(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    // -- Data assets (JSON)
    // The asset's JSON. A key defined by two of its files is an error naming both.
    Result<nlohmann::json> LoadJson(std::string_view resourceName) const;
    // The same, with where each key came from: what a ContentReader is built from.
    Result<ContentAsset> LoadContentAsset(std::string_view resourceName) const;
    // The asset's files unparsed: its main file, if any, then its parts in file-name order.
    // Pitfall: keys repeated across the files are not checked; that is the reader's job.
    Result<std::vector<ContentText>> LoadAssetTexts(std::string_view resourceName) const;
    // Resource names of the *.json assets directly in a folder ("i18n" -> "i18n/events", ...),
    // in file-name order. Pitfall: an asset made of parts only, with no <name>.json, is not
    // listed.
    Result<std::vector<std::string>> ListAssets(std::string_view folderName) const;

    // -- Other assets (clips, sprites)
    // The first existing file <root>/<name><extension>, trying the extensions in order, first
    // with the name as given, then with its first folder in lower case ("Sound/point" finds
    // sound/point.wav; the file's own name is never folded). Empty for a refused name or when
    // nothing exists. Extensions start with '.'.
    std::optional<std::filesystem::path> ResolveAsset(
        std::string_view resourceName, std::initializer_list<std::string_view> extensions) const;

    // How errors show a path below the root ("RoomData/Room1.json" -> "content/RoomData/...").
    std::string DisplayName(const std::filesystem::path& relative) const;

private:
    // Where an asset's files are, relative to the root.
    struct AssetFiles {
        std::filesystem::path mainFile;
        bool hasMain = false;
        bool hasParts = false;  // the folder <name>/ exists, even empty
        std::vector<std::filesystem::path> parts;
    };

    Result<std::filesystem::path> CheckedName(std::string_view resourceName) const;
    bool IsInsideRoot(const std::filesystem::path& file) const;
    Result<AssetFiles> FilesOf(std::string_view resourceName) const;
    Result<ContentText> ReadText(const std::filesystem::path& relative) const;
    Result<nlohmann::json> ReadFile(const std::filesystem::path& relative) const;
    Result<std::vector<std::filesystem::path>> JsonFilesIn(
        const std::filesystem::path& relativeFolder) const;
    std::optional<ContentError> MergePart(ContentAsset& asset,
                                          const std::filesystem::path& relative) const;

    std::filesystem::path root_;  // as given, made absolute
    std::string rootName_;        // its last folder name, for messages
};

}  // namespace engine
