// The executable's arguments, and a recording's arguments read back for a replay.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Arguments are separated by NUL bytes, as in argv.
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\0') {
            args.emplace_back();
        } else {
            args.back() += static_cast<char>(data[i]);
        }
    }
    const engine::ParseOutcome parsed = engine::ParseCommandLine(args);
    // What was accepted parses the same again (a replay starts from it).
    if (parsed.error.empty() && !engine::ParseCommandLine(parsed.options.recordedArgs).error.empty())
        __builtin_trap();
    return 0;
}
