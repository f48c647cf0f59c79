/*
 * Pictures a model at fine detail as a texture, and registers sprites that make that picture
 * through a callback.
 */
#include "content/kit/model/icon.h"

#include "engine/ui/sprite.h"

namespace gm::models {

TexturePtr IconOf(const Model& model, const SnapshotSettings& view) {
    return SnapshotTexture([&model](Node& stage) { model.BuildOnce(stage, Detail::Fine); }, view);
}

void RegisterIcon(std::string spriteName, const Model& model, const SnapshotSettings& view) {
    // The callback holds a reference to the model but its own copy of the view.
    Sprites::Register(std::move(spriteName), [&model, view] { return IconOf(model, view); });
}

void RegisterIcon(std::string spriteName, ModelFunction function, const SnapshotSettings& view) {
    RegisterIcon(std::move(spriteName), Model::Of(function), view);
}

} // namespace gm::models
