/*
 * Defines BodySlot's special members where Bullet's types are complete, which unique_ptr needs to
 * delete them.
 */
#include "engine/physics/BodyTable.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

BodySlot::BodySlot() = default;
BodySlot::~BodySlot() = default;
BodySlot::BodySlot(BodySlot&&) noexcept = default;

BodySlot& BodySlot::operator=(BodySlot&& other) noexcept {
    // Assigned first: this deletes the old body while its shape still exists.
    rigid = std::move(other.rigid);
    shape = std::move(other.shape);
    desc = std::move(other.desc);
    inWorld = other.inWorld;
    return *this;
}

}  // namespace engine
