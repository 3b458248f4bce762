#pragma once
// Scatters a freshly spawned item with one random push, then settles it where it came to
// rest: after 4 seconds a ray down finds the ground, the item is put there and its kind fixes
// its resting pose. An item pushed out of the level goes back to where it was spawned and is
// tried again every 4 seconds until the ray finds ground.
#include <glm/vec3.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class BoxCollider;
class Rigidbody;
}  // namespace engine

namespace game {

class RandomPushScript : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::BoxCollider> boxCollider;
    glm::vec3 _StartPosition{0.0f};

    static constexpr float kPushForce = 250.0f;
    static constexpr float kSettleSeconds = 4.0f;

protected:
    void Start() override;

private:
    engine::Routine Settle();
    // True once the item rests on ground found below it.
    bool TrySettle();
};

void RegisterRandomPushScript();

}  // namespace game
