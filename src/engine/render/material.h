#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace gm {

enum class Blend { Opaque, Alpha, Additive };

// Surface shaders, by the name of their .frag file in assets/shaders. Any other file there can be named as well.
namespace shaders {
inline constexpr const char* kToon = "toon";
inline constexpr const char* kUnlit = "unlit";
inline constexpr const char* kRadialArc = "radial_arc"; // unlit; "_Arc1" and "_Arc2" are degrees cut from either end
inline constexpr const char* kShield = "shield";        // a bubble; "damageRate" runs from 0 (whole) to 1 (worn out)
} // namespace shaders

struct Material;
using MaterialPtr = std::shared_ptr<Material>;

// How a surface is drawn. Materials that differ only in colour, texture placement, or between Alpha and Additive still
// share a draw call.
struct Material {
    std::string Shader = shaders::kToon;
    gm::Blend Blend = Blend::Opaque;
    gm::Color Color{1, 1, 1, 1}; // multiplies the vertex colours
    TexturePtr Texture;          // optional; multiplies them too
    Vec2 TextureOffset;
    Vec2 TextureScale{1, 1};
    bool DoubleSided = false;
    bool DepthTest = true; // off: shows through whatever stands before it
    bool Fog = true;
    bool SeeThrough = false; // toon only: gives way to the atmosphere's point kept in sight
    int Order = 0;           // blended surfaces are drawn by rising order, and within one order from far to near
    std::vector<std::pair<std::string, float>> Floats;

    // The shared default: opaque, toon-lit vertex colours.
    static const MaterialPtr& Default();
    static MaterialPtr Toon(gm::Color color = {1, 1, 1, 1}, gm::Blend blend = Blend::Opaque);
    static MaterialPtr Unlit(gm::Color color = {1, 1, 1, 1}, gm::Blend blend = Blend::Opaque, TexturePtr texture = {});
    // Alpha-blended, with one of the special shaders.
    static MaterialPtr WithShader(std::string shader, gm::Color color = {1, 1, 1, 1}, TexturePtr texture = {});

    // Sets the shader's uniform of that name; one that was never set is 0. Every shader knows "Offset_X", which scrolls
    // the texture.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
};

} // namespace gm
