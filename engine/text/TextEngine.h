#pragma once
// The text service the UI uses: fonts, shaping, layout and the glyph atlas behind one call, with
// shaped paragraphs and finished layouts cached so unchanged text costs a look-up. Main thread only.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Shaper.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace engine {

struct TextEngineOptions {
    int atlasPageSize = 1024;
    // Entries kept per cache; a full cache is emptied and refills with what is still shown, which
    // keeps memory bounded without bookkeeping on every look-up.
    size_t layoutCacheCapacity = 4096;
    size_t paragraphCacheCapacity = 4096;
};

class TextEngine {
public:
    explicit TextEngine(TextEngineOptions options = {});

    // The laid-out text; the same text and style give the same object back until a cache empties.
    // Holding the result keeps it valid regardless.
    std::shared_ptr<const LaidOutText> layout(std::string_view utf8, const TextStyle& style);

    // One paragraph shaped, uncached: for tools and measurements that need the glyph runs.
    ShapedParagraph shape(std::string_view utf8Paragraph, const TextStyle& style);

    FontLibrary& fonts() { return fonts_; }
    GlyphAtlas& atlas() { return atlas_; }
    void clearCaches();

private:
    struct LayoutKey {
        std::string text;
        TextStyle style;
        bool operator==(const LayoutKey&) const = default;
    };
    struct LayoutKeyHash {
        size_t operator()(const LayoutKey& key) const;
    };
    struct ParagraphKey {
        std::string text;
        std::string family;
        std::string languageTag;
        int pixelSize = 0;
        TextDirection direction = TextDirection::Auto;
        bool operator==(const ParagraphKey&) const = default;
    };
    struct ParagraphKeyHash {
        size_t operator()(const ParagraphKey& key) const;
    };

    std::shared_ptr<const ShapedParagraph> shapeCached(std::string_view paragraph, const TextStyle& style,
                                                       const std::string& languageTag);

    TextEngineOptions options_;
    FontLibrary fonts_;
    GlyphAtlas atlas_;
    Shaper shaper_;
    std::unordered_map<LayoutKey, std::shared_ptr<const LaidOutText>, LayoutKeyHash> layouts_;
    std::unordered_map<ParagraphKey, std::shared_ptr<const ShapedParagraph>, ParagraphKeyHash> paragraphs_;
};

}  // namespace engine
