#pragma once
// Building screens in code rather than from templates.
#include <string>

#include <glm/vec2.hpp>

namespace engine {

class GameObject;
class Scene;

// A root object with a full-screen RectTransform, a Canvas of `sortingOrder`, a scaler to
// `referenceResolution` (matching width and height equally) and a GraphicRaycaster, so its
// raycast targets take presses.
GameObject& CreateScreenCanvas(Scene& scene, std::string name, int sortingOrder,
                               glm::vec2 referenceResolution = {800.0f, 600.0f});
// A child of `parent` with a RectTransform at its defaults (centred, 100 x 100 units); it
// keeps its local placement under the parent, not its world position.
GameObject& CreateUiObject(GameObject& parent, std::string name);

}  // namespace engine
