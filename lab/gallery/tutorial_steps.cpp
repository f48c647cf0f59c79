// Every step of the map's and the garage's tutorial as a new player meets it: each run starts where a relaunch would,
// and each press that the step waits for is made in turn.

#include "engine/scene/find.h"
#include "engine/ui/controls/button.h"
#include "gameplay/game/game.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/garage/equipment/garage_ui_equipment.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/tutorial/tutorial_garage.h"
#include "gameplay/tutorial/tutorial_map.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

constexpr int kTutorialGadget = 6;
constexpr int kTakeTheGift = 8;
constexpr float kGiftWindowGone = 2.5f; // s: the window closes a second after the take, then slides away

struct Run {
    Game::Scenes Scene;
    int First, Last; // steps
};

// A map run starts at a step that a relaunch resumes; a garage run where the map's garage button leaves it.
constexpr Run kRuns[] = {
    {Game::Scenes::Map, 1, 1},   {Game::Scenes::Garage, 2, 4},   {Game::Scenes::Map, 5, 6},
    {Game::Scenes::Map, 7, 9},   {Game::Scenes::Garage, 10, 13}, {Game::Scenes::Map, 14, 15},
    {Game::Scenes::Map, 15, 16}, {Game::Scenes::Garage, 17, 22},
};

void Begin(Studio& studio, const Run& run) {
    Splash_Controller::InitGame();
    Progress::Game& game = Progress::game();
    game.Tutorial_StartLevel_Compleate = true;
    game.RateUs_Shows = 1;
    game.Tutorial_StateID = Game::Instance().Tutorial_StateID = run.First;
    // The map stored 15 last, and the garage waives the new gadget's stars for it.
    if (run.First == 17)
        game.Tutorial_StateID = 15;
    // The second stage of the first level is next at step 14, and won by the start at 15 that goes on to 16.
    if (run.First >= 14) {
        Progress::levels().GetLevel(1, 1)->StageCurrent = run.First == 14 ? 1 : 2;
        game.Stars = 3; // of the first stage
    }
    // The first day's box waits in the garage, alone, as the step before the bonus emptied the queue.
    if (run.First == 10)
        game.GiftBoxes.StoredValue() = {GiftBoxesConfig::GiftBox::GiftBox_Type::Golden};
    const Game::GameState state = run.Scene == Game::Scenes::Map ? Game::GameState::Map : Game::GameState::Garage;
    Game::LoadScene(run.Scene, state);
    studio.RunSeconds(1.5f);
}

template <class Steps>
Ref<Button> ButtonOf(const Steps& steps, int step) {
    for (const auto& state : steps.States) {
        if (state.StateID == step)
            return state.ButToNext;
    }
    return nullptr;
}

// The cards' own short tutorial comes in between when the tuning opens with cards enough: tapped on, as a player
// would, and its upgrade made.
void PassTheCardsTutorial(Studio& studio) {
    const Ref<Node> next = FindNode("cards_tutorial_next");
    if (!next || !next->IsActive())
        return;
    studio.Shot("tutorial/steps/cards");
    next->Get<Button>()->Click();
    studio.RunSeconds(0.5f);
    if (const Ref<Node> upgrade = FindNode("upgrade_cards"); upgrade && upgrade->IsActive())
        upgrade->Get<Button>()->Click();
    studio.RunSeconds(1);
}

// What the step waits for, done as the player would: its button clicked, the level tapped, the reward taken.
void GoOn(Studio& studio, int step) {
    if (const Ref<Tutorial_Map> map = FindComponent<Tutorial_Map>()) {
        const Tutorial_Map::State* state = map->CurrentState();
        if (const Ref<Button> button = ButtonOf(*map, step)) {
            button->Click();
        } else if (state && state->NewContent_NextStage) {
            studio.RunSeconds(7); // the announcement ends by itself
        } else if (const Ref<Map_Controller> controller = Map_Controller::Instance()) {
            controller->OnLevelPress(1, 1);
            map->OnLevelPress(1, 1);
        }
        return;
    }
    const Ref<Tutorial_Garage> garage = FindComponent<Tutorial_Garage>();
    if (!garage)
        return;
    if (const Ref<Button> button = ButtonOf(*garage, step)) {
        button->Click();
    } else if (step == 12) {
        const Ref<RewardUnboxingController> presenter = RewardUnboxingController::Instance();
        for (int taps = 0; presenter && presenter->IsBusy() && taps < 20; ++taps) {
            presenter->TakeRewardPress(false);
            studio.RunSeconds(0.6f);
        }
    } else if (step == 19) {
        const auto& gadgets = *Garage_Controller::Instance()->UI->Equipment->EquipmentsGadgets;
        if (const Ref<Garage_UI_Equipment_But> gadget = gadgets.ButtonOf(kTutorialGadget))
            gadget->But->Click();
        if (garage->CurrentStateID() == step)
            garage->OnEquipmentPress();
    }
}

constexpr int kFirstReward = 12; // the box is open and its first reward comes up
constexpr float kRewardUp = 3;   // s, until the first reward and its button are shown

void ShowSteps(Studio& studio) {
    for (const Run& run : kRuns) {
        Begin(studio, run);
        for (int step = run.First; step <= run.Last; ++step) {
            const bool isMap = run.Scene == Game::Scenes::Map;
            const bool isAgain = step == 15 && run.Last == 16; // after the second stage
            studio.Shot(
                fmt::format("tutorial/steps/{:02}_{}{}", step, isMap ? "map" : "garage", isAgain ? "_won" : ""));
            if (!isMap && step == kFirstReward) {
                studio.RunSeconds(kRewardUp);
                studio.Shot("tutorial/steps/12_garage_reward"); // with its name, its button and the hint beside it
            }
            if (step < run.Last) {
                GoOn(studio, step);
                studio.RunSeconds(isMap && step == kTakeTheGift ? kGiftWindowGone : 1);
                if (!isMap)
                    PassTheCardsTutorial(studio);
            }
        }
    }
}

const Registered<Exhibit> kSteps("tutorial/steps", {ShowSteps});

} // namespace
} // namespace gm::lab
