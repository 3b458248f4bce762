#pragma once
// Joints as components, for ragdolls. Put one on a limb that has its own Rigidbody and point
// `connectedBody` at the part it hangs from. The joint is made at the first physics step at
// which both bodies are simulated, from where the two stand then; it acts while both stay
// enabled and is gone with either.
#include <glm/vec3.hpp>

#include "engine/physics/JointTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class PhysicsSystem;
class Rigidbody;

class Joint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    glm::vec3 anchor{0.0f};            // the pivot, in this object's own axes and units
    glm::vec3 axis{0.0f, 1.0f, 0.0f};  // twist axis (cone-twist) or folding axis (hinge), own axes

    // True once the joint holds the two bodies together.
    bool connected() const;
    // Makes the world joint when both bodies are simulated; the physics system calls it before each step.
    void TryConnect(PhysicsSystem& system);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void FillLimits(JointDesc& desc) const = 0;

private:
    JointId id_;
    PhysicsSystem* system_ = nullptr;  // set while registered
};

// Degrees: the limb swings up to `swingSpan1` / `swingSpan2` off its axis and twists `twistSpan`.
class ConeTwistJoint : public Joint {
public:
    float swingSpan1 = 45.0f;
    float swingSpan2 = 45.0f;
    float twistSpan = 20.0f;

protected:
    void FillLimits(JointDesc& desc) const override;
};

// Degrees: folds about `axis` from `lowerLimit` to `upperLimit`.
class HingeJoint : public Joint {
public:
    float lowerLimit = 0.0f;
    float upperLimit = 120.0f;

protected:
    void FillLimits(JointDesc& desc) const override;
};

}  // namespace engine
