/*
 * Loads templates and scenes from JSON files and caches the templates. Names are checked before
 * they are turned into file paths, the text is read whole, and the parser's messages go to the
 * log. Templates stay owned by the store and are lent out as pointers, while a scene is parsed
 * anew on each call and handed over by value.
 */
#include "engine/resources/ResourceStore.h"

#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/TemplateParser.h"

namespace engine {
namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void LogAll(const std::vector<std::string>& errors) {
    for (const std::string& e : errors) LogError("Resources", "{}", e);
}

}  // namespace

bool IsSafeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The <= matters for a trailing slash: "a/" leaves start at 2, equal to the size, so one more
    // pass sees an empty segment and refuses the path. "a//b" fails the same way on its middle
    // segment.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view segment = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

ResourceStore& ResourceStore::Global() {
    static ResourceStore store;
    return store;
}

std::filesystem::path ResourceStore::TemplateFile(std::string_view path) {
    return AssetsRoot() / "resources" / (std::string(path) + ".json");
}

std::filesystem::path ResourceStore::SceneFile(std::string_view name) {
    const std::string file = std::string(name) + ".json";
    // Hand-written scenes live in the assets; generated ones (the level) in the generated folder.
    std::filesystem::path written = AssetsRoot() / "scenes" / file;
    std::error_code ec;
    // The assets folder wins when both hold the scene. The generated path is returned without a
    // check, so callers have to handle a file that is not there.
    if (std::filesystem::exists(written, ec)) return written;
    return GeneratedAssetsRoot() / "scenes" / file;
}

const TemplateData* ResourceStore::LoadTemplate(std::string_view path) {
    ++requests_;
    const std::string key(path);
    // Looking in the cache before checking the path is sound because only paths that passed the
    // check are ever stored. Failures are not stored, so asking again for a missing template goes
    // back to disk.
    if (auto it = templates_.find(key); it != templates_.end()) return it->second.get();
    if (!IsSafeResourcePath(path)) {
        LogError("Resources", "refused resource path \"{}\"", path);
        return nullptr;
    }
    ++diskReads_;
    const std::filesystem::path file = TemplateFile(path);
    auto text = ReadFile(file);
    if (!text) {
        LogWarning("Resources", "no template at \"{}\"", path);
        return nullptr;
    }
    std::vector<std::string> errors;
    auto parsed = ParseTemplate(*text, key, file.string(), errors);
    // Logged before the result is tested, so messages appear both for a rejected file and for one
    // that parsed with faults.
    LogAll(errors);
    if (!parsed) return nullptr;
    // Held through a unique_ptr so the returned pointer stays valid when the map grows and
    // rehashes.
    auto stored = std::make_unique<TemplateData>(std::move(*parsed));
    const TemplateData* result = stored.get();
    templates_.emplace(key, std::move(stored));
    return result;
}

bool ResourceStore::TemplateExists(std::string_view path) const {
    // A cached template counts as existing even if its file has since gone.
    if (templates_.count(std::string(path))) return true;
    return IsSafeResourcePath(path) && std::filesystem::exists(TemplateFile(path));
}

bool ResourceStore::SceneExists(std::string_view name) {
    std::error_code ec;
    return IsSafeResourcePath(name) && std::filesystem::exists(SceneFile(name), ec);
}

std::optional<SceneData> ResourceStore::LoadScene(std::string_view name) {
    if (!IsSafeResourcePath(name)) {
        LogError("Resources", "refused scene name \"{}\"", name);
        return std::nullopt;
    }
    const std::filesystem::path file = SceneFile(name);
    auto text = ReadFile(file);
    if (!text) {
        LogError("Resources", "no scene \"{}\" ({})", name, file.string());
        return std::nullopt;
    }
    std::vector<std::string> errors;
    auto parsed = ParseScene(*text, std::string(name), file.string(), errors);
    LogAll(errors);
    return parsed;
}

// Destroys the cached templates, so pointers obtained from LoadTemplate must not be used
// afterwards.
void ResourceStore::Clear() {
    templates_.clear();
    requests_ = 0;
    diskReads_ = 0;
}

}  // namespace engine
