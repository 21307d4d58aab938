#pragma once
// Resource names: how code names a content asset ("Data", "RoomData/Room1", "Sound/point").
//
// A name is one or more segments joined by '/'; a segment is ASCII letters, digits, '_', '-'
// and '.', and is never empty, "." or holding "..". So no name is absolute, climbs out of the
// content folder, or carries a backslash, a NUL or a space. The check looks at the text
// only; ContentLibrary also refuses names whose files resolve outside its root.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Why `name` is refused ("empty segment", "'..' is not allowed", ...), or empty when it is good.
std::optional<std::string> ResourceNameProblem(std::string_view name);
// `name` fit for a message: bytes outside printable ASCII written as \xNN.
std::string PrintableName(std::string_view name);

}  // namespace engine
