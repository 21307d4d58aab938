/*
 * Walks the system's interface list and reports whether one live, non-loopback entry has a
 * routable address. The walk is separate from fetching the list, so it also works on a list built
 * by hand.
 */
#include "engine/platform/network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace engine {

namespace {

// A link-local address only means no DHCP answered: no way out of the local link.
bool IsRoutableAddress(const sockaddr& address) {
    if (address.sa_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        return (ntohl(v4.sin_addr.s_addr) >> 16) != 0xa9fe;  // 169.254.0.0/16
    }
    if (address.sa_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        return !IN6_IS_ADDR_LINKLOCAL(&v6.sin6_addr);
    }
    return false;
}

bool IsUsable(const ifaddrs& entry) {
    const unsigned wanted = IFF_UP | IFF_RUNNING;
    // One comparison tests three flags: both wanted bits must be set and the loopback bit clear.
    const bool live = (entry.ifa_flags & (wanted | IFF_LOOPBACK)) == wanted;
    // An interface can be listed without an address, so the null test must come before the
    // dereference.
    return live && entry.ifa_addr != nullptr && IsRoutableAddress(*entry.ifa_addr);
}

}  // namespace

bool HasUsableInterface(const ifaddrs* first) {
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        if (IsUsable(*entry)) return true;
    }
    return false;
}

bool Network::IsReachable() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    const bool reachable = HasUsableInterface(list);
    freeifaddrs(list);
    return reachable;
}

}  // namespace engine
