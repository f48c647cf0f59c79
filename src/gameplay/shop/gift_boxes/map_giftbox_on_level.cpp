/*
 * Stands the gift box on a level's connector, shows the model that the save names, and fires a
 * reminder trigger in a loop until the box is hidden.
 */
#include "gameplay/shop/gift_boxes/map_giftbox_on_level.h"

#include "engine/animation/animator.h"
#include "gameplay/map/map_anim.h"
#include "gameplay/save/progress_levels.h"

namespace gm {

namespace {

constexpr float kRemindEvery = 10; // s
constexpr int kReminder = AnimatorHash(map_anim::kReminder);

} // namespace

void Map_GiftboxOnLevel::Init(Ref<Node> connector) {
    node().SetActive(true);
    if (connector)
        node().SetParent(connector, Keep::LocalPose);
    // Parenting keeps the local pose, so it is zeroed afterwards to put the box exactly on the
    // connector.
    node().SetLocalPosition({});
    node().SetLocalEuler({});
    const bool silver = Progress::levels().BoxOnLevel_Type == GiftBoxesConfig::GiftBox::GiftBox_Type::Silver;
    if (SilverBox)
        SilverBox->SetActive(silver);
    if (GoldBox)
        GoldBox->SetActive(!silver);
    // Without this a repeated Init would leave two loops running.
    StopRoutine(_reminder_Cor);
    _reminder_Cor = StartRoutine(Remind());
}

void Map_GiftboxOnLevel::HideGiftBoxOnLevel() {
    StopRoutine(_reminder_Cor);
    node().SetActive(false);
}

Routine Map_GiftboxOnLevel::Remind() {
    while (true) {
        // The wait comes first, so the first reminder is ten seconds after Init.
        co_await Seconds(kRemindEvery);
        if (StateAnimator)
            StateAnimator->SetTrigger(kReminder);
    }
}

} // namespace gm
