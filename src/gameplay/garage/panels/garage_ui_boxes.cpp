/*
 * Shows the queued gift boxes, or the way to get one when the queue is empty. Show and Hide drive
 * the animator and record _shown, and ReInit rebuilds the panes, the unlock panel and the row of
 * small icons from the save. The get-boxes button leads to the map scene, at the level that holds
 * a box.
 */
#include "gameplay/garage/panels/garage_ui_boxes.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/picture.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/shop/gift_boxes/gift_box_unlock_panel.h"
#include "gameplay/shop/gift_boxes/gift_boxes_ui_take_panel.h"
#include "gameplay/shop/reward_unboxing_controller.h"

namespace gm {

namespace {

// The presenter's take button and row of rewards go away whenever the gifts are shown afresh.
void PutTakePanelAway() {
    // The presenter and its parts may be absent, so each link is tested before the next is
    // followed.
    const Ref<RewardUnboxingController> presenter =
        Garage_Controller::Part(&Garage_Controller::GiftBoxUnboxingController);
    if (presenter && presenter->UI_TakePanel && presenter->UI_TakePanel->TakePanelAnimator)
        presenter->UI_TakePanel->TakePanelAnimator->SetBool(garage_anim::kIsOn, false);
}

} // namespace

void Garage_UI_Boxes::OnEnable() {
    _presses.Listen(this, {{btnGetBoxes, &Garage_UI_Boxes::OnPress_GetBoxes}});
}

void Garage_UI_Boxes::Show() {
    _shown = true;
    ShowAnimator->SetBool(garage_anim::kIsOn, true);
    // Runs after _shown is set, because ReInit keeps the unlock panel hidden while it is false.
    ReInit(0);
}

void Garage_UI_Boxes::Hide() {
    _shown = false;
    ShowAnimator->SetBool(garage_anim::kIsOn, false);
    ShowUnlockPanel(false);
}

void Garage_UI_Boxes::ShowUnlockPanel(bool shown) {
    if (UnlockPanel)
        UnlockPanel->node().SetActive(shown);
}

void Garage_UI_Boxes::ReInit(int giftBoxIndex) {
    paneUnlock->SetActive(false);
    PutTakePanelAway();
    paneGetBoxs->SetActive(false);
    if (giftBoxIndex < 0) {
        paneGetBoxs->SetActive(true);
        ShowUnlockPanel(false);
        return;
    }
    const bool waiting = !Progress::game().GiftBoxes.empty();
    paneUnlock->SetActive(waiting);
    paneGetBoxs->SetActive(!waiting);
    // A refresh while this category is closed must not bring up the unlock panel, even with a box
    // waiting.
    ShowUnlockPanel(waiting && _shown);
    if (waiting && UnlockPanel)
        UnlockPanel->Init(giftBoxIndex);
    MiniBoxes_ReInit();
    // The button can be pressed only if a level can offer a box; the press asks again before it
    // uses the answer.
    btnGetBoxes->SetInteractable(Progress::levels().TryGenerateGiftBoxOnLevel());
}

void Garage_UI_Boxes::MiniBoxes_ReInit() {
    const Progress::Game::GiftBoxesCustomList& queue = Progress::game().GiftBoxes;
    for (int i = 0; i < std::ssize(MiniBoxes_PipeLine); ++i) {
        Picture& icon = *MiniBoxes_PipeLine[static_cast<std::size_t>(i)];
        const bool used = i < queue.Count();
        // The parent is switched, so the whole place goes with its icon: with four places and two
        // boxes, the last two disappear.
        icon.node().Parent()->SetActive(used);
        if (!used)
            continue;
        if (const GiftBoxesConfig::GiftBox* box = GiftBoxesConfig::instance().GetGiftBoxByType(queue[i]))
            icon.SetSprite(box->Ico);
    }
    MiniBoxes_PipeLine_Plases->SetActive(queue.Count() >= std::ssize(MiniBoxes_PipeLine));
}

void Garage_UI_Boxes::OnPress_GetBoxes() {
    Progress::Levels& levels = Progress::levels();
    if (!levels.TryGenerateGiftBoxOnLevel()) {
        Log::Error("GiftBox is not generated");
        return;
    }
    Game& game = Game::Instance();
    // The request, pack and level are set before LoadScene, for the map to find when it opens.
    game.openAfterLoadScene_Map = Game::OpenAfterLoadMap::RotateToLevelAndShowBrieffing;
    game.openAfterLoadScene_Map_Pack = levels.BoxOnLevel_Pack;
    game.openAfterLoadScene_Map_Level = levels.BoxOnLevel_Level;
    Game::LoadScene(Game::Scenes::Map, Game::GameState::Map, true);
}

} // namespace gm
