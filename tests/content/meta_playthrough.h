#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/inspection.h"
#include "gameplay/game/game.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/save/progress.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/shop/gift_boxes/gift_boxes_ui_take_panel.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/offers/special_offer_kinds.h"
#include "gameplay/shop/offers/special_offers_manager.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/tutorial/tutorial_step.h"
#include "lab/driver/player.h"
#include "support/game_test.h"

namespace gm {

// The game between levels of a player past the tutorial, played by a finger and started again as days go by.
class MetaWeek : public SavedGameTest {
protected:
    MetaWeek() { PastTheTutorial(); }

    static void PastTheTutorial() {
        Progress::Game& game = Progress::game();
        tutorial::SkipToTheEndInThisRun(game);
        game.Tutorial_Players_CinematicShowed = game.Tutorial_Players_CinematicAtMapShowed = true;
        game.Tutorial_RocketDestroy_Cinematic_Compleate = true;
        game.RateUs_Shows = 1;
    }

    // As a player does: waits for the garage's tab of gifts, then taps it.
    void OpenGifts() {
        Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage);
        ASSERT_TRUE(RunUntilScene(Game::GetSceneName(Game::Scenes::Garage)));
        person.WaitFor("categories/GIFTS");
        RunSeconds(1);
        person.Tap("categories/GIFTS");
        RunSeconds(1);
    }

    void OpenMap() {
        Game::LoadScene(Game::Scenes::Map, Game::GameState::Map);
        ASSERT_TRUE(RunUntilScene("map_v2"));
        RunSeconds(1.5f);
    }

    // The game is quit and started again on the same save, a day later unless told otherwise.
    void NextDay(double hours = 24) {
        Progress::instance().Save();
        RestartGame(TimeSpan::FromHours(hours));
        PastTheTutorial();
        OpenMap();
    }

    static Ref<Map_PremiumShop_SpecialOffer_VIP> VipTile() {
        for (const auto& tile : Map_PremiumShop::Instance()->specialOffersManager->Tiles())
            if (tile->Type() == ShopItemType::VIP)
                return tile.As<Map_PremiumShop_SpecialOffer_VIP>();
        return nullptr;
    }

    // Waits until the player sees the button, then taps it.
    void Press(const Ref<Button>& button) {
        ASSERT_TRUE(button);
        std::optional<Vec2> point;
        const auto pressable = [&] {
            for (const Pressable& widget : FindPressables())
                if (widget.Target == &button->node() && !widget.Covered && widget.Interactable)
                    point = widget.TapPoint;
            return point.has_value();
        };
        ASSERT_TRUE(RunUntil(pressable, 5)) << button->node().Path() << "\n" << person.DescribeWidgets();
        person.TapAt(*point);
    }

    // Takes every reward on the stage, with the back key tried in between.
    void TakeEverything() {
        const auto presenter = RewardUnboxingController::Instance();
        for (int step = 0; RewardUnboxingController::IsPresenting(); ++step) {
            ASSERT_LT(step, 100) << "the presentation never ends";
            person.Back();
            if (!presenter)
                return; // a car taken on the map ends its presentation in the garage
            ASSERT_TRUE(RewardUnboxingController::IsPresenting()) << "the back key left a presentation";
            if (presenter->CurrentReward())
                Press(presenter->UI_TakePanel->BtnTake);
            else
                RunSeconds(0.2f);
        }
    }

    static Map_UI& ui() { return *Map_Controller::Instance()->UI; }

    Player person{*this};
};

} // namespace gm
