#include "engine/content/json_text.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::json;

// Follows the parser through nested objects and arrays to name the field being read, and
// remembers the first key that an object repeats.
class DuplicateKeyFinder {
public:
    bool OnEvent(Json::parse_event_t event, const Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
                Push(false);
                break;
            case Json::parse_event_t::array_start:
                Push(true);
                break;
            case Json::parse_event_t::key:
                OnKey(parsed.get<std::string>());
                break;
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                Pop();
                break;
            case Json::parse_event_t::value:
                ElementDone();
                break;
        }
        return true;
    }

    const std::optional<std::string>& Duplicate() const { return duplicate_; }

private:
    struct Frame {
        bool isArray = false;
        std::size_t index = 0;  // of the element being read, in an array
        std::string key;        // being read, in an object
        std::set<std::string> keys;
    };

    void Push(bool isArray) { frames_.push_back(Frame{isArray, 0, {}, {}}); }
    void Pop() {
        frames_.pop_back();
        ElementDone();
    }
    void ElementDone() {
        if (!frames_.empty() && frames_.back().isArray) ++frames_.back().index;
    }
    void OnKey(std::string key) {
        Frame& frame = frames_.back();
        frame.key = std::move(key);
        if (!frame.keys.insert(frame.key).second && !duplicate_) duplicate_ = Path();
    }
    std::string Path() const {
        std::string path;
        for (const Frame& frame : frames_) {
            if (frame.isArray) {
                path += "[" + std::to_string(frame.index) + "]";
            } else {
                path += (path.empty() ? "" : ".") + frame.key;
            }
        }
        return path;
    }

    std::vector<Frame> frames_;
    std::optional<std::string> duplicate_;
};

// "line 3, column 7" of the byte the parser stopped at (its count of bytes read).
std::string Position(std::string_view text, std::size_t bytesRead) {
    const std::size_t at = std::min(bytesRead == 0 ? 0 : bytesRead - 1, text.size());
    const std::string_view before = text.substr(0, at);
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = at - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's explanation without its own prefix and position.
std::string Reason(const Json::parse_error& error) {
    const std::string_view what = error.what();
    const std::size_t column = what.find("column ");
    const std::size_t colon = what.find(": ", column == std::string_view::npos ? 0 : column);
    return std::string(colon == std::string_view::npos ? what : what.substr(colon + 2));
}

}  // namespace

Result<nlohmann::json> ParseJsonText(std::string_view text, const std::string& file) {
    DuplicateKeyFinder finder;
    const Json::parser_callback_t callback = [&finder](int, Json::parse_event_t event,
                                                       Json& parsed) {
        return finder.OnEvent(event, parsed);
    };
    Json json;
    try {
        json = Json::parse(text.begin(), text.end(), callback);
    } catch (const Json::parse_error& error) {
        return ContentError(
            file, "", "malformed JSON at " + Position(text, error.byte) + ": " + Reason(error));
    }
    if (finder.Duplicate()) return ContentError(file, *finder.Duplicate(), "defined twice");
    return json;
}

std::string JsonKindName(const nlohmann::json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a float";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::binary:
        case Json::value_t::discarded:
            break;
    }
    return "binary data";  // never parsed from text
}

}  // namespace engine
