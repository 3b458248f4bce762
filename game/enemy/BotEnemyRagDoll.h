#pragma once
// Stands in for a knocked-down enemy: the limp body takes the blast's push, and once its wait
// is over it brings the enemy back where it lies, but only out of the player's sight and
// more than 10 m away.
#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
}

namespace game {

class BotEnemyRagDoll : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> _Body;
    glm::vec3 _Power{0.0f};
    engine::Ref<engine::GameObject> _Parent;
    float _TimeWait = 60.0f;

    // True when the player could see the ragdoll: within 10 m or within 100 degrees of the view.
    static bool InPlayerSight(glm::vec3 ragdoll, glm::vec3 camera, glm::vec3 cameraForward);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
