#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "gameplay/config/levels_config.h"

namespace gm {

class Animator;
class Picture;

// The bubble over the player's car that now and then shows what to do next.
class MissionShauts : public Component {
public:
    static constexpr const char* kTemplatePath = "Mission_Bubble";

    Ref<Animator> missionShautsAnimator;
    Ref<Picture> spriteRenderer;
    Sprite sprite_Ruby, sprite_Enemy, sprite_CheckPoint, sprite_ObjMoveDestroy, sprite_DestructObject;
    Sprite sprite_CardKey, sprite_ControlPanel, sprite_ButtonToFinish, sprite_Friend, sprite_Canister;
    Sprite sprite_Boss, sprite_Boss_02, sprite_Boss_03;
    Sprite sprite_GiftBoxSilver, sprite_GiftBoxGolden, sprite_Finish;

    // Chooses the icon again, and restarts the bubble's rhythm.
    void ReInit();
    void FinishCurrentMission() { ReInit(); }
    void StopShautsDelayer();

private:
    void OnCreate() override;
    void OnEnable() override { ReInit(); }

    Routine ShautsDelayer();
    // Empty leaves the icon as it is.
    Sprite IconOf(const LevelsConfig::Mission& mission) const;
    Sprite KeyIcon() const;
    Sprite FriendIcon() const;
    Sprite BossIcon(Pool::Enemy boss) const;
    Sprite BoxIcon() const;

    RoutineHandle _shautsDelayer_Cor;
};

} // namespace gm
