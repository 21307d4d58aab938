#pragma once
// Conversions between screen pixels (origin bottom-left, y up, as Input reports them) and the
// spaces of interface nodes.

#include <optional>

#include "engine/scene/math.h"

namespace engine {

class Node;

// A screen point in the node's local space (reference units for screen canvases, world units
// for world canvases); empty when the node is not under a canvas, or a world canvas has no
// camera to see it.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint);

}  // namespace engine
