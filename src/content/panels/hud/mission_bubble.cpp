// The bubble that rides over the player's car and now and then shows what to do next.

#include "content/kit/ui/kit.h"
#include "content/panels/hud/hud_parts.h"
#include "engine/scene/template.h"
#include "gameplay/hud/hud_anim.h"
#include "gameplay/hud/mission_shauts.h"

namespace gm::hud {
namespace {

using namespace ui;

constexpr Vec2 kBubble{120, 120};
constexpr float kBubbleWidth = 2.4f; // metres
// Metres. It trails the car, clear of the bars and of the road ahead, where the aliens come from.
constexpr Vec3 kOverTheCar{0, 2, -5};

void ChooseIcons(MissionShauts& bubble) {
    bubble.sprite_Ruby = "mission/rubies";
    bubble.sprite_Enemy = "mission/enemies";
    bubble.sprite_CheckPoint = "mission/checkpoints";
    bubble.sprite_ObjMoveDestroy = "mission/moving_targets";
    bubble.sprite_DestructObject = "mission/destroy";
    bubble.sprite_CardKey = "mission/key";
    bubble.sprite_ControlPanel = "mission/button";
    bubble.sprite_ButtonToFinish = "mission/button";
    bubble.sprite_Friend = "item/friend_copter";
    bubble.sprite_Canister = "mission/fuel";
    bubble.sprite_Boss = "enemy/rampager";
    bubble.sprite_Boss_02 = "enemy/broodmother";
    bubble.sprite_Boss_03 = "enemy/overlord";
    bubble.sprite_GiftBoxSilver = "box/silver";
    bubble.sprite_GiftBoxGolden = "box/golden";
    bubble.sprite_Finish = "mission/helicopter";
}

void BuildBubble(Node& root) {
    root.SetLocalPosition(kOverTheCar);
    auto& bubble = root.Add<MissionShauts>();
    ChooseIcons(bubble);
    const Element screen = WorldScreen(root.AddChild("screen"), kBubble, kBubbleWidth);
    bubble.missionShautsAnimator = screen.node().GetOrAdd<Animator>();
    const Element shown = Group(screen, "shown").ShownBy(screen, hud_anim::kIsOn, Entrance::Pop);
    Icon(shown, "shape/burst", 40).Astride(anchor::kTop, 0, -4); // toward the car, which it trails
    Box(shown, box::Button(Role::Idle, BoxStyle::kRound)).Fill();
    bubble.spriteRenderer = Icon(shown, bubble.sprite_Enemy, 96).At(0, 4);
}

} // namespace

void RegisterMissionBubble() {
    Templates::Register(MissionShauts::kTemplatePath, BuildBubble);
}

} // namespace gm::hud
