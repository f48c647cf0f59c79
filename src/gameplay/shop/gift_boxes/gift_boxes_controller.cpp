/*
 * Keeps the garage's row of gift boxes in step with the saved queue and sets the drone's
 * animations. ReInit builds the row from the queue; OnFrame watches the queue's length and either
 * slides the row on by one box or rebuilds it. OffsetIndex tells which place holds the head box,
 * and HeadBox, RemoveGiftBox and Next all find their place through it. ReInit puts it back to 0,
 * so sliding and rebuilding must not overlap, which OnFrame ensures by waiting for the Next
 * routine.
 */
#include "gameplay/shop/gift_boxes/gift_boxes_controller.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_boxes.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/shop/catalogue/scene_refresh.h"
#include "gameplay/shop/gift_boxes/gift_box_timer_3d.h"
#include "gameplay/shop/gift_boxes/reward_gift_box.h"
#include "gameplay/shop/reward_presentation_scene.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/shop_anim.h"

namespace gm {

namespace {

const AnimId kIsNext(shop_anim::kIsNext);
const AnimId kStandDefault("vexol_garage_boxStand_state_1");
const AnimId kInline("giftBox_INLINE");
const AnimId kAwaits(shop_anim::kIsAwaits);
const AnimId kOpen(shop_anim::kIsOpen);
const AnimId kBoxes(shop_anim::kIsBoxes);
const AnimId kUnboxing(shop_anim::kIsUnboxing);
const AnimId kDone(shop_anim::kIsDone);

constexpr float kNextPause = 0.5f; // s, for the row to slide on

void SetBool(const Ref<Animator>& animator, AnimId parameter, bool value) {
    if (animator)
        animator->SetBool(parameter, value);
}

// The garage's gift-box screen: the head box, or the way to win more (a negative index).
void ShowBoxesPanel(int headIndex) {
    if (const auto panel = GaragePanel(&Garage_UI::Boxes))
        panel->ReInit(headIndex);
}

// The box's own model, quiet: on the shelf it never bursts open, only on the presenter's stage.
Ref<Animator> PlaceQuietBox(GiftBoxesConfig::GiftBox::GiftBox_Type type, const Ref<Node>& place) {
    const auto* config = GiftBoxesConfig::instance().GetGiftBoxByType(type);
    const Template model = config ? Templates::Load(config->Path) : Template{};
    if (!model || !place)
        return nullptr;
    Node& box = model.Instantiate(place);
    // The field is emptied before its component is destroyed, so the box keeps no reference to it.
    if (const auto sound = box.Get<RewardGiftBox>(); sound && sound->see_GiftBoxOpen)
        std::exchange(sound->see_GiftBoxOpen, nullptr)->DestroyComponentNow();
    // The animator sits on the model's first child; a model without children gives null, which the
    // callers accept.
    return box.ChildCount() > 0 ? box.Child(0).Get<Animator>() : nullptr;
}

} // namespace

void GiftBoxesController::ReInit() {
    SetBool(AnimatorMindDrone, kUnboxing, false);
    SetBool(AnimatorMindDrone, kDone, false);
    if (AnimatorGiftBoxes && AnimatorGiftBoxes->HasState(kStandDefault))
        AnimatorGiftBoxes->Play(kStandDefault);
    // Set before the boxes are placed, because GetIndexByOffset reads it to tell which one is the
    // head.
    OffsetIndex = 0;
    // The old animators go together with their models, which are destroyed next.
    _animatorsGiftBoxes.assign(TransformsGiftBoxes.size(), nullptr);
    for (const auto& place : TransformsGiftBoxes)
        reward_scene::DestroyChildren(place);
    const auto& game = Progress::game();
    // The smallest limit wins: 6 queued boxes, a maximum of 4 and 5 places give 4 models.
    const int count = std::min({game.GiftBoxes.Count(), MaxCountGiftBoxes, int(TransformsGiftBoxes.size())});
    for (int j = 0; j < count; ++j) {
        const Ref<Animator> animator =
            PlaceQuietBox(game.GiftBoxes[std::size_t(j)], TransformsGiftBoxes[std::size_t(j)]);
        _animatorsGiftBoxes[std::size_t(j)] = animator;
        if (!animator)
            continue;
        animator->Play(kInline);
        animator->SetBool(kAwaits, j == GetIndexByOffset(0));
        animator->SetBool(kOpen, false);
    }
    _built = count;
    // The whole queue's length, not the number of models built, since OnFrame compares it with the
    // whole queue.
    _queued = game.GiftBoxes.Count();
    SetBool(AnimatorMindDrone, kUnboxing, game.IsPickLockingCurrentGiftBox || game.IsPickLockingCurrentGiftBoxByVIP);
    shop_refresh::GarageMarkers();
}

// The row follows the queue and the drone the garage's gift-box screen; a presentation keeps the opened box in place.
void GiftBoxesController::OnFrame() {
    const bool atBoxes = Game::currentGarageState == Game::GarageState::GiftBoxes;
    // The drone is told only when the screen changes, not every frame.
    if (atBoxes != _atBoxes) {
        _atBoxes = atBoxes;
        StartAnim_BOXES_MindDrone(atBoxes);
    }
    const int queued = Progress::game().GiftBoxes.Count();
    // _queued stays as it was during a presentation or a slide, so the change is still noticed
    // once that is over.
    if (queued == _queued || RewardUnboxingController::IsPresenting() || _next.IsRunning())
        return;
    // The box just opened leaves the row and the others slide up one place; the row is rebuilt once they stand.
    if (queued == _queued - 1 && _built > 0 && !_advanced) {
        // When the queue goes from 3 to 2, this frame starts the slide and _queued stays 3. After
        // the slide the lengths still differ, but _advanced is now set, so the row is rebuilt and
        // _queued becomes 2.
        _advanced = true;
        NextGiftBox();
        return;
    }
    // Reached after a slide, or at once for other changes, such as a box added or several gone.
    _advanced = false;
    ReInit();
}

void GiftBoxesController::StartAnim_BOXES_MindDrone(bool active) {
    SetBool(AnimatorMindDrone, kBoxes, active);
}

void GiftBoxesController::StartAnim_UNBOXING_MindDrone(bool active) {
    SetBool(AnimatorMindDrone, kUnboxing, active);
}

void GiftBoxesController::StartAnim_DONE_MindDrone(bool active) {
    // The working animation is switched off even when the done one is not switched on.
    SetBool(AnimatorMindDrone, kUnboxing, false);
    SetBool(AnimatorMindDrone, kDone, active);
}

int GiftBoxesController::GetIndexByOffset(int index) {
    const int n = int(TransformsGiftBoxes.size());
    if (n == 0)
        return 0;
    while (OffsetIndex > n)
        OffsetIndex -= n;
    const int p = index + OffsetIndex;
    // The places form a ring: with 4 places and an offset of 3, index 2 gives 5, which wraps to
    // place 1. One subtraction is enough for an index from 0 to n - 1.
    return p < n ? p : p - n;
}

Ref<Animator> GiftBoxesController::HeadBox() {
    const int head = GetIndexByOffset(0);
    // Null also comes back for a place whose model could not be loaded.
    return head < MaxCountGiftBoxes && std::size_t(head) < _animatorsGiftBoxes.size()
               ? _animatorsGiftBoxes[std::size_t(head)]
               : nullptr;
}

void GiftBoxesController::SetHead(bool awaits, bool open) {
    const Ref<Animator> head = HeadBox();
    SetBool(head, kAwaits, awaits);
    SetBool(head, kOpen, open);
}

void GiftBoxesController::StartAnim_PickLock_CurrentGiftBox() {
    SetHead(true, false);
}

void GiftBoxesController::StartAnim_OPEN_CurrentGiftBox() {
    SetHead(false, true);
}

void GiftBoxesController::RemoveGiftBox(int index) {
    // With the queue empty the last model stays in its place until ReInit clears the row.
    if (Progress::game().GiftBoxes.empty())
        return;
    const std::size_t place = std::size_t(GetIndexByOffset(index));
    if (place < TransformsGiftBoxes.size() && TransformsGiftBoxes[place] &&
        TransformsGiftBoxes[place]->ChildCount() > 0)
        TransformsGiftBoxes[place]->Child(0).Destroy();
}

void GiftBoxesController::NextGiftBox() {
    // A second call during a slide is ignored, so the offset moves by one for each slide.
    if (!_next.IsRunning())
        _next = StartRoutine(Next());
}

Routine GiftBoxesController::Next() {
    if (const Ref<Animator> head = HeadBox()) {
        head->SetBool(kAwaits, false);
        head->SetBool(kOpen, false);
        head->Play(kInline);
    }
    // A reference, so the test after the pause sees the queue as it is by then.
    const auto& queue = Progress::game().GiftBoxes;
    if (OffsetIndex > MaxCountGiftBoxes || queue.empty())
        ShowBoxesPanel(-1);
    if (AnimatorGiftBoxes)
        AnimatorGiftBoxes->SetTrigger(kIsNext);
    co_await Seconds(kNextPause);
    // Must come before the offset moves: index 0 still means the box that leaves, and afterwards
    // it would mean the new head.
    RemoveGiftBox(0);
    OffsetIndex += 1;
    shop_refresh::GarageMarkers();
    // No box is left to step up, either in the queue or within the row's maximum, so the panel
    // shows the way to win more.
    if (OffsetIndex >= MaxCountGiftBoxes || queue.empty()) {
        ShowBoxesPanel(-1);
        co_return;
    }
    // With the offset moved, this is the box that has slid into the head's place.
    if (const Ref<Animator> head = HeadBox()) {
        head->Play(kInline);
        head->SetBool(kAwaits, true);
        head->SetBool(kOpen, false);
    }
    ShowBoxesPanel(0);
}

void GiftBoxesController::AnimEvent_EnableHummer() {
    SetBool(AnimatorMindDroneRightHand, shop_anim::kIsOn, true);
}

void GiftBoxesController::AnimEvent_DisableHummer() {
    SetBool(AnimatorMindDroneRightHand, shop_anim::kIsOn, false);
}

} // namespace gm
