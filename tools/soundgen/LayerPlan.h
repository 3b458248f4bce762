#pragma once
// A layer object of a recipe read into plain values, before any sample is made.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filters.h"
#include "tools/soundgen/Params.h"
#include "tools/soundgen/Sources.h"

namespace soundgen {

struct RenderSettings {
    int sampleRate = 22050;
    // In a loop, layers that last the whole loop are made periodic over `loopSeconds`
    // (whole cycles, repeating modulation), so the wrapped file joins without a click.
    bool loop = false;
    double loopSeconds = 0.0;
};

struct Modulation {
    double rate = 0.0;   // Hz
    double depth = 0.0;  // fraction of the value (pitch, rate) or of the level (tremolo)
};

struct FilterPlan {
    FilterType type = FilterType::Lowpass;
    double freq = 1000.0, freqEnd = 1000.0;  // Hz, swept exponentially over `glide`
    double glide = 0.0;
    double q = 0.707;
    double gainDb = 0.0;
};

struct Partial {
    double ratio = 1.0;  // of the layer frequency
    double gain = 1.0;
    double decay = 0.0;  // own time constant in seconds; 0: none
};

// Everything read from one layer object, before any sample is made.
struct LayerPlan {
    std::string source;
    double start = 0.0, length = 0.0, ring = 0.3;  // seconds
    double gain = 1.0;
    double drive = 0.0;  // tanh saturation; 0 keeps the layer clean
    Envelope envelope;
    std::vector<FilterPlan> filters;
    Modulation vibrato, wander, tremolo;
    Modulation chop;  // random gate: `rate` changes a second, on for `depth` of the time
    Wave wave = Wave::Sine;
    double freq = 440.0, freqEnd = 440.0, glide = 0.0;  // tone Hz or impulses per second
    std::vector<Partial> partials;
    NoiseColor color = NoiseColor::White;
    double jitter = 0.0;     // impulses: random spread of each period, 0..1
    double ampJitter = 0.0;  // impulses: random loss of each impulse's height, 0..1
    uint64_t seed = 0;
    bool periodic = false;
};

// Reads a tone, noise or impulses layer placed `offset` seconds on, with every frequency
// scaled by `pitch` and its gain by `gain`; `room` is the seconds the mix holds. Throws
// RecipeError for a bad layer.
LayerPlan ReadLayerPlan(Params& p, const RenderSettings& settings, double offset, double pitch, double gain,
                        double room);

}  // namespace soundgen
