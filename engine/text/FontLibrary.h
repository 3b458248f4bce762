#pragma once
// Finds the system fonts for a family and a language through fontconfig and owns them: each font
// file is read once and opened at every pixel size text asks for. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text/FontFace.h"

namespace engine {

// Index of a font (one face of one file) in the library; stable for the library's lifetime.
using FontId = uint16_t;

struct FontSource {
    std::string file;
    int index = 0;  // face inside a collection file
    std::string family;
};

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Makes `logicalName` stand for a fontconfig family. Built in: "sans" and every resource path
    // under "Fonts/" resolve to the plain sans-serif family, since no font files ship with the data.
    void setAlias(std::string logicalName, std::string family);
    std::string resolveFamily(std::string_view name) const;

    // The fonts to try, in order, for text in `languageTag` (see LanguageTagFor): the family's best
    // match for that language first, then its matches for the other scripts the interface uses, so
    // mixed strings find every glyph. Empty when fontconfig finds no font at all.
    const std::vector<FontId>& fallbackChain(std::string_view family, std::string_view languageTag);

    // A font that has `codepoint`, asked of fontconfig when no font in a chain has it.
    std::optional<FontId> fontCovering(char32_t codepoint, std::string_view family);

    bool hasCodepoint(FontId font, char32_t codepoint) const;
    const FontSource& source(FontId font) const { return fonts_[font].source; }

    // The font at `pixelSize` (1 to 512), opened on first use; null if the file cannot be opened.
    FontFace* face(FontId font, int pixelSize);

private:
    struct LoadedFont {
        FontSource source;
        std::shared_ptr<const std::vector<unsigned char>> data;
        FT_Face charmapFace = nullptr;  // unsized face used only for code point look-ups
        std::map<int, std::unique_ptr<FontFace>> sizes;
    };

    std::optional<FontId> match(std::string_view family, std::string_view languageTag,
                                std::optional<char32_t> codepoint);
    std::optional<FontId> addFont(const std::string& file, int index);

    FT_Library library_ = nullptr;
    std::vector<LoadedFont> fonts_;
    std::unordered_map<std::string, std::string> aliases_;
    std::unordered_map<std::string, std::vector<FontId>> chains_;      // key: family + '|' + tag
    std::unordered_map<std::string, std::optional<FontId>> coverage_;  // key: family + '|' + code point
};

}  // namespace engine
