#pragma once
// ContentReader: typed, checked reading of one JSON object of a content asset.
//
// Every read names what it wants; a field that is missing, of another kind, out of range or
// too short throws a ContentError naming the file and the field path, e.g.
//   content/Data.json: field "roomPrice[3]": expected an integer, found a string
// Loading content is a boundary: the caller catches the error at start-up, prints Text() and
// stops. Kinds are strict: an integer field does not take 3.0 and a string never becomes a
// number. Readers are cheap to copy; they share the asset, which lives as long as any of them.

#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_library.h"

namespace engine {

// The closed range a number of content must lie in, and optionally why, for the message:
//   content/Data.json: field "roomBuildTime[3]": is 0 but must be 1 to 10080 (minutes)
template <class T>
struct Range {
    T min;
    T max;
    const char* why = nullptr;
};
using IntRange = Range<int>;
using FloatRange = Range<float>;

class ContentReader {
public:
    // Reads `json`, named `file` in errors. Throws when it is not an object.
    ContentReader(nlohmann::json json, std::string file);
    // Reads a loaded asset; the fields of a split asset are blamed on the part they came from.
    explicit ContentReader(ContentAsset asset);

    // -- Where this object is
    const std::string& File() const { return file_; }
    const std::string& Path() const { return path_; }  // "list[2]"; empty at the top

    // -- Fields
    bool Has(std::string_view field) const;  // true for a field set to null too
    std::vector<std::string> Keys() const;   // the object's field names, sorted

    // -- Single values (throw when missing or of another kind)
    int Int(std::string_view field) const;
    float Float(std::string_view field) const;  // takes integers as well
    bool Bool(std::string_view field) const;
    std::string String(std::string_view field) const;

    // -- Single values with a default, used only when the field is absent.
    // Pitfall: a present field of the wrong kind (null included) still throws.
    int Int(std::string_view field, int def) const;
    float Float(std::string_view field, float def) const;
    bool Bool(std::string_view field, bool def) const;
    std::string String(std::string_view field, std::string def) const;

    // -- Arrays of values, with at least minLength entries
    std::vector<int> IntArray(std::string_view field, std::size_t minLength = 0) const;
    std::vector<float> FloatArray(std::string_view field, std::size_t minLength = 0) const;
    std::vector<std::string> StringArray(std::string_view field, std::size_t minLength = 0) const;

    // -- Numbers that must lie in a range (throw as above, and when outside it)
    int Int(std::string_view field, IntRange range) const;
    float Float(std::string_view field, FloatRange range) const;
    std::vector<int> IntArray(std::string_view field, std::size_t minLength, IntRange range) const;
    std::vector<float> FloatArray(std::string_view field, std::size_t minLength,
                                  FloatRange range) const;
    // Throws the range error about entry `index` of the array `field` unless value is in
    // range: for ranges that differ between the entries of one array.
    void CheckEntry(std::string_view field, std::size_t index, int value, IntRange range) const;

    // -- Nested objects
    ContentReader Object(std::string_view field) const;
    // An array whose entries are all objects, with at least minLength of them.
    std::vector<ContentReader> Array(std::string_view field, std::size_t minLength = 0) const;

    // Throws a ContentError about `field` (empty: this object) for checks of the caller's own,
    // such as an enumeration value out of range.
    [[noreturn]] void Fail(std::string_view field, const std::string& message) const;
    // The same about entry `index` of the array `field` ("roomPrice[3]").
    [[noreturn]] void Fail(std::string_view field, std::size_t index,
                           const std::string& message) const;

private:
    ContentReader(std::shared_ptr<const ContentAsset> asset, const nlohmann::json* node,
                  std::string file, std::string path);

    const nlohmann::json& Require(std::string_view field) const;
    const nlohmann::json& RequireArray(std::string_view field, std::size_t minLength) const;
    const std::string& FileOf(std::string_view field) const;
    std::string PathOf(std::string_view field) const;
    template <class T>
    T Read(std::string_view field) const;
    template <class T>
    T ReadOr(std::string_view field, T def) const;
    template <class T>
    std::vector<T> ReadArray(std::string_view field, std::size_t minLength) const;

    std::shared_ptr<const ContentAsset> asset_;
    const nlohmann::json* node_;  // inside asset_
    std::string file_;
    std::string path_;
};

// The asset `resourceName` ready to read. Throws its ContentError when it cannot be loaded.
ContentReader LoadAsset(const ContentLibrary& library, std::string_view resourceName);

}  // namespace engine
