/*
 * Compiles and links a vertex and a fragment stage into one GL program and caches its uniform
 * locations. Build returns an object only after a successful link, so its users never hold a
 * half-built program.
 */
#include "engine/render/ShaderProgram.h"

#include <string>

#include <epoxy/gl.h>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Returns 0 on failure, with the shader already deleted; otherwise the caller owns the shader.
GLuint Compile(std::string_view name, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // The length is passed because a string_view need not end in a null character.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    std::string log(1024, '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    LogError("Render", "shader {} ({}) does not compile: {}", name,
             stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.c_str());
    glDeleteShader(shader);
    return 0;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Build(std::string_view name, std::string_view vertexSource,
                                                    std::string_view fragmentSource) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    // A failed vertex stage skips the fragment stage, so fs is 0 if either fails.
    const GLuint fs = vs ? Compile(name, GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (!fs) {
        if (vs) glDeleteShader(vs);
        return nullptr;
    }
    std::unique_ptr<ShaderProgram> program(new ShaderProgram);
    program->program_ = glCreateProgram();
    glAttachShader(program->program_, vs);
    glAttachShader(program->program_, fs);
    glLinkProgram(program->program_);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program->program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string log(1024, '\0');
        glGetProgramInfoLog(program->program_, static_cast<GLsizei>(log.size()), nullptr, log.data());
        LogError("Render", "shader {} does not link: {}", name, log.c_str());
        // Dropping the unique_ptr deletes the program through the destructor.
        return nullptr;
    }
    return program;
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

int ShaderProgram::Uniform(const std::string& name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    const int location = glGetUniformLocation(program_, name.c_str());
    // A missing name is cached as -1 too, so GL is asked once per name.
    locations_.emplace(name, location);
    return location;
}

}  // namespace engine
