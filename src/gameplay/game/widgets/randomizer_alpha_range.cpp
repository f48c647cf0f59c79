/*
 * Moves a material's opacity at a steady speed towards a random target, and draws a new target on
 * arrival.
 */
#include "gameplay/game/widgets/randomizer_alpha_range.h"

#include "engine/render/mesh_renderer.h"

namespace gm {

void RandomizerAlphaRange::OnCreate() {
    MeshRenderer& renderer = *node().Get<MeshRenderer>();
    // A copy of its own, so that other meshes with the shared material don't fade along.
    _material = std::make_shared<Material>(*renderer.SharedMaterial());
    renderer.SetMaterial(_material);
    _color = _material->Color.WithAlpha(minAlpha);
    // The target equals the start, so the first frame already counts as an arrival and draws a
    // real one.
    _randomAlpha = minAlpha;
    _material->Color = _color;
}

void RandomizerAlphaRange::OnFrame() {
    if (!_material)
        return;
    _color.a += _dir * speedChange * Time::Delta();
    const bool arrived = _dir > 0 ? _color.a >= _randomAlpha : _color.a <= _randomAlpha;
    if (arrived) {
        // Removes the overshoot: a step from 0.48 to 0.53 with a target of 0.5 ends at 0.5.
        _color.a = _randomAlpha;
        _randomAlpha = Random().Range(minAlpha, maxAlpha);
        _dir = _color.a < _randomAlpha ? 1 : -1;
    }
    _material->Color = _color;
}

} // namespace gm
