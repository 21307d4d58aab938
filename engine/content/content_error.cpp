/*
 * Composes the whole message once, at construction, so that what() can hand out a pointer without
 * allocating or throwing.
 */
#include "engine/content/content_error.h"

#include <utility>

namespace engine {

ContentError::ContentError(std::string file, std::string field, std::string message)
    : file_(std::move(file)), field_(std::move(field)), message_(std::move(message)) {
    text_ = file_ + ": ";
    if (!field_.empty()) text_ += "field \"" + field_ + "\": ";
    text_ += message_;
}

}  // namespace engine
