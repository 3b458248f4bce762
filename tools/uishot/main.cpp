// uishot: builds a scene file's UI at a screen size and writes its draw list as a PNG.
//   uishot --scene NAME --out FILE.png [--size WxH] [--assets DIR]
#include <stb_image_write.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "tools/uishot/DrawListRaster.h"

namespace {

struct Options {
    std::string scene;
    std::string out;
    int width = 1280;
    int height = 720;
};

// Reads flags in pairs with their values, and returns false for an unknown flag or unusable
// options.
bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--scene") {
            options.scene = value;
        } else if (flag == "--out") {
            options.out = value;
        } else if (flag == "--size") {
            // Both numbers are needed: "1920x1080" passes, but "1920" fills only the width and is
            // refused.
            if (std::sscanf(value, "%dx%d", &options.width, &options.height) != 2) return false;
        } else if (flag == "--assets") {
            // Takes effect during parsing, so the root is set before main loads the scene.
            engine::SetAssetsRoot(value);
        } else {
            return false;
        }
    }
    // The scan above accepts zero and negative sizes, so they are turned away here.
    return !options.scene.empty() && !options.out.empty() && options.width > 0 && options.height > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: uishot --scene NAME --out FILE.png [--size WxH] [--assets DIR]\n");
        return 2;
    }
    // Component registration and the screen size come first, so both are in place when the scene
    // is built and its UI laid out.
    engine::RegisterUiComponents();
    engine::Screen::SetSize(options.width, options.height);
    auto data = engine::ResourceStore::Global().LoadScene(options.scene);
    if (!data) return 1;
    engine::Scene scene(options.scene);
    // The active scene is a pointer to this local object. It is cleared below before either
    // return, so it does not outlive the scene.
    engine::Scene::SetActive(&scene);
    engine::BuildScene(*data, scene);
    // Pending starts run before the draw list is built, so what they change can show in the
    // picture.
    scene.RunPendingStarts();
    engine::UiDrawList list;
    scene.system<engine::UiSystem>().BuildDrawList(list);
    const tools::RgbImage image = tools::RasterizeDrawList(list);
    // The last argument is the length of a row in bytes, and a result of 0 means failure.
    const bool written = stbi_write_png(options.out.c_str(), image.width, image.height, 3,
                                        image.pixels.data(), image.width * 3) != 0;
    engine::Scene::SetActive(nullptr);
    if (!written) {
        engine::LogError("UI", "could not write {}", options.out);
        return 1;
    }
    // Four vertices make one quad, so 8 vertices are reported as 2 quads.
    engine::LogInfo("UI", "{} quads in {} draw commands written to {}", list.vertices.size() / 4,
                    list.commands.size(), options.out);
    return 0;
}
