#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cassert>

#include "engine/time/world.h"
#include "engine/tween/sequence_tween.h"

namespace engine {

namespace {
// Killed, or driven by a sequence from now on.
bool Gone(const TweenRecord& record) {
    return record.IsKilled() || record.IsOwned();
}

// Runs fn on every live top-level tween of the target; returns how many. Tweens that fn's
// callbacks add on the way are left alone.
template <class Fn>
int ForEachOf(std::vector<std::shared_ptr<TweenRecord>>& records, const Object& target, Fn fn) {
    int count = 0;
    const std::size_t size = records.size();
    for (std::size_t i = 0; i < size; ++i) {
        const auto record = records[i];  // a copy: callbacks may grow the vector
        if (Gone(*record) || !record->Targets(target)) continue;
        fn(*record);
        ++count;
    }
    return count;
}
}  // namespace

void TweenManager::Install(World& world) {
    assert(world.GetServices().tweens == nullptr && "one tween manager per world");
    world.GetServices().tweens = this;
    world.AddSystem(Phase::kTweens, [this, &world] {
        Update(world.GetTime().DeltaTime(), world.GetTime().UnscaledDeltaTime());
    });
}

void TweenManager::Update(float scaledDelta, float realDelta) {
    assert(!updating_ && "a tween pass never runs inside another");
    updating_ = true;
    // By index: callbacks may add tweens, which moves the vector but not the tweens.
    bool anyGone = false;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        TweenRecord& record = *records_[i];
        record.Tick(record.IsUnscaled() ? realDelta : scaledDelta);
        anyGone = anyGone || Gone(record);  // still in cache: cheaper than a second walk
    }
    if (anyGone) std::erase_if(records_, [](const auto& r) { return Gone(*r); });
    updating_ = false;
}

Tween TweenManager::Add(std::shared_ptr<TweenRecord> record) {
    records_.push_back(record);
    return Tween(std::move(record));
}

Sequence TweenManager::CreateSequence() {
    auto record = std::make_shared<SequenceTween>();
    records_.push_back(record);
    return Sequence(std::move(record));
}

Sequence TweenManager::CreateSequence(Object& owner) {
    auto record = std::make_shared<SequenceTween>();
    record->SetTarget(owner);
    records_.push_back(record);
    return Sequence(std::move(record));
}

int TweenManager::KillTweensOf(const Object& target, bool complete) {
    return ForEachOf(records_, target, [complete](TweenRecord& record) {
        if (complete) record.Complete();
        record.Kill();
    });
}

int TweenManager::CompleteTweensOf(const Object& target) {
    return ForEachOf(records_, target, [](TweenRecord& record) { record.Complete(); });
}

bool TweenManager::IsTweening(const Object& target) const {
    return std::any_of(records_.begin(), records_.end(), [&](const auto& r) {
        return !Gone(*r) && r->IsPlaying() && r->Targets(target);
    });
}

void TweenManager::KillAll() {
    for (auto& record : records_)
        record->Kill();
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(
        std::count_if(records_.begin(), records_.end(), [](const auto& r) { return !Gone(*r); }));
}

}  // namespace engine
