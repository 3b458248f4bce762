/*
 * Converts a layer set between its bit mask and JSON, where a full mask is the single word
 * "Everything" and other masks are lists of names.
 */
#include "engine/render/scene/LayerSet.h"

namespace engine {

bool FieldCodec<LayerSet>::Read(const nlohmann::json& j, LayerSet& out, const FieldContext&,
                                std::string& error) {
    if (j.is_string() && j.get<std::string>() == "Everything") {
        out = Layers::kEverything;
        return true;
    }
    if (!j.is_array()) {
        error = "expected a list of layer names or \"Everything\"";
        return false;
    }
    // Collected apart from out, so a list that fails halfway leaves the field as it was. An empty
    // list gives 0, no layers at all.
    LayerMask mask = 0;
    for (const auto& name : j) {
        if (!name.is_string()) {
            error = "layer names are strings";
            return false;
        }
        const int layer = Layers::NameToLayer(name.get<std::string>());
        // A negative index means the name is unknown and is skipped; layer 3 sets the bit worth 8.
        if (layer >= 0) mask |= 1u << layer;
    }
    out = mask;
    return true;
}

nlohmann::json FieldCodec<LayerSet>::Write(const LayerSet& v) {
    if (v.bits == Layers::kEverything) return "Everything";
    nlohmann::json names = nlohmann::json::array();
    // Walks the bits upwards, so names come out in layer order, whatever order they were read in.
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        if (v.bits & (1u << layer)) names.push_back(Layers::LayerToName(layer));
    }
    return names;
}

}  // namespace engine
