/*
 * Runs the Dear ImGui debug windows over an SDL and OpenGL game. Events enter through Handle, and
 * each Draw call builds one complete ImGui frame: scene tree, inspector, then frame figures. The
 * tree and the inspector share selected_, which a click in the tree sets. Component fields travel
 * as JSON: a field is written out, shown as a widget that suits its shape, and read back only when
 * the user changed it.
 */
#include "engine/platform/sdl/DebugOverlay.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <epoxy/gl.h>
// SDL's GL header must come after epoxy's.
#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <nlohmann/json.hpp>

#include "engine/render/DebugLineSources.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShaderSources.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Edits write through the registry as if from data; references resolve from the scene root.
FieldContext SceneContext(const Scene& scene) {
    FieldContext ctx;
    ctx.tree = &scene;
    // The lambda captures nothing and gets the scene back through the untyped tree pointer, so
    // tree must point to a Scene. The context only borrows that scene and must not outlive it.
    ctx.resolve = [](const void* tree, std::string_view path) -> GameObject* {
        return static_cast<const Scene*>(tree)->Find(path);
    };
    return ctx;
}

// One field as a widget of its JSON shape; returns the edited value when the user changed it.
bool EditValue(const char* label, nlohmann::json& value) {
    if (value.is_boolean()) {
        bool b = value.get<bool>();
        if (!ImGui::Checkbox(label, &b)) return false;
        value = b;
        return true;
    }
    // Integers must be tested before is_number, which is true for them as well; otherwise they
    // would get the float widget and be stored back as floats.
    if (value.is_number_integer()) {
        int i = value.get<int>();
        if (!ImGui::InputInt(label, &i)) return false;
        value = i;
        return true;
    }
    if (value.is_number()) {
        float f = value.get<float>();
        if (!ImGui::DragFloat(label, &f, 0.01f)) return false;
        value = f;
        return true;
    }
    // Only arrays of two to four numbers get the multi-part drag widget; v below has room for
    // four. Other arrays are edited as JSON text.
    const bool vector = value.is_array() && value.size() >= 2 && value.size() <= 4 &&
                        std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_number(); });
    if (vector) {
        float v[4] = {};
        for (std::size_t i = 0; i < value.size(); ++i) v[i] = value[i].get<float>();
        if (!ImGui::DragScalarN(label, ImGuiDataType_Float, v, static_cast<int>(value.size()), 0.01f))
            return false;
        // Every element is stored back as a float, including those the user did not touch.
        for (std::size_t i = 0; i < value.size(); ++i) value[i] = v[i];
        return true;
    }
    char buffer[256];
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    std::snprintf(buffer, sizeof(buffer), "%s", text.c_str());
    // Reports a change only on Enter, so half-typed text never reaches the field or the JSON
    // parser.
    if (!ImGui::InputText(label, buffer, sizeof(buffer), ImGuiInputTextFlags_EnterReturnsTrue)) return false;
    if (value.is_string()) {
        value = std::string(buffer);
        return true;
    }
    // With exceptions turned off, bad JSON yields a discarded value; the edit is then dropped and
    // the field keeps its content.
    nlohmann::json parsed = nlohmann::json::parse(buffer, nullptr, false);
    if (parsed.is_discarded()) return false;
    value = std::move(parsed);
    return true;
}

}  // namespace

DebugOverlay::DebugOverlay(SDL_Window* window, void* glContext) {
    IMGUI_CHECKVERSION();
    // The context must exist before GetIO, the style call and both backends, which all work on the
    // current context.
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini left in the working folder
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init(kGlslVersion);
}

DebugOverlay::~DebugOverlay() {
    // Teardown runs in reverse: the backends keep their state in the ImGui context, so it has to
    // be destroyed last.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DebugOverlay::Handle(const SDL_Event& event) {
    // While hidden, events are not forwarded to ImGui either.
    if (!visible_) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // F1 is handed on to the caller even while ImGui is using the keyboard, so typing in a
            // field cannot swallow that key.
            return io.WantCaptureKeyboard && event.key.keysym.scancode != SDL_SCANCODE_F1;
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        default:
            return false;
    }
}

void DebugOverlay::AddDebugLines(Scene& scene, RenderFrame& frame) {
    DebugLineSources::Collect(scene, frame.debugLines);
}

void DebugOverlay::Draw(Scene& scene, const RenderStats& stats) {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // The first call has no earlier counter to subtract, so it records no sample. After that, each
    // sample is the time between two Draw calls: 20,000,000 ticks at 1,000,000,000 per second is
    // 20 ms. frameIndex_ keeps growing and the modulo picks the slot, so index 121 writes slot 1
    // of 120.
    if (lastTicks_ != 0) {
        frameMs_[frameIndex_++ % frameMs_.size()] =
            static_cast<float>(1000.0 * static_cast<double>(now - lastTicks_) /
                               static_cast<double>(SDL_GetPerformanceFrequency()));
    }
    lastTicks_ = now;

    // Both backends must start their frame before ImGui::NewFrame, and Render must finish before
    // GetDrawData is used. The tree comes before the inspector so that a click shows the new
    // object in the same frame.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    DrawTree(scene);
    DrawInspector(scene);
    DrawFrameWindow(stats);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugOverlay::DrawTree(Scene& scene) {
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(260, 380), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Scene")) {
        ImGui::Text("%s: %zu objects", scene.name().c_str(), scene.objectCount());
        ImGui::Separator();
        for (GameObject* root : scene.rootObjects()) DrawNode(*root);
    }
    // End pairs with Begin even when Begin returns false for a collapsed window, so it stays
    // outside the if.
    ImGui::End();
}

void DebugOverlay::DrawNode(GameObject& object) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (object.transform().childCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (selected_.get() == &object) flags |= ImGuiTreeNodeFlags_Selected;
    // The push and the pop below rest on the same test, so the object's active state must not
    // change between them, or ImGui's colour stack goes out of balance.
    if (!object.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.5f, 0.5f, 0.5f, 1.0f));
    // The object's id serves as the ImGui id, so objects with the same name keep separate open and
    // click states.
    const bool open = ImGui::TreeNodeEx(reinterpret_cast<void*>(static_cast<std::uintptr_t>(object.id())),
                                        flags, "%s", object.name().c_str());
    if (!object.activeInHierarchy()) ImGui::PopStyleColor();
    // Refers to the last item submitted, the tree node above, so no other widget may come between
    // them.
    if (ImGui::IsItemClicked()) selected_ = Ref<GameObject>(&object);
    // TreePop belongs only to a node that returned open, hence the early return before the
    // recursion.
    if (!open) return;
    for (Transform* child : object.transform().children()) DrawNode(child->gameObject());
    ImGui::TreePop();
}

void DebugOverlay::DrawInspector(Scene& scene) {
    ImGui::SetNextWindowPos(ImVec2(280, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(340, 380), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Inspector")) {
        GameObject* object = selected_.get();
        if (!object) {
            ImGui::TextDisabled("pick an object in the scene tree");
        } else {
            bool active = object->activeSelf();
            if (ImGui::Checkbox(object->name().c_str(), &active)) object->SetActive(active);
            ImGui::Text("tag %s, layer %d (%s)", object->tag().c_str(), object->layer(),
                        Layers::LayerToName(object->layer()).c_str());
            Transform& t = object->transform();
            // These are copies for the widgets to edit. Passing &p.x works because a glm::vec3
            // holds its three floats in a row. Each setter runs only when its widget reports a
            // change, so an untouched transform is not rewritten through Euler angles every frame.
            glm::vec3 p = t.localPosition(), e = t.localEulerAngles(), s = t.localScale();
            if (ImGui::DragFloat3("position", &p.x, 0.01f)) t.setLocalPosition(p);
            if (ImGui::DragFloat3("rotation", &e.x, 0.5f)) t.setLocalEulerAngles(e);
            if (ImGui::DragFloat3("scale", &s.x, 0.01f)) t.setLocalScale(s);
            DrawComponents(scene, *object);
        }
    }
    ImGui::End();
}

void DebugOverlay::DrawComponents(Scene& scene, GameObject& object) {
    const FieldContext ctx = SceneContext(scene);
    int index = 0;
    for (const auto& component : object.components()) {
        // Every component uses the same "##enabled" label and titles can repeat, so the index
        // keeps their widget ids apart.
        ImGui::PushID(index++);
        const std::string title =
            component->className().empty() ? "(unregistered)" : std::string(component->className());
        bool enabled = component->enabled();
        if (ImGui::Checkbox("##enabled", &enabled)) component->setEnabled(enabled);
        ImGui::SameLine();
        if (ImGui::CollapsingHeader(title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            // Walks from the component's own class up through its bases, so inherited fields are
            // listed after the class's own. A null classInfo shows no fields.
            for (const ClassInfo* info = component->classInfo(); info; info = info->base) {
                for (const FieldInfo& field : info->fields) {
                    nlohmann::json value = field.write(*component);
                    std::string error;
                    if (EditValue(field.name.c_str(), value)) field.read(component.get(), value, ctx, error);
                }
            }
        }
        ImGui::PopID();
    }
}

void DebugOverlay::DrawFrameWindow(const RenderStats& stats) {
    ImGui::SetNextWindowPos(ImVec2(630, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(300, 260), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Frame")) {
        float sum = 0.0f, worst = 0.0f;
        for (float ms : frameMs_) {
            sum += ms;
            worst = std::max(worst, ms);
        }
        // The mean covers the whole ring: 120 samples of 20 ms sum to 2400, giving 20.0 ms and 50
        // fps. Before the first sample the mean is zero, and the check below avoids dividing by
        // it.
        const float mean = sum / static_cast<float>(frameMs_.size());
        ImGui::Text("%.1f ms (%.0f fps), worst %.1f ms", mean, mean > 0 ? 1000.0f / mean : 0.0f, worst);
        // The plot starts at the slot to be overwritten next, which is the oldest once the ring is
        // full, so time runs from left to right. The scale is fixed at 0 to 50 ms, so bar heights
        // stay comparable from frame to frame.
        ImGui::PlotLines("##frames", frameMs_.data(), static_cast<int>(frameMs_.size()),
                         static_cast<int>(frameIndex_ % frameMs_.size()), nullptr, 0.0f, 50.0f,
                         ImVec2(0, 50));
        ImGui::Text("draw calls %d, drawn %d, culled %d", stats.drawCalls, stats.itemsDrawn,
                    stats.itemsCulled);
        ImGui::Text("particles %d, lines %d", stats.particles, stats.lines);
        int quality = Graphics::qualityLevel();
        if (ImGui::SliderInt("quality", &quality, 0, 5)) Graphics::SetQualityLevel(quality);
        // Taken by reference so that the checkbox changes the entry's own shown flag rather than a
        // copy.
        for (DebugLineSources::Entry& source : DebugLineSources::All())
            ImGui::Checkbox(source.name.c_str(), &source.shown);
    }
    ImGui::End();
}

}  // namespace engine
