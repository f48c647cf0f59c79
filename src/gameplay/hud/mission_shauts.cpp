/*
 * Drives the hint bubble with one endless routine, which picks an icon once, from the current
 * mission and the state of play, and then shows and hides it in a fixed rhythm. The choice is not
 * made again while it loops, so whatever changes the player's next step has to call ReInit.
 * Enabling the component and completing a mission both do so.
 */
#include "gameplay/hud/mission_shauts.h"

#include "engine/animation/animator.h"
#include "engine/ui/picture.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/hud/hud_anim.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/finish_heliport_control_panel.h"
#include "gameplay/level/objects/friend_copter.h"
#include "gameplay/save/progress_levels.h"

namespace gm {
namespace {

constexpr float kLeadSeconds = 5; // before each showing
constexpr float kShownSeconds = 5;
// A mission's hint comes round every 35 seconds: 5 of lead, 5 shown and 25 of rest.
constexpr float kRestSeconds = 25;
// The way to the finish is hinted at more often, every 25 seconds.
constexpr float kFinishRestSeconds = 15;

// Null in the garage and the test room, where the car has no missions.

} // namespace

void MissionShauts::OnCreate() {
    if (const Ref<Missions_Level> missions = Level_Controller::Part(&Level_Controller::Missions))
        missions->OnCompleteCurrentMission.Add(this, &MissionShauts::FinishCurrentMission);
}

void MissionShauts::ReInit() {
    // The old routine goes first, or two of them would switch the same animator. It is stopped
    // even if the object turns out to be inactive and no new one starts.
    StopShautsDelayer();
    if (!node().IsActive())
        return Log::Warning("The mission bubble's object is not active");
    _shautsDelayer_Cor = StartRoutine(ShautsDelayer());
}

// The bubble goes too, or it would hang there with a step that is done.
void MissionShauts::StopShautsDelayer() {
    StopRoutine(_shautsDelayer_Cor);
    missionShautsAnimator->SetBool(hud_anim::kIsOn, false);
}

Routine MissionShauts::ShautsDelayer() {
    // The component may be enabled before the level has its missions, which are used below without
    // a check. Where there are none, the routine stays here and no bubble comes up.
    co_await Until([] { return bool(Level_Controller::Part(&Level_Controller::Missions)); });
    co_await Frames(2);

    const LevelsConfig::Mission* mission = Level_Controller::Instance()->GetCurrentMission();
    // Between missions there is nothing to hint at, unless all that remains is to go to the
    // finish.
    if (!mission && !Level_Controller::Part(&Level_Controller::Missions)->MissionCompletedGoFinish)
        co_return;
    const Sprite icon = mission ? IconOf(*mission) : sprite_Finish;
    // Settled once along with the icon, so both belong to the same mission for as long as the loop
    // runs.
    const float restSeconds = mission ? kRestSeconds : kFinishRestSeconds;

    while (true) {
        co_await Seconds(kLeadSeconds);
        if (!icon.IsEmpty())
            spriteRenderer->SetSprite(icon);
        missionShautsAnimator->SetBool(hud_anim::kIsOn, true);
        co_await Seconds(kShownSeconds);
        missionShautsAnimator->SetBool(hud_anim::kIsOn, false);
        co_await Seconds(restSeconds);
    }
}

Sprite MissionShauts::IconOf(const LevelsConfig::Mission& mission) const {
    using enum Missions_Level::Type;
    switch (mission.MissionType) {
    case Ruby: return sprite_Ruby;
    case EmemyKilled: return sprite_Enemy;
    case CheckPoint: return sprite_CheckPoint;
    case ObjMoveDestroy: return sprite_ObjMoveDestroy;
    case DestructObject: return sprite_DestructObject;
    case FindKey: return KeyIcon();
    case ButtonToFinish: return sprite_ButtonToFinish;
    case HelpFriend: return FriendIcon();
    case BossKilled: return BossIcon(mission.BossType);
    case FindBox_onLevel: return BoxIcon();
    case SubMission_GoToHelicopter: return sprite_Finish;
    default: return {};
    }
}

Sprite MissionShauts::KeyIcon() const {
    using State = FinishHeliportControlPanel::ControlPanelState;
    const Level_Controller& level = *Level_Controller::Instance();
    const Ref<FinishHeliportControlPanel> panel = level.finishHeliportControlPanel;
    // While the panel waits for a card, the hint is the card until the player carries one, and
    // then the panel.
    if (panel && panel->GetControlPanelState() == State::WaitForCard)
        return level.Player->CardKeysInBaskets.empty() ? sprite_CardKey : sprite_ControlPanel;
    // A panel waiting for the player is pointed out too. In any other state, or with no panel, the
    // sprite is empty.
    return panel && panel->GetControlPanelState() == State::WaitForPlayer ? sprite_ControlPanel : Sprite();
}

Sprite MissionShauts::FriendIcon() const {
    using Copter = FriendCopter_ForMissionGas_HelpFriend;
    const Ref<Copter> copter = FindComponent<Copter>();
    const bool needsFuel = copter && copter->GetFriendCopterState() == Copter::FriendCopterState::WaitForFuel;
    // The canister is the hint only while the copter waits for fuel and the player carries none.
    // With one aboard, with no copter found or in another state, the hint is the friend.
    return needsFuel && Level_Controller::Instance()->Player->CanistersInBaskets.empty() ? sprite_Canister
                                                                                         : sprite_Friend;
}

// A new boss needs a case here and a sprite of its own, or its mission gets an empty icon.
Sprite MissionShauts::BossIcon(Pool::Enemy boss) const {
    switch (boss) {
    case Pool::Enemy::Car_Enemy_Boss_01: return sprite_Boss;
    case Pool::Enemy::Car_Enemy_Boss_02: return sprite_Boss_02;
    case Pool::Enemy::Car_Enemy_Boss_03: return sprite_Boss_03;
    default: return {};
    }
}

Sprite MissionShauts::BoxIcon() const {
    // The kind is read when the icon is chosen, so a later change shows only after another ReInit.
    switch (Progress::levels().BoxOnLevel_Type) {
    case GiftBoxesConfig::GiftBox::GiftBox_Type::Silver: return sprite_GiftBoxSilver;
    case GiftBoxesConfig::GiftBox::GiftBox_Type::Golden: return sprite_GiftBoxGolden;
    default: return {};
    }
}

} // namespace gm
