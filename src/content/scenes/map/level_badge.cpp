#include "content/scenes/map/level_badge.h"

#include "engine/animation/animator.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/widget.h"
#include "gameplay/map/planet/map_planet.h"

namespace gm {
namespace {

constexpr float kNextScale = 1.3f;
constexpr float kTappableAbove = 0.05f; // alpha

} // namespace

float FacingCamera(Vec3 position) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return 1;
    return Dot(position.Normalized(), (camera->node().Position() - position).Normalized());
}

void HiddenOverHorizon::OnLateFrame() {
    const bool seen = FacingCamera(node().Position()) > Below;
    if (Look && Look->IsActiveSelf() != seen)
        Look->SetActive(seen);
}

void LevelBadge::OnLateFrame() {
    Fade();
    ShowLook();
}

void LevelBadge::Fade() {
    if (!_group)
        _group = node().GetOrAdd<WidgetGroup>();
    _group->Alpha = SmoothStep(HiddenBelow, ShownAbove, FacingCamera(node().Position()));
    if (Target)
        Target->SetEnabled(_group->Alpha > kTappableAbove);
}

void LevelBadge::ShowLook() {
    if (!Source)
        return;
    using Look = Map_Level_Item::Look;
    const Look look = static_cast<Look>(Source->GetInt("look"));
    const int stars = Source->GetInt("stars");
    const int stages = Source->GetInt("stages");
    const float scale = look == Look::Open ? kNextScale : 1;
    if (Face && Face->LocalScale().x != scale)
        Face->SetLocalScale(scale);
    if (Arrow)
        Arrow->SetActive(look == Look::Open);
    if (StarRow)
        StarRow->SetActive(look != Look::Locked && stages > 0);
    for (size_t i = 0; i < Stars.size(); ++i) {
        const int slot = static_cast<int>(i);
        Stars[i]->SetActive(slot < stages && slot < stars);
        Empties[i]->SetActive(slot < stages && slot >= stars);
    }
}

} // namespace gm
