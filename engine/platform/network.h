#pragma once
// Network: whether the device has a network the game could reach the internet through.

#include <atomic>

struct ifaddrs;

namespace engine {

// The real answer, from the system's network interfaces.
class Network {
public:
    virtual ~Network() = default;

    // True when a non-loopback interface is up and running with an IPv4 or IPv6 address that
    // is not link-local. Pitfall: a network is not the internet; a captive portal still says
    // true. Asks the system on every call.
    virtual bool IsReachable() const;
};

// A settable answer for tests and the headless mode; safe to read from any thread.
class FakeNetwork final : public Network {
public:
    explicit FakeNetwork(bool reachable = true) : reachable_(reachable) {}

    bool IsReachable() const override { return reachable_; }
    void SetReachable(bool reachable) { reachable_ = reachable; }

private:
    std::atomic<bool> reachable_;
};

// The rule of Network::IsReachable over a getifaddrs list (null for an empty one).
bool HasUsableInterface(const ifaddrs* first);

}  // namespace engine
