/*
 * Turns the fields of one JSON object into typed values and throws a ContentError at the first one
 * that does not fit. A read finds its field through Require, has As check the kind and convert it,
 * and passes through InRange when the caller gave a range. Object and Array hand out child readers
 * that point into the same shared asset and carry the file and path worked out so far. A small
 * Place travels along with each check, so that a failure at any step can name the exact field or
 * entry.
 */
#include "engine/content/content_reader.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/content/json_text.h"
#include "engine/platform/numbers.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Where a value sits, for messages; the file and path are only worked out for a failure,
// since reading a large table must not build a path string for every value.
struct Place {
    const ContentReader& reader;
    std::string_view field;
    std::optional<std::size_t> index = std::nullopt;  // of an array's entry

    // Both overloads of the reader's Fail throw, so the second call is reached only when there is
    // no index.
    [[noreturn]] void Fail(const std::string& message) const {
        if (index) reader.Fail(field, *index, message);
        reader.Fail(field, message);
    }
    void Expect(bool ok, const char* wanted, const Json& value) const {
        if (!ok) Fail(std::string("expected ") + wanted + ", found " + JsonKindName(value));
    }
};

// Declared without a body: a type can be read only if it has a specialization below, and any other
// type fails to link.
template <class T>
T As(const Json& value, const Place& place);

template <>
int As<int>(const Json& value, const Place& place) {
    place.Expect(value.is_number_integer(), "an integer", value);
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each is
    // compared in its own type. 3000000000 fails the first test and -3000000000 the second;
    // converting to int before the test would hide both.
    const bool fits =
        value.is_number_unsigned()
            ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
            : value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX;
    if (!fits) place.Fail("integer " + value.dump() + " is out of range");
    return value.get<int>();
}

template <>
float As<float>(const Json& value, const Place& place) {
    place.Expect(value.is_number(), "a number", value);
    const double number = value.get<double>();
    // Written as a negated <= so that NaN fails too. 1e39 is a valid double but lies above FLT_MAX
    // (about 3.4e38), and casting it to float would be undefined.
    if (!(std::fabs(number) <= FLT_MAX)) place.Fail("number " + value.dump() + " is out of range");
    return static_cast<float>(number);
}

template <>
bool As<bool>(const Json& value, const Place& place) {
    place.Expect(value.is_boolean(), "a boolean", value);
    return value.get<bool>();
}

template <>
std::string As<std::string>(const Json& value, const Place& place) {
    place.Expect(value.is_string(), "a string", value);
    return value.get<std::string>();
}

std::string Indexed(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

std::string Shown(int value) {
    return std::to_string(value);
}

std::string Shown(float value) {
    return FormatShortest(value);
}

// Hands the value back so that a check can wrap a read in one expression. Both ends are allowed,
// and a NaN fails the comparisons and is refused.
template <class T>
T InRange(T value, const Range<T>& range, const Place& place) {
    if (value >= range.min && value <= range.max) return value;
    place.Fail("is " + Shown(value) + " but must be " + Shown(range.min) + " to " +
               Shown(range.max) + (range.why ? std::string(" (") + range.why + ")" : ""));
}

// Runs on an array already read in full, so a wrong kind anywhere is reported before a number out
// of range: with the range 1 to 5, [0, "x"] blames entry 1, not entry 0.
template <class T>
std::vector<T> AllInRange(std::vector<T> values, const Range<T>& range, const ContentReader& reader,
                          std::string_view field) {
    for (std::size_t i = 0; i < values.size(); ++i)
        InRange(values[i], range, Place{reader, field, i});
    return values;
}

}  // namespace

ContentReader::ContentReader(nlohmann::json json, std::string file)
    : ContentReader(ContentAsset{std::move(json), std::move(file), {}}) {}

ContentReader::ContentReader(ContentAsset asset)
    : ContentReader(std::make_shared<const ContentAsset>(std::move(asset)), nullptr, "", "") {}

// A null node means the root of the asset; any other must point inside that asset's json, which
// asset_ keeps alive. asset_ has to be initialized first, as it is in the class, because node_ and
// file_ are read from it after the parameter has been moved away.
ContentReader::ContentReader(std::shared_ptr<const ContentAsset> asset, const nlohmann::json* node,
                             std::string file, std::string path)
    : asset_(std::move(asset)),
      node_(node ? node : &asset_->json),
      file_(node ? std::move(file) : asset_->file),
      path_(std::move(path)) {
    // The empty field makes the error name this object itself. The check sits in the body because
    // reporting a failure needs the file and path members already set. The other methods rely on
    // node_ being an object.
    Place{*this, ""}.Expect(node_->is_object(), "an object", *node_);
}

bool ContentReader::Has(std::string_view field) const {
    return node_->contains(field);
}

std::vector<std::string> ContentReader::Keys() const {
    std::vector<std::string> keys;
    for (const auto& item : node_->items())
        keys.push_back(item.key());
    return keys;
}

// keyFiles is consulted only at the root. A nested reader was given its file when it was created,
// and looking there again could confuse its own "name" with a top-level "name".
const std::string& ContentReader::FileOf(std::string_view field) const {
    if (node_ != &asset_->json) return file_;
    const auto part = asset_->keyFiles.find(field);
    return part == asset_->keyFiles.end() ? file_ : part->second;
}

// With the path "list[2]", the field "name" gives "list[2].name" and an empty field gives
// "list[2]"; at the root the field stands alone, without a leading dot.
std::string ContentReader::PathOf(std::string_view field) const {
    if (path_.empty()) return std::string(field);
    if (field.empty()) return path_;
    return path_ + "." + std::string(field);
}

void ContentReader::Fail(std::string_view field, const std::string& message) const {
    throw ContentError(FileOf(field), PathOf(field), message);
}

void ContentReader::Fail(std::string_view field, std::size_t index,
                         const std::string& message) const {
    throw ContentError(FileOf(field), Indexed(PathOf(field), index), message);
}

// The reference points into the shared asset, so it stays valid while some reader holds that
// asset. A field set to null counts as found and is left for the kind check to refuse.
const nlohmann::json& ContentReader::Require(std::string_view field) const {
    const auto found = node_->find(field);
    if (found == node_->end()) Fail(field, "missing");
    return *found;
}

const nlohmann::json& ContentReader::RequireArray(std::string_view field,
                                                  std::size_t minLength) const {
    const Json& array = Require(field);
    const Place place{*this, field};
    // The kind comes before the length because size() also answers for other kinds: an object with
    // three members would pass a minimum of 3.
    place.Expect(array.is_array(), "an array", array);
    if (array.size() < minLength) {
        place.Fail("expected at least " + std::to_string(minLength) + " entries, found " +
                   std::to_string(array.size()));
    }
    return array;
}

template <class T>
T ContentReader::Read(std::string_view field) const {
    return As<T>(Require(field), Place{*this, field});
}

// T is deduced from the default, so the type of the default decides which kind of value is
// accepted.
template <class T>
T ContentReader::ReadOr(std::string_view field, T def) const {
    return Has(field) ? Read<T>(field) : def;
}

template <class T>
std::vector<T> ContentReader::ReadArray(std::string_view field, std::size_t minLength) const {
    const Json& array = RequireArray(field, minLength);
    std::vector<T> values;
    values.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        // Each entry gets a Place with its own index, so the error names the one at fault. The
        // first bad entry throws and the values read so far are dropped.
        values.push_back(As<T>(array[i], Place{*this, field, i}));
    }
    return values;
}

int ContentReader::Int(std::string_view field) const {
    return Read<int>(field);
}
float ContentReader::Float(std::string_view field) const {
    return Read<float>(field);
}
bool ContentReader::Bool(std::string_view field) const {
    return Read<bool>(field);
}
std::string ContentReader::String(std::string_view field) const {
    return Read<std::string>(field);
}

int ContentReader::Int(std::string_view field, int def) const {
    return ReadOr(field, def);
}
float ContentReader::Float(std::string_view field, float def) const {
    return ReadOr(field, def);
}
bool ContentReader::Bool(std::string_view field, bool def) const {
    return ReadOr(field, def);
}
std::string ContentReader::String(std::string_view field, std::string def) const {
    return ReadOr(field, std::move(def));
}

std::vector<int> ContentReader::IntArray(std::string_view field, std::size_t minLength) const {
    return ReadArray<int>(field, minLength);
}
std::vector<float> ContentReader::FloatArray(std::string_view field, std::size_t minLength) const {
    return ReadArray<float>(field, minLength);
}
std::vector<std::string> ContentReader::StringArray(std::string_view field,
                                                    std::size_t minLength) const {
    return ReadArray<std::string>(field, minLength);
}

int ContentReader::Int(std::string_view field, IntRange range) const {
    return InRange(Read<int>(field), range, Place{*this, field});
}
float ContentReader::Float(std::string_view field, FloatRange range) const {
    return InRange(Read<float>(field), range, Place{*this, field});
}
std::vector<int> ContentReader::IntArray(std::string_view field, std::size_t minLength,
                                         IntRange range) const {
    return AllInRange(ReadArray<int>(field, minLength), range, *this, field);
}
std::vector<float> ContentReader::FloatArray(std::string_view field, std::size_t minLength,
                                             FloatRange range) const {
    return AllInRange(ReadArray<float>(field, minLength), range, *this, field);
}

// Only the throw matters here, so the returned value is ignored. The value comes from the caller
// and is not compared with what the array holds.
void ContentReader::CheckEntry(std::string_view field, std::size_t index, int value,
                               IntRange range) const {
    InRange(value, range, Place{*this, field, index});
}

// The child gets its file from FileOf here, because it can no longer look up keyFiles itself. Its
// constructor throws if the field is not an object.
ContentReader ContentReader::Object(std::string_view field) const {
    return ContentReader(asset_, &Require(field), FileOf(field), PathOf(field));
}

std::vector<ContentReader> ContentReader::Array(std::string_view field,
                                                std::size_t minLength) const {
    const Json& array = RequireArray(field, minLength);
    const std::string path = PathOf(field);
    std::vector<ContentReader> readers;
    readers.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        // A reader is built here and then moved in, since emplace_back could not reach the private
        // constructor. That constructor refuses an entry that is not an object, under a path such
        // as "list[2]".
        readers.push_back(ContentReader(asset_, &array[i], FileOf(field), Indexed(path, i)));
    }
    return readers;
}

// Can throw twice over: the library's error when loading failed, or the reader's own when the
// asset's top level is not an object.
ContentReader LoadAsset(const ContentLibrary& library, std::string_view resourceName) {
    return ContentReader(library.LoadContentAsset(resourceName).ValueOrThrow());
}

}  // namespace engine
