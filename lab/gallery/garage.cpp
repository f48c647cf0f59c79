// The garage: each camera view and panel, the shop over the garage and the launch pad, in a wide and a narrow window,
// in English and in German.

#include "engine/text/localization.h"
#include "engine/ui/inspection.h"
#include "gameplay/game/game.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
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

void Report() {
    for (const std::string& problem : FindTextProblems())
        Log::Error("{}", problem);
}

// The scene's own shop over it, opened by the top pane's "+" and closed by the back key.
void ShowShop(Studio& studio, Player& player, std::string name) {
    player.Tap("Shop_Btn");
    studio.RunSeconds(1.5f);
    studio.Shot(name);
    Report();
    player.Back();
    studio.RunSeconds(1);
}

void ShowViews(Studio& studio, std::string_view suffix) {
    Enter(studio);
    Player player(studio);
    studio.Shot(fmt::format("garage/cars{}", suffix));
    Report();
    ShowShop(studio, player, fmt::format("garage/shop{}", suffix));
    player.Tap("categories/UPGRADE");
    studio.RunSeconds(1.5f);
    studio.Shot(fmt::format("garage/upgrade{}", suffix));
    Report();
    player.Tap("categories/EQUIP");
    studio.RunSeconds(1.5f);
    studio.Shot(fmt::format("garage/equipment{}", suffix));
    Report();
    player.Tap("turrets_3");
    studio.RunSeconds(1);
    studio.Shot(fmt::format("garage/equipment_info{}", suffix));
    Report();
    player.Tap("TEST");
    studio.RunSeconds(1);
    player.Tap("START");
    studio.RunSeconds(3);
    studio.Shot(fmt::format("garage/test_room{}", suffix));
    Report();
    player.Tap("test_exit");
    studio.RunSeconds(1);
    player.Tap("categories/LIBRARY");
    studio.RunSeconds(1.5f);
    player.Tap("library_Gadget_2");
    studio.RunSeconds(1.5f);
    studio.Shot(fmt::format("garage/library{}", suffix));
    Report();
    player.Tap("categories/GIFTS");
    studio.RunSeconds(1.5f);
    studio.Shot(fmt::format("garage/gifts{}", suffix));
    Report();
    Progress::game().GiftBoxes.Add(GiftBoxesConfig::GiftBox::GiftBox_Type::Golden);
    player.Tap("categories/CARS");
    studio.RunSeconds(1.5f);
    player.Tap("categories/GIFTS");
    studio.RunSeconds(1.5f);
    studio.Shot(fmt::format("garage/gifts_box{}", suffix));
    Report();
    player.Tap("FORGE");
    studio.RunSeconds(1);
    studio.Shot(fmt::format("garage/forge{}", suffix));
    Report();
}

// Parts 1 and 3 found, 2 installed: the pad offers part 1 on its arm.
void ShowLaunchPad(Studio& studio, std::string_view suffix) {
    Splash_Controller::InitGame();
    for (const int id : {1, 2, 3})
        Progress::game().GetRocketPart(id)->IsFound = true;
    Progress::game().GetRocketPart(2)->IsInstalled = true;
    Game::LoadScene(Game::Scenes::launchPad_v1, Game::GameState::LaunchPad);
    studio.RunSeconds(2);
    studio.Shot(fmt::format("garage/launch_pad{}", suffix));
    Report();
    Player player(studio);
    player.Tap("part_4");
    studio.RunSeconds(1);
    studio.Shot(fmt::format("garage/launch_pad_missing{}", suffix));
    Report();
    ShowShop(studio, player, fmt::format("garage/launch_pad_shop{}", suffix));
    player.Tap("CONTROL ROOM");
    studio.RunSeconds(1.5f);
    studio.Shot(fmt::format("garage/launch_pad_control_room{}", suffix));
    Report();
}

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

} // namespace
} // namespace gm::lab
