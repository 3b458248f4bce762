#pragma once
// How the simulated networks behave, read from the build settings (each key overridable with
// --set key=value). Read again at every use, so a test may change a setting between calls.
#include <cstdint>
#include <string>

namespace engine::ads {

struct AdSimSettings {
    float fillRate = 1.0f;      // "adsFillRate": chance in [0, 1] that a load brings an ad
    float loadLatency = 1.0f;   // "adsLoadLatency": seconds from a load to its callback
    int loadFailures = 0;       // "adsLoadFailures": the first N loads of each format fail
    float showSeconds = 5.0f;   // "adsShowSeconds": length of a full-screen ad
    bool earlyClose = false;    // "adsEarlyClose": the viewer closes full-screen ads early
    float earlyCloseAt = 1.5f;  // "adsEarlyCloseAt": seconds into the ad when they close it
    bool rewardEarned = true;   // "adsRewardEarned": a rewarded ad watched to the end pays
    std::uint64_t seed = 0;     // "adsSeed": the fill-rate draws
    std::string cardTitle;      // "adsCardTitle": the headline of the full-screen card
    std::string cardArtwork;    // "adsCardArtwork": the sprite the card shows
    std::string cardTagline;    // "adsCardTagline": the line under the headline

    std::string consentGeography = "EEA";  // "consentGeography": "EEA" needs a form, else not
    std::string consentUpdate = "ok";      // "consentUpdate": "ok", "error" or "never" (no answer)
    std::string consentAnswer = "accept";  // "consentAnswer": "accept", "decline", "error", "never"
    float consentLatency = 0.5f;           // "consentLatency": seconds before the SDK answers
    float consentFormSeconds = 3.0f;       // "consentFormSeconds": the form answers itself after

    static AdSimSettings Current();
};

}  // namespace engine::ads
