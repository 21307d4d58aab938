#pragma once
// TimerQueue: the timed callbacks of every component, in scaled time.
// A callback fires when scaled time reaches its due time; a repeating one re-arms from its due
// time and fires once per period that has passed. Ties go by due time, then registration order.
// Callbacks registered while the queue runs wait for its next run.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

class Component;

class TimerQueue {
public:
    void Add(Component& owner, std::string name, double due, double rate, std::function<void()> fn);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    bool IsPending(const Component& owner, std::string_view name) const;
    void Run(double now);
    std::size_t Count() const;

private:
    struct Entry {
        Ref<Component> owner;
        const Component* ownerKey;
        std::string name;
        double first;  // due time of the first call
        double due;
        double rate;  // 0 for a one-shot callback
        std::int64_t fired = 0;
        std::uint64_t order;
        std::function<void()> fn;
        bool dead = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;
    static bool Later(const EntryPtr& a, const EntryPtr& b);
    // Due times are sums of float delays; a hair of tolerance keeps 0.1 + 0.1 + 0.1 on time.
    static constexpr double kTolerance = 1e-6;

    std::vector<EntryPtr> heap_;
    std::vector<EntryPtr> incoming_;
    bool running_ = false;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
