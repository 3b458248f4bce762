/*
 * Normalises a language name or tag to a lower-case, hyphenated tag. The name table is tried
 * first, then the shape of the string decides whether it passes as a tag, and whatever is left
 * becomes "en". The right-to-left test expects a tag in that normalised form.
 */
#include "engine/text/LanguageTag.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 17> kNamedLanguages{{
    {"English", "en"},
    {"Russian", "ru"},
    {"Italian", "it"},
    {"Spanish", "es"},
    {"Portuguese", "pt"},
    {"German", "de"},
    {"French", "fr"},
    {"Korean", "ko"},
    {"Japanese", "ja"},
    {"Arabic", "ar"},
    // Fontconfig knows only the regional Chinese sets; bare "zh" matches no CJK font.
    {"Chinese", "zh-cn"},
    {"ChineseSimplified", "zh-cn"},
    {"ChineseTraditional", "zh-tw"},
    {"Indonesian", "id"},
    {"Hebrew", "he"},
    {"Persian", "fa"},
    {"Ukrainian", "uk"},
}};

// A tag's primary subtag has two or three letters ("pt", "pt-BR", "zh_TW"); "Dutch" is a name.
bool LooksLikeTag(std::string_view s) {
    // Only the shape is checked, so an unknown three-letter word also counts as a tag.
    const std::string_view primary = s.substr(0, s.find_first_of("-_"));
    const auto isAlpha = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    const auto isTagChar = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    };
    return primary.size() >= 2 && primary.size() <= 3 &&
           std::all_of(primary.begin(), primary.end(), isAlpha) && std::all_of(s.begin(), s.end(), isTagChar);
}

}  // namespace

std::string LanguageTagFor(std::string_view nameOrTag) {
    // The comparison is exact: "german" misses the table, is too long for a tag and ends as "en".
    for (const auto& [name, tag] : kNamedLanguages) {
        if (name == nameOrTag) return std::string(tag);
    }
    if (!LooksLikeTag(nameOrTag)) return "en";
    std::string tag(nameOrTag);
    // "zh_TW" becomes "zh-tw"; a bare "zh" gets the region fontconfig needs.
    for (char& c : tag) c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tag == "zh" ? "zh-cn" : tag;
}

bool IsRightToLeftLanguage(std::string_view tag) {
    // "ar-eg" is cut to "ar" and matches; "AR" or "ar_eg" would not.
    const std::string_view primary = tag.substr(0, tag.find('-'));
    return primary == "ar" || primary == "he" || primary == "fa" || primary == "ur";
}

}  // namespace engine
