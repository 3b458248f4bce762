// textrows: chosen rows of one text table in all twelve languages, one line per language
// ("German: Du brauchst die Autoschlüssel | Spielen"), line breaks written as the two characters
// "\n". Feed it to textshot to see every translation at once:
//   textrows --table VariblesGlobalTextConst --row 7 --row 19 | textshot --file /dev/stdin --out x.png
// Options: --table VariblesGlobalText|VariblesGlobalTextConst, --row N (repeatable), --assets DIR.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/resources/AssetsRoot.h"
#include "game/text/LanguageFiles.h"
#include "game/text/TableLanguage.h"
#include "game/text/TextTables.h"

namespace {

struct Options {
    std::string table;
    int usedRows = 0;
    std::vector<int> rows;
};

std::optional<int> UsedRowsOf(const std::string& table) {
    if (table == game::VariblesGlobalText::kTableKey) return game::VariblesGlobalText::kUsedRows;
    if (table == game::VariblesGlobalTextConst::kTableKey) return game::VariblesGlobalTextConst::kUsedRows;
    return std::nullopt;
}

std::optional<Options> ParseArguments(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        const std::string value = argv[i + 1];
        if (arg == "--table")
            options.table = value;
        else if (arg == "--row")
            options.rows.push_back(std::atoi(value.c_str()));
        else if (arg == "--assets")
            engine::SetAssetsRoot(value);
        else
            return std::nullopt;
    }
    if (argc % 2 == 0) return std::nullopt;  // an option without its value
    const std::optional<int> used = UsedRowsOf(options.table);
    if (!used || options.rows.empty()) return std::nullopt;
    options.usedRows = *used;
    for (int row : options.rows) {
        if (row < 0 || row >= options.usedRows) return std::nullopt;
    }
    return options;
}

std::string EscapeNewlines(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseArguments(argc, argv);
    if (!options) {
        engine::LogError(
            "TextRows",
            "usage: textrows --table VariblesGlobalText|VariblesGlobalTextConst --row N [--row N...] "
            "[--assets DIR]; rows must be ones the table fills");
        return 2;
    }
    int failed = 0;
    for (std::string_view language : game::kTableLanguages) {
        const std::vector<std::string>* texts =
            game::LanguageRows(language, options->table, options->usedRows);
        if (!texts) {
            ++failed;
            continue;
        }
        std::string line = std::string(language) + ":";
        for (int row : options->rows)
            line += (line.back() == ':' ? " " : " | ") + EscapeNewlines((*texts)[row]);
        std::printf("%s\n", line.c_str());
    }
    return failed == 0 ? 0 : 1;
}
