#include "content/scenes/map/level_badge.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/widget.h"
#include "gameplay/map/map_anim.h"
#include "gameplay/map/panels/ui_stages_stars_progress.h"
#include "gameplay/map/planet/map_planet.h"

namespace gm {
namespace {

constexpr float kNextScale = 1.3f;
constexpr float kTappableAbove = 0.05f; // alpha
// The stars under a badge follow its rim: a circle about the badge's middle, this far from it in canvas units, on
// which a slot's lift and lean are found from how far it sits to the side.
constexpr float kStarArcRadius = 74;

// Lifts and leans a shown star slot that sits `side` canvas units from the row's middle, so that the row bends
// round the bottom of the badge.
void BendOntoRim(Node& slot, float side) {
    const float along = Clamp(side / kStarArcRadius, -0.95f, 0.95f);
    const float lift = kStarArcRadius * (1 - std::sqrt(1 - along * along));
    if (const Ref<Widget> widget = slot.Get<Widget>())
        widget->Offset = {0, lift};
    slot.SetLocalEuler({0, 0, std::asin(along) * kRadToDeg});
}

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
    const Look look = static_cast<Look>(Source->GetInt(map_anim::kLook));
    const int stages = Source->GetInt(map_anim::kStages);
    const float scale = look == Look::Open ? kNextScale : 1;
    if (Face && Face->LocalScale().x != scale)
        Face->SetLocalScale(scale);
    if (Arrow)
        Arrow->SetActive(look == Look::Open);
    if (StarRow)
        StarRow->SetActive(look != Look::Locked && stages > 0);
    // The chain tells how far the level to play has got; a won level starts again from its first stage.
    if (StageChain)
        StageChain->SetActive(look == Look::Open && stages > 1);
    ShowSlots(stages);
}

void LevelBadge::ShowSlots(int stages) {
    if (stages == _shownFor || !Stages)
        return;
    _shownFor = stages;
    const int count = std::min(stages, static_cast<int>(Stages->StarsAnimators.size()));
    const float middle = static_cast<float>(count - 1) / 2;
    for (int i = 0; i < std::ssize(Stages->StarsAnimators); ++i) {
        Node& slot = Stages->StarsAnimators[i]->node();
        slot.SetActive(i < count);
        if (i < count)
            BendOntoRim(slot, (static_cast<float>(i) - middle) * StarStep);
    }
}

} // namespace gm
