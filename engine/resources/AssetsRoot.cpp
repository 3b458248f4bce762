/*
 * Finds the game's data folder and holds the two roots, data and generated, that the rest of the
 * engine reads paths from. Both live in one function-local static that is filled by the search on
 * first access, and the setters overwrite it in place.
 */
#include "engine/resources/AssetsRoot.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// An empty folder is rejected first, as the joined path would otherwise mean settings.json in the
// working directory. The error code turns a failed lookup into false instead of an exception.
bool IsDataFolder(const fs::path& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_regular_file(folder / "settings.json", ec);
}

fs::path ExecutableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

std::vector<fs::path> Candidates() {
    std::vector<fs::path> found;
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("HOLLOWMERE_DATA_DIR"); env && *env) found.emplace_back(env);
    if (const fs::path exe = ExecutableFolder(); !exe.empty()) {
        found.push_back((exe / HM_RELATIVE_DATA_DIR).lexically_normal());
        found.push_back(exe / "data");
    }
    found.emplace_back(HM_INSTALL_DATA_DIR);
    return found;
}

struct Folders {
    fs::path data;
    fs::path generated;
};

// Searched once, on first use; --assets and tests replace the result afterwards.
Folders& Found() {
    static Folders folders = [] {
        const fs::path data = FindDataFolder();
        return Folders{data, data.empty() ? fs::path() : data / "generated"};
    }();
    return folders;
}

fs::path& Root() {
    return Found().data;
}
fs::path& GeneratedRoot() {
    return Found().generated;
}

}  // namespace

fs::path FindDataFolder() {
    for (const fs::path& candidate : Candidates()) {
        if (IsDataFolder(candidate)) return candidate;
    }
    return {};
}

fs::path InstalledDataFolder() {
    return HM_INSTALL_DATA_DIR;
}

const fs::path& AssetsRoot() {
    return Root();
}

void SetAssetsRoot(fs::path root) {
    std::error_code ec;
    // Tested before root is moved from. Without a generated subfolder, the generated root keeps
    // its previous value.
    const bool ownGenerated = fs::is_directory(root / "generated", ec);
    Root() = std::move(root);
    if (ownGenerated) GeneratedRoot() = Root() / "generated";
}

const fs::path& GeneratedAssetsRoot() {
    return GeneratedRoot();
}
void SetGeneratedAssetsRoot(fs::path root) {
    GeneratedRoot() = std::move(root);
}

}  // namespace engine
