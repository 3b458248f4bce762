// textshot: lays out each given text with the engine's text service and writes them, one under
// the other, white on dark, to a PNG.
//   textshot --out FILE.png [--size PX] [--lang TAG] [--font NAME] [--width PX]
//            [--align left|center|right] [--file TEXTS.txt] [TEXT...]
// In texts, the two characters "\n" stand for a line break; a file gives one text per line.
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/text/TextEngine.h"
#include "tools/textshot/Composite.h"

namespace {

constexpr int kMargin = 16;
constexpr tools::Rgb kBackground{24, 24, 28};
constexpr tools::Rgb kInk{255, 255, 255};

// Texts stay in command-line order, with the lines of a file inserted where its --file stands.
struct Options {
    std::string out;
    engine::TextStyle style;
    std::vector<std::string> texts;
};

// Replaces only a backslash followed by n. Other backslashes, including one at the very end, are
// copied as they are.
std::string UnescapeNewlines(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const bool escape = text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n';
        out += escape ? '\n' : text[i];
        // Steps over the n as well, since the pair was turned into one character.
        i += escape ? 1 : 0;
    }
    return out;
}

// Appends to texts rather than replacing them, so --file can be repeated and mixed with plain
// texts. An empty line adds an empty text.
bool ReadTexts(const std::string& path, std::vector<std::string>& texts) {
    std::ifstream in(path);
    if (!in) return false;
    for (std::string line; std::getline(in, line);) texts.push_back(UnescapeNewlines(line));
    return true;
}

std::optional<engine::HorizontalAlign> ParseAlign(const std::string& name) {
    if (name == "left") return engine::HorizontalAlign::Left;
    if (name == "center" || name == "centre") return engine::HorizontalAlign::Center;
    if (name == "right") return engine::HorizontalAlign::Right;
    return std::nullopt;
}

// Returns nothing for bad arguments, which main answers with the usage message. When an option
// other than --file is repeated, the last value wins.
std::optional<Options> ParseArguments(int argc, char** argv) {
    Options options;
    options.style.pixelSize = 32;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // Guards each argv[++i] below against running past the end. It also means that a text
        // starting with two dashes cannot be given directly, only through a file.
        if (arg.starts_with("--") && !hasValue) return std::nullopt;
        if (arg == "--out")
            options.out = argv[++i];
        else if (arg == "--size")
            options.style.pixelSize = std::clamp(std::atoi(argv[++i]), 1, 512);
        else if (arg == "--lang")
            options.style.language = argv[++i];
        else if (arg == "--font")
            options.style.font = argv[++i];
        else if (arg == "--width")
            options.style.boxWidth = static_cast<float>(std::atof(argv[++i]));
        else if (arg == "--align") {
            const auto align = ParseAlign(argv[++i]);
            if (!align) return std::nullopt;
            options.style.horizontalAlign = *align;
        } else if (arg == "--file") {
            if (!ReadTexts(argv[++i], options.texts)) {
                // The index has already moved on to the value, so this names the file and not the
                // flag.
                engine::LogError("TextShot", "cannot read '{}'", argv[i]);
                return std::nullopt;
            }
        } else if (arg.starts_with("--")) {
            return std::nullopt;
        } else {
            options.texts.push_back(UnescapeNewlines(arg));
        }
    }
    if (options.out.empty() || options.texts.empty()) return std::nullopt;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseArguments(argc, argv);
    if (!options) {
        engine::LogError("TextShot",
                         "usage: textshot --out FILE.png [--size PX] [--lang TAG] [--font NAME] [--width PX] "
                         "[--align left|center|right] [--file TEXTS.txt] [TEXT...]");
        return 2;
    }
    // Composite reads this engine's atlas after the layout loop, so the engine must live until the
    // drawing is done.
    engine::TextEngine text;
    std::vector<std::shared_ptr<const engine::LaidOutText>> laidOut;
    // Starting from the box width keeps the full box visible around short texts, while a text
    // wider than the box still widens the image.
    float contentWidth = options->style.boxWidth;
    int missing = 0;
    for (const std::string& item : options->texts) {
        laidOut.push_back(text.layout(item, options->style));
        contentWidth = std::max(contentWidth, laidOut.back()->width);
        missing += laidOut.back()->missingGlyphs;
    }

    const int gap = options->style.pixelSize / 2;
    // Each text adds a gap, and the last one is taken off again for the image. Two texts 40 high
    // at size 32 give 32 + 56 + 56 - 16 = 128 rows.
    int height = kMargin * 2;
    for (const auto& item : laidOut) height += static_cast<int>(std::ceil(item->height)) + gap;
    const int width = static_cast<int>(std::ceil(contentWidth)) + kMargin * 2;
    tools::RgbImage image(width, height - gap, kBackground);

    // Unbounded texts align against the widest one, as a column would.
    const float factor = options->style.horizontalAlign == engine::HorizontalAlign::Left     ? 0.0f
                         : options->style.horizontalAlign == engine::HorizontalAlign::Center ? 0.5f
                                                                                             : 1.0f;
    int y = kMargin;
    for (const auto& item : laidOut) {
        // With a box width set there is no extra shift. Otherwise, with a widest text of 300, one
        // of 100 moves right by 100 when centred and by 200 when right-aligned.
        const float shift = options->style.boxWidth > 0 ? 0.0f : (contentWidth - item->width) * factor;
        tools::Composite(image, *item, text.atlas(), kMargin + static_cast<int>(shift), y, kInk);
        // Must round as the height sum above does, or the last text would miss the bottom margin.
        y += static_cast<int>(std::ceil(item->height)) + gap;
    }
    if (!stbi_write_png(options->out.c_str(), image.width, image.height, 3, image.pixels.data(),
                        image.width * 3)) {
        engine::LogError("TextShot", "cannot write '{}'", options->out);
        return 1;
    }
    engine::LogInfo("TextShot", "wrote {} ({}x{}, {} texts, {} missing glyphs)", options->out, image.width,
                    image.height, laidOut.size(), missing);
    // The image has been written even when this returns 3; that code tells a script that some
    // glyphs were missing.
    return missing == 0 ? 0 : 3;
}
