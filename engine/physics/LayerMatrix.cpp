/*
 * Keeps the matrix symmetric by writing both rows: set(2, 5, false) clears bit 5 of row 2 and bit
 * 2 of row 5.
 */
#include "engine/physics/LayerMatrix.h"

namespace engine {

void LayerMatrix::set(int a, int b, bool collide) {
    if (!valid(a) || !valid(b)) return;
    auto& rowA = rows_[static_cast<std::size_t>(a)];
    auto& rowB = rows_[static_cast<std::size_t>(b)];
    if (collide) {
        rowA |= 1u << b;
        rowB |= 1u << a;
    } else {
        rowA &= ~(1u << b);
        rowB &= ~(1u << a);
    }
}

}  // namespace engine
