/*
 * Prepare copies the effect's fields into its material; motion blur returns null when Amount isn't
 * positive.
 */
#include "engine/render/screen_effect.h"

namespace gm {

const Material* BlurEffect::Prepare() {
    _material.SetFloat("radius", Radius);
    return &_material;
}

const Material* MotionBlurEffect::Prepare() {
    _material.SetFloat("amount", Amount);
    return Amount > 0 ? &_material : nullptr;
}

} // namespace gm
