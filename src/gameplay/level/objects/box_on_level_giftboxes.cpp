/*
 * Shows one of two gift boxes at this place and handles its pick-up when the player drives into
 * the trigger. Init picks the box; the trigger handler runs Collect, which plays the effect,
 * records the find with the level controller, counts it toward the mission and tells the HUD. The
 * place switches itself off a little later.
 */
#include "gameplay/level/objects/box_on_level_giftboxes.h"

#include "engine/animation/animator.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/game/layers.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_shauts.h"
#include "gameplay/level/level_anim.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/level_access.h"

namespace gm {

namespace {

constexpr float kLingerSeconds = 3.5f;

void PlayPickUp(Animator& effect, Node& box) {
    effect.SetBool(level_anim::kIsPickup, true);
    // Detached first, so that an effect hanging below the box keeps playing once the box is off.
    effect.node().SetParent(nullptr);
    box.SetActive(false);
}

} // namespace

void BoxOnLevel_Giftboxes::Init(BoxType typeInit) {
    _type = typeInit;
    BoxGold->SetActive(_type == BoxType::Golden);
    BoxSilver->SetActive(_type != BoxType::Golden);
}

void BoxOnLevel_Giftboxes::Collect() {
    if (_type == BoxType::Golden)
        PlayPickUp(*PremiumGFX_Animator, *BoxGold);
    else if (_type == BoxType::Silver)
        PlayPickUp(*MechanistGFX_Animator, *BoxSilver);

    const auto controller = Level_Controller::Instance();
    controller->BoxOnLevel_Collect = true;
    controller->BoxOnLevel_Type = _type;
    level::CountMission(Missions_Level::Type::FindBox_onLevel);
    if (const auto hud = Level_Controller::PlayPanel()) {
        hud->ShowPickingGiftBox(_type);
        hud->Shauts->ShowGotcha();
    }
    // The node stays active for the 3.5 seconds of the wait, so the layer changes now rather than
    // at the switch-off.
    node().SetLayer(Layers::kHeld);
}

void BoxOnLevel_Giftboxes::OnTriggerEnter(Collider& other) {
    if (!level::IsPlayer(other))
        return;
    Collect();
    // On the shared helper: were its group switched off within the wait, a routine of the place's own would end, and
    // the box would come back with the group.
    GameFuncs::Instance().DoActionAfterTime(kLingerSeconds, Bind(this, [this] { node().SetActive(false); }));
}

} // namespace gm
