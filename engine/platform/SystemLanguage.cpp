/*
 * Turns the environment's locale settings into an English language name.
 * MessagesLocaleFromEnvironment picks one locale string, Split cuts it into lower-case parts, and
 * LanguageFromLocale looks the language part up in a fixed table, with Chinese decided separately
 * by script and region. An override, once set, bypasses all of this. The environment is read again
 * on every SystemLanguage call without an override, so nothing is cached.
 */
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <utility>

namespace engine {
namespace {

struct LanguageName {
    std::string_view code;  // ISO 639-1, or a legacy code some systems still report
    std::string_view name;
};

// Codes must be lower case, because Split lower-cases the locale before the lookup. Several codes
// may share one name: "nb", "nn" and "no" all give "Norwegian". Chinese has no entry, since
// LanguageFromLocale handles "zh" before it searches here.
constexpr std::array kLanguages{
    LanguageName{"af", "Afrikaans"},  LanguageName{"ar", "Arabic"},     LanguageName{"be", "Belarusian"},
    LanguageName{"bg", "Bulgarian"},  LanguageName{"ca", "Catalan"},    LanguageName{"cs", "Czech"},
    LanguageName{"da", "Danish"},     LanguageName{"de", "German"},     LanguageName{"el", "Greek"},
    LanguageName{"en", "English"},    LanguageName{"es", "Spanish"},    LanguageName{"et", "Estonian"},
    LanguageName{"eu", "Basque"},     LanguageName{"fa", "Persian"},    LanguageName{"fi", "Finnish"},
    LanguageName{"fo", "Faroese"},    LanguageName{"fr", "French"},     LanguageName{"he", "Hebrew"},
    LanguageName{"hi", "Hindi"},      LanguageName{"hr", "Croatian"},   LanguageName{"hu", "Hungarian"},
    LanguageName{"id", "Indonesian"}, LanguageName{"in", "Indonesian"}, LanguageName{"is", "Icelandic"},
    LanguageName{"it", "Italian"},    LanguageName{"iw", "Hebrew"},     LanguageName{"ja", "Japanese"},
    LanguageName{"ko", "Korean"},     LanguageName{"lt", "Lithuanian"}, LanguageName{"lv", "Latvian"},
    LanguageName{"ms", "Malay"},      LanguageName{"nb", "Norwegian"},  LanguageName{"nl", "Dutch"},
    LanguageName{"nn", "Norwegian"},  LanguageName{"no", "Norwegian"},  LanguageName{"pl", "Polish"},
    LanguageName{"pt", "Portuguese"}, LanguageName{"ro", "Romanian"},   LanguageName{"ru", "Russian"},
    LanguageName{"sk", "Slovak"},     LanguageName{"sl", "Slovenian"},  LanguageName{"sr", "Serbian"},
    LanguageName{"sv", "Swedish"},    LanguageName{"th", "Thai"},       LanguageName{"tr", "Turkish"},
    LanguageName{"uk", "Ukrainian"},  LanguageName{"vi", "Vietnamese"},
};

std::optional<std::string>& Override() {
    static std::optional<std::string> name;
    return name;
}

std::string Lower(std::string_view text) {
    std::string result(text);
    // The lambda takes unsigned char because tolower is undefined for negative char values, which
    // non-ASCII bytes can be.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::string_view EnvValue(const char* name) {
    // Unset and empty variables both come back as an empty view. The view points into the
    // environment, so copy it before anything changes the variable.
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// An empty locale is not plain C, which is what lets LANGUAGE apply when no locale variable is
// set.
bool IsPlainC(std::string_view locale) {
    return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

// "zh_Hant_TW.UTF-8@mod" -> {"zh", "hant", "tw"}: language, then the optional script and region parts.
struct LocaleParts {
    std::string language;
    std::string script;
    std::string region;
};

LocaleParts Split(std::string_view locale) {
    // Drops the encoding and modifier: "sr_RS@latin" becomes "sr_RS". With neither mark present,
    // find_first_of gives npos and substr keeps the whole text.
    locale = locale.substr(0, locale.find_first_of(".@"));
    LocaleParts parts;
    size_t field = 0;
    while (!locale.empty()) {
        size_t end = locale.find_first_of("_-");
        std::string piece = Lower(locale.substr(0, end));
        // The first piece is the language. After it, a four-letter piece is the script and the
        // first piece of another length is the region, so "zh-Hant-TW" gives "zh", "hant", "tw"
        // and "pt_BR" gives "pt", no script, "br".
        if (field == 0)
            parts.language = piece;
        else if (piece.size() == 4)
            parts.script = piece;
        else if (parts.region.empty())
            parts.region = piece;
        ++field;
        locale = end == std::string_view::npos ? std::string_view() : locale.substr(end + 1);
    }
    return parts;
}

std::string ChineseVariant(const LocaleParts& parts) {
    // Script is tested before region, so an explicit script wins: "zh_Hans_TW" is
    // ChineseSimplified although its region alone would give ChineseTraditional.
    if (parts.script == "hans") return "ChineseSimplified";
    if (parts.script == "hant") return "ChineseTraditional";
    if (parts.region == "cn" || parts.region == "sg") return "ChineseSimplified";
    if (parts.region == "tw" || parts.region == "hk" || parts.region == "mo") return "ChineseTraditional";
    return "Chinese";
}

}  // namespace

bool IsKnownLanguageName(std::string_view name) {
    // These names come from ChineseVariant or the fallback, not from the table. A new variant
    // there must be added here too. The comparison is case-sensitive.
    if (name == "Chinese" || name == "ChineseSimplified" || name == "ChineseTraditional" || name == "Unknown")
        return true;
    return std::any_of(kLanguages.begin(), kLanguages.end(),
                       [name](const LanguageName& l) { return l.name == name; });
}

std::string LanguageFromLocale(std::string_view locale) {
    if (IsPlainC(locale)) return "Unknown";
    LocaleParts parts = Split(locale);
    if (parts.language == "zh") return ChineseVariant(parts);
    // An empty locale leaves an empty language part, which matches no entry and ends as "Unknown".
    for (const LanguageName& entry : kLanguages)
        if (entry.code == parts.language) return std::string(entry.name);
    return "Unknown";
}

std::string MessagesLocaleFromEnvironment() {
    std::string_view locale = EnvValue("LC_ALL");
    if (locale.empty()) locale = EnvValue("LC_MESSAGES");
    if (locale.empty()) locale = EnvValue("LANG");
    std::string_view preferred = EnvValue("LANGUAGE");
    // Skips leading colons, so ":de:en" yields "de". If the value is empty or only colons,
    // find_first_not_of gives npos, and min limits the cut to the length, leaving an empty view.
    preferred.remove_prefix(std::min(preferred.find_first_not_of(':'), preferred.size()));
    preferred = preferred.substr(0, preferred.find(':'));
    if (!preferred.empty() && !IsPlainC(locale)) return std::string(preferred);
    return std::string(locale);
}

std::string SystemLanguage() {
    // The override is returned exactly as it was set, without a check against the table.
    if (Override()) return *Override();
    return LanguageFromLocale(MessagesLocaleFromEnvironment());
}

void SetSystemLanguageOverride(std::string name) {
    if (name.empty())
        Override().reset();
    else
        Override() = std::move(name);
}

}  // namespace engine
