#pragma once
// Makes the audio components available to templates by class name.
namespace engine {

// AudioSource (fields clip, volume, pitch, loop, playOnAwake, spatialBlend, minDistance,
// maxDistance; operations Play, Stop), AudioListener and OneShot. Safe to call twice.
void RegisterAudioComponents();

}  // namespace engine
