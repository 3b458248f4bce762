#pragma once
// Which layers collide with which: 32 layers, a symmetric 32x32 bit matrix. Every pair collides until
// told otherwise. Triggers honour it too: a pair that does not collide never overlaps.
#include <array>
#include <cstdint>

namespace engine {

class LayerMatrix {
public:
    static constexpr int kLayerCount = 32;

    LayerMatrix() { rows_.fill(0xFFFFFFFFu); }

    // False for layers outside 0..31.
    bool collides(int a, int b) const {
        return valid(a) && valid(b) && ((rows_[static_cast<std::size_t>(a)] >> b) & 1u);
    }
    // Sets both (a, b) and (b, a); layers outside 0..31 are ignored.
    void set(int a, int b, bool collide);
    // Bits of every layer that collides with `layer` (0 for a layer outside 0..31).
    std::uint32_t row(int layer) const { return valid(layer) ? rows_[static_cast<std::size_t>(layer)] : 0u; }

    friend bool operator==(const LayerMatrix&, const LayerMatrix&) = default;

private:
    static bool valid(int layer) { return layer >= 0 && layer < kLayerCount; }

    std::array<std::uint32_t, kLayerCount> rows_;  // bit b of row a: layers a and b collide
};

}  // namespace engine
