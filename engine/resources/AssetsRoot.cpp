/*
 * Keeps the two data folders in function-local statics that start from build-time defaults on
 * first use; a setter changes what later lookups see, while paths already built from the old
 * folder stay as they were.
 */
#include "engine/resources/AssetsRoot.h"

namespace engine {
namespace {

std::filesystem::path& Root() {
    static std::filesystem::path root = HM_DEFAULT_ASSETS_DIR;
    return root;
}

std::filesystem::path& GeneratedRoot() {
    static std::filesystem::path root = HM_DEFAULT_GENERATED_DIR;
    return root;
}

}  // namespace

const std::filesystem::path& AssetsRoot() { return Root(); }
void SetAssetsRoot(std::filesystem::path root) { Root() = std::move(root); }
const std::filesystem::path& GeneratedAssetsRoot() { return GeneratedRoot(); }
void SetGeneratedAssetsRoot(std::filesystem::path root) { GeneratedRoot() = std::move(root); }

}  // namespace engine
