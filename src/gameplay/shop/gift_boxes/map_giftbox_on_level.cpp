#include "gameplay/shop/gift_boxes/map_giftbox_on_level.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "gameplay/save/progress_levels.h"

namespace gm {
namespace {

constexpr float kReminderEvery = 10; // s
constexpr AnimId kReminder = "Reminder";

} // namespace

void Map_GiftboxOnLevel::Init(Ref<Node> connector) {
    node().SetActive(true);
    if (connector) {
        node().SetParent(connector, Keep::LocalPose);
        node().SetLocalPosition(Vec3::Zero);
        node().SetLocalRotation(Quat::Identity);
    }
    const bool silver = Progress::levels().BoxOnLevel_Type == GiftBoxesConfig::GiftBox::GiftBox_Type::Silver;
    if (SilverBox)
        SilverBox->SetActive(silver);
    if (GoldBox)
        GoldBox->SetActive(!silver);
    StopRoutine(_reminder_Cor);
    _reminder_Cor = StartRoutine(Remind());
}

void Map_GiftboxOnLevel::HideGiftBoxOnLevel() {
    StopRoutine(_reminder_Cor);
    node().SetActive(false);
}

Routine Map_GiftboxOnLevel::Remind() {
    while (true) {
        co_await Seconds(kReminderEvery);
        if (StateAnimator)
            StateAnimator->SetTrigger(kReminder);
    }
}

} // namespace gm
