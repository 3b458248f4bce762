// Scene and template files, checked against every class the game registers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/AssetsRoot.h"
#include "engine/resources/TemplateParser.h"
#include "game/main/GameSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The initialiser of a static runs once, on the first input, so later inputs reuse the loaded
    // tables and registered classes.
    static const bool registered = [] {
        game::LoadProjectTables(HM_TEST_ASSETS_DIR);
        game::RegisterAllClasses();
        return true;
    }();
    (void)registered;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> errors;
    // Both parsers get the same bytes. Their results and messages are dropped, so only a crash or
    // a sanitizer report fails an input.
    engine::ParseScene(text, "Fuzzed", "Fuzzed.json", errors);
    engine::ParseTemplate(text, "E/Fuzzed", "E/Fuzzed.json", errors);
    return 0;
}
