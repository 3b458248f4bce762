/*
 * Checks where the config, data, state and cache folders end up for different environments. A
 * table drives the main test: it sets the variables for a case and compares the four folders with
 * the expected paths. The other test covers the root that tests can set in code, which ranks above
 * the environment.
 */
#include "engine/platform/XdgPaths.h"

#include <gtest/gtest.h>

#include "tests/platform/ScopedEnv.h"

namespace engine {
namespace {

struct XdgCase {
    const char* name;
    const char* home;
    const char* xdgBase;  // XDG_<KIND>_HOME is this plus "/config", "/data", ... when set
    const char* appRoot;  // HOLLOWMERE_HOME
    const char* config;
    const char* data;
    const char* state;
    const char* cache;
};

// The order is HOLLOWMERE_HOME, then the XDG variables, then folders under HOME, and a relative
// path is skipped in favour of the next source. With base "/x" the config folder is
// /x/config/hollowmere, while an application root "/root-dir" gives /root-dir/config without the
// application's name.
const XdgCase kCases[] = {
    {"home fallbacks", "/home/ann", nullptr, nullptr, "/home/ann/.config/hollowmere",
     "/home/ann/.local/share/hollowmere", "/home/ann/.local/state/hollowmere", "/home/ann/.cache/hollowmere"},
    {"xdg variables", "/home/ann", "/x", nullptr, "/x/config/hollowmere", "/x/data/hollowmere",
     "/x/state/hollowmere", "/x/cache/hollowmere"},
    {"relative xdg ignored", "/home/ann", "rel", nullptr, "/home/ann/.config/hollowmere",
     "/home/ann/.local/share/hollowmere", "/home/ann/.local/state/hollowmere", "/home/ann/.cache/hollowmere"},
    {"app root above xdg", "/home/ann", "/x", "/root-dir", "/root-dir/config", "/root-dir/data",
     "/root-dir/state", "/root-dir/cache"},
    {"relative app root ignored", "/home/ann", "/x", "here", "/x/config/hollowmere", "/x/data/hollowmere",
     "/x/state/hollowmere", "/x/cache/hollowmere"},
};

void SetXdg(testing::ScopedEnv& env, const char* base) {
    const std::pair<const char*, const char*> kinds[] = {{"XDG_CONFIG_HOME", "/config"},
                                                         {"XDG_DATA_HOME", "/data"},
                                                         {"XDG_STATE_HOME", "/state"},
                                                         {"XDG_CACHE_HOME", "/cache"}};
    // The joined string is a temporary that lives until Set returns, long enough for the pointer
    // passed in.
    for (const auto& [variable, suffix] : kinds)
        env.Set(variable, base ? (std::string(base) + suffix).c_str() : nullptr);
}

// Needs the test root to be clear, since it would outrank the variables set here.
TEST(XdgPaths, FolderRules) {
    for (const XdgCase& c : kCases) {
        SCOPED_TRACE(c.name);
        testing::ScopedEnv env;
        env.Set("HOME", c.home);
        env.Set("HOLLOWMERE_HOME", c.appRoot);
        SetXdg(env, c.xdgBase);
        EXPECT_EQ(ConfigDir(), c.config);
        EXPECT_EQ(DataDir(), c.data);
        EXPECT_EQ(StateDir(), c.state);
        EXPECT_EQ(CacheDir(), c.cache);
    }
}

TEST(XdgPaths, TestRootOutranksEnvironmentUntilCleared) {
    testing::ScopedEnv env;
    env.Set("HOLLOWMERE_HOME", "/from-env");
    SetXdgRootForTests("/from-test");
    EXPECT_EQ(DataDir(), "/from-test/data");
    SetXdgRootForTests({});
    EXPECT_EQ(DataDir(), "/from-env/data");
}

}  // namespace
}  // namespace engine
