/*
 * Lists each light while it is enabled; adding at the back keeps the order of enabling.
 */
#include "engine/render/light.h"

#include "engine/render/pipeline/render_scene.h"

namespace gm {

void Light::OnEnable() {
    RenderScene::Current().Lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(RenderScene::Current().Lights, this);
}

} // namespace gm
