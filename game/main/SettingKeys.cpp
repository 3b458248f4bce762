#include "game/main/SettingKeys.h"

#include <array>

#include <fmt/format.h>

namespace game {
namespace {

// The save password is a build setting like the others, but it has no place in a man page.
constexpr const char* kHidden = "(hidden)";

constexpr std::array kKeys = {
    SettingKey{"firstScene", "Main", "scene the run opens when --scene is not given"},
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
};

}  // namespace

std::span<const SettingKey> SettingKeys() { return kKeys; }

std::string SettingsAndExitCodesHelp() {
    std::string text = "\nSettings (--set KEY=VALUE; shown with their defaults):\n";
    for (const SettingKey& k : kKeys) {
        text += fmt::format("  {:<22}{}\n  {:<22}  default: {}\n", k.key, k.meaning, "",
                            *k.defaultValue ? k.defaultValue : "(none)");
    }
    text +=
        "\nExit status:\n"
        "  0  the run ended as asked (window closed, --seconds or --frames reached)\n"
        "  1  the run could not start or failed: no data folder, bad settings file, scene missing,\n"
        "     no window, or the screenshot could not be written\n"
        "  2  bad command-line arguments\n";
    return text;
}

}  // namespace game
