#pragma once
// Raw signal generators: band-limited oscillators, coloured noise and smooth random
// modulation. All advance one sample per call.
#include <vector>

#include "tools/soundgen/Random.h"

namespace soundgen {

enum class Wave { Sine, Saw, Square, Triangle };

class Oscillator {
public:
    explicit Oscillator(Wave wave) : wave_(wave) {}
    // One sample in [-1, 1] at `freq` Hz. Saw and square are smoothed at their jumps
    // (polyBLEP) so high notes do not alias into hiss.
    float next(double freq, double sampleRate);

private:
    Wave wave_;
    double phase_ = 0.0;  // in cycles, [0, 1)
};

enum class NoiseColor { White, Pink, Brown };

class Noise {
public:
    Noise(NoiseColor color, uint64_t seed) : color_(color), rng_(seed) {}
    // One sample, roughly in [-1, 1].
    float next();

private:
    NoiseColor color_;
    Rng rng_;
    double p0_ = 0, p1_ = 0, p2_ = 0;  // pink-noise filter stages
    double brown_ = 0;
};

// A random curve in [-1, 1] that changes `rate` times a second with smooth turns.
// When `periodic`, it repeats after `seconds` and averages to zero, so a loop that is
// modulated by it joins up without a jump in pitch or phase.
class SmoothNoise {
public:
    SmoothNoise(Rng& rng, double rate, double seconds, bool periodic);
    double at(double t) const;

private:
    std::vector<double> points_;
    double rate_;
    bool periodic_;
};

}  // namespace soundgen
