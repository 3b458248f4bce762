#pragma once
// The player's comfort choices: brightness, volumes, field of view, look options, captions and the
// desktop keys. They live in the preferences store under keys of their own (the save store's keys
// are never touched), are applied the moment they change and come back in the next run.
#include <string>
#include <string_view>

namespace engine {
class Preferences;
}

namespace game {

struct ComfortSettings {
    int brightness = 100;      // display gamma in percent, 50..200 (above 100 lifts the shadows)
    int masterVolume = 100;    // percent, 0..100
    int ambienceVolume = 100;  // music and ambience, percent
    int effectsVolume = 100;   // percent
    int fieldOfView = 64;      // vertical, degrees, 60..100 (the player camera was made at 64)
    bool invertY = false;      // mouse and pad alike
    bool mouseSmoothing = false;
    bool captions = true;
    int padLookSpeed = 100;  // right stick turn speed in percent, 25..300
    int padDeadZone = 15;    // right and left stick rest zone in percent of a full push, 0..50

    bool operator==(const ComfortSettings&) const = default;
};

// Preferences keys, one per setting; bound keys go under kKeyPrefix + the action name.
namespace comfort_keys {
inline constexpr std::string_view kBrightness = "ComfortBrightness";
inline constexpr std::string_view kMasterVolume = "ComfortMasterVolume";
inline constexpr std::string_view kAmbienceVolume = "ComfortAmbienceVolume";
inline constexpr std::string_view kEffectsVolume = "ComfortEffectsVolume";
inline constexpr std::string_view kFieldOfView = "ComfortFieldOfView";
inline constexpr std::string_view kInvertY = "ComfortInvertY";
inline constexpr std::string_view kMouseSmoothing = "ComfortMouseSmoothing";
inline constexpr std::string_view kCaptions = "ComfortCaptions";
inline constexpr std::string_view kPadLookSpeed = "ComfortPadLookSpeed";
inline constexpr std::string_view kPadDeadZone = "ComfortPadDeadZone";
inline constexpr std::string_view kKeyPrefix = "ComfortKey";
}  // namespace comfort_keys

class Comfort {
public:
    // The settings in force.
    static const ComfortSettings& current() { return current_; }

    // Reads the settings and bound keys from `store` and applies them. A value out of its range, or
    // a stored key that clashes with another action's, is replaced by its default, and one line
    // names what was replaced.
    static void Load(const engine::Preferences& store);
    // The application's preferences store.
    static void LoadShared();
    // Applies `settings` at once and writes them (and the bound keys) to the shared store.
    static void Change(const ComfortSettings& settings);
    // Binds `key` (by name, "E", "Space", …) to `action` and stores it; the refusing action's name
    // when another action has the key (nothing changes then), empty when bound.
    static std::string Rebind(std::string_view action, std::string_view key);
    // Every setting and key back to its default, applied and stored.
    static void ResetToDefaults();

    // Puts the engine in line with current(): mix levels, brightness.
    static void Apply();
    static void Save(engine::Preferences& store);

private:
    static inline ComfortSettings current_;
};

}  // namespace game
