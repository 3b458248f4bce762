/*
 * Hands out body slots by index and reuses released ones, with a generation count to tell a stale
 * handle from the slot's current one. Lookups and releases both go through find, so releasing a
 * handle twice does nothing the second time.
 */
#include "engine/physics/BodyTable.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

BodySlot::BodySlot() = default;
BodySlot::~BodySlot() = default;
BodySlot::BodySlot(BodySlot&&) noexcept = default;
BodySlot& BodySlot::operator=(BodySlot&&) noexcept = default;

BodyId BodyTable::allocate() {
    std::uint32_t index;
    if (free_.empty()) {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = free_.back();
        free_.pop_back();
    }
    slots_[index].live = true;
    return idOf(index);
}

void BodyTable::release(BodyId id) {
    BodySlot* slot = find(id);
    if (!slot) return;
    // The rigid body goes before the shape because a Bullet body points to its shape.
    slot->rigid.reset();
    slot->shape.reset();
    slot->desc = {};
    slot->live = false;
    slot->inWorld = false;
    ++slot->generation;
    // Zero marks an empty handle, so a count that wraps round continues at 1.
    if (slot->generation == 0) slot->generation = 1;
    free_.push_back(id.index);
}

BodySlot* BodyTable::find(BodyId id) {
    if (id.index >= slots_.size()) return nullptr;
    BodySlot& slot = slots_[id.index];
    return slot.live && slot.generation == id.generation ? &slot : nullptr;
}

const BodySlot* BodyTable::find(BodyId id) const {
    return const_cast<BodyTable*>(this)->find(id);
}

}  // namespace engine
