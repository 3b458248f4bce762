#pragma once
// How the menus and the result screen ask the advertising wrapper for an interstitial
// without linking to it: the wrapper's library fills in the hook (looking up its
// scene's instance each time); with no hook, or no wrapper in the scene, nothing happens.
#include <functional>

namespace game {

struct AdsHook {
    static inline std::function<void()> showInter;
};

inline void ShowInterIfAny() {
    if (AdsHook::showInter) AdsHook::showInter();
}

}  // namespace game
