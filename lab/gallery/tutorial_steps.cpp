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
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/tutorial/tutorial_garage.h"
#include "gameplay/tutorial/tutorial_map.h"
#include "gameplay/tutorial/tutorial_step.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

constexpr float kGiftWindowGone = 2.5f; // s: the window closes a second after the take, then slides away

struct Run {
    int First, Last; // steps
};

// Each run starts on the map at a step that a relaunch resumes, and goes into the garage through the map's own button
// as a player does, so that the garage opens as it would for them.
using namespace tutorial;
constexpr Run kRuns[] = {{kCheckGarage, kBackToTheMap},
                         {kFirstStage, kStartFirstStage},
                         {kDailyBonus, kLeaveWithTheGift},
                         {kSecondStage, kNewGadget},
                         {kNewGadget, kExitGarage}};

constexpr int kToTheGarage[] = {kCheckGarage, kCloseDailyBonus,
                                kGadgetAnnounced}; // the map's steps that its garage button ends
constexpr float kGarageLoads = 4;                  // s, until its panels have come in

void Begin(Studio& studio, const Run& run) {
    Splash_Controller::InitGame();
    Progress::Game& game = Progress::game();
    game.Tutorial_StartLevel_Compleate = true;
    game.RateUs_Shows = 1;
    game.Tutorial_StateID = Game::Instance().Tutorial_StateID = run.First;
    // The second stage of the first level is next at step 14, and won by the start at 15 that goes on to 16.
    if (run.First >= kSecondStage) {
        Progress::levels().GetLevel(1, 1)->StageCurrent = run.First == kSecondStage ? 1 : 2;
        game.Stars = 3; // of the first stage
    }
    // The map announced the new gadget when it came back from the first stage.
    if (run.First == kSecondStage)
        Progress::gadgets().GetGadget(kGadget)->ContetUnlocked_Showed = true;
    Game::LoadScene(Game::Scenes::Map, Game::GameState::Map);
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
void PassTheCardsTutorial(Studio& studio, std::string_view folder) {
    const Ref<Node> next = FindNode("cards_tutorial_next");
    if (!next || !next->IsActive())
        return;
    studio.Shot(fmt::format("{}/cards", folder));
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
    } else if (step == kTakeTheGift) {
        const Ref<RewardUnboxingController> presenter = RewardUnboxingController::Instance();
        for (int taps = 0; presenter && presenter->IsBusy() && taps < 20; ++taps) {
            presenter->TakeRewardPress(false);
            studio.RunSeconds(0.6f);
        }
    } else if (step == kSelectGadget) {
        const auto& gadgets = *Garage_Controller::Instance()->UI->Equipment->EquipmentsGadgets;
        if (const Ref<Garage_UI_Equipment_But> gadget = gadgets.ButtonOf(kGadget))
            gadget->But->Click();
        if (garage->CurrentStateID() == step)
            garage->OnEquipmentPress();
    }
}

constexpr float kRewardUp = 3; // s, until the first reward and its button are shown

void ShowSteps(Studio& studio, std::string_view folder) {
    for (const Run& run : kRuns) {
        Begin(studio, run);
        for (int step = run.First; step <= run.Last; ++step) {
            const bool isMap = FindComponent<Tutorial_Map>() != nullptr;
            const bool isAgain = step == kNewGadget && run.Last > kGadgetAnnounced; // after the second stage
            studio.Shot(fmt::format("{}/{:02}_{}{}", folder, step, isMap ? "map" : "garage", isAgain ? "_won" : ""));
            if (!isMap && step == kTakeTheGift) {
                studio.RunSeconds(kRewardUp);
                studio.Shot(fmt::format("{}/12_garage_reward", folder)); // with its name, its button and the hint
            }
            if (step == run.Last)
                continue;
            GoOn(studio, step);
            const bool toTheGarage = isMap && std::ranges::find(kToTheGarage, step) != std::end(kToTheGarage);
            studio.RunSeconds(toTheGarage ? kGarageLoads : isMap && step == kTakeDailyBonus ? kGiftWindowGone : 1);
            if (!isMap)
                PassTheCardsTutorial(studio, folder);
        }
    }
}

// The same on a wide phone held sideways and on a tall one held upright.
const Registered<Exhibit> kSteps("tutorial/steps", {[](Studio& studio) { ShowSteps(studio, "tutorial/steps"); }});
const Registered<Exhibit> kWide("tutorial/wide",
                                {[](Studio& studio) { ShowSteps(studio, "tutorial/wide"); }, 2340, 1080});
const Registered<Exhibit> kTall("tutorial/tall",
                                {[](Studio& studio) { ShowSteps(studio, "tutorial/tall"); }, 1080, 1920});

} // namespace
} // namespace gm::lab
