#pragma once
// A field that names a template by resource path ("E/FX/SoftFire"); read as a string.
#include <string>

#include "engine/resources/ResourceStore.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

struct TemplateRef {
    std::string path;
    bool empty() const { return path.empty(); }
    // Loaded on first use through the resource store; nullptr if the path names nothing.
    const TemplateData* get() const { return path.empty() ? nullptr : ResourceStore::Global().LoadTemplate(path); }
};

template <>
struct FieldCodec<TemplateRef> {
    static constexpr std::string_view kName = "template";
    static bool Read(const nlohmann::json& j, TemplateRef& out, const FieldContext& ctx, std::string& error) {
        return FieldCodec<std::string>::Read(j, out.path, ctx, error);
    }
    static nlohmann::json Write(const TemplateRef& v) { return v.path; }
};

}  // namespace engine
