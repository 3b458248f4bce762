#pragma once
// Language names as platforms report them ("German", "ChineseSimplified") turned into the tags that
// fontconfig and HarfBuzz understand ("de", "zh-cn").
#include <string>
#include <string_view>

namespace engine {

// The tag for an English language name; a string that is already a tag ("ja", "zh-tw") is returned
// lower-cased; an empty or unknown name gives "en".
std::string LanguageTagFor(std::string_view nameOrTag);

// True for languages whose paragraphs run right to left when the text itself does not say.
bool IsRightToLeftLanguage(std::string_view tag);

}  // namespace engine
