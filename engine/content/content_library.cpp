/*
 * Turns a resource name into files under one root folder and reads them, handing failures back as
 * ContentError values. CheckedName vets the name, FilesOf finds the main file and the parts, and
 * ReadText loads each one; LoadContentAsset parses and merges them, while LoadAssetTexts returns
 * them raw. Paths stay relative to the root between these steps, so one value serves both to open
 * a file and to name it in an error. ReadText and ResolveAsset also check where a file really
 * lies, which the name alone cannot tell when links are involved.
 */
#include "engine/content/content_library.h"

#include <algorithm>
#include <cassert>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/content/json_text.h"
#include "engine/content/resource_name.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Appends the extension; replace_extension would turn "a.b" into "a.json" instead of "a.b.json".
fs::path WithExtension(const fs::path& relative, std::string_view extension) {
    fs::path file = relative;
    file += std::string(extension);
    return file;
}

// The error_code overload makes a missing or unreachable path count as no file instead of
// throwing.
bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// The name with its first folder in lower case, or empty when that changes nothing.
std::optional<std::string> LowerFirstFolder(std::string_view name) {
    // "Sound/point" becomes "sound/point", while "point" has no folder and "sound/point" is
    // already lower case, so both give empty and the caller tries one spelling only.
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    std::string lowered(name);
    std::transform(lowered.begin(), lowered.begin() + static_cast<std::ptrdiff_t>(slash),
                   lowered.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    if (lowered == name) return std::nullopt;
    return lowered;
}

}  // namespace

ContentLibrary::ContentLibrary(fs::path root) : root_(fs::absolute(root).lexically_normal()) {
    // "content/" keeps its trailing slash when normalized and so has no file name; taking the
    // parent drops the slash and leaves "content" for rootName_. A bare "/" has no relative path
    // and stays as it is, with an empty rootName_.
    if (!root_.has_filename() && root_.has_relative_path()) root_ = root_.parent_path();
    rootName_ = root_.filename().string();
}

std::string ContentLibrary::DisplayName(const fs::path& relative) const {
    // With either half empty there is nothing to join, so no slash is added.
    if (rootName_.empty() || relative.empty()) return rootName_ + relative.generic_string();
    return rootName_ + "/" + relative.generic_string();
}

Result<fs::path> ContentLibrary::CheckedName(std::string_view resourceName) const {
    if (auto problem = ResourceNameProblem(resourceName)) {
        return ContentError(
            DisplayName(""), "",
            "refused resource name \"" + PrintableName(resourceName) + "\": " + *problem);
    }
    return fs::path(resourceName);
}

// canonical follows links but needs the path to exist, so a missing file, or a root that cannot be
// resolved, counts as not inside.
bool ContentLibrary::IsInsideRoot(const fs::path& file) const {
    std::error_code error;
    const fs::path realRoot = fs::canonical(root_, error);
    if (error) return false;
    const fs::path realFile = fs::canonical(file, error);
    if (error) return false;
    // Compares whole path components, not characters: for root /a/content, the file
    // /a/content2/x.json differs at the second component and is outside. The root itself is not
    // inside either, as nothing is left after it.
    const auto [rootEnd, fileEnd] =
        std::mismatch(realRoot.begin(), realRoot.end(), realFile.begin(), realFile.end());
    return rootEnd == realRoot.end() && fileEnd != realFile.end();
}

Result<ContentText> ContentLibrary::ReadText(const fs::path& relative) const {
    std::string shown = DisplayName(relative);
    const fs::path file = root_ / relative;
    if (!IsInsideRoot(file)) return ContentError(shown, "", "resolves outside the content folder");
    // Opened at its end so that tellg gives the size; binary mode keeps that size equal to the
    // bytes read.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.is_open() ? std::streamoff(in.tellg()) : -1;
    if (size < 0) return ContentError(shown, "", "cannot be read");
    std::string text(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(size));
    // A file that shrank after its size was taken fails here instead of yielding a text padded
    // with zero bytes.
    if (in.gcount() != static_cast<std::streamsize>(size)) {
        return ContentError(shown, "", "cannot be read");
    }
    return ContentText{std::move(shown), std::move(text)};
}

Result<nlohmann::json> ContentLibrary::ReadFile(const fs::path& relative) const {
    Result<ContentText> read = ReadText(relative);
    if (!read) return read.Error();
    return ParseJsonText(read->text, read->file);
}

Result<std::vector<fs::path>> ContentLibrary::JsonFilesIn(const fs::path& relativeFolder) const {
    std::error_code error;
    std::vector<fs::path> files;
    // increment(error) is used because ++ would throw. A failure ends the loop and is returned
    // below, so a partly read folder does not pass for a complete one.
    for (fs::directory_iterator it(root_ / relativeFolder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().extension() == ".json" && IsFile(it->path())) {
            files.push_back(relativeFolder / it->path().filename());
        }
    }
    if (error) return ContentError(DisplayName(relativeFolder), "", "cannot be listed");
    // Directory order is unspecified; sorting fixes the merge order and which of two files a
    // duplicate key is blamed on.
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return files;
}

// Keys move in one at a time, so an error midway leaves the asset partly merged; LoadContentAsset
// then returns the error and drops the asset.
std::optional<ContentError> ContentLibrary::MergePart(ContentAsset& asset,
                                                      const fs::path& relative) const {
    Result<nlohmann::json> part = ReadFile(relative);
    if (!part) return part.Error();
    const std::string shown = DisplayName(relative);
    if (!part->is_object()) {
        return ContentError(shown, "", "expected an object, found " + JsonKindName(*part));
    }
    for (auto& [key, value] : part->items()) {
        if (asset.json.contains(key)) {
            // A key missing from keyFiles came from the main file. If parts a.json and b.json both
            // define "x", b.json is merged second, so the error is on b.json and names a.json as
            // the earlier one.
            const auto earlier = asset.keyFiles.find(key);
            const std::string& first =
                earlier == asset.keyFiles.end() ? asset.file : earlier->second;
            return ContentError(shown, key, "already defined in " + first);
        }
        asset.json[key] = std::move(value);
        asset.keyFiles.emplace(key, shown);
    }
    return std::nullopt;
}

Result<ContentLibrary::AssetFiles> ContentLibrary::FilesOf(std::string_view resourceName) const {
    Result<fs::path> relative = CheckedName(resourceName);
    if (!relative) return relative.Error();
    AssetFiles files;
    files.mainFile = WithExtension(*relative, ".json");
    files.hasMain = IsFile(root_ / files.mainFile);
    files.hasParts = IsFolder(root_ / *relative);
    // Either half is enough: a folder without a main file is a valid asset, even when it holds no
    // parts.
    if (!files.hasMain && !files.hasParts) {
        return ContentError(DisplayName(files.mainFile), "", "not found");
    }
    if (files.hasParts) {
        Result<std::vector<fs::path>> parts = JsonFilesIn(*relative);
        if (!parts) return parts.Error();
        files.parts = std::move(parts).Value();
    }
    return files;
}

Result<ContentAsset> ContentLibrary::LoadContentAsset(std::string_view resourceName) const {
    Result<AssetFiles> files = FilesOf(resourceName);
    if (!files) return files.Error();
    ContentAsset asset{nlohmann::json::object(), DisplayName(files->mainFile), {}};
    if (files->hasMain) {
        Result<nlohmann::json> json = ReadFile(files->mainFile);
        if (!json) return json.Error();
        asset.json = std::move(json).Value();
    }
    // Without a parts folder the JSON may be of any kind, such as an array. Once the folder
    // exists, even empty, the main file must hold an object.
    if (!files->hasParts) return asset;
    if (!asset.json.is_object()) {
        return ContentError(
            asset.file, "",
            "expected an object to merge its parts into, found " + JsonKindName(asset.json));
    }
    for (const fs::path& part : files->parts) {
        if (auto error = MergePart(asset, part)) return *std::move(error);
    }
    return asset;
}

Result<std::vector<ContentText>> ContentLibrary::LoadAssetTexts(
    std::string_view resourceName) const {
    Result<AssetFiles> files = FilesOf(resourceName);
    if (!files) return files.Error();
    std::vector<fs::path> order = std::move(files->parts);
    // The main file goes first, matching the merge order of LoadContentAsset.
    if (files->hasMain) order.insert(order.begin(), files->mainFile);
    std::vector<ContentText> texts;
    for (const fs::path& file : order) {
        Result<ContentText> read = ReadText(file);
        if (!read) return read.Error();
        texts.push_back(std::move(read).Value());
    }
    return texts;
}

Result<nlohmann::json> ContentLibrary::LoadJson(std::string_view resourceName) const {
    Result<ContentAsset> asset = LoadContentAsset(resourceName);
    if (!asset) return asset.Error();
    return std::move(asset->json);
}

Result<std::vector<std::string>> ContentLibrary::ListAssets(std::string_view folderName) const {
    Result<fs::path> relative = CheckedName(folderName);
    if (!relative) return relative.Error();
    if (!IsFolder(root_ / *relative)) return ContentError(DisplayName(*relative), "", "not found");
    Result<std::vector<fs::path>> files = JsonFilesIn(*relative);
    if (!files) return files.Error();
    std::vector<std::string> names;
    for (const fs::path& file : *files) {
        // stem drops only the last extension, so "a.b.json" is listed as "a.b", which FilesOf
        // turns back into the same file.
        names.push_back(std::string(folderName) + "/" + file.stem().string());
    }
    return names;
}

std::optional<fs::path> ContentLibrary::ResolveAsset(
    std::string_view resourceName, std::initializer_list<std::string_view> extensions) const {
    if (ResourceNameProblem(resourceName)) return std::nullopt;
    std::vector<std::string> spellings{std::string(resourceName)};
    if (auto lowered = LowerFirstFolder(resourceName)) spellings.push_back(*std::move(lowered));
    // Each extension is tried on the given spelling before the lowered one: Sound/point.wav,
    // Sound/point.ogg, then sound/point.wav, sound/point.ogg. A file that leads outside the root
    // is passed over and the search goes on.
    for (const std::string& spelling : spellings) {
        for (std::string_view extension : extensions) {
            assert(extension.starts_with('.') && "extensions start with '.'");
            const fs::path file = root_ / WithExtension(spelling, extension);
            if (IsFile(file) && IsInsideRoot(file)) return file;
        }
    }
    return std::nullopt;
}

}  // namespace engine
