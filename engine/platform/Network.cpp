/*
 * Judges from the local interface list whether a network connection is worth trying.
 * IsNetworkReachable asks three sources in turn: the offline flag, then the test override, then
 * the system's own list, read through getifaddrs and passed to HasRoutableAddress. The flag and
 * the override are function-local statics that last for the whole process and have no lock around
 * them.
 */
#include "engine/platform/Network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/log/Log.h"

namespace engine {
namespace {

bool& OfflineFlag() {
    static bool offline = false;
    return offline;
}

// Loopback and link-local addresses only reach this host or the local segment without a router.
bool IsRoutable(const std::string& text) {
    // Tries the text as IPv4, then as IPv6; an empty or unparsable string fails both and counts as
    // not routable. Private ranges such as 192.168.x.x pass.
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) {
        std::uint32_t host = ntohl(v4.s_addr);
        bool loopback = (host >> 24) == 127;
        bool linkLocal = (host >> 16) == 0xA9FE;  // 169.254/16
        return host != 0 && !loopback && !linkLocal;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1)
        return !IN6_IS_ADDR_LOOPBACK(&v6) && !IN6_IS_ADDR_LINKLOCAL(&v6) && !IN6_IS_ADDR_UNSPECIFIED(&v6);
    return false;
}

std::string NumericAddress(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = {};
    // getifaddrs may list an interface with no address, so null is expected here. Families other
    // than IPv4 and IPv6 leave the zeroed buffer as an empty string.
    if (!address) return {};
    if (address->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    else if (address->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
    return text;
}

}  // namespace

bool HasRoutableAddress(const std::vector<InterfaceAddress>& addresses) {
    // One entry must meet all three conditions by itself; an empty list gives false.
    return std::any_of(addresses.begin(), addresses.end(), [](const InterfaceAddress& entry) {
        return entry.up && !entry.loopback && IsRoutable(entry.address);
    });
}

std::vector<InterfaceAddress> ListInterfaceAddresses() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        LogWarning("Network", "cannot list network interfaces: {}", std::strerror(errno));
        return {};
    }
    std::vector<InterfaceAddress> addresses;
    // An interface with several addresses appears once per address. The strings are copied, so the
    // result outlives freeifaddrs.
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        InterfaceAddress address;
        address.interfaceName = entry->ifa_name ? entry->ifa_name : "";
        address.up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        address.loopback = entry->ifa_flags & IFF_LOOPBACK;
        address.address = NumericAddress(entry->ifa_addr);
        addresses.push_back(std::move(address));
    }
    freeifaddrs(list);
    return addresses;
}

static std::optional<bool>& InterfacesOverride() {
    static std::optional<bool> reachable;
    return reachable;
}

bool IsNetworkReachable() {
    if (IsOfflineMode()) return false;
    // Tests whether an override is set, not its value, so an override of false is returned instead
    // of falling through to the system.
    if (InterfacesOverride()) return *InterfacesOverride();
    return HasRoutableAddress(ListInterfaceAddresses());
}

void SetInterfacesReachableForTests(std::optional<bool> reachable) {
    InterfacesOverride() = reachable;
}

void SetOfflineMode(bool offline) {
    OfflineFlag() = offline;
}

bool IsOfflineMode() {
    return OfflineFlag();
}

}  // namespace engine
