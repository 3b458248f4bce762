/*
 * Turns a family name plus a language or code point into font ids, and ids into sized faces. A
 * request first goes through resolveFamily(), then a cache keyed by the resolved name, and on a
 * miss match() asks fontconfig while addFont() reads the file or finds it already loaded. Ids
 * index `fonts_`, which only grows, so an id handed out keeps its meaning. Sized faces open on
 * demand in face() and stay until the library is destroyed. Fontconfig itself is shared by the
 * live libraries through a process-wide count.
 */
#include "engine/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Libraries alive in the process: fontconfig's configuration is shared, so it is released only
// when the last one goes (it keeps allocations from its configuration files until FcFini).
int gLiveLibraries = 0;

constexpr std::string_view kSansFamily = "sans-serif";
constexpr std::string_view kFontResourcePrefix = "Fonts/";

// Scripts the interface shows, tried after the requested language so that a string mixing them
// still finds a font for each part.
constexpr std::array<std::string_view, 6> kFallbackLanguages{"en", "ru", "ar", "zh-cn", "ja", "ko"};

// Null means the file could not be opened. The bytes sit behind a shared pointer because FreeType
// reads from them in place for as long as a face on them is open.
std::shared_ptr<const std::vector<unsigned char>> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    return std::make_shared<const std::vector<unsigned char>>(std::istreambuf_iterator<char>(in),
                                                              std::istreambuf_iterator<char>());
}

// The pattern fontconfig matches: the family, plus a language set or a code point it must cover.
FcPattern* BuildPattern(std::string_view family, std::string_view languageTag,
                        std::optional<char32_t> codepoint) {
    FcPattern* pattern = FcPatternCreate();
    // A string_view need not end in a NUL, which fontconfig's C strings require, so it is copied
    // first. The pattern keeps its own copy, and the local may go away.
    const std::string familyName(family);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyName.c_str()));
    if (!languageTag.empty()) {
        FcLangSet* langs = FcLangSetCreate();
        const std::string tag(languageTag);
        FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(tag.c_str()));
        FcPatternAddLangSet(pattern, FC_LANG, langs);
        FcLangSetDestroy(langs);
    }
    if (codepoint) {
        FcCharSet* chars = FcCharSetCreate();
        FcCharSetAddChar(chars, *codepoint);
        FcPatternAddCharSet(pattern, FC_CHARSET, chars);
        FcCharSetDestroy(chars);
    }
    // The configuration's rules run first and the defaults then fill what is still unset;
    // FcFontMatch() expects a pattern prepared by both. The caller owns the result and must
    // destroy it.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

}  // namespace

FontLibrary::FontLibrary() {
    // Counted before anything can fail, because the destructor counts down regardless of how
    // start-up went. With a null `library_` the object still works, but addFont() then finds
    // nothing.
    ++gLiveLibraries;
    if (!FcInit()) LogError("Text", "fontconfig could not load its configuration; no fonts will be found");
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        LogError("Text", "FreeType failed to start; text will not render");
    }
}

FontLibrary::~FontLibrary() {
    // FT_Done_FreeType() destroys the faces still open on the library, so sized faces and charmap
    // faces are closed before it. Left to member destruction, the FontFace destructors would run
    // after this body and close their faces a second time.
    for (auto& font : fonts_) {
        font.sizes.clear();
        if (font.charmapFace) FT_Done_Face(font.charmapFace);
    }
    if (library_) FT_Done_FreeType(library_);
    if (--gLiveLibraries == 0) FcFini();
}

void FontLibrary::setAlias(std::string logicalName, std::string family) {
    aliases_[std::move(logicalName)] = std::move(family);
    // This also ends the references fallbackChain() returned earlier, so a caller must fetch its
    // chain again after setting an alias.
    chains_.clear();
    coverage_.clear();
}

std::string FontLibrary::resolveFamily(std::string_view name) const {
    // An alias wins over the built-in names, so "sans" can be redirected. The look-up happens
    // once: an alias pointing to another alias is not followed. Without an alias,
    // "Fonts/Title.ttf" gives "sans-serif", and an unknown name passes through unchanged.
    if (auto it = aliases_.find(std::string(name)); it != aliases_.end()) return it->second;
    if (name.empty() || name == "sans" || name.starts_with(kFontResourcePrefix))
        return std::string(kSansFamily);
    return std::string(name);
}

const std::vector<FontId>& FontLibrary::fallbackChain(std::string_view family, std::string_view languageTag) {
    const std::string resolved = resolveFamily(family);
    // Built from the resolved name, so two aliases of one family share an entry: "sans" with "ar"
    // gives "sans-serif|ar".
    const std::string key = resolved + '|' + std::string(languageTag);
    if (auto it = chains_.find(key); it != chains_.end()) return it->second;

    std::vector<FontId> chain;
    // Fontconfig may answer several languages with the same font; the first position is kept, so a
    // chain holds at most seven distinct ids.
    const auto append = [&chain](std::optional<FontId> id) {
        if (id && std::find(chain.begin(), chain.end(), *id) == chain.end()) chain.push_back(*id);
    };
    append(match(resolved, languageTag, std::nullopt));
    for (std::string_view lang : kFallbackLanguages) append(match(resolved, lang, std::nullopt));
    if (chain.empty()) LogWarning("Text", "no font found for family '{}' ({})", resolved, languageTag);
    // An empty chain is cached too, which keeps the warning from repeating for this key. The
    // returned reference survives later insertions, since unordered_map does not move its
    // elements.
    return chains_.emplace(key, std::move(chain)).first->second;
}

std::optional<FontId> FontLibrary::fontCovering(char32_t codepoint, std::string_view family) {
    const std::string resolved = resolveFamily(family);
    // For example, U+0416 in the plain family has the key "sans-serif|1046". A failed search is
    // stored as nullopt and not asked again until an alias changes.
    const std::string key = resolved + '|' + std::to_string(static_cast<uint32_t>(codepoint));
    if (auto it = coverage_.find(key); it != coverage_.end()) return it->second;
    std::optional<FontId> found = match(resolved, "", codepoint);
    // fontconfig always answers with its closest font; keep it only if it really has the glyph.
    if (found && !hasCodepoint(*found, codepoint)) {
        LogWarning("Text", "no installed font has U+{:04X}", static_cast<uint32_t>(codepoint));
        found.reset();
    }
    return coverage_.emplace(key, found).first->second;
}

bool FontLibrary::hasCodepoint(FontId font, char32_t codepoint) const {
    // Index 0 is FreeType's missing-glyph slot, so it means the character map lacks the code
    // point. `font` is not range-checked here.
    const FT_Face face = fonts_[font].charmapFace;
    return face && FT_Get_Char_Index(face, codepoint) != 0;
}

FontFace* FontLibrary::face(FontId font, int pixelSize) {
    HM_ASSERT(font < fonts_.size(), "use a FontId returned by this library");
    HM_ASSERT(pixelSize >= 1 && pixelSize <= 512, "text pixel sizes lie in 1..512");
    LoadedFont& loaded = fonts_[font];
    // A face that failed to open stays in its slot, so later calls return null without trying or
    // logging again. Successful pointers remain valid when `fonts_` grows, because the FontFace
    // lives on the heap.
    auto& slot = loaded.sizes[pixelSize];
    if (!slot) {
        slot = std::make_unique<FontFace>(library_, loaded.data, loaded.source.index, pixelSize);
        if (!slot->ok()) LogError("Text", "cannot open '{}' at {} px", loaded.source.file, pixelSize);
    }
    return slot->ok() ? slot.get() : nullptr;
}

std::optional<FontId> FontLibrary::match(std::string_view family, std::string_view languageTag,
                                         std::optional<char32_t> codepoint) {
    FcPattern* pattern = BuildPattern(family, languageTag, codepoint);
    FcResult result = FcResultNoMatch;
    FcPattern* matched = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!matched) return std::nullopt;
    // The string belongs to `matched`, so the pattern is destroyed only after addFont() has copied
    // the path. If the pattern has no index, 0 stays, the first face of the file.
    FcChar8* file = nullptr;
    int index = 0;
    std::optional<FontId> id;
    if (FcPatternGetString(matched, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(matched, FC_INDEX, 0, &index);
        id = addFont(reinterpret_cast<const char*>(file), index);
    }
    FcPatternDestroy(matched);
    return id;
}

std::optional<FontId> FontLibrary::addFont(const std::string& file, int index) {
    // Path and index together identify a font, so two faces of one collection get separate ids.
    for (size_t i = 0; i < fonts_.size(); ++i) {
        if (fonts_[i].source.file == file && fonts_[i].source.index == index) return static_cast<FontId>(i);
    }
    if (!library_) return std::nullopt;
    LoadedFont font;
    font.data = ReadFile(file);
    if (!font.data || FT_New_Memory_Face(library_, font.data->data(), static_cast<FT_Long>(font.data->size()),
                                         index, &font.charmapFace) != 0) {
        LogError("Text", "cannot read font '{}' (face {})", file, index);
        return std::nullopt;
    }
    font.source = {file, index, font.charmapFace->family_name ? font.charmapFace->family_name : ""};
    // Moving the entry leaves the font bytes where they are, so the pointer FreeType holds into
    // them stays good.
    fonts_.push_back(std::move(font));
    return static_cast<FontId>(fonts_.size() - 1);
}

}  // namespace engine
