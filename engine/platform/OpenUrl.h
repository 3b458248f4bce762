#pragma once
// Opens a web link in the user's browser.
#include <string_view>

namespace engine {

// Hands `url` to the desktop's opener ("xdg-open", or the program named by HOLLOWMERE_URL_OPENER) as its
// single argument, with no shell in between, and returns without waiting for the browser.
// Only http:, https: and mailto: links with no spaces or control characters are accepted; anything else
// is logged and refused. False when refused or when the opener cannot be started.
bool OpenUrl(std::string_view url);

// Whether OpenUrl would accept `url`.
bool IsOpenableUrl(std::string_view url);

}  // namespace engine
