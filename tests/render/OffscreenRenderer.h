#pragma once
// One offscreen OpenGL context and renderer for a test suite, made in SetUpTestSuite and dropped
// in TearDownTestSuite; `why` says what went wrong when none could be made (the tests then skip).
#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/log/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"

namespace engine::test {

struct OffscreenRenderer {
    std::unique_ptr<GlContext> context;
    std::unique_ptr<Renderer> renderer;
    std::string why;

    void Open(glm::ivec2 size, const char* title) {
        LogCapture log;
        context = GlContext::Open({WindowMode::Offscreen, size, title, false});
        if (context) renderer = Renderer::Create({std::filesystem::path(HM_TEST_ASSETS_DIR) / "textures", 2, {}});
        for (const std::string& line : log.messages()) why += line + "; ";
    }
    void Close() {
        renderer.reset();
        context.reset();
    }
    explicit operator bool() const { return context && renderer; }
};

}  // namespace engine::test
