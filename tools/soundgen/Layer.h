#pragma once
// One layer of a sound: a source (tone, noise, impulse train, or a scatter of smaller
// layers), shaped by an envelope, modulation, filters and drive, then added to the mix.
#include <vector>

#include "tools/soundgen/LayerPlan.h"
#include "tools/soundgen/Params.h"

namespace soundgen {

// Reads the layer from `layer` and adds it into `mix`, `offset` seconds later than its
// own "start". `pitch` scales every frequency and rate in it; its peak is `gain` times
// its own "gain". Throws RecipeError for a bad layer.
void AddLayer(Params& layer, const RenderSettings& settings, double offset, double pitch, double gain,
              std::vector<float>& mix);

}  // namespace soundgen
