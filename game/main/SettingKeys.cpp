/*
 * Keeps a table of setting names, defaults and meanings, and formats it as help text. The table
 * describes settings and nothing here applies them, so a default changed where a run takes it from
 * has to be changed here as well. SettingKeys gives callers the table itself, while
 * SettingsAndExitCodesHelp prints it and adds the exit codes from a fixed text.
 */
#include "game/main/SettingKeys.h"

#include <array>

#include <fmt/format.h>

namespace game {
namespace {

// The save password is a build setting like the others, but it has no place in a man page.
constexpr const char* kHidden = "(hidden)";

// The array's length is deduced from its entries, so a new key needs just its own line. Each entry
// spells out SettingKey because the deduction needs elements of one type. Defaults are text
// whatever the setting's type, as they would be typed on the command line. The help prints them in
// this order, which keeps related keys together.
constexpr std::array kKeys = {
    SettingKey{"firstScene", "Policy", "scene the run opens when --scene is not given"},
    SettingKey{"device", "mobile", "mobile (touch controls) or desktop (keyboard and mouse)"},
    SettingKey{"mode", "ghost", "difficulty mode: ghost, easy, norm or hard"},
    SettingKey{"debug", "false", "debug overlay and advertising diagnostics"},
    SettingKey{"quality", "2", "graphics quality level, 0 (fastest) to 5"},
    SettingKey{"camera", "", "scene path of a camera to look through (screenshots)"},
    SettingKey{"savePassword", kHidden, "password the save store is encrypted with"},
    SettingKey{"ADbanner", "ca-app-pub-3940256099942544/6300978111", "AdMob banner unit"},
    SettingKey{"ADinter", "ca-app-pub-3940256099942544/1033173712", "AdMob interstitial unit"},
    SettingKey{"ADrewad", "ca-app-pub-3940256099942544/5224354917", "AdMob rewarded unit"},
    SettingKey{"ADbannerYandex", "R-M-2841573-1", "Yandex banner unit"},
    SettingKey{"ADinterYandex", "R-M-2841573-2", "Yandex interstitial unit"},
    SettingKey{"ADrewadYandex", "R-M-2841573-3", "Yandex rewarded unit"},
    SettingKey{"linkPolicy", "https://hollowmere.example/privacy", "privacy policy link"},
    SettingKey{"linkYoutube", "https://hollowmere.example/video", "video channel link"},
    SettingKey{"linkTikTok", "https://hollowmere.example/shorts", "short video link"},
    SettingKey{"linkInstagram", "https://hollowmere.example/photos", "photo page link"},
    SettingKey{"linkDiscord", "https://hollowmere.example/chat", "chat server link"},
    SettingKey{"adsShowBanner", "true", "show banner advertisements"},
    SettingKey{"adsShowInterstitial", "true", "show interstitial advertisements"},
    SettingKey{"adsShowReward", "true", "offer rewarded advertisements"},
    SettingKey{"adsMoreInterstitials", "true", "show the extra interstitials"},
    SettingKey{"adsWaitInterstitial", "false", "wait for an interstitial to load before going on"},
    SettingKey{"adsTestAdmob", "false", "ask AdMob for test advertisements"},
    SettingKey{"adsFillRate", "1.0", "share of simulated ad requests that fill, 0 to 1"},
    SettingKey{"adsLoadLatency", "1.0", "seconds a simulated ad takes to load"},
    SettingKey{"adsLoadFailures", "0", "simulated loads that fail before one fills"},
    SettingKey{"adsShowSeconds", "5.0", "seconds a simulated full-screen ad stays up"},
    SettingKey{"adsEarlyClose", "false", "the player closes simulated ads early"},
    SettingKey{"adsEarlyCloseAt", "1.5", "seconds into an ad of the early close"},
    SettingKey{"adsRewardEarned", "true", "a watched simulated rewarded ad pays out"},
    SettingKey{"adsSeed", "0", "seed of the simulated ad networks"},
    SettingKey{"adsScreenDensity", "1.0", "screen density the simulated banner reports"},
    SettingKey{"adsCardTitle", "HOLLOWMERE", "title on the simulated ad card"},
    SettingKey{"adsCardArtwork", "UI/Heart", "texture recipe drawn on the simulated ad card"},
    SettingKey{"adsCardTagline", "The house is waiting. Can you get out before dawn?", "line under the ad card title"},
    SettingKey{"consentGeography", "EEA", "where the simulated consent service places the player"},
    SettingKey{"consentUpdate", "ok", "how the simulated consent update answers"},
    SettingKey{"consentAnswer", "accept", "the simulated player's answer on the consent form"},
    SettingKey{"consentLatency", "0.5", "seconds the simulated consent service takes"},
    SettingKey{"consentFormSeconds", "3.0", "seconds the simulated consent form stays up"},
    SettingKey{"consentTestDeviceIds", "[\"3F2B7C1D9E8A4B6C5D7E9F0A1B2C3D4E\",\"A1B2C3D4E5F60718293A4B5C6D7E8F90\"]", "test device ids for the consent service"},
    SettingKey{"offline", "false", "report no network, as --offline"},
};

}  // namespace

// The view points into a constant that lives as long as the program, so callers may keep it, and
// the strings in it, without copying.
std::span<const SettingKey> SettingKeys() {
    return kKeys;
}

std::string SettingsAndExitCodesHelp() {
    std::string text = "\nSettings (--set KEY=VALUE; shown with their defaults):\n";
    // Each key takes two lines. Names are padded to 22 columns, so the meanings line up; the empty
    // string padded to the same width indents the default beneath them. The longest names, such as
    // adsMoreInterstitials, have 20 letters and leave two spaces. A name of 22 or more would touch
    // its meaning. The test for an empty default reads its first character, so the pointer must
    // not be null; `camera`, whose default is empty, shows "(none)".
    for (const SettingKey& k : kKeys) {
        text += fmt::format("  {:<22}{}\n  {:<22}  default: {}\n", k.key, k.meaning, "",
                            *k.defaultValue ? k.defaultValue : "(none)");
    }
    // Lines are broken by hand, and a continued one is indented five spaces to stand under the
    // text after the number.
    text +=
        "\nExit status:\n"
        "  0  the run ended as asked (window closed, --seconds or --frames reached)\n"
        "  1  the run could not start or failed: no data folder, bad settings file, scene missing,\n"
        "     no window, or the screenshot could not be written\n"
        "  2  bad command-line arguments\n";
    return text;
}

}  // namespace game
