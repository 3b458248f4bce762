#pragma once
// The advertising wrapper is optional: builds and tests run without it. Calls go through its
// registered class name and happen only when an instance lives in the scene.
namespace engine {
class Scene;
}

namespace game {

// True when a wrapper was found and asked for an interstitial.
bool ShowInterstitialIfAny(engine::Scene& scene);

}  // namespace game
