#pragma once
// After the player's own grenade: the view tumbles away from the blast under a blood screen,
// then the run goes on through the life-loss screen, or ends when that was the last life.
#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
}

namespace game {

class CanvasBlood;

class CameraDead : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> _Rigidbody;
    glm::vec3 _Power{0.0f};
    float _TimeWait = 3.0f;
    int _State = 0;
    engine::Ref<CanvasBlood> canvasBlood;

protected:
    void Start() override;
    void Update() override;

private:
    void HandOver();
};

// On the camera of each enemy's second kill cutscene: 2.4 s in, the camera gets a body and is
// knocked over.
class ElderZombieKill1Camera : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> rb;
    void AddRigidbodyAndApplyForce();

protected:
    void Start() override;
};

class CroneZombieKill1Camera : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> rb;
    void AddRigidbodyAndApplyForce();

protected:
    void Start() override;
};

}  // namespace game
