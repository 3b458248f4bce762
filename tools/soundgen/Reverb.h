#pragma once
// A small room: parallel damped comb filters into series all-passes (the classic
// Schroeder design), mono in, mono out (wet signal only).
#include <cstddef>
#include <vector>

namespace soundgen {

class Reverb {
public:
    // `size` scales the room (0.3 a cupboard .. 1.5 a hall), `feedback` in [0, 0.98) sets
    // how long it rings, `damping` in [0, 1] how quickly the highs die.
    Reverb(double sampleRate, double size, double feedback, double damping);
    float process(float x);

private:
    struct Comb {
        std::vector<float> line;
        size_t at = 0;
        float store = 0.0f;  // one-pole low-pass inside the loop: the damping
    };
    struct Allpass {
        std::vector<float> line;
        size_t at = 0;
    };
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
    float feedback_;
    float damping_;
};

}  // namespace soundgen
