// The build settings file and the --set overrides checked against it.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/app/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The text up to the first newline is an override; the rest is the file.
    const std::size_t newline = text.find('\n');
    const std::string_view assignment =
        newline == std::string_view::npos ? std::string_view() : text.substr(0, newline);
    const std::string_view file = newline == std::string_view::npos ? text : text.substr(newline + 1);
    engine::Settings::Clear();
    if (!engine::Settings::LoadText(file, "settings.json")) return 0;
    if (engine::Settings::OverrideProblem(assignment).empty()) engine::Settings::Override(assignment);
    engine::Settings::Get<std::string>("device", "mobile");
    engine::Settings::Get<bool>("debug", false);
    engine::Settings::Get<int>("quality", 2);
    engine::Settings::Get<float>("sensitivity", 1.0f);
    return 0;
}
