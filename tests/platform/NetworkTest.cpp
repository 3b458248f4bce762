/*
 * Tests the rule that decides whether a list of interface addresses counts as online, and the
 * offline switch that overrides it.
 */
#include "engine/platform/Network.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Network, ReachableOnlyThroughAnUpNonLoopbackRoutableAddress) {
    struct Case {
        const char* name;
        std::vector<InterfaceAddress> addresses;
        bool reachable;
    };
    // The two flags are up and loopback, in that order: the "interface down" row clears the first,
    // and the "loopback-flagged alias" row sets the second.
    const InterfaceAddress lo{"lo", true, true, "127.0.0.1"};
    const Case kCases[] = {
        {"nothing", {}, false},
        {"loopback only", {lo, {"lo", true, true, "::1"}}, false},
        {"ethernet v4", {lo, {"eth0", true, false, "192.168.1.20"}}, true},
        {"ethernet v6 global", {lo, {"eth0", true, false, "2001:db8::5"}}, true},
        {"interface down", {lo, {"eth0", false, false, "192.168.1.20"}}, false},
        {"link-local v4 only", {lo, {"eth0", true, false, "169.254.3.4"}}, false},
        {"link-local v6 only", {lo, {"wlan0", true, false, "fe80::1"}}, false},
        {"up but no IP (packet entry)", {lo, {"eth0", true, false, ""}}, false},
        {"loopback-flagged alias", {{"lo:1", true, true, "10.0.0.1"}}, false},
        {"second interface up",
         {{"eth0", false, false, "10.0.0.2"}, {"wlan0", true, false, "10.0.0.3"}},
         true},
    };
    for (const Case& c : kCases) EXPECT_EQ(HasRoutableAddress(c.addresses), c.reachable) << c.name;
}

TEST(Network, OfflineModeWinsOverInterfaces) {
    SetOfflineMode(true);
    EXPECT_FALSE(IsNetworkReachable());
    // The switch is global and has to be put back for later tests. Reachability is not checked
    // again here, because it then depends on the machine's real interfaces.
    SetOfflineMode(false);
    EXPECT_FALSE(IsOfflineMode());
}

}  // namespace
}  // namespace engine
