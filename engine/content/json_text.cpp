#include "engine/content/json_text.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::json;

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
std::string Reason(const std::exception& error) {
    const std::string_view what = error.what();
    const std::size_t column = what.find("column ");
    const std::size_t colon = what.find(": ", column == std::string_view::npos ? 0 : column);
    return std::string(colon == std::string_view::npos ? what : what.substr(colon + 2));
}

// Builds the document from the parser's events in one pass, and stops at the first key an
// object repeats (a plain parse would silently keep the last one and a text would vanish) or
// the first number too large for a double, naming the field it belongs to.
class DocumentBuilder {
public:
    DocumentBuilder(std::string_view text, const std::string& file) : text_(text), file_(file) {}

    // -- The parser's events (nlohmann's SAX interface)
    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
    bool string(Json::string_t& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(Json::object(), false); }
    bool start_array(std::size_t) { return Open(Json::array(), true); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Json::string_t& key) {
        Frame& frame = frames_.back();
        const auto [slot, isNew] = frame.container->emplace(key, nullptr);
        frame.key = std::move(key);
        if (!isNew) {
            error_ = ContentError(file_, Path(), "defined twice");
            return false;
        }
        frame.slot = &slot.value();
        return true;
    }
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) {
        error_ = JsonParseError(text_, file_, Path(), position, token, error);
        return false;
    }

    // The document, or why there is none.
    Result<Json> Take(bool parsed) {
        if (error_) return *std::move(error_);
        if (!parsed) return ContentError(file_, "", "malformed JSON");
        return std::move(root_);
    }

private:
    struct Frame {
        Json* container;
        bool isArray;
        std::string key;       // being read, in an object
        Json* slot = nullptr;  // where its value goes, in an object
    };

    // Places value where the parser is: the root, the next entry of an array or the value of
    // the key just read. Returns where it went.
    Json* Place(Json value) {
        if (frames_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Frame& frame = frames_.back();
        if (frame.isArray) {
            frame.container->push_back(std::move(value));
            return &frame.container->back();
        }
        *frame.slot = std::move(value);
        return frame.slot;
    }
    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json container, bool isArray) {
        frames_.push_back(Frame{Place(std::move(container)), isArray, {}});
        return true;
    }
    bool Close() {
        frames_.pop_back();
        return true;
    }
    // Where the parser is, as "list[2].name". The innermost array's entry being read is not
    // in it yet; an outer array's is its last.
    std::string Path() const {
        std::string path;
        for (const Frame& frame : frames_) {
            if (frame.isArray) {
                const bool inner = &frame == &frames_.back();
                path += "[" + std::to_string(frame.container->size() - (inner ? 0 : 1)) + "]";
            } else {
                path += (path.empty() ? "" : ".") + frame.key;
            }
        }
        return path;
    }

    std::string_view text_;
    const std::string& file_;
    Json root_;
    std::vector<Frame> frames_;
    std::optional<ContentError> error_;
};

}  // namespace

ContentError JsonParseError(std::string_view text, const std::string& file, std::string field,
                            std::size_t position, const std::string& token,
                            const nlohmann::detail::exception& error) {
    // 406: a number the lexer read but a double cannot hold, such as 1e400.
    if (error.id == 406)
        return ContentError(file, std::move(field), "number " + token + " is too large");
    return ContentError(file, "",
                        "malformed JSON at " + Position(text, position) + ": " + Reason(error));
}

Result<nlohmann::json> ParseJsonText(std::string_view text, const std::string& file) {
    DocumentBuilder builder(text, file);
    const bool parsed = Json::sax_parse(text.begin(), text.end(), &builder);
    return builder.Take(parsed);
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
