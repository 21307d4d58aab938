/*
 * Runs coroutines across frames. Start takes the coroutine frame out of a Routine and runs it at
 * once up to its first wait. Resume then copies that wait into the entry, and Run, called once per
 * frame, resumes the entries IsDue accepts. Stopped entries stay in the list until Compact at the
 * end of Run, so indexes hold while the list is walked.
 */
#include "engine/time/routine_runner.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace engine {

RoutineRunner::~RoutineRunner() {
    // A coroutine handle does not free its frame by itself, so frames still suspended are
    // destroyed here.
    for (auto& e : entries_) {
        if (e->handle) e->handle.destroy();
    }
}

void RoutineRunner::Start(Component& owner, std::string name, Routine routine, const Time& time) {
    // From here on the runner owns the frame and must destroy it; a moved-from Routine gives a
    // null handle and is ignored.
    Routine::Handle handle = routine.Release();
    if (!handle) return;
    if (owner.IsDestroyed() || !owner.GetNode().ActiveInHierarchy()) {
        handle.destroy();  // like the platform it replaces: no routines on inactive nodes
        return;
    }
    entries_.push_back(std::make_unique<Entry>());
    Entry& entry = *entries_.back();
    entry.owner.Reset(&owner);
    entry.ownerKey = &owner;
    entry.name = std::move(name);
    entry.handle = handle;
    Resume(entry, time);
}

void RoutineRunner::Resume(Entry& entry, const Time& time) {
    // Destroying a coroutine while it executes is undefined behaviour, so Stop and StopAll read
    // this flag and leave the frame to the check after resume().
    entry.resuming = true;
    entry.handle.resume();
    entry.resuming = false;
    auto& promise = entry.handle.promise();
    if (promise.error) {
        // Copied out first, because Finish frees the frame that holds the promise.
        auto error = promise.error;
        Finish(entry);
        std::rethrow_exception(error);
    }
    if (entry.stopped || entry.handle.done()) {
        Finish(entry);
        return;
    }
    const RoutineWait& wait = promise.wait;
    entry.kind = wait.kind;
    entry.suspendedFrame = time.FrameCount();
    if (wait.kind == RoutineWait::Kind::kScaled) entry.until = time.Now() + wait.seconds;
    if (wait.kind == RoutineWait::Kind::kRealtime) entry.until = time.UnscaledNow() + wait.seconds;
}

void RoutineRunner::Finish(Entry& entry) {
    if (entry.handle) entry.handle.destroy();
    entry.handle = {};
    entry.stopped = true;
}

bool RoutineRunner::IsDue(Entry& entry, const Time& time) const {
    // Wait{0} suspended in frame 10 has already reached its time, yet is due only from frame 11.
    if (time.FrameCount() <= entry.suspendedFrame) return false;
    switch (entry.kind) {
        case RoutineWait::Kind::kFrame:
            return true;
        case RoutineWait::Kind::kScaled:
            return time.Now() >= entry.until - kTolerance;
        case RoutineWait::Kind::kRealtime:
            return time.UnscaledNow() >= entry.until - kTolerance;
        case RoutineWait::Kind::kUntil: {
            auto& condition = entry.handle.promise().wait.condition;
            return !condition || condition();
        }
    }
    return false;
}

void RoutineRunner::Run(const Time& time) {
    // Routines started during this pass land past count; Start has already run them to their first
    // wait.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.stopped) continue;
        Component* owner = entry.owner.Get();
        // Only the node's activity is checked, so disabling just the component does not end its
        // routines.
        if (!owner || !owner->GetNode().ActiveInHierarchy()) {
            Finish(entry);
            continue;
        }
        if (IsDue(entry, time)) Resume(entry, time);
    }
    Compact();
}

void RoutineRunner::Compact() {
    std::erase_if(entries_, [](const auto& e) { return e->stopped && !e->resuming; });
}

void RoutineRunner::Stop(const Component& owner, std::string_view name) {
    for (auto& e : entries_) {
        if (e->ownerKey != &owner || e->name != name || e->stopped) continue;
        e->stopped = true;
        if (!e->resuming) Finish(*e);  // a routine stopping itself ends at its next wait
    }
}

void RoutineRunner::StopAll(const Component& owner) {
    for (auto& e : entries_) {
        if (e->ownerKey != &owner || e->stopped) continue;
        e->stopped = true;
        if (!e->resuming) Finish(*e);
    }
}

bool RoutineRunner::IsRunning(const Component& owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return !e->stopped && e->ownerKey == &owner && e->name == name;
    });
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

}  // namespace engine
