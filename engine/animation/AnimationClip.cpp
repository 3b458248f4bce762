/*
 * Evaluates one animation track at a given time. Sampling clamps to the first or last key outside
 * the keyed range; inside it, a binary search finds the two surrounding keys, the eased fraction
 * between them is computed, and the values are blended in the way the property needs. Nothing is
 * stored between calls.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// Maps the fraction between two keys, 0 to 1, to a blend weight. Step stays at the earlier key,
// and Smooth starts and ends gently: 0.25 becomes about 0.156.
float Ease(float u, Interpolation interpolation) {
    switch (interpolation) {
        case Interpolation::Step:
            return 0.0f;
        case Interpolation::Smooth:
            return u * u * (3.0f - 2.0f * u);
        case Interpolation::Linear:
            break;
    }
    return u;
}

glm::quat QuatAt(const float* v) {
    return glm::quat(v[0], v[1], v[2], v[3]);
}

}  // namespace

// Rotations less than about 36 degrees apart: a normalised lerp strays from the true arc
// by under 0.1 degrees there and costs a fraction of the trigonometry.
constexpr float kNearRotationsDot = 0.95f;

glm::quat InterpolateRotation(glm::quat a, glm::quat b, float u) {
    float d = glm::dot(a, b);
    // A quaternion and its negation are the same rotation, so flipping one changes only the path
    // taken.
    if (d < 0.0f) b = -b, d = -d;  // the short way round
    if (d < kNearRotationsDot) return glm::slerp(a, b, u);
    return glm::normalize(a + (b - a) * u);
}

namespace {}  // namespace

// Needs at least one key, times in ascending order, width floats in values for each key, and room
// for width floats in out.
void Track::Sample(float time, float* out) const {
    const std::size_t count = times.size();
    const float* first = values.data();
    if (count == 1 || time <= times.front()) {
        std::copy(first, first + width, out);
        return;
    }
    if (time >= times.back()) {
        std::copy(first + (count - 1) * width, first + count * width, out);
        return;
    }
    // The first key later than time. The returns above guarantee a key on both sides: with keys at
    // 0, 1 and 2, a time of 1 gives next = 2, prev = 1 and a fraction of 0.
    const std::size_t next = std::upper_bound(times.begin(), times.end(), time) - times.begin();
    const std::size_t prev = next - 1;
    const float span = times[next] - times[prev];
    const float u = Ease(span > 0.0f ? (time - times[prev]) / span : 1.0f, interpolation);
    const float* a = first + prev * width;
    const float* b = first + next * width;
    if (property == TrackProperty::Rotation) {
        const glm::quat q = InterpolateRotation(QuatAt(a), QuatAt(b), u);
        out[0] = q.w, out[1] = q.x, out[2] = q.y, out[3] = q.z;
        return;
    }
    // An on/off value can't be blended, so the earlier key holds until the next one is reached,
    // whatever the interpolation.
    if (property == TrackProperty::Active) {
        out[0] = a[0];
        return;
    }
    for (int i = 0; i < width; ++i) out[i] = a[i] + (b[i] - a[i]) * u;
}

}  // namespace engine
