/*
 * Checks which getifaddrs-style lists HasUsableInterface accepts, using lists built in memory so
 * the results do not depend on the network of the machine running the tests. A test chains Add
 * calls to describe interfaces, then hands First to the function. The table test varies the flags
 * and address of a single entry, and the list test puts a good entry behind unusable ones. The
 * last test switches a FakeNetwork and reads it through the Network interface.
 */
#include "engine/platform/network.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <deque>
#include <string>

namespace engine {
namespace {

// A hand-built getifaddrs list; entries link in the order they are added.
class InterfaceList {
public:
    InterfaceList& Add(const char* name, unsigned flags, const char* address) {
        // emplace_back zero-initializes the entry, so ifa_next stays null until a later Add links
        // it and the last entry ends the list.
        ifaddrs& entry = entries_.emplace_back();
        entry.ifa_name = const_cast<char*>(name);
        entry.ifa_flags = flags;
        entry.ifa_addr = address ? Address(address) : nullptr;
        // The new entry is already at the back, so size() - 2 is the one before it: on the second
        // Add that is index 0.
        if (entries_.size() > 1) entries_[entries_.size() - 2].ifa_next = &entry;
        return *this;
    }
    const ifaddrs* First() const { return entries_.empty() ? nullptr : &entries_.front(); }

private:
    // A colon selects IPv6, the word "packet" gives a link-layer address with only its family set,
    // and other text is parsed as IPv4. The pointer refers into addresses_, so the list must not
    // outlive this object.
    sockaddr* Address(const std::string& text) {
        sockaddr_storage& storage = addresses_.emplace_back();
        if (text.find(':') != std::string::npos) {
            auto& v6 = reinterpret_cast<sockaddr_in6&>(storage);
            v6.sin6_family = AF_INET6;
            EXPECT_EQ(inet_pton(AF_INET6, text.c_str(), &v6.sin6_addr), 1) << text;
        } else if (text == "packet") {
            storage.ss_family = AF_PACKET;
        } else {
            auto& v4 = reinterpret_cast<sockaddr_in&>(storage);
            v4.sin_family = AF_INET;
            EXPECT_EQ(inet_pton(AF_INET, text.c_str(), &v4.sin_addr), 1) << text;
        }
        return reinterpret_cast<sockaddr*>(&storage);
    }

    std::deque<ifaddrs> entries_;  // a deque keeps the links valid as it grows
    std::deque<sockaddr_storage> addresses_;
};

constexpr unsigned kLive = IFF_UP | IFF_RUNNING;

TEST(NetworkTest, OnlyALiveNonLoopbackInterfaceWithARoutableAddressCounts) {
    struct Case {
        const char* what;
        unsigned flags;
        const char* address;
        bool usable;
    };
    const Case cases[] = {
        {"IPv4", kLive, "192.168.1.20", true},
        {"IPv6", kLive, "2001:db8::5", true},
        {"loopback", kLive | IFF_LOOPBACK, "127.0.0.1", false},
        {"loopback IPv6", kLive | IFF_LOOPBACK, "::1", false},
        {"up, cable out", IFF_UP, "192.168.1.20", false},
        {"down", IFF_RUNNING, "192.168.1.20", false},
        {"link-local IPv4", kLive, "169.254.10.1", false},
        {"link-local IPv6", kLive, "fe80::1", false},
        {"no address", kLive, nullptr, false},
        {"link layer only", kLive, "packet", false},
    };
    for (const auto& c : cases) {
        InterfaceList list;
        list.Add("if0", c.flags, c.address);
        EXPECT_EQ(HasUsableInterface(list.First()), c.usable) << c.what;
    }
}

TEST(NetworkTest, AnyUsableEntryInTheListIsEnough) {
    // A null list is also what First gives when nothing was added.
    EXPECT_FALSE(HasUsableInterface(nullptr));
    InterfaceList offline;
    offline.Add("lo", kLive | IFF_LOOPBACK, "127.0.0.1")
        .Add("eth0", kLive, "packet")
        .Add("eth0", kLive, "fe80::2")
        .Add("wlan0", IFF_UP, "10.0.0.7");
    EXPECT_FALSE(HasUsableInterface(offline.First()));
    InterfaceList online;
    online.Add("lo", kLive | IFF_LOOPBACK, "127.0.0.1")
        .Add("eth0", kLive, "fe80::2")
        .Add("eth0", kLive, "10.0.0.7");
    EXPECT_TRUE(HasUsableInterface(online.First()));
}

TEST(NetworkTest, FakeNetworkAnswersWhatItIsTold) {
    FakeNetwork network(false);
    const Network& asNetwork = network;
    EXPECT_FALSE(asNetwork.IsReachable());
    network.SetReachable(true);
    EXPECT_TRUE(asNetwork.IsReachable());
}

}  // namespace
}  // namespace engine
