// The garage: each camera view and panel, the shop over the garage and the launch pad, in a wide and a narrow window,
// in English and in German.

#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "gameplay/game/game.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/launch_pad/launch_pad_video.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "lab/driver/player.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

void Enter(Studio& studio) {
    Splash_Controller::InitGame();
    Progress::Game& game = Progress::game();
    game.Stars = 27;
    game.Currency = 2450;
    game.Alloy = 1240;
    game.Chems = 385;
    game.Energycell = 96;
    game.Electronics = 54;
    game.CurrentCarId = 1;
    Progress::cars().GetCarInfo(1)->Buyed = true;
    Progress::gadgets().GetGun(1)->Buyed = true;
    Progress::gadgets().GetGun(2)->Locked = false; // shows off as new
    Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage);
    if (!studio.RunUntil(
            [] {
                return Garage_Controller::Instance() &&
                       Garage_Controller::Instance()->LastOpennedCategory != CategrEnum::Types::none;
            },
            10))
        Log::Error("the garage did not open");
    studio.RunSeconds(1.5f);
}

// Walks through a scene by taps, as a player would, and photographs where it stops.
class Tour {
public:
    Tour(Studio& studio, std::string_view suffix) : _studio(studio), _player(studio), _suffix(suffix) {}

    Tour& Tap(std::string_view widget, float seconds = 1.5f) {
        _player.Tap(widget);
        _studio.RunSeconds(seconds);
        return *this;
    }

    Tour& Drag(Vec2 from, Vec2 to) {
        _player.Drag(from, to);
        _studio.RunSeconds(1.5f);
        return *this;
    }

    Tour& Shoot(std::string_view name) {
        _studio.Photograph(fmt::format("garage/{}{}", name, _suffix), 0);
        return *this;
    }

    // The scene's own shop over it, opened by the top pane's "+" and closed by the back key.
    Tour& Shop(std::string_view name) {
        Tap("Shop_Btn").Shoot(name);
        _player.Back();
        _studio.RunSeconds(1);
        return *this;
    }

private:
    Studio& _studio;
    Player _player;
    std::string _suffix;
};

void ShowViews(Studio& studio, std::string_view suffix) {
    Enter(studio);
    Tour tour(studio, suffix);
    tour.Shoot("cars").Shop("shop");
    // The car strip swept to its far end, where the last car must stand whole.
    tour.Drag({1150, 80}, {500, 80}).Shoot("cars_end").Drag({700, 80}, {1250, 80});
    tour.Tap("categories/MINI-GAMES").Shoot("minigames");
    tour.Tap("categories/TUNING").Shoot("upgrade");
    tour.Tap("tier_7", 0.5f).Shoot("upgrade_later_tier");   // a stat it has no line for, and a slot more
    Progress::cars().GetCarInfo(1)->UpgradeCards_Count = 5; // more than the fan shows, and enough for a tier
    Progress::game().Tutorial_CardsUpgrades_Compleate = true;
    tour.Tap("categories/CARS").Tap("categories/TUNING").Shoot("upgrade_cards");
    Progress::cars().GetCarInfo(1)->UpgradeCards_Count = 0;
    tour.Tap("categories/EQUIP").Shoot("equipment");
    tour.Tap("slot_Turrets_0", 1).Tap("turrets_1", 0.5f).Tap("FIT", 0.8f).Shoot("equipment_no_slot");
    tour.Tap("slot_Turrets_0", 1).Tap("fold_TURRETS", 0.8f).Shoot("equipment_folded").Tap("fold_TURRETS", 0.5f);
    tour.Tap("turrets_3", 1).Shoot("equipment_info");
    tour.Tap("TEST", 1).Tap("START", 3).Shoot("test_room");
    tour.Tap("test_exit", 1).Tap("slot_Bombs_0").Tap("bombs_1", 0.5f).Tap("TEST", 1).Tap("START", 2.2f);
    tour.Shoot("test_room_bombs");
    tour.Tap("test_exit", 1).Tap("categories/LIBRARY").Tap("library_Gadget_2").Shoot("library");
    for (const char* kind : {"GADGETS", "RAMS", "TURRETS", "DRONES", "BOMBS"})
        tour.Tap(std::string("fold_") + kind, 0.4f);
    tour.Tap("library_Enemy_1").Shoot("library_alien");
    tour.Tap("categories/GIFTS").Shoot("gifts");
    Progress::game().LevelTimePickLockingGiftBox = 100; // an hour's pick-lock, counting down over the stand
    Progress::game().GiftBoxes.Add(GiftBoxesConfig::GiftBox::GiftBox_Type::Golden);
    for (const auto box :
         {GiftBoxesConfig::GiftBox::GiftBox_Type::Silver, GiftBoxesConfig::GiftBox::GiftBox_Type::Silver})
        Progress::game().GiftBoxes.Add(box); // a row of them on the stand
    tour.Tap("categories/CARS").Tap("categories/GIFTS").Shoot("gifts_box");
    tour.Tap("FORGE", 1).Shoot("forge");
}

// Parts 1 and 3 found, 2 installed: the pad offers part 1 on its arm.
void ShowLaunchPad(Studio& studio, std::string_view suffix) {
    Splash_Controller::InitGame();
    for (const int id : {1, 2, 3})
        Progress::game().GetRocketPart(id)->IsFound = true;
    Progress::game().GetRocketPart(2)->IsInstalled = true;
    Game::LoadScene(Game::Scenes::launchPad_v1, Game::GameState::LaunchPad);
    studio.RunSeconds(2);
    Tour tour(studio, suffix);
    tour.Shoot("launch_pad");
    if (suffix.empty()) {
        // A card pack bought in the pad's shop is presented over the pad, which gets its bar back afterwards.
        const Ref<RewardUnboxingController> presenter = RewardUnboxingController::Instance();
        presenter->ShowReward(GiftBoxesConfig::GiftBox::Reward::Type::Card_UPG_Car, 3, {.Reward_CardCarID = 2});
        studio.RunSeconds(1.5f);
        tour.Shoot("launch_pad_card_reward");
        presenter->TakeRewardPress(false);
        studio.RunSeconds(1.2f);
    }
    tour.Tap("part_4", 1).Shoot("launch_pad_missing").Shop("launch_pad_shop");
    tour.Tap("CONTROL ROOM").Shoot("launch_pad_control_room");
}

// The map's film of the pad: the rocket bursts and topples, and then its parts lie about the scorched pad.
void ShowLaunchPadFilm(Studio& studio) {
    Splash_Controller::InitGame();
    Scenes::Load("launchPad_cinematic");
    studio.RunSeconds(0.1f);
    const Ref<LaunchPad_Controller_forVideo> video = LaunchPad_Controller_forVideo::IfAny(Include::ActiveOnly);
    if (!video) {
        Log::Error("the pad's film has no controller");
        return;
    }
    video->camera->SetActive(true);
    video->animator->SetBool("is_ROCKET", true);
    studio.Strip("garage/launch_pad_film", 6, 22);
    video->animator->SetBool("is_SCRAP", true);
    studio.Strip("garage/launch_pad_film_scrap", 3, 30);
}

// Four boxes on the stand and the head one unlocked: it is opened and its rewards taken, and as the presentation
// goes the row moves on, the opened box sinking under the shelf and the others sliding up a place.
void ShowRowMovingOn(Studio& studio) {
    using Box = GiftBoxesConfig::GiftBox::GiftBox_Type;
    Enter(studio);
    Progress::Game& game = Progress::game();
    for (const Box box : {Box::Golden, Box::Silver, Box::Resources, Box::Silver})
        game.GiftBoxes.Add(box);
    game.IsPickLockingCurrentGiftBox = false;
    game.SetIsUnlockedCurrentGiftBox(true);
    Tour(studio, "").Tap("categories/CARS").Tap("categories/GIFTS");
    studio.Shot("garage/gift_row_before");
    const Ref<RewardUnboxingController> presenter = RewardUnboxingController::Instance();
    presenter->ShowUnboxing();
    studio.RunSeconds(2.5f);
    studio.Shot("garage/gift_row_unboxing"); // the stage over the garage, which it dims
    while (presenter->RewardsLeft() > 0) {
        presenter->TakeRewardPress(false);
        studio.RunSeconds(1.2f);
    }
    presenter->TakeRewardPress(false);
    studio.RunSeconds(0.8f); // the presentation goes
    studio.Strip("garage/gift_row_moving_on", 9, 5);
    studio.RunSeconds(1);
    studio.Shot("garage/gift_row_after");
    // A car given in the garage drives onto the stage's stand, and once taken is the one on the garage's turntable.
    presenter->GiveAndShowRewardCar(5);
    studio.Photograph("garage/car_reward", 1.5f);
    presenter->TakeRewardPress(false);
    studio.Photograph("garage/car_reward_taken", 2.5f);
}

// The tier strip of a car well along its line, as it comes in and after a tier is bought: it arrives where the last
// tiers stand and stays there, with no spring back from past its end.
void ShowTierStrip(Studio& studio) {
    Progress::game().Tutorial_CardsUpgrades_Compleate = true;
    Enter(studio);
    Progress::Game& game = Progress::game();
    game.Currency = game.Alloy = game.Chems = game.Energycell = game.Electronics = 100'000;
    Progress::cars().GetCarInfo(1)->ActiveLevel_Upgrade = 8;
    Player(studio).Tap("categories/TUNING");
    studio.RunSeconds(0.3f);
    studio.Strip("garage/tier_strip_arriving", 9, 3);
    studio.RunSeconds(1);
    Player(studio).Tap("upgrade_resources");
    studio.Strip("garage/tier_strip_after_upgrade", 9, 6);
}

const Registered<Exhibit> kTierStrip("garage/tier_strip", {ShowTierStrip});
const Registered<Exhibit> kLaunchPadFilm("garage/launch_pad_film", {ShowLaunchPadFilm});
const Registered<Exhibit> kGiftRow("garage/gift_row", {ShowRowMovingOn});

const Registered<Exhibit> kWide("garage/wide", {[](Studio& studio) {
                                    ShowViews(studio, "");
                                    ShowLaunchPad(studio, "");
                                }});
const Registered<Exhibit> kNarrow("garage/narrow", {[](Studio& studio) {
                                                        ShowViews(studio, "_4x3");
                                                        ShowLaunchPad(studio, "_4x3");
                                                    },
                                                    1024, 768});
const Registered<Exhibit> kGerman("garage/german", {[](Studio& studio) {
                                      Localization::LoadLanguage("de-DE");
                                      ShowViews(studio, "_de");
                                      ShowLaunchPad(studio, "_de");
                                  }});
const Registered<Exhibit> kGermanNarrow("garage/german_narrow", {[](Studio& studio) {
                                                                     Localization::LoadLanguage("de-DE");
                                                                     ShowViews(studio, "_de_4x3");
                                                                     ShowLaunchPad(studio, "_de_4x3");
                                                                 },
                                                                 1024, 768});

} // namespace
} // namespace gm::lab
