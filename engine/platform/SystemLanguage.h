#pragma once
// The language the user runs the system in, as an English name ("English", "German",
// "ChineseSimplified", ...), for choosing the interface language.
#include <string>
#include <string_view>

namespace engine {

// The system language from the environment (see LanguageFromLocale), or the override when one is set.
// "Unknown" when the locale names no language this table knows, or is "C"/"POSIX".
std::string SystemLanguage();

// Forces SystemLanguage() to return `name` (the --lang option). An empty name removes the override.
void SetSystemLanguageOverride(std::string name);

// Whether `name` is one SystemLanguage() can return ("English", "ChineseSimplified", "Unknown", ...).
bool IsKnownLanguageName(std::string_view name);

// The English name of the language in one locale string such as "pt_BR.UTF-8", "sr_RS@latin",
// "zh-Hant" or "de". Chinese is "ChineseSimplified" (Hans script; CN, SG regions),
// "ChineseTraditional" (Hant script; TW, HK, MO regions) or "Chinese" when neither is given.
std::string LanguageFromLocale(std::string_view locale);

// The locale string that decides the messages language, read as gettext reads it: the first entry of
// LANGUAGE, unless the locale in force (LC_ALL, else LC_MESSAGES, else LANG) is "C" or "POSIX", which
// gettext lets override LANGUAGE. An unset locale does not hide LANGUAGE. Empty when nothing is set.
std::string MessagesLocaleFromEnvironment();

}  // namespace engine
