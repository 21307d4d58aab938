#pragma once
// TweenManager: runs every tween and sequence of one world, in creation order, in the world's
// tween phase. Tweens find it through their target's world (Services::tweens).
//
// Pitfalls:
// - It must outlive its world, whose components may still kill tweens while the world shuts
//   down: declare it before the World, then Install() it.
// - When two tweens drive the same value the one created later wins each frame.

#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_record.h"

namespace engine {

class World;

class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Adds the tween pass to the world's Phase::kTweens and sets its services' tweens; once.
    void Install(World& world);
    // One tween pass: scaled tweens advance by scaledDelta, unscaled ones by realDelta. Tweens
    // made by callbacks during the pass run in it too, after the others.
    void Update(float scaledDelta, float realDelta);

    // --- Making ---
    Tween Add(std::shared_ptr<TweenRecord> record);  // starts running it; for the tween kinds
    Sequence CreateSequence();                       // empty and playing; fill it now
    Sequence CreateSequence(Object& owner);          // ends quietly with its owner

    // --- By target (node tweens target the node, value tweens the object given) ---
    // Kills the target's tweens, first completing them when asked; returns how many.
    // Tweens inside sequences are left to their sequence.
    int KillTweensOf(const Object& target, bool complete = false);
    int CompleteTweensOf(const Object& target);   // auto-kill ones end, kept ones stay at the end
    bool IsTweening(const Object& target) const;  // true while one of its tweens is playing
    void KillAll();
    int ActiveCount() const;  // live tweens and sequences, parts of sequences not counted

private:
    std::vector<std::shared_ptr<TweenRecord>> records_;  // creation order
    bool updating_ = false;
};

}  // namespace engine
