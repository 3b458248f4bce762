#pragma once
// The menus and the result screen ask the advertising wrapper for an interstitial without
// linking to it: the wrapper is found by its registered class name in the running scene and
// called by operation name. Builds, tests and scenes without it simply skip the request.
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"

namespace game {

inline void ShowInterIfAny(engine::Scene& scene) {
    const auto wrappers = scene.FindObjectsOfClass("ADSRavenfold");
    if (!wrappers.empty()) engine::ClassRegistry::Global().Invoke(*wrappers.front(), "_ShowInter");
}

}  // namespace game
