/*
 * Reads controllers and clips from JSON files and shares one parsed object per path until Clear is
 * called. Both loaders go through LoadCached, which looks in the cache, then lets ReadJson fetch
 * the file and the given parser turn it into an object. Controllers and clips have separate
 * caches, so the same path can be held in both.
 */
#include "engine/animation/AnimationLibrary.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/animation/ClipParser.h"
#include "engine/json/JsonText.h"
#include "engine/log/Log.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/ResourceStore.h"

namespace engine {
namespace {

std::optional<nlohmann::json> ReadJson(std::string_view path) {
    // Has to come before FileOf, which joins whatever path it gets to the assets folder.
    if (!IsSafeResourcePath(path)) {
        LogError("Animation", "refusing the path \"{}\"", path);
        return std::nullopt;
    }
    const auto file = AnimationLibrary::FileOf(path);
    std::string error;
    auto data = ReadJsonFile(file, error);
    if (!data) LogError("Animation", "{}", error);
    return data;
}

template <class T, class Parse>
std::shared_ptr<const T> LoadCached(std::unordered_map<std::string, std::shared_ptr<const T>>& cache,
                                    std::string_view path, Parse parse) {
    const auto found = cache.find(std::string(path));
    if (found != cache.end()) return found->second;
    std::shared_ptr<const T> loaded;
    if (auto data = ReadJson(path)) {
        if (auto parsed = parse(*data, path)) loaded = std::make_shared<const T>(std::move(*parsed));
    }
    // Stored even when null, which is how a failure is remembered.
    cache.emplace(std::string(path), loaded);
    return loaded;
}

}  // namespace

AnimationLibrary& AnimationLibrary::Global() {
    static AnimationLibrary library;
    return library;
}

std::filesystem::path AnimationLibrary::FileOf(std::string_view path) {
    return AssetsRoot() / "animation" / (std::string(path) + ".json");
}

std::shared_ptr<const AnimatorController> AnimationLibrary::LoadController(std::string_view path) {
    return LoadCached(controllers_, path, ParseController);
}

std::shared_ptr<const AnimationClip> AnimationLibrary::LoadClip(std::string_view path) {
    return LoadCached(clips_, path, ParseClip);
}

// Objects already handed out live on through their shared pointers; only later loads read the
// files again.
void AnimationLibrary::Clear() {
    controllers_.clear();
    clips_.clear();
}

}  // namespace engine
