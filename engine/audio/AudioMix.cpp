#include "engine/audio/AudioMix.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A level from a bad settings file may be anything; nothing louder than recorded, nothing negative.
float Level(float level) {
    return std::isfinite(level) ? std::clamp(level, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

void AudioMix::SetMaster(float level) {
    master_ = Level(level);
}

void AudioMix::SetChannel(AudioChannel channel, float level) {
    (channel == AudioChannel::Effects ? effects_ : ambience_) = Level(level);
}

float AudioMix::Gain(AudioChannel channel) {
    if (muted_) return 0.0f;
    return master_ * (channel == AudioChannel::Effects ? effects_ : ambience_);
}

void AudioMix::Reset() {
    master_ = effects_ = ambience_ = 1.0f;
    muted_ = false;
}

}  // namespace engine
