#pragma once
// Private to the physics library: the slots behind BodyId handles.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/BodyId.h"
#include "engine/physics/PhysicsTypes.h"

class btCollisionShape;
class btRigidBody;

namespace engine {

struct BodySlot {
    std::uint32_t generation = 1;  // bumped when the slot is freed, so old handles go stale
    bool live = false;             // false while the slot waits on the free list
    bool inWorld = false;          // added to the Bullet world (live and enabled)
    BodyDesc desc;                 // settings as last changed; position and rotation are only the start
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> rigid;  // every body is a btRigidBody, static and kinematic ones too

    BodySlot();
    ~BodySlot();
    BodySlot(BodySlot&&) noexcept;
    BodySlot& operator=(BodySlot&&) noexcept;
};

class BodyTable {
public:
    // A live slot for a new body; freed slots are reused last-freed first, so runs are repeatable.
    BodyId allocate();
    // Frees a live slot and makes every handle to it stale. The caller has taken it out of the world.
    void release(BodyId id);

    BodySlot* find(BodyId id);
    const BodySlot* find(BodyId id) const;
    BodyId idOf(std::uint32_t index) const { return {index, slots_[index].generation}; }
    std::size_t liveCount() const { return slots_.size() - free_.size(); }

    template <class F>
    void forEachLive(F&& f) {
        for (auto& slot : slots_) {
            if (slot.live) f(slot);
        }
    }
    template <class F>
    void forEachLive(F&& f) const {
        for (const auto& slot : slots_) {
            if (slot.live) f(slot);
        }
    }

private:
    std::vector<BodySlot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
