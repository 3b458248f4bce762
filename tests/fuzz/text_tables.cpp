// A language file of translated rows.
#include <cstdint>
#include <string_view>

#include "game/text/LanguageFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The same bytes are read under both table names, each with its own number, and the returned
    // rows are dropped.
    game::LanguageRowsFromText(text, "text/Fuzzed.json", "VariblesGlobalText", 17);
    game::LanguageRowsFromText(text, "text/Fuzzed.json", "VariblesGlobalTextConst", 61);
    return 0;
}
