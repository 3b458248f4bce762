#pragma once
// A handle to a body of a PhysicsWorld: a slot index and the slot's generation when the body was made.
// Generation zero is never issued, so a default handle is none; a destroyed body's handle goes stale and
// every call with it is a harmless no-op (or returns none).
#include <cstdint>
#include <functional>

namespace engine {

struct BodyId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(BodyId, BodyId) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::BodyId> {
    std::size_t operator()(engine::BodyId id) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{id.generation} << 32) | id.index);
    }
};
