/*
 * Assembles canvas roots and child objects from components and returns a reference for the caller
 * to build on.
 */
#include "engine/ui/UiBuild.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GameObject& CreateScreenCanvas(Scene& scene, std::string name, int sortingOrder,
                               glm::vec2 referenceResolution) {
    GameObject& root = scene.CreateObject(std::move(name));
    // The default anchors would leave the root a 100 x 100 box in the middle of the screen.
    root.AddComponent<RectTransform>().SetFill();
    root.AddComponent<Canvas>().sortingOrder = sortingOrder;
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.referenceResolution = referenceResolution;
    // A 1600 x 600 screen against 800 x 600 gives logs 1 and 0, so a scale of about 1.41.
    scaler.matchWidthOrHeight = 0.5f;
    root.AddComponent<GraphicRaycaster>();
    return root;
}

GameObject& CreateUiObject(GameObject& parent, std::string name) {
    GameObject& child = parent.scene().CreateObject(std::move(name), &parent.transform());
    child.AddComponent<RectTransform>();
    return child;
}

}  // namespace engine
