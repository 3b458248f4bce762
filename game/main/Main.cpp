// hollowmere: the game's executable. Parses the arguments, reads the build settings and
// the project tables, then runs the frame loop headless or in a window.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "game/main/GameApp.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const engine::ParseOutcome parsed = engine::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "hollowmere: %s (see --help)\n", parsed.error.c_str());
        return 2;
    }
    return game::RunGame(parsed.options);
}
