#pragma once

#include <string>

#include "content/kit/model/model.h"
#include "engine/render/snapshot.h"

namespace gm::models {

// A three-quarter view with an outline bold enough to survive being shown small.
inline constexpr SnapshotSettings kIconView{.Yaw = 35, .Pitch = 20, .Fill = 0.92f, .OutlineWidth = 4};

// An outlined picture of the fine model. Nothing is built or rendered until the texture is first drawn.
TexturePtr IconOf(const Model& model, const SnapshotSettings& view = kIconView);

// Makes that picture the sprite of this name, such as "gun/3". The model must outlive it.
void RegisterIcon(std::string spriteName, const Model& model, const SnapshotSettings& view = kIconView);
void RegisterIcon(std::string spriteName, ModelFunction function, const SnapshotSettings& view = kIconView);

} // namespace gm::models
