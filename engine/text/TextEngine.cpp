/*
 * Answers a text request from the finished-layout cache, and on a miss builds the layout from
 * shaped paragraphs that have a cache of their own. A layout key holds the text and the full
 * style, a paragraph key only what affects shaping, so a new box size or alignment re-wraps text
 * without shaping it again. Entries are shared pointers, so emptying a cache leaves results
 * already handed out intact.
 */
#include "engine/text/TextEngine.h"

#include <functional>

#include "engine/text/LanguageTag.h"

namespace engine {
namespace {

// The shifts mix the running seed into each step, so the same values combined in another order
// give a different hash.
void HashCombine(size_t& seed, size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

size_t HashStyle(const TextStyle& s) {
    size_t h = std::hash<std::string>{}(s.font);
    HashCombine(h, std::hash<std::string>{}(s.language));
    HashCombine(h, std::hash<int>{}(s.pixelSize));
    HashCombine(h, std::hash<float>{}(s.lineSpacing));
    HashCombine(h, std::hash<float>{}(s.boxWidth));
    HashCombine(h, std::hash<float>{}(s.boxHeight));
    // Each enum gets its own bits: two for the three-valued ones, one for each overflow flag.
    // Right, Bottom, Wrap, Overflow, Auto packs to 2 + 8 + 0 + 32 + 0 = 42.
    const int enums = static_cast<int>(s.horizontalAlign) | static_cast<int>(s.verticalAlign) << 2 |
                      static_cast<int>(s.horizontalOverflow) << 4 |
                      static_cast<int>(s.verticalOverflow) << 5 | static_cast<int>(s.direction) << 6;
    HashCombine(h, std::hash<int>{}(enums));
    return h;
}

}  // namespace

size_t TextEngine::LayoutKeyHash::operator()(const LayoutKey& key) const {
    size_t h = std::hash<std::string>{}(key.text);
    HashCombine(h, HashStyle(key.style));
    return h;
}

size_t TextEngine::ParagraphKeyHash::operator()(const ParagraphKey& key) const {
    size_t h = std::hash<std::string>{}(key.text);
    HashCombine(h, std::hash<std::string>{}(key.family));
    HashCombine(h, std::hash<std::string>{}(key.languageTag));
    // Direction is 0 to 2, so multiplying the size by 4 leaves room for it: 16 pixels right to
    // left gives 66.
    HashCombine(h, std::hash<int>{}(key.pixelSize * 4 + static_cast<int>(key.direction)));
    return h;
}

TextEngine::TextEngine(TextEngineOptions options)
    : options_(options), atlas_(options.atlasPageSize), shaper_(fonts_) {}

std::shared_ptr<const LaidOutText> TextEngine::layout(std::string_view utf8, const TextStyle& style) {
    LayoutKey key{std::string(utf8), style};
    if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;

    const std::string languageTag = LanguageTagFor(style.language);
    const ParagraphShaper shapeParagraph = [&](std::string_view paragraph) {
        return shapeCached(paragraph, style, languageTag);
    };
    auto laidOut =
        std::make_shared<const LaidOutText>(LayOutText(utf8, style, shapeParagraph, fonts_, atlas_));
    // Emptying comes before the insert, so the new entry survives: with a capacity of 4096, the
    // 4097th text leaves a cache of one.
    if (layouts_.size() >= options_.layoutCacheCapacity) layouts_.clear();
    layouts_.emplace(std::move(key), laidOut);
    return laidOut;
}

ShapedParagraph TextEngine::shape(std::string_view utf8Paragraph, const TextStyle& style) {
    const std::string languageTag = LanguageTagFor(style.language);
    return shaper_.shape(utf8Paragraph, {style.font, languageTag, style.pixelSize, style.direction});
}

void TextEngine::clearCaches() {
    layouts_.clear();
    paragraphs_.clear();
}

std::shared_ptr<const ShapedParagraph> TextEngine::shapeCached(std::string_view paragraph,
                                                               const TextStyle& style,
                                                               const std::string& languageTag) {
    // The key uses the resolved tag, so language names that resolve to the same tag share an
    // entry.
    ParagraphKey key{std::string(paragraph), style.font, languageTag, style.pixelSize, style.direction};
    if (auto it = paragraphs_.find(key); it != paragraphs_.end()) return it->second;
    auto shaped = std::make_shared<const ShapedParagraph>(
        shaper_.shape(paragraph, {style.font, languageTag, style.pixelSize, style.direction}));
    if (paragraphs_.size() >= options_.paragraphCacheCapacity) paragraphs_.clear();
    paragraphs_.emplace(std::move(key), shaped);
    return shaped;
}

}  // namespace engine
