#pragma once
// Hiding in a wardrobe: using it (while no enemy has just seen the player) puts the player in
// the state "hide", switches to the camera inside and swings the door; the hiding screen lets
// the player out again with its button or the key E.
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/items/InteractableItem.h"

namespace engine {
class Camera;
}

namespace game {

class ShkaffHide : public InteractableItem {
public:
    engine::Ref<engine::Camera> _Camera;
    engine::Ref<engine::GameObject> _DoorRotate;
    glm::quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool isRotating = false;

    void _Action() override;
    // An enemy saw the player so recently that hiding is refused.
    static bool SeenTooRecently();

protected:
    void Start() override;

private:
    engine::Routine SwingDoor();
};

class CanvasHidePlayer : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> _Camera;
    engine::Ref<engine::GameObject> _Button;

    void _Show();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine _ShowButton();
};

}  // namespace game
