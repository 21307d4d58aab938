/*
 * Builds tweens and hands them to the TweenManager of their target's world, which returns the
 * handle callers chain settings on. Node calls reduce to a NodeTween with a property and an end
 * value, the To overloads share one template, and a path makes its own record. Sequences and
 * by-target calls go through the same lookup, so a manager has to be installed in the world first.
 */
#include "engine/tween/tweens.h"

#include <cassert>
#include <memory>
#include <utility>

#include "engine/scene/component.h"
#include "engine/time/world.h"
#include "engine/tween/node_tween.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/value_tween.h"

namespace engine {

namespace {

// Tries Node, then Component, because each reaches its world through its own GetWorld(). Another
// kind of Object trips the assert.
World& WorldOf(const Object& target) {
    if (const auto* node = dynamic_cast<const Node*>(&target)) return node->GetWorld();
    const auto* component = dynamic_cast<const Component*>(&target);
    assert(component && "tween targets are nodes or components");
    return component->GetWorld();
}

TweenManager& ManagerOf(const Object& target) {
    return TweensOf(WorldOf(target));
}

Tween NodeProperty(Node& node, NodeTween::Property property, Vec3 to, float duration) {
    return ManagerOf(node).Add(std::make_shared<NodeTween>(node, property, to, duration));
}

// T is deduced from the std::function parameters, so callers must pass real std::function objects;
// a bare lambda would not match.
template <class T>
Tween Value(Object& target, std::function<T()> get, std::function<void(T)> set, T end,
            float duration) {
    // An empty std::function would otherwise fail only when first called, at the tween's first
    // update, far from the code that made it.
    assert(get && set && "a value tween needs a getter and a setter");
    return ManagerOf(target).Add(
        std::make_shared<ValueTween<T>>(target, std::move(get), std::move(set), end, duration));
}

}  // namespace

TweenManager& TweensOf(World& world) {
    TweenManager* manager = world.GetServices().tweens;
    assert(manager && "install a TweenManager in the world first");
    return *manager;
}

Tween MoveLocal(Node& node, Vec3 to, float duration) {
    return NodeProperty(node, NodeTween::Property::LocalPosition, to, duration);
}

// The end value sits in its own axis's slot; the zeros are fillers, since the property selects
// that axis alone.
Tween MoveLocalX(Node& node, float x, float duration) {
    return NodeProperty(node, NodeTween::Property::LocalX, {x, 0, 0}, duration);
}

Tween MoveLocalY(Node& node, float y, float duration) {
    return NodeProperty(node, NodeTween::Property::LocalY, {0, y, 0}, duration);
}

Tween Move(Node& node, Vec3 to, float duration) {
    return NodeProperty(node, NodeTween::Property::Position, to, duration);
}

Tween MoveX(Node& node, float x, float duration) {
    return NodeProperty(node, NodeTween::Property::PositionX, {x, 0, 0}, duration);
}

Tween MoveY(Node& node, float y, float duration) {
    return NodeProperty(node, NodeTween::Property::PositionY, {0, y, 0}, duration);
}

Tween Scale(Node& node, Vec3 to, float duration) {
    return NodeProperty(node, NodeTween::Property::Scale, to, duration);
}

// Three values in braces cannot become a float, so this reaches the Vec3 overload instead of
// calling itself.
Tween Scale(Node& node, float to, float duration) {
    return Scale(node, {to, to, to}, duration);
}

Tween Rotate(Node& node, float degreesZ, float duration, RotateMode mode) {
    // From 350 to 10, Shortest turns +20 and Literal turns -340. The angle travels in the x slot
    // of the Vec3.
    const auto property = mode == RotateMode::Shortest ? NodeTween::Property::RotationShortest
                                                       : NodeTween::Property::RotationLiteral;
    return NodeProperty(node, property, {degreesZ, 0, 0}, duration);
}

Tween Path(Node& node, std::vector<Vec3> waypoints, float duration, bool local) {
    return ManagerOf(node).Add(
        std::make_shared<PathTween>(node, std::move(waypoints), duration, local));
}

Tween To(Object& target, std::function<float()> get, std::function<void(float)> set, float end,
         float duration) {
    return Value(target, std::move(get), std::move(set), end, duration);
}

Tween To(Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
         float duration) {
    return Value(target, std::move(get), std::move(set), end, duration);
}

Tween To(Object& target, std::function<Color()> get, std::function<void(Color)> set, Color end,
         float duration) {
    return Value(target, std::move(get), std::move(set), end, duration);
}

Sequence CreateSequence(World& world) {
    return TweensOf(world).CreateSequence();
}

Sequence CreateSequence(Object& owner) {
    return ManagerOf(owner).CreateSequence(owner);
}

// Searches only the manager of the target's current world, and needs one installed even if nothing
// was ever tweened.
int KillTweensOf(const Object& target, bool complete) {
    return ManagerOf(target).KillTweensOf(target, complete);
}

int CompleteTweensOf(const Object& target) {
    return ManagerOf(target).CompleteTweensOf(target);
}

bool IsTweening(const Object& target) {
    return ManagerOf(target).IsTweening(target);
}

}  // namespace engine
