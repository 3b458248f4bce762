/*
 * Checks how locale strings become language names and which source decides the system language.
 * The environment tests go through ScopedEnv, which restores the variables when it goes out of
 * scope, so the values set for one case do not reach the next.
 */
#include "engine/platform/SystemLanguage.h"

#include <gtest/gtest.h>

#include "tests/platform/ScopedEnv.h"

namespace engine {
namespace {

TEST(SystemLanguage, LocaleStringsToNames) {
    // The language part ends at "_" or "-" and its letter case does not matter ("UK_ua"), but it
    // must match as a whole: "english" is not "en". For Chinese a script outranks the region:
    // "zh_HK" is traditional, "zh_Hans_HK" simplified, and "zh" with neither stays plain
    // "Chinese".
    const std::pair<const char*, const char*> kCases[] = {
        {"en_US.UTF-8", "English"},
        {"en", "English"},
        {"ru_RU.UTF-8", "Russian"},
        {"de_DE@euro", "German"},
        {"fr_CA", "French"},
        {"it_IT.utf8", "Italian"},
        {"es_419", "Spanish"},
        {"pt_BR.UTF-8", "Portuguese"},
        {"pt-PT", "Portuguese"},
        {"ko_KR.eucKR", "Korean"},
        {"ja_JP.UTF-8", "Japanese"},
        {"ar_EG", "Arabic"},
        {"id_ID", "Indonesian"},
        {"in_ID", "Indonesian"},
        {"nl_BE", "Dutch"},
        {"pl_PL", "Polish"},
        {"tr_TR.UTF-8", "Turkish"},
        {"sr_RS@latin", "Serbian"},
        {"nb_NO", "Norwegian"},
        {"UK_ua", "Ukrainian"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh-Hans", "ChineseSimplified"},
        {"zh_Hans_HK", "ChineseSimplified"},
        {"zh_TW.Big5", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh_MO", "ChineseTraditional"},
        {"zh-Hant", "ChineseTraditional"},
        {"zh_Hant_CN", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"C", "Unknown"},
        {"C.UTF-8", "Unknown"},
        {"POSIX", "Unknown"},
        {"", "Unknown"},
        {"xx_YY", "Unknown"},
        {"english", "Unknown"},
    };
    for (const auto& [locale, name] : kCases) EXPECT_EQ(LanguageFromLocale(locale), name) << locale;
}

TEST(SystemLanguage, EnvironmentPrecedence) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
        const char* expected;
    };
    // LC_ALL outranks LC_MESSAGES, which outranks LANG. LANGUAGE then goes before the winner:
    // "ru:en" beats en_US, and in ":ko:en" the blank first entry is passed over.
    const Case kCases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", nullptr, "German"},
        {nullptr, "fr_FR", "de_DE", nullptr, "French"},
        {"ja_JP", "fr_FR", "de_DE", nullptr, "Japanese"},
        {nullptr, nullptr, "en_US.UTF-8", "ru:en", "Russian"},  // LANGUAGE orders the messages languages
        {nullptr, nullptr, "en_US.UTF-8", ":ko:en", "Korean"},
        {nullptr, nullptr, "C.UTF-8", "ru", "Unknown"},  // the C locale switches LANGUAGE off
        {nullptr, nullptr, nullptr, "it", "Italian"},
        {nullptr, nullptr, nullptr, nullptr, "Unknown"},
    };
    for (const Case& c : kCases) {
        testing::ScopedEnv env;
        // A null field unsets its variable, so a value from the machine's own session cannot
        // decide the result.
        env.Set("LC_ALL", c.lcAll);
        env.Set("LC_MESSAGES", c.lcMessages);
        env.Set("LANG", c.lang);
        env.Set("LANGUAGE", c.language);
        EXPECT_EQ(SystemLanguage(), c.expected) << "expected " << c.expected;
    }
}

TEST(SystemLanguage, OverrideWinsUntilCleared) {
    testing::ScopedEnv env;
    env.Set("LC_ALL", "de_DE");
    // LANGUAGE would outrank LC_ALL and has to be out of the way for the German result.
    env.Set("LANGUAGE", nullptr);
    SetSystemLanguageOverride("Arabic");
    EXPECT_EQ(SystemLanguage(), "Arabic");
    SetSystemLanguageOverride("");
    EXPECT_EQ(SystemLanguage(), "German");
}

}  // namespace
}  // namespace engine
