#pragma once
// Strict reading of one JSON document, for content files, in time linear in its size.
//
// Stricter than plain parsing in two ways: a key written twice in the same object is an error
// (a parser would silently keep the last one and a text would vanish), and so is a number too
// large for a double (1e400), named by its field.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/content/result.h"

namespace engine {

// Parses `text`, the contents of `file` (named in errors). A syntax error names the line and
// column (both from 1) of the character where reading failed; a repeated key names its field.
Result<nlohmann::json> ParseJsonText(std::string_view text, const std::string& file);

// The error a strict read reports when nlohmann's parser stops at byte `position` of `text`
// (its parse_error event): a number too large for a double names `field`, any other failure
// names the line and column. For event handlers of one's own that keep these messages.
ContentError JsonParseError(std::string_view text, const std::string& file, std::string field,
                            std::size_t position, const std::string& token,
                            const nlohmann::detail::exception& error);

// The kind of a value as messages name it: "null", "a boolean", "an integer", "a float",
// "a string", "an array", "an object".
std::string JsonKindName(const nlohmann::json& value);

}  // namespace engine
