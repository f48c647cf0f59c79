/*
 * Selects a material's program and sets its floats and texture on construction, then zeroes the
 * same floats on destruction.
 */
#include "engine/render/pipeline/material_binding.h"

#include <fmt/format.h>

namespace gm {
namespace {

gpu::Program& UseProgram(const Material& material, std::string_view vertexFile, std::string_view defines) {
    fmt::memory_buffer file; // on the stack
    fmt::format_to(fmt::appender(file), "{}.frag", material.Shader);
    return gpu::Program::Use(vertexFile, {file.data(), file.size()}, defines);
}

} // namespace

MaterialBinding::MaterialBinding(const Material& material, std::string_view vertexFile, std::string_view defines)
    : _material(material), _program(UseProgram(material, vertexFile, defines)) {
    if (material.Texture)
        _program.SetTexture("uTexture", 0, *material.Texture);
    for (const auto& [name, value] : material.Floats)
        _program.Set(name, value);
}

MaterialBinding::~MaterialBinding() {
    // The material is read again here, so it must outlive the binding; a float removed from it
    // meanwhile would keep its value in the shared program.
    for (const auto& [name, value] : _material.Floats)
        _program.Set(name, 0.f);
}

} // namespace gm
