#pragma once
// Loudness over the life of one layer: a linear attack, an optional exponential
// decay, a linear release at the end of the layer, times an optional curve of points.
#include <utility>
#include <vector>

namespace soundgen {

struct Envelope {
    double attack = 0.0;   // seconds from silence to full
    double decay = 0.0;    // time constant of the fall after the attack, seconds; 0: none
    double release = 0.0;  // seconds of fade before `length`
    double length = 0.0;   // seconds the layer sounds for; silent after
    std::vector<std::pair<double, double>> points;  // (seconds, level), joined by lines

    // Level at `t` seconds after the layer starts.
    double at(double t) const;
};

}  // namespace soundgen
