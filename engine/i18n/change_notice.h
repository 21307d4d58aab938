#pragma once
// ChangeNotice and Subscription: callbacks told when something changes, such as the language.
//
// Subscribe returns a Subscription token; the callback stays registered while the token lives.
// A notice calls the callbacks registered when it began, in the order they subscribed,
// skipping any unsubscribed meanwhile; one that subscribes during a notice hears the next one.
// A token may outlive its notice: it then does nothing. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

struct SubscriberRegistry;

class Subscription {
public:
    Subscription() = default;  // subscribed to nothing
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Unsubscribe(); }

    // Stops the callback; safe to call again, or from inside the callback itself.
    void Unsubscribe();
    // Whether the callback will hear the next notice.
    bool IsActive() const;

private:
    friend class ChangeNotice;
    Subscription(std::weak_ptr<SubscriberRegistry> registry, std::uint64_t id);

    std::weak_ptr<SubscriberRegistry> registry_;
    std::uint64_t id_ = 0;
};

class ChangeNotice {
public:
    ChangeNotice();
    ~ChangeNotice();  // ends every subscription, even in the middle of a notice
    ChangeNotice(const ChangeNotice&) = delete;
    ChangeNotice& operator=(const ChangeNotice&) = delete;

    // Registers `callback` (not empty) until the returned token is dropped.
    [[nodiscard]] Subscription Subscribe(std::function<void()> callback);
    // Calls every live subscriber. Callbacks may subscribe, unsubscribe and notify again.
    void Notify() const;

private:
    std::shared_ptr<SubscriberRegistry> registry_;
};

}  // namespace engine
