#pragma once
// Turns template and scene files into TemplateData / SceneData, checking class names,
// field names and field value shapes against the class registry.
//
// Errors never stop the game: a file that is not JSON yields none; a bad part of a good
// file (unknown class, unknown field, value of the wrong type) is dropped, and each such
// fault adds one message naming the file, the object and the field.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/TemplateData.h"

namespace engine {

std::optional<TemplateData> ParseTemplate(std::string_view text, const std::string& path, const std::string& file,
                                          std::vector<std::string>& errors);
std::optional<SceneData> ParseScene(std::string_view text, const std::string& name, const std::string& file,
                                    std::vector<std::string>& errors);

}  // namespace engine
