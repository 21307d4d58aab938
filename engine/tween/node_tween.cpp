/*
 * Animates one property of a node's transform by reading a start value and then writing a blend of
 * start and end whenever the base class shows a progress. The base calls Capture once, before the
 * first Render, so the start is what the node holds when the tween first runs, not when it was
 * made. Replays and backward play reuse that start.
 */
#include "engine/tween/node_tween.h"

#include <cmath>

namespace engine {

NodeTween::NodeTween(Node& node, Property property, Vec3 end, float duration)
    : TweenRecord(duration), node_(&node), property_(property), end_(end) {
    // The base uses this to notice that the node is gone before it calls Capture or Render, and to
    // match the tween in by-target calls such as KillTweensOf.
    SetTarget(node);
}

void NodeTween::Capture() {
    switch (property_) {
        case Property::LocalPosition:
        case Property::LocalX:
        case Property::LocalY:
            start_ = node_->LocalPosition();
            break;
        case Property::Position:
        case Property::PositionX:
        case Property::PositionY:
            start_ = node_->Position();
            break;
        case Property::Scale:
            start_ = node_->LocalScale();
            break;
        case Property::RotationShortest: {
            // Start a whole number of turns away from the real start so the tween ends exactly
            // on the angle asked for: 350 to 10 runs -10 to 10.
            const float turn = std::remainder(end_.x - node_->LocalRotation(), 360.f);
            // The remainder is the signed turn nearest zero, within -180 to 180. From 10 to 350,
            // 340 becomes -20, so the start is 370 and the node turns back 20 degrees.
            start_ = {end_.x - turn, 0, 0};
            break;
        }
        case Property::RotationLiteral:
            start_ = {node_->LocalRotation(), 0, 0};
            break;
    }
}

// Keeps the undriven axes at the node's current values, so an X tween and a Y tween can run on one
// node together.
Vec3 NodeTween::WithAxis(Vec3 current, Vec3 value, Property property) {
    switch (property) {
        case Property::LocalX:
        case Property::PositionX:
            current.x = value.x;
            return current;
        case Property::LocalY:
        case Property::PositionY:
            current.y = value.y;
            return current;
        default:
            return value;
    }
}

void NodeTween::Render(float /*from*/, float to, Mode /*mode*/) {
    const Vec3 value = Lerp(start_, end_, Eased(to));
    switch (property_) {
        case Property::LocalPosition:
        case Property::LocalX:
        case Property::LocalY:
            node_->SetLocalPosition(WithAxis(node_->LocalPosition(), value, property_));
            break;
        case Property::Position:
        case Property::PositionX:
        case Property::PositionY:
            node_->SetPosition(WithAxis(node_->Position(), value, property_));
            break;
        case Property::Scale:
            node_->SetLocalScale(value);
            break;
        case Property::RotationShortest:
        case Property::RotationLiteral:
            node_->SetLocalRotation(value.x);
            break;
    }
}

}  // namespace engine
