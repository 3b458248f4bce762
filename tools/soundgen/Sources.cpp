/*
 * Generates periodic waves from a running phase, noise filtered from random numbers, and a random
 * control curve. Oscillator and Noise carry state between calls, so their samples must be taken in
 * order. SmoothNoise draws its points in the constructor and can then be read at any time.
 */
#include "tools/soundgen/Sources.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

// Residual that turns a naive jump at phase 0 into a band-limited one.
double PolyBlep(double t, double dt) {
    // Just after the jump the residual climbs from -1 at t = 0 to 0 at t = dt. With dt = 0 neither
    // branch is taken, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

float Oscillator::next(double freq, double sampleRate) {
    // A step of at most half a cycle keeps the two correction zones of PolyBlep from overlapping.
    const double dt = std::min(std::abs(freq) / sampleRate, 0.5);
    double value = 0.0;
    switch (wave_) {
        case Wave::Sine:
            value = std::sin(2.0 * std::numbers::pi * phase_);
            break;
        case Wave::Saw:
            value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
            break;
        case Wave::Square:
            // The second residual is shifted half a cycle to meet the fall at 0.5, and subtracted
            // because that jump goes down.
            value = (phase_ < 0.5 ? 1.0 : -1.0) + PolyBlep(phase_, dt) -
                    PolyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
            break;
        case Wave::Triangle:
            value = 1.0 - 4.0 * std::abs(phase_ - 0.5);
            break;
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return static_cast<float>(value);
}

float Noise::next() {
    const double white = rng_.bipolar();
    switch (color_) {
        case NoiseColor::White:
            return static_cast<float>(white);
        case NoiseColor::Pink:
            // Three-pole approximation of a -3 dB/octave slope.
            p0_ = 0.99765 * p0_ + white * 0.0990460;
            p1_ = 0.96300 * p1_ + white * 0.2965164;
            p2_ = 0.57000 * p2_ + white * 1.0526913;
            return static_cast<float>((p0_ + p1_ + p2_ + white * 0.1848) * 0.25);
        case NoiseColor::Brown:
            brown_ = 0.995 * brown_ + white * 0.1;
            return static_cast<float>(brown_ * 1.5);
    }
    return 0.0f;
}

SmoothNoise::SmoothNoise(Rng& rng, double rate, double seconds, bool periodic)
    : rate_(std::max(rate, 1e-3)), periodic_(periodic) {
    // Rate 3 over 0.5 s rounds 1.5 up to 2 points; the rate then becomes 4 so they fill the period
    // exactly.
    const int count = periodic ? std::max(2, static_cast<int>(std::lround(rate_ * seconds)))
                               : static_cast<int>(std::ceil(rate_ * seconds)) + 2;
    if (periodic) rate_ = count / seconds;
    points_.resize(count);
    for (double& p : points_) p = rng.bipolar();
    if (periodic) {
        double mean = 0.0;
        for (double p : points_) mean += p;
        mean /= count;
        for (double& p : points_) p -= mean;
    }
}

double SmoothNoise::at(double t) const {
    const double x = std::max(t, 0.0) * rate_;
    const auto i = static_cast<size_t>(x);
    const double f = x - std::floor(x);
    const size_t n = points_.size();
    const double a = points_[periodic_ ? i % n : std::min(i, n - 1)];
    const double b = points_[periodic_ ? (i + 1) % n : std::min(i + 1, n - 1)];
    const double s = 0.5 - 0.5 * std::cos(std::numbers::pi * f);  // cosine: no corners
    return a + (b - a) * s;
}

}  // namespace soundgen
