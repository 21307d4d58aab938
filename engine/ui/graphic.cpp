/*
 * Hit-tests a point by taking it into the node's local space, where even a rotated rectangle is
 * upright and a plain bounds check is enough.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/node.h"

namespace engine {

bool RectContains(const Node& node, Vec2 canvasPoint) {
    const Vec3 local = node.InverseTransformPoint({canvasPoint.x, canvasPoint.y, 0});
    return node.LocalRect().Contains(local.XY());
}

bool Graphic::HitTest(Vec2 canvasPoint) const {
    return RectContains(GetNode(), canvasPoint);
}

}  // namespace engine
