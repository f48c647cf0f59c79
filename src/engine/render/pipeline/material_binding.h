#pragma once

#include "engine/render/gpu/program.h"
#include "engine/render/material.h"

namespace gm {

// Makes a material's shader current, with its floats, and its texture on unit 0. The floats return to 0 afterwards,
// because other materials share the program.
class MaterialBinding {
public:
    MaterialBinding(const Material& material, std::string_view vertexFile, std::string_view defines);
    ~MaterialBinding();
    MaterialBinding(const MaterialBinding&) = delete;
    MaterialBinding& operator=(const MaterialBinding&) = delete;

    gpu::Program& GetProgram() const { return _program; }

private:
    const Material& _material;
    gpu::Program& _program;
};

} // namespace gm
