/*
 * Works out the four per-user folders through Resolve, which takes the first usable source: the
 * test root, the root variable, the folder's own XDG variable, then a path under the home folder.
 * Results are not cached, so a changed variable or test root shows in the next call.
 */
#include "engine/platform/XdgPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr const char* kAppFolder = "hollowmere";
constexpr const char* kRootVariable = "HOLLOWMERE_HOME";

std::filesystem::path& TestRoot() {
    static std::filesystem::path root;
    return root;
}

std::filesystem::path EnvPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path HomeDir() {
    std::filesystem::path home = EnvPath("HOME");
    if (home.is_absolute()) return home;
    // A service started without HOME still has a passwd entry.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system names no limit.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, with found left null. pw_dir points
    // into buffer; the returned path copies it before buffer is destroyed.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return std::filesystem::temp_directory_path();
}

std::filesystem::path OverrideRoot() {
    if (!TestRoot().empty()) return TestRoot();
    std::filesystem::path root = EnvPath(kRootVariable);
    // A relative root would move with the working directory; the XDG rules ignore such values too.
    return root.is_absolute() ? root : std::filesystem::path();
}

std::filesystem::path Resolve(const char* rootSubfolder, const char* variable, const char* homeRelative) {
    std::filesystem::path root = OverrideRoot();
    // A root takes no application folder: root "/t" gives "/t/config", while XDG_CONFIG_HOME "/c"
    // gives "/c/hollowmere".
    if (!root.empty()) return root / rootSubfolder;
    std::filesystem::path base = EnvPath(variable);
    // An unset variable gives an empty path, which is not absolute either.
    if (!base.is_absolute()) base = HomeDir() / homeRelative;
    return base / kAppFolder;
}

}  // namespace

std::filesystem::path ConfigDir() {
    return Resolve("config", "XDG_CONFIG_HOME", ".config");
}
std::filesystem::path DataDir() {
    return Resolve("data", "XDG_DATA_HOME", ".local/share");
}
std::filesystem::path StateDir() {
    return Resolve("state", "XDG_STATE_HOME", ".local/state");
}
std::filesystem::path CacheDir() {
    return Resolve("cache", "XDG_CACHE_HOME", ".cache");
}

void SetXdgRootForTests(const std::filesystem::path& root) {
    TestRoot() = root;
}

}  // namespace engine
