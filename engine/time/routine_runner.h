#pragma once
// RoutineRunner: every running routine of every component, resumed once its wait is over.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/time/routine.h"

namespace engine {

class Component;
class Time;

class RoutineRunner {
public:
    ~RoutineRunner();
    void Start(Component& owner, std::string name, Routine routine, const Time& time);
    void Stop(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    bool IsRunning(const Component& owner, std::string_view name) const;
    void Run(const Time& time);
    std::size_t Count() const;

private:
    struct Entry {
        Ref<Component> owner;
        const Component* ownerKey;
        std::string name;
        Routine::Handle handle;
        RoutineWait::Kind kind = RoutineWait::Kind::kFrame;
        double until = 0;
        std::int64_t suspendedFrame = 0;
        bool resuming = false;
        bool stopped = false;
    };

    // Frame times are sums of doubles; a hair of tolerance keeps a 1 s wait at 60 frames.
    static constexpr double kTolerance = 1e-6;

    void Resume(Entry& entry, const Time& time);
    bool IsDue(Entry& entry, const Time& time) const;
    void Finish(Entry& entry);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace engine
