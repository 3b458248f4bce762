/*
 * Checks a clip name from data, then looks for it on disk, with a generated file winning over a
 * recorded one of the same name.
 */
#include "engine/audio/ClipPath.h"

#include "engine/log/Log.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/ResourceStore.h"

namespace engine {

std::optional<std::filesystem::path> ResolveClipPath(std::string_view clip) {
    // Must come before the joins below: appending an absolute path with / would discard the assets
    // folder.
    if (!IsSafeResourcePath(clip)) {
        LogWarning("Audio", "refusing clip path '{}': use a plain relative path such as sounds/Door.wav",
                   clip);
        return std::nullopt;
    }
    const std::filesystem::path generated = GeneratedAssetsRoot() / clip;
    if (std::filesystem::exists(generated)) return generated;
    const std::filesystem::path recorded = AssetsRoot() / clip;
    if (std::filesystem::exists(recorded)) return recorded;
    return generated;
}

}  // namespace engine
