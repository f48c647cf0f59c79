#include "gameplay/shop/gift_boxes/map_ui_gift_box_presentation.h"

#include "engine/animation/animator.h"
#include "engine/ui/picture.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_markers_controller.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/shop_anim.h"

namespace gm {

namespace {

constexpr float kMarkersDelay = 2; // s, when the box has reached its queue
constexpr float kShownFor = 2.6f;  // s, on the screen

} // namespace

void Map_UI_GiftBox_Presentation::Show(BoxType type) {
    const auto* config = GiftBoxesConfig::instance().GetGiftBoxByType(type);
    if (Ico && config)
        Ico->SetSprite(config->Ico);
    StopRoutine(_showing);
    _showing = StartRoutine(ShowFor());
}

bool Map_UI_GiftBox_Presentation::IsShown() const {
    return GiftBox_Presentation && GiftBox_Presentation->GetBool(shop_anim::kIsOn);
}

Routine Map_UI_GiftBox_Presentation::ShowFor() {
    const AnimId isOn = shop_anim::kIsOn;
    // A box won beside other rewards waits for their presentation, whose stage it would cover. That presentation
    // starts in the same frame as the box is queued, so the first look is a frame later.
    do
        co_await NextFrame();
    while (RewardUnboxingController::IsPresenting());
    if (GiftBox_Presentation) {
        // Won in the garage, the box is already where it is opened: the pop-up says so rather than send the player.
        GiftBox_Presentation->SetBool(shop_anim::kIsGarage, Game::currentGameScene == Game::Scenes::Garage);
        GiftBox_Presentation->SetBool(isOn, true);
    }
    co_await Seconds(kMarkersDelay);
    if (Game::currentGameScene == Game::Scenes::Garage) {
        if (const Ref<Garage_UI_MarkersController> markers =
                GaragePanel(&Garage_UI::MarkersController, Include::ActiveOnly))
            markers->ReInit();
    } else if (const Ref<Map_Controller> map = Map_Controller::Instance()) {
        map->RefreshMarkers();
    }
    co_await Seconds(kShownFor - kMarkersDelay);
    if (GiftBox_Presentation)
        GiftBox_Presentation->SetBool(isOn, false);
}

} // namespace gm
