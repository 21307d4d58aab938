#pragma once
// Making tweens. Every function finds the TweenManager through its target's world and starts
// the tween at once: it reads its start values at its first update (in this frame's tween
// phase when made before it), then advances by each frame's delta. Ease: OutQuad unless set.
//
//   MoveLocalY(banner, 823, 1).SetEase(Ease::OutBack);
//   Path(figure, points, 20, false).SetEase(Ease::Linear).OnWaypoint([](int i) { ... });
//   To(image, [&] { return image.Fill(); }, [&](float v) { image.SetFill(v); }, 1, 0.5f);
//
// A 0 s tween shows its end value at its first update, even at time scale 0.

#include <functional>
#include <vector>

#include "engine/scene/math.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

namespace engine {

class World;

// --- Node tweens (they target the node) ---
Tween MoveLocal(Node& node, Vec3 to, float duration);
Tween MoveLocalX(Node& node, float x, float duration);  // leaves the other axes free
Tween MoveLocalY(Node& node, float y, float duration);
Tween Move(Node& node, Vec3 to, float duration);  // world position
Tween MoveX(Node& node, float x, float duration);
Tween MoveY(Node& node, float y, float duration);
Tween Scale(Node& node, Vec3 to, float duration);   // local scale
Tween Scale(Node& node, float to, float duration);  // all three axes to one value

enum class RotateMode {
    Shortest,  // the shorter way round: 350 to 10 turns +20 and ends reading exactly 10
    Literal,   // the numbers as given: 0 to 720 spins twice
};
// Local rotation about z, in degrees; clockwise is negative.
Tween Rotate(Node& node, float degreesZ, float duration, RotateMode mode = RotateMode::Shortest);

// From where the node stands through the waypoints (local or world positions) on straight
// segments at constant speed. OnWaypoint(i) reports the i-th given point when the mover reaches
// it. Point 0: a mover standing on it (within 1e-4) reports 0 at its first update; one standing
// away reports 0 when the leg to it ends, so every point is reported once per run either way.
Tween Path(Node& node, std::vector<Vec3> waypoints, float duration, bool local);

// --- Value tweens (they target the object given) ---
// get reads the start value at the first update; set receives every new value. Both run only
// while target is alive, so they may capture it raw. Cheap: the closures are stored as given.
Tween To(Object& target, std::function<float()> get, std::function<void(float)> set, float end,
         float duration);
Tween To(Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
         float duration);
Tween To(Object& target, std::function<Color()> get, std::function<void(Color)> set, Color end,
         float duration);

// --- Sequences ---
Sequence CreateSequence(World& world);
// Ends quietly with its owner, and the owner's KillTweensOf() finds it.
Sequence CreateSequence(Object& owner);

// --- By target, through the target's world ---
int KillTweensOf(const Object& target, bool complete = false);  // returns how many
int CompleteTweensOf(const Object& target);
bool IsTweening(const Object& target);

// The world's manager; asserts one was installed.
TweenManager& TweensOf(World& world);

}  // namespace engine
