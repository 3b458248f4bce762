#pragma once
// A set of layers as a component field: in data a list of layer names, or "Everything" (the
// default); in code it reads and assigns as a LayerMask. Names missing from the project's layer
// table add no layer, so a level can name layers another build does not have.
#include <string>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/Layers.h"

namespace engine {

struct LayerSet {
    LayerMask bits = Layers::kEverything;

    LayerSet() = default;
    LayerSet(LayerMask mask) : bits(mask) {}  // NOLINT: reads like the mask it holds
    operator LayerMask() const { return bits; }
};

template <>
struct FieldCodec<LayerSet> {
    static constexpr std::string_view kName = "layers";
    static bool Read(const nlohmann::json& j, LayerSet& out, const FieldContext&, std::string& error);
    static nlohmann::json Write(const LayerSet& v);
};

}  // namespace engine
