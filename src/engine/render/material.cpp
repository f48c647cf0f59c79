/*
 * Builds materials and keeps their named shader values. Unlit goes through WithShader and that
 * through Toon, each changing only what differs.
 */
#include "engine/render/material.h"

namespace gm {

const MaterialPtr& Material::Default() {
    static const MaterialPtr material = Toon();
    return material;
}

MaterialPtr Material::Toon(gm::Color color, gm::Blend blend) {
    auto material = std::make_shared<Material>();
    material->Color = color;
    material->Blend = blend;
    return material;
}

MaterialPtr Material::Unlit(gm::Color color, gm::Blend blend, TexturePtr texture) {
    MaterialPtr material = WithShader(shaders::kUnlit, color, std::move(texture));
    // WithShader leaves the blend at Alpha, so the one asked for has to be set after it.
    material->Blend = blend;
    return material;
}

MaterialPtr Material::WithShader(std::string shader, gm::Color color, TexturePtr texture) {
    MaterialPtr material = Toon(color, Blend::Alpha);
    material->Shader = std::move(shader);
    material->Texture = std::move(texture);
    return material;
}

void Material::SetFloat(std::string_view name, float value) {
    for (auto& [known, stored] : Floats) {
        if (known == name) {
            stored = value;
            return;
        }
    }
    // New names go to the end, and DrawState::Matches compares the lists in order, so the same
    // values first set in another order do not match.
    Floats.emplace_back(name, value);
}

float Material::GetFloat(std::string_view name) const {
    for (const auto& [known, stored] : Floats) {
        if (known == name) {
            return stored;
        }
    }
    return 0;
}

} // namespace gm
