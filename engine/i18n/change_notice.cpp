#include "engine/i18n/change_notice.h"

#include <cassert>
#include <map>
#include <utility>
#include <vector>

namespace engine {

struct SubscriberRegistry {
    std::uint64_t nextId = 1;  // ids only grow, so the map keeps subscription order
    std::map<std::uint64_t, std::shared_ptr<const std::function<void()>>> callbacks;
};

Subscription::Subscription(std::weak_ptr<SubscriberRegistry> registry, std::uint64_t id)
    : registry_(std::move(registry)), id_(id) {}

Subscription::Subscription(Subscription&& other) noexcept
    : registry_(std::move(other.registry_)), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Unsubscribe();
        registry_ = std::move(other.registry_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void Subscription::Unsubscribe() {
    if (const auto registry = registry_.lock()) registry->callbacks.erase(id_);
    registry_.reset();
    id_ = 0;
}

bool Subscription::IsActive() const {
    const auto registry = registry_.lock();
    return registry && registry->callbacks.contains(id_);
}

ChangeNotice::ChangeNotice() : registry_(std::make_shared<SubscriberRegistry>()) {}

// A notice under way holds the registry; emptying it stops the callbacks still to come.
ChangeNotice::~ChangeNotice() {
    registry_->callbacks.clear();
}

Subscription ChangeNotice::Subscribe(std::function<void()> callback) {
    assert(callback && "subscribing an empty callback");
    const std::uint64_t id = registry_->nextId++;
    registry_->callbacks.emplace(
        id, std::make_shared<const std::function<void()>>(std::move(callback)));
    return Subscription(registry_, id);
}

void ChangeNotice::Notify() const {
    // The registry and each callback are held while running, so a callback may drop its own
    // token, another's, or the owner of this notice.
    const std::shared_ptr<SubscriberRegistry> registry = registry_;
    std::vector<std::uint64_t> ids;
    ids.reserve(registry->callbacks.size());
    for (const auto& entry : registry->callbacks)
        ids.push_back(entry.first);
    for (std::uint64_t id : ids) {
        const auto found = registry->callbacks.find(id);
        if (found == registry->callbacks.end()) continue;
        const auto callback = found->second;
        (*callback)();
    }
}

}  // namespace engine
