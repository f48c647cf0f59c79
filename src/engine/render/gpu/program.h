#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/mat4.h"
#include "engine/math/vec.h"

namespace gm {
class Texture;
}

namespace gm::gpu {

class TextureObject;

// A pair of shaders from assets/shaders. The files have no #version or precision lines, and may #include "others".
class Program {
public:
    // Compiles on first use and throws StartupError if that fails. `defines` is a list of names with spaces between.
    // The program is made current, and lasts as long as the window, or until a change of scene finds that the scene
    // before it did not use it (ForgetProgramsUnusedThisRound).
    static Program& Use(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines = {});

    Program(std::string_view vertexFile, std::string_view fragmentFile, std::string_view defines);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // These set uniforms of the current program. One that the shaders lack is ignored.
    void Set(std::string_view name, float value);
    void Set(std::string_view name, Vec2 value);
    void Set(std::string_view name, Vec3 value);
    void Set(std::string_view name, Vec4 value);
    void Set(std::string_view name, Color value); // a vec4
    void Set(std::string_view name, const Mat4& value);
    void Set(std::string_view name, std::span<const Vec4> values);
    // Producing a lazy texture may draw a snapshot; all state is as before when this returns.
    void SetTexture(std::string_view name, int unit, const Texture& texture);
    void SetTexture(std::string_view name, int unit, const TextureObject& texture);

private:
    int Location(std::string_view name);

    unsigned _id = 0;
    std::vector<std::pair<std::string, int>> _locations;
};

} // namespace gm::gpu
