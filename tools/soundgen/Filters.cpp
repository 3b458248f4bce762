/*
 * Turns filter settings into the coefficients that process() in the header applies to each sample,
 * leaving the running state untouched so that a filter can be retuned in mid-sound without
 * restarting.
 */
#include "tools/soundgen/Filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

void Biquad::set(FilterType type, double freq, double q, double gainDb, double sampleRate) {
    freq = std::clamp(freq, 10.0, 0.45 * sampleRate);
    q = std::max(q, 0.05);
    const double w = 2.0 * std::numbers::pi * freq / sampleRate;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q);
    // The divisor is 40, not 20, because a peak applies `amp` twice, multiplying above and
    // dividing below: 6 dB gives an `amp` of 1.41 and a gain of about 2 at the centre.
    const double amp = std::pow(10.0, gainDb / 40.0);
    double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (type) {
        case FilterType::Lowpass:
            b0 = b2 = (1 - cw) / 2;
            b1 = 1 - cw;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case FilterType::Highpass:
            b0 = b2 = (1 + cw) / 2;
            b1 = -(1 + cw);
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case FilterType::Bandpass:
            b0 = alpha, b1 = 0, b2 = -alpha;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case FilterType::Peak:
            b0 = 1 + alpha * amp, b1 = -2 * cw, b2 = 1 - alpha * amp;
            a0 = 1 + alpha / amp, a1 = -2 * cw, a2 = 1 - alpha / amp;
            break;
    }
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

DcBlocker::DcBlocker(double sampleRate) : r_(1.0 - 2.0 * std::numbers::pi * 20.0 / sampleRate) {}

}  // namespace soundgen
