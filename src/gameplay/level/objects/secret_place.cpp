/*
 * Rewards the first entry into a secret corner, and shuts the corner on visits after the save
 * lists it as found. On being enabled, the controller sets walls, content and trigger to match the
 * save, and gives the trigger its callback. The player's touch then plays the effects and sets
 * SecretPlaceOpen on the level controller.
 */
#include "gameplay/level/objects/secret_place.h"

#include "gameplay/game/layers.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/level_access.h"
#include "gameplay/save/progress_levels.h"

namespace gm {

namespace {

constexpr float kEffectSeconds = 10;

} // namespace

void SecretPlace_Trigger::OnTriggerEnter(Collider& other) {
    if (!level::IsPlayer(other))
        return;
    // Taken out before it runs, so a second collider of the player finds nothing left to call.
    if (const Action<> onEnter = std::exchange(OnEnter, nullptr))
        onEnter();
    node().SetActive(false);
}

void SecretPlace_Controller::OnEnable() {
    const auto* saved = Progress::levels().GetCurrentLevel();
    // A level without a save record counts as not found.
    const bool isFound = saved && saved->IsSecretComplete;

    for (const Ref<Node>& lock : EnterLocks_Obj)
        lock->SetLayer(isFound ? Layers::kWall : Layers::kWreck);
    if (ArtToLock_Obj)
        ArtToLock_Obj->SetActive(isFound);
    Content_Obj->SetActive(!isFound);
    EnterTrigger->node().SetActive(!isFound);
    if (!isFound)
        EnterTrigger->Init(Bind(this, &SecretPlace_Controller::OnEnter));
}

void SecretPlace_Controller::OnEnter() {
    particles_secretPlace->SetActive(true);
    particles_secretPlace->DestroyAfter(kEffectSeconds);
    if (const auto hud = Level_Controller::PlayPanel())
        hud->SecretPlace_PlayAnimation();
    Level_Controller::Instance()->SecretPlaceOpen = true;
}

} // namespace gm
