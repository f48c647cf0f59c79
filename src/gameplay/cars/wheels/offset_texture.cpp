/*
 * Adds speed times percent to a running offset each active frame and hands it to the material.
 */
#include "gameplay/cars/wheels/offset_texture.h"

#include "engine/render/mesh_renderer.h"

namespace gm {

void OffsetTexture::OnFrame() {
    if (!mesh || !_isActive)
        return;
    _offsetX += speed * _percent;
    mesh->OwnMaterial(indexMat).SetFloat("Offset_X", _offsetX);
}

} // namespace gm
