/*
 * Computes a sound's loudness at a given time by multiplying a drawn curve by attack, decay and
 * release factors.
 */
#include "tools/soundgen/Envelope.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

// Interpolates linearly between points, which must be in rising time order, and holds the end
// values outside them. No points means a constant 1.
double CurveAt(const std::vector<std::pair<double, double>>& points, double t) {
    if (points.empty()) return 1.0;
    if (t <= points.front().first) return points.front().second;
    for (size_t i = 1; i < points.size(); ++i) {
        const auto [t1, v1] = points[i];
        if (t <= t1) {
            const auto [t0, v0] = points[i - 1];
            return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
        }
    }
    return points.back().second;
}

}  // namespace

double Envelope::at(double t) const {
    if (t < 0.0 || t >= length) return 0.0;
    double level = CurveAt(points, t);
    if (attack > 0.0 && t < attack) level *= t / attack;
    // Falls to about 37% of its level for every decay seconds after the attack.
    if (decay > 0.0 && t > attack) level *= std::exp(-(t - attack) / decay);
    if (release > 0.0 && t > length - release) level *= std::max(0.0, (length - t) / release);
    return level;
}

}  // namespace soundgen
