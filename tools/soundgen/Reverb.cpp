/*
 * Sends each input sample through eight parallel delay lines with damped feedback, averages what
 * they give and runs that through four more lines in series. The constructor fixes the line
 * lengths, and process moves each line on by one slot, so samples must be fed in order.
 */
#include "tools/soundgen/Reverb.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {
// Mutually prime delays in samples at 44.1 kHz; they keep the echoes from lining up.
constexpr int kCombDelays[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassDelays[] = {556, 441, 341, 225};
constexpr float kAllpassFeedback = 0.5f;
}  // namespace

Reverb::Reverb(double sampleRate, double size, double feedback, double damping)
    : feedback_(static_cast<float>(feedback)), damping_(static_cast<float>(damping)) {
    // At 22050 Hz and size 0.5 the scale is 0.25, so the 1116 delay becomes 279 slots.
    const double scale = sampleRate / 44100.0 * size;
    for (int delay : kCombDelays)
        combs_.push_back({std::vector<float>(std::max<size_t>(1, std::lround(delay * scale)), 0.0f)});
    for (int delay : kAllpassDelays)
        allpasses_.push_back({std::vector<float>(std::max<size_t>(1, std::lround(delay * scale)), 0.0f)});
}

float Reverb::process(float x) {
    float out = 0.0f;
    for (Comb& c : combs_) {
        // Read before the slot is overwritten: this value went in one full line length ago.
        const float delayed = c.line[c.at];
        c.store = delayed * (1.0f - damping_) + c.store * damping_;
        c.line[c.at] = x + c.store * feedback_;
        c.at = (c.at + 1) % c.line.size();
        out += delayed;
    }
    out /= static_cast<float>(combs_.size());
    for (Allpass& a : allpasses_) {
        const float delayed = a.line[a.at];
        a.line[a.at] = out + delayed * kAllpassFeedback;
        a.at = (a.at + 1) % a.line.size();
        out = delayed - out;
    }
    return out;
}

}  // namespace soundgen
