#pragma once
// The player's volume controls over every sound of the process: a master level, one level per
// channel, and a mute that the application holds while it has no focus. Sources multiply their own
// volume by Gain() when the audio system applies them, so a change is heard from the next frame.
namespace engine {

enum class AudioChannel {
    Effects,   // one-off sounds: steps, doors, glass, stings, the interface
    Ambience,  // looping beds: music, wind, hums
};

class AudioMix {
public:
    // Levels are linear gains, clamped to 0..1.
    static void SetMaster(float level);
    static void SetChannel(AudioChannel channel, float level);
    static void SetMuted(bool muted) { muted_ = muted; }
    static bool muted() { return muted_; }
    // What a source on `channel` is multiplied by now.
    static float Gain(AudioChannel channel);
    // Full volume, not muted (a fresh process, or tests).
    static void Reset();

private:
    static inline float master_ = 1.0f;
    static inline float effects_ = 1.0f;
    static inline float ambience_ = 1.0f;
    static inline bool muted_ = false;
};

}  // namespace engine
