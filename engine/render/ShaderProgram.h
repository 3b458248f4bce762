#pragma once
// One linked GLSL program with its uniform locations looked up once by name.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class ShaderProgram {
public:
    // None, with the compiler's message logged, when a stage fails to compile or link.
    static std::unique_ptr<ShaderProgram> Build(std::string_view name, std::string_view vertexSource,
                                                std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    unsigned handle() const { return program_; }
    // -1 when the program has no such active uniform (GL then ignores writes to it).
    int Uniform(const std::string& name);

private:
    ShaderProgram() = default;

    unsigned program_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace engine
