/*
 * Numbers objects from one process-wide counter, starting at 1.
 */
#include "engine/scene/object.h"

namespace engine {

namespace {
std::uint64_t nextObjectId = 1;
}

Object::Object() : id_(nextObjectId++) {}

}  // namespace engine
