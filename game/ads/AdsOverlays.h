#pragma once
// The wrapper's black overlays, built in code: a screen canvas at sorting order 99 that
// swallows presses, an opaque black image over it and one centred text. Each closes itself
// through its timer behaviour (AdsOverlayTimers.h).
#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

inline constexpr int kAdsOverlaySortingOrder = 99;

// "LoadingAD": "-= Loading =-" in the chosen language, closed by ADSloadingDestroy.
engine::GameObject& BuildLoadingOverlay(engine::Scene& scene);
// "WaitLoadingADS": "- Loading -", closed by ADSDestroyWaitLoading.
engine::GameObject& BuildWaitLoadingOverlay(engine::Scene& scene);
// "RewardDontReady": a message for 3 s, closed by ADSDestroy.
engine::GameObject& BuildMessageOverlay(engine::Scene& scene, std::string text);

}  // namespace game
