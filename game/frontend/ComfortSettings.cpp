/*
 * Holds the comfort settings in force and carries them between the preferences store and the
 * engine. Load reads values and keys, puts defaults in place of bad ones and applies the result;
 * Change clamps, applies and saves. Bound keys are not part of ComfortSettings: they live in
 * engine::InputMap, and Save writes both together.
 */
#include "game/frontend/ComfortSettings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioMix.h"
#include "engine/input/InputMap.h"
#include "engine/log/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "game/core/PlayerActions.h"

namespace game {
namespace {

namespace keys = comfort_keys;

// One integer setting: its store key, its member and its bounds, both inclusive. ReadValues,
// Change and Save all walk the table of these, so an integer setting without a row is neither
// loaded, clamped nor stored.
struct Range {
    std::string_view key;
    int ComfortSettings::*field;
    int low, high;
};

// A switch, kept in the store as the integer 0 or 1; ReadValues treats any other number as bad.
struct Flag {
    std::string_view key;
    bool ComfortSettings::*field;
};

constexpr Range kRanges[] = {
    {keys::kBrightness, &ComfortSettings::brightness, 50, 200},
    {keys::kMasterVolume, &ComfortSettings::masterVolume, 0, 100},
    {keys::kAmbienceVolume, &ComfortSettings::ambienceVolume, 0, 100},
    {keys::kEffectsVolume, &ComfortSettings::effectsVolume, 0, 100},
    {keys::kFieldOfView, &ComfortSettings::fieldOfView, 60, 100},
    {keys::kPadLookSpeed, &ComfortSettings::padLookSpeed, 25, 300},
    {keys::kPadDeadZone, &ComfortSettings::padDeadZone, 0, 50},
};

constexpr Flag kFlags[] = {
    {keys::kInvertY, &ComfortSettings::invertY},
    {keys::kMouseSmoothing, &ComfortSettings::mouseSmoothing},
    {keys::kCaptions, &ComfortSettings::captions},
};

std::string KeyEntry(std::string_view action) {
    return std::string(keys::kKeyPrefix) + std::string(action);
}

// A bad stored value gives way to the default and is not pulled to the nearest bound: a stored
// brightness of 300 loads as 100, whereas Change would turn 300 into 200. An entry that is missing
// reads as its default and is not reported.
void ReadValues(const engine::Preferences& store, ComfortSettings& out, std::vector<std::string>& replaced) {
    const ComfortSettings defaults;
    for (const Range& r : kRanges) {
        const int v = store.GetInt(r.key, defaults.*r.field);
        const bool fits = v >= r.low && v <= r.high;
        out.*r.field = fits ? v : defaults.*r.field;
        if (!fits) replaced.emplace_back(r.key);
    }
    for (const Flag& f : kFlags) {
        const int v = store.GetInt(f.key, defaults.*f.field ? 1 : 0);
        const bool fits = v == 0 || v == 1;
        out.*f.field = fits ? v == 1 : defaults.*f.field;
        if (!fits) replaced.emplace_back(f.key);
    }
}

// Stored keys first, in the actions' order (a swap of two keys reads back as a swap); then the
// defaults for actions with none stored, or a stored key that is unknown or already taken.
void ReadKeys(const engine::Preferences& store, std::vector<std::string>& replaced) {
    using engine::InputMap;
    actions::DefinePlayerActions();
    // Without this a default could block a stored key. Say two actions have defaults E and F and
    // were stored swapped: the first would be refused F because the second still held it.
    InputMap::ClearKeys();
    for (const engine::ActionBinding& b : InputMap::bindings()) {
        const std::string entry = KeyEntry(b.action);
        if (!store.HasKey(entry)) continue;
        const int stored = store.GetInt(entry, 0);
        // Checked before the cast, so a number outside the enum never reaches Rebind as a key.
        const bool known = stored > 0 && stored < static_cast<int>(engine::Key::Count);
        // Rebind answers with the name of the action that has the key, so a non-empty result means
        // refusal. If two actions were stored with the same key, the earlier one keeps it.
        if (!known || !InputMap::Rebind(b.action, static_cast<engine::Key>(stored)).empty())
            replaced.push_back(entry);
    }
    // A second pass, because a default handed out during the first could take a key stored for a
    // later action.
    for (const engine::ActionBinding& b : InputMap::bindings()) {
        // A default another action now holds leaves this one without a key, to be bound on the page.
        if (b.key == engine::Key::Unknown) InputMap::Rebind(b.action, b.defaultKey);
    }
}

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

}  // namespace

void Comfort::Load(const engine::Preferences& store) {
    std::vector<std::string> replaced;
    ReadValues(store, current_, replaced);
    ReadKeys(store, replaced);
    if (!replaced.empty()) {
        engine::LogWarning("Comfort", "settings out of range or clashing, defaults used for: {}",
                           Join(replaced));
    }
    Apply();
}

void Comfort::LoadShared() {
    Load(engine::Preferences::Shared());
}

// Turns percent into factors, 75 into 0.75. Only sound levels and brightness are pushed to the
// engine here; a changed field of view, look option or caption switch is not.
void Comfort::Apply() {
    engine::AudioMix::SetMaster(static_cast<float>(current_.masterVolume) / 100.0f);
    engine::AudioMix::SetChannel(engine::AudioChannel::Ambience,
                                 static_cast<float>(current_.ambienceVolume) / 100.0f);
    engine::AudioMix::SetChannel(engine::AudioChannel::Effects,
                                 static_cast<float>(current_.effectsVolume) / 100.0f);
    engine::Graphics::SetBrightness(static_cast<float>(current_.brightness) / 100.0f);
}

void Comfort::Save(engine::Preferences& store) {
    for (const Range& r : kRanges) store.SetInt(r.key, current_.*r.field);
    for (const Flag& f : kFlags) store.SetInt(f.key, current_.*f.field ? 1 : 0);
    for (const engine::ActionBinding& b : engine::InputMap::bindings()) {
        store.SetInt(KeyEntry(b.action), static_cast<int>(b.key));
    }
    store.Save();
}

// `current_` must be set before the two calls that follow, as both read it and take no settings of
// their own.
void Comfort::Change(const ComfortSettings& settings) {
    ComfortSettings clamped = settings;
    for (const Range& r : kRanges) clamped.*r.field = std::clamp(clamped.*r.field, r.low, r.high);
    current_ = clamped;
    Apply();
    Save(engine::Preferences::Shared());
}

// The store is written only when the key was accepted, since a refusal changes nothing.
std::string Comfort::Rebind(std::string_view action, std::string_view key) {
    std::string refusedBy = engine::InputMap::Rebind(action, engine::KeyFromName(key));
    if (refusedBy.empty()) Save(engine::Preferences::Shared());
    return refusedBy;
}

// Keys go first so that the save inside Change writes the default keys along with the default
// values.
void Comfort::ResetToDefaults() {
    engine::InputMap::ResetKeys();
    Change(ComfortSettings{});
}

}  // namespace game
