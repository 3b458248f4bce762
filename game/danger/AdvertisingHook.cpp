/*
 * Finds the advertising wrapper by class name and invokes it through the registry, so this code
 * needs none of its headers.
 */
#include "game/danger/AdvertisingHook.h"

#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"

namespace game {

bool ShowInterstitialIfAny(engine::Scene& scene) {
    const auto wrappers = scene.FindObjectsOfClass("ADSRavenfold", true);
    if (wrappers.empty()) return false;
    return engine::ClassRegistry::Global().Invoke(*wrappers.front(), "_ShowInter");
}

}  // namespace game
