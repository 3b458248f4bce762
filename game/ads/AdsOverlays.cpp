/*
 * Builds the full-screen ad overlays in code rather than from a prefab. The three public builders
 * pass their text and look to BuildOverlay, which creates the canvas, black image and centred
 * label, and then add the timer behaviour that will close the overlay. The caller gets a reference
 * to an object that the scene holds and that removes itself later.
 */
#include "game/ads/AdsOverlays.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"
#include "game/ads/AdsOverlayTimers.h"
#include "game/text/TextTables.h"

namespace game {
namespace {

struct OverlayText {
    std::string text;
    std::string font;
    int fontSize = 14;  // the text element's default
    bool overflow = false;
};

// Shared by all three overlays. It adds no timer, so a new builder must attach one itself or its
// overlay stays on screen.
engine::GameObject& BuildOverlay(engine::Scene& scene, std::string name, const OverlayText& look) {
    engine::GameObject& root = scene.CreateObject(std::move(name));
    root.AddComponent<engine::RectTransform>().SetFill();
    root.AddComponent<engine::Canvas>().sortingOrder = kAdsOverlaySortingOrder;
    // Sizes are in screen pixels here, so the font sizes do not scale with the resolution.
    root.AddComponent<engine::CanvasScaler>().uiScaleMode = engine::UiScaleMode::ConstantPixelSize;
    root.AddComponent<engine::GraphicRaycaster>();
    auto& black = root.AddComponent<engine::Image>();
    black.color = {0.0f, 0.0f, 0.0f, 1.0f};
    engine::GameObject& child = engine::CreateUiObject(root, "Text");
    auto& text = child.AddComponent<engine::Text>();
    text.text = look.text;
    text.font = look.font;
    text.fontSize = look.fontSize;
    text.alignment = engine::TextAnchor::MiddleCenter;
    // Lets a long message run past the label's rectangle instead of being wrapped or cut off.
    if (look.overflow) {
        text.horizontalOverflow = engine::HorizontalOverflow::Overflow;
        text.verticalOverflow = engine::VerticalOverflow::Overflow;
    }
    return root;
}

std::string LoadingRow() {
    // The text table has to be filled before a row is read from it.
    VariblesGlobalTextConst::_Initialization();
    return VariblesGlobalTextConst::_T[20];
}

}  // namespace

engine::GameObject& BuildLoadingOverlay(engine::Scene& scene) {
    // Leaves fontSize and overflow at their defaults, 14 and false, unlike the other two overlays,
    // which pass 32 and true.
    engine::GameObject& root =
        BuildOverlay(scene, "LoadingAD", {"-= " + LoadingRow() + " =-", "Fonts/_RavenfoldArial"});
    root.AddComponent<ADSloadingDestroy>();
    return root;
}

engine::GameObject& BuildWaitLoadingOverlay(engine::Scene& scene) {
    engine::GameObject& root =
        BuildOverlay(scene, "WaitLoadingADS", {"- " + LoadingRow() + " -", "Arial.ttf", 32, true});
    root.AddComponent<ADSDestroyWaitLoading>();
    return root;
}

engine::GameObject& BuildMessageOverlay(engine::Scene& scene, std::string text) {
    engine::GameObject& root =
        BuildOverlay(scene, "RewardDontReady", {std::move(text), "Arial.ttf", 32, true});
    root.AddComponent<ADSDestroy>();
    return root;
}

}  // namespace game
