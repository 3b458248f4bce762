#pragma once
// Second-order filters (the usual audio-cookbook biquads) and a DC blocker.

namespace soundgen {

enum class FilterType { Lowpass, Highpass, Bandpass, Peak };

class Biquad {
public:
    // `freq` in Hz (kept inside 10 Hz .. 0.45 of the sample rate), `q` the resonance
    // (0.707 is flat; a bandpass with a high q rings like a struck body), `gainDb` only
    // for Peak. May be called between samples to sweep the filter.
    void set(FilterType type, double freq, double q, double gainDb, double sampleRate);
    float process(float x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return static_cast<float>(y);
    }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;  // transposed direct form II state
};

// Removes the offset brown noise and drive leave behind (about 20 Hz high-pass).
class DcBlocker {
public:
    explicit DcBlocker(double sampleRate);
    float process(float x) {
        const double y = x - x1_ + r_ * y1_;
        x1_ = x;
        y1_ = y;
        return static_cast<float>(y);
    }

private:
    double r_;
    double x1_ = 0, y1_ = 0;
};

}  // namespace soundgen
