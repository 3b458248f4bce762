/*
 * Keeps one process-wide table of layer names and one matrix of which layers collide, both built
 * on first use. Row a of the matrix holds a bit for each layer that a collides with, and
 * SetCollides writes both rows to keep it symmetric. Load changes the tables from project data,
 * using the same name lookup that masks use.
 */
#include "engine/scene/Layers.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace engine {

std::array<std::string, Layers::kCount>& Layers::Names() {
    static std::array<std::string, kCount> names = [] {
        std::array<std::string, kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

std::array<LayerMask, Layers::kCount>& Layers::Matrix() {
    static std::array<LayerMask, kCount> matrix = [] {
        std::array<LayerMask, kCount> m;
        m.fill(kEverything);
        return m;
    }();
    return matrix;
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < kCount ? Names()[layer] : none;
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // With the built-in names, Default and Water give 1 | 16 = 17.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

// The name is looked up on each call: with the built-in table the result is 0xFFFFFFFB, bit 2
// clear.
LayerMask Layers::DefaultRaycastMask() { return AllExcept({"Ignore Raycast"}); }

bool Layers::Collides(int a, int b) {
    if (a < 0 || b < 0 || a >= kCount || b >= kCount) return false;
    return (Matrix()[a] >> b) & 1u;
}

void Layers::SetCollides(int a, int b, bool collides) {
    if (a < 0 || b < 0 || a >= kCount || b >= kCount) return;
    auto& m = Matrix();
    if (collides) {
        // Layers 1 and 5 set bit 5 in row 1 and bit 1 in row 5, since Collides reads only the row
        // of its first argument.
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    } else {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    }
}

void Layers::Define(int layer, std::string name) {
    HM_ASSERT(layer >= 0 && layer < kCount, "layer indices run from 0 to 31");
    Names()[layer] = std::move(name);
}

void Layers::ResetToBuiltIn() {
    auto& names = Names();
    names.fill("");
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    Matrix().fill(kEverything);
}

bool Layers::Load(const nlohmann::json& project) {
    if (!project.is_object()) {
        LogError("Layers", "project table is not a JSON object");
        return false;
    }
    if (auto it = project.find("layers"); it != project.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            const int index = std::atoi(key.c_str());
            // Turning the index back into text catches keys that atoi lets through: "8x" reads as
            // 8 and "abc" as 0, but neither equals its key.
            if (!value.is_string() || index < 0 || index >= kCount || std::to_string(index) != key) {
                LogError("Layers", "bad layer entry \"{}\"", key);
                return false;
            }
            Names()[index] = value.get<std::string>();
        }
    }
    // Read after the names, so a pair can use layers defined in the same project table.
    if (auto it = project.find("ignoreCollisions"); it != project.end() && it->is_array()) {
        for (const auto& pair : *it) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                LogError("Layers", "ignoreCollisions entries are pairs of layer names");
                return false;
            }
            const int a = NameToLayer(pair[0].get<std::string>());
            const int b = NameToLayer(pair[1].get<std::string>());
            if (a < 0 || b < 0) {
                LogError("Layers", "ignoreCollisions names an unknown layer");
                return false;
            }
            SetCollides(a, b, false);
        }
    }
    return true;
}

}  // namespace engine
