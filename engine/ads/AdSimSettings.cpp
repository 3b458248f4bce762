/*
 * Reads the simulation's ad and consent keys into a fresh struct on each call, and limits the fill
 * rate, the failure count and the durations to usable ranges so that callers need not check them.
 */
#include "engine/ads/AdSimSettings.h"

#include <algorithm>

#include "engine/app/Settings.h"

namespace engine::ads {

AdSimSettings AdSimSettings::Current() {
    AdSimSettings s;
    s.fillRate = std::clamp(Settings::Get<float>("adsFillRate", s.fillRate), 0.0f, 1.0f);
    s.loadLatency = std::max(0.0f, Settings::Get<float>("adsLoadLatency", s.loadLatency));
    s.loadFailures = std::max(0, Settings::Get<int>("adsLoadFailures", s.loadFailures));
    s.showSeconds = std::max(0.1f, Settings::Get<float>("adsShowSeconds", s.showSeconds));
    s.earlyClose = Settings::Get<bool>("adsEarlyClose", s.earlyClose);
    // showSeconds must be settled first because it is the upper bound here, and its 0.1 floor
    // keeps the range valid. With showSeconds 1 and earlyCloseAt 1.5 the result is 1, which AdCard
    // counts as watched to the end.
    s.earlyCloseAt = std::clamp(Settings::Get<float>("adsEarlyCloseAt", s.earlyCloseAt), 0.0f, s.showSeconds);
    s.rewardEarned = Settings::Get<bool>("adsRewardEarned", s.rewardEarned);
    s.seed = Settings::Get<std::uint64_t>("adsSeed", s.seed);
    s.cardTitle = Settings::Get<std::string>("adsCardTitle", "");
    s.cardArtwork = Settings::Get<std::string>("adsCardArtwork", "");
    s.cardTagline = Settings::Get<std::string>("adsCardTagline", "");
    s.consentGeography = Settings::Get<std::string>("consentGeography", s.consentGeography);
    s.consentUpdate = Settings::Get<std::string>("consentUpdate", s.consentUpdate);
    s.consentAnswer = Settings::Get<std::string>("consentAnswer", s.consentAnswer);
    s.consentLatency = std::max(0.0f, Settings::Get<float>("consentLatency", s.consentLatency));
    s.consentFormSeconds = std::max(0.0f, Settings::Get<float>("consentFormSeconds", s.consentFormSeconds));
    return s;
}

}  // namespace engine::ads
