#pragma once
// Resource paths the game builds from names; the rest are written out where they are used.
#include <string>
#include <string_view>

namespace game {

// "E/Objects/" + item name: the item's template.
inline std::string ItemTemplatePath(std::string_view itemName) { return "E/Objects/" + std::string(itemName); }

// "Promo/Scenes/" + scene + "/" + cutscene.
inline std::string CutscenePath(std::string_view sceneName, std::string_view cutscene) {
    return "Promo/Scenes/" + std::string(sceneName) + "/" + std::string(cutscene);
}

inline constexpr std::string_view kClickSound = "E/Sounds/UI/click";
inline constexpr std::string_view kFadeScreen = "E/UI/CanvasBlackWhite";
inline constexpr std::string_view kLoadingScreen = "E/UI/CanvasLoading";

}  // namespace game
