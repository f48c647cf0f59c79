/*
 * Keeps the enabled environments in order in the current RenderScene: the last one rules, and
 * disabling it brings back the one before.
 */
#include "engine/render/environment.h"

#include "engine/render/pipeline/render_scene.h"

namespace gm {

Atmosphere& Environment::Current() {
    RenderScene& scene = RenderScene::Current();
    return scene.Environments.empty() ? scene.DefaultAtmosphere : *scene.Environments.back();
}

void Environment::OnEnable() {
    RenderScene::Current().Environments.push_back(this);
}

void Environment::OnDisable() {
    std::erase(RenderScene::Current().Environments, this);
}

} // namespace gm
