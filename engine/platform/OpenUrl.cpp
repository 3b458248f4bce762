#include "engine/platform/OpenUrl.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "engine/log/Log.h"

extern char** environ;

namespace engine {
namespace {

constexpr const char* kLog = "Url";
constexpr std::array<std::string_view, 3> kSchemes{"http", "https", "mailto"};

std::string Scheme(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos) return {};
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

// Spaces and control characters have no place in a well-formed link; a browser or an opener script may
// read them as argument or header separators.
bool HasUnsafeCharacters(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

bool HasBody(std::string_view url, const std::string& scheme) {
    std::string_view rest = url.substr(scheme.size() + 1);
    if (scheme == "mailto") return !rest.empty();
    return rest.starts_with("//") && rest.size() > 2;
}

const char* OpenerProgram() {
    const char* custom = std::getenv("HOLLOWMERE_URL_OPENER");
    return custom && *custom ? custom : "xdg-open";
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    std::string scheme = Scheme(url);
    bool known = std::find(kSchemes.begin(), kSchemes.end(), scheme) != kSchemes.end();
    return known && !HasUnsafeCharacters(url) && HasBody(url, scheme);
}

bool OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        LogWarning(kLog, "refused to open '{}': only http, https and mailto links are opened", url);
        return false;
    }
    std::string program = OpenerProgram();
    std::string address(url);
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        LogWarning(kLog, "cannot start {} to open a link: {}", program, std::strerror(error));
        return false;
    }
    // The opener may live as long as the browser; reap it in the background so it leaves no zombie.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace engine
