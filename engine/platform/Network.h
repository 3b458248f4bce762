#pragma once
// Whether the network looks reachable, judged from the local interfaces alone: no traffic is sent, so
// the answer means "worth trying", not "a server will answer".
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One address of one network interface, as the system lists it.
struct InterfaceAddress {
    std::string interfaceName;
    bool up = false;        // administratively up and with a carrier
    bool loopback = false;  // the host talking to itself
    std::string address;    // numeric IPv4 or IPv6 form; empty for entries without an IP address
};

// True when some interface is up, not loopback, and has an address that can reach beyond the link
// (IPv4 or IPv6, not link-local). Always false in offline mode.
bool IsNetworkReachable();

// Offline mode (--offline) makes IsNetworkReachable() false whatever the interfaces say.
void SetOfflineMode(bool offline);
bool IsOfflineMode();
// Tests fix the interfaces' answer (true: some interface is routable; nullopt: ask the system).
// Offline mode still wins.
void SetInterfacesReachableForTests(std::optional<bool> reachable);

// The decision rule of IsNetworkReachable(), over any list of addresses.
bool HasRoutableAddress(const std::vector<InterfaceAddress>& addresses);

// The system's interface addresses now (empty, logged, when they cannot be listed).
std::vector<InterfaceAddress> ListInterfaceAddresses();

}  // namespace engine
