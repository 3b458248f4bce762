#pragma once
// Private to the physics library: the slots behind BodyId handles.
#include <memory>

#include "engine/containers/SlotTable.h"
#include "engine/physics/BodyId.h"
#include "engine/physics/PhysicsTypes.h"

class btCollisionShape;
class btRigidBody;

namespace engine {

struct BodySlot {
    bool inWorld = false;  // added to the Bullet world (live and enabled)
    BodyDesc desc;         // settings as last changed; position and rotation are only the start
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> rigid;  // every body is a btRigidBody, static and kinematic ones too

    BodySlot();
    ~BodySlot();
    BodySlot(BodySlot&&) noexcept;
    // The body goes before its shape, as Bullet expects.
    BodySlot& operator=(BodySlot&&) noexcept;
};

// Releasing a body frees its Bullet objects; the caller has taken it out of the world first.
using BodyTable = SlotTable<BodySlot, BodyId>;

}  // namespace engine
