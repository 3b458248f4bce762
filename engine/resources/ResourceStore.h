#pragma once
// Templates and scenes by resource path, read from the assets folder:
//   template "E/Objects/Axe"  ->  <assets>/resources/E/Objects/Axe.json
//   scene    "Game0"          ->  <assets>/scenes/Game0.json, else <generated>/scenes/Game0.json
// A template is read from disk once and kept for the whole run.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/resources/TemplateData.h"

namespace engine {

class ResourceStore {
public:
    static ResourceStore& Global();

    // The template at `path`, or nullptr (one log line) if there is none or the file is not
    // JSON. Faults inside a good file are logged once, when it is first read.
    const TemplateData* LoadTemplate(std::string_view path);
    bool TemplateExists(std::string_view path) const;
    // Whether a scene file of that name is there to load (it may still be bad inside).
    static bool SceneExists(std::string_view name);
    std::optional<SceneData> LoadScene(std::string_view name);

    // How often LoadTemplate was asked, and how often it went to disk.
    std::size_t requestCount() const { return requests_; }
    std::size_t diskReadCount() const { return diskReads_; }
    // Forgets every loaded template (tests, or after the assets folder changed).
    void Clear();

    static std::filesystem::path TemplateFile(std::string_view path);
    static std::filesystem::path SceneFile(std::string_view name);

private:
    std::unordered_map<std::string, std::unique_ptr<TemplateData>> templates_;
    std::size_t requests_ = 0;
    std::size_t diskReads_ = 0;
};

// A resource path taken from data is a relative path of plain names: no "..", no root,
// no backslashes. Anything else is refused.
bool IsSafeResourcePath(std::string_view path);

}  // namespace engine
