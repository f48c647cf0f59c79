#include "engine/scene/find.h"
#include "engine/text/localization.h"
#include "engine/ui/inspection.h"
#include "gameplay/game/game.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/map/input/map_camera_rotator.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/map/panels/map_ui_contet_unlocked.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/map/settings/map_ui_settings.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/offers/special_offers_manager.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/tutorial/map_ui_cinema.h"
#include "gameplay/tutorial/tutorial_step.h"
#include "lab/gallery/exhibit.h"

// The planet map and each of its panels, in English and in German.
namespace gm::lab {
namespace {

using State = Game::GameState;

// A player some way into the first pack: a few levels won, one stage into the next.
void MakeProgress() {
    Progress::Game& game = Progress::game();
    tutorial::SkipToTheEnd(game);
    game.Tutorial_RocketDestroy_Cinematic_Compleate = true;
    game.Tutorial_Players_CinematicShowed = game.Tutorial_Players_CinematicAtMapShowed = true;
    game.Stars = 27;
    game.RateUs_Shows = 1;
    game.Currency = 2450;
    game.Alloy = 1240;
    game.GoldenKeys = 2;
    game.SilverKeys = 5;
    for (int level = 1; level <= 4; ++level) {
        auto& record = *Progress::levels().GetLevel(1, level);
        record.Locked = false;
        record.Complate = true;
        record.StarsCurrent = 5;
        record.isShowedPanelNextLevel = true;
    }
    auto& current = *Progress::levels().GetLevel(1, 5);
    current.Locked = false;
    current.StageCurrent = 1;
    current.StarsCurrent = 1; // which opens the cinema
    Progress::levels().LastLoad_Pack = 1;
    Progress::levels().LastLoad_Level = 5;
}

void OpenMap(Studio& studio) {
    Splash_Controller::InitGame();
    MakeProgress();
    Game::LoadScene(Game::Scenes::Map, State::Map);
    studio.RunSeconds(1);
}

// The stars of the player above open something new, which the map announces as it opens.
void ShowNewContent(Studio& studio, std::string_view suffix) {
    for (Progress::Bombs::Bomb& bomb : Progress::bombs().List)
        bomb.ContetUnlocked_Showed = false;
    Map_Controller::Instance()->UI->ContetUnlocked->TryShow(nullptr);
    studio.RunSeconds(3.2f);
    studio.Shot(fmt::format("map/content_unlocked_{}", suffix));
    for (const std::string& problem : FindTextProblems())
        Log::Error("content_unlocked_{}: {}", suffix, problem);
    studio.RunSeconds(3);
}

void Photograph(Studio& studio, std::string_view name) {
    studio.Photograph(name, 0.8f);
}

// The windows that the map hosts from the shop and the cinema, each over the map as a player opens it.
void ShowHostedWindows(Studio& studio, std::string_view suffix) {
    Map_UI& ui = *Map_Controller::Instance()->UI;
    ui.PremiumShop->Show(Map_PremiumShop::Sections::none);
    Photograph(studio, fmt::format("map/shop_{}", suffix));
    ui.PremiumShop->Hide(true);
    ui.Categories->CategoryPress(Map_CateroriesEnum::Types::daily_bonus);
    Photograph(studio, fmt::format("map/daily_bonus_{}", suffix));
    ui.Categories->CategoryPress(Map_CateroriesEnum::Types::missions);
    Photograph(studio, fmt::format("map/weekly_missions_{}", suffix));
    ui.Categories->CategoryPress(Map_CateroriesEnum::Types::none);
    ui.Cinema->Show(Map_UI_Cinema::Tab::cinema);
    Photograph(studio, fmt::format("map/cinema_{}", suffix));
    ui.Cinema->Hide(true);
    const Ref<RewardUnboxingController> presenter = RewardUnboxingController::Instance();
    presenter->GiveAndShowRewardResource(RewardUnboxingController::RewardType::Ruby, 250, false);
    studio.RunSeconds(1);
    Photograph(studio, fmt::format("map/reward_{}", suffix));
    presenter->TakeRewardPress(false);
    studio.RunSeconds(2);
    // A card stands in front of its glow, where the projector shows the car it upgrades.
    presenter->GiveAndShowRewardResource(RewardUnboxingController::RewardType::Card_UPG_Car, 3, false,
                                         {.Reward_CardCarID = 2});
    studio.RunSeconds(1);
    Photograph(studio, fmt::format("map/reward_card_{}", suffix));
    presenter->TakeRewardPress(false);
    studio.RunSeconds(2);
}

// A gift box lies on the level to play: its briefing offers the box, with its time, in place of the missions.
void ShowGiftBoxOnLevel(Studio& studio, std::string_view suffix) {
    Progress::Levels& levels = Progress::levels();
    levels.BoxOnLevel_Active = true;
    levels.BoxOnLevel_Pack = 1;
    levels.BoxOnLevel_Level = 4;
    levels.BoxOnLevel_StartTime = Game::timeNow();
    Map_Controller::Instance()->OnLevelPress(1, 4);
    Photograph(studio, fmt::format("map/gift_box_{}", suffix));
    levels.BoxOnLevel_Active = false;
}

// Each saucer that holds the road, beside the level it blocks, and the levels round it.
void ShowSaucers(Studio& studio, std::string_view suffix) {
    const Map_Planet& planet = *Map_Controller::Instance()->GetCurrentPlanet();
    for (const Map_Planet::UFOLevelBlock& saucer : planet.UFOBlocksOnMap) {
        FindComponent<MapCameraRotator>()->RotateToLevel(*planet.GetLevelByUFOBlockID(saucer.ID));
        studio.RunSeconds(2.5f);
        Photograph(studio, fmt::format("map/saucer_{}_{}", saucer.ID, suffix));
    }
}

void ShowPanels(Studio& studio, std::string_view suffix) {
    ShowNewContent(studio, suffix);
    Map_UI& ui = *Map_Controller::Instance()->UI;
    Photograph(studio, fmt::format("map/planet_{}", suffix));
    Map_Controller::Instance()->OnLevelPress(1, 5);
    Photograph(studio, fmt::format("map/briefing_{}", suffix));
    ShowGiftBoxOnLevel(studio, suffix);
    // A completed level's briefing, opened for the first time since: it offers to replay it or go on to the next.
    Progress::levels().GetLevel(1, 3)->isShowedPanelNextLevel = false;
    Map_Controller::Instance()->OnLevelPress(1, 3);
    Photograph(studio, fmt::format("map/briefing_complete_{}", suffix));
    Map_Controller::Instance()->OnLevelPress(1, 8);
    Photograph(studio, fmt::format("map/locked_{}", suffix));
    Map_Controller::Instance()->OnLevelPress(1, 9);
    Photograph(studio, fmt::format("map/road_block_{}", suffix));
    ui.Brieffing->Hide();
    ShowSaucers(studio, suffix);
    ui.Categories->CategoryPress(Map_CateroriesEnum::Types::locations);
    Photograph(studio, fmt::format("map/locations_{}", suffix));
    ui.Categories->CategoryPress(Map_CateroriesEnum::Types::none);
    ui.Settings->Show();
    Photograph(studio, fmt::format("map/settings_{}", suffix));
    ui.Settings->Hide();
    ui.PanelExit->Show();
    Photograph(studio, fmt::format("map/exit_{}", suffix));
    ui.PanelExit->Hide();
    ui.Settings->followUs->ShowPanel();
    Photograph(studio, fmt::format("map/follow_us_{}", suffix));
    ui.Settings->followUs->HidePanel();
    ui.ShowRocketPartPresentation(2);
    Photograph(studio, fmt::format("map/rocket_part_{}", suffix));
    studio.RunSeconds(2);
    ui.Credits->Show();
    Photograph(studio, fmt::format("map/credits_{}", suffix));
    ui.Credits->Hide();
    ui.Settings->Hide();
    ShowHostedWindows(studio, suffix);
}

void ShowMap(Studio& studio) {
    OpenMap(studio);
    ShowPanels(studio, "en");
    Localization::LoadLanguage("de-DE");
    ShowPanels(studio, "de");
}

// A player back from the first level, whom the map's tutorial points at the daily bonus.
void ShowTutorial(Studio& studio) {
    Splash_Controller::InitGame();
    MakeProgress();
    Progress::game().Tutorial_StateID = Game::Instance().Tutorial_StateID = tutorial::kDailyBonus;
    Game::LoadScene(Game::Scenes::Map, State::Map);
    studio.RunSeconds(7); // past the announcement of what the stars opened, which comes first
    Photograph(studio, "map/tutorial_daily_bonus");
}

// The rocket's destruction, as a player sees it once a stage of its level is won: the pad under the film's sky, a
// part falling on the planet, and the scrap.
void ShowRocketDestruction(Studio& studio) {
    Splash_Controller::InitGame();
    MakeProgress();
    Progress::game().Tutorial_RocketDestroy_Cinematic_Compleate = false;
    Progress::levels().GetLevel(2, 4)->StageCurrent = 1;
    Game::LoadScene(Game::Scenes::Map, State::Map);
    studio.RunSeconds(2);
    studio.Shot("map/rocket_destruction_pad");
    studio.RunSeconds(2.0f);
    studio.Strip("map/rocket_destruction_fall", 12, 6, 4);
    studio.RunSeconds(8.3f);
    studio.Shot("map/rocket_destruction_scrap");
}

// Back from the kidnapping: the friends' cars come down on the planet, the view close on each.
void ShowFriendsFilm(Studio& studio) {
    Splash_Controller::InitGame();
    MakeProgress();
    Progress::game().Tutorial_Players_CinematicAtMapShowed = false;
    Game::LoadScene(Game::Scenes::Map, State::Map);
    studio.RunSeconds(4.2f);
    studio.Shot("map/friends_first");
    studio.RunSeconds(4.5f);
    studio.Shot("map/friends_second");
    studio.RunSeconds(10);
    studio.Shot("map/friends_after");
}

// The language's name on its way in from the side of the press, and settled.
void ShowLanguageSlide(Studio& studio) {
    OpenMap(studio);
    studio.RunSeconds(6); // the new content's announcement goes by
    Map_UI& ui = *Map_Controller::Instance()->UI;
    ui.Settings->Show();
    studio.RunSeconds(0.8f);
    ui.Settings->Languages->RightPress();
    studio.RunSeconds(0.12f);
    studio.Shot("map/language_slide");
    studio.RunSeconds(0.5f);
    studio.Shot("map/language_after");
}

// A VIP player's map: the VIP badge with its time in the bar, and the crown on the ways to the shop. VIP is bought from
// the shop's offers on the map, as the game's clock runs only once a scene has started.
void ShowVip(Studio& studio) {
    OpenMap(studio);
    studio.RunSeconds(6); // past the announcement of what the stars opened
    Map_PremiumShop::Instance()->specialOffersManager->OnBuyPress(ShopItemType::VIP);
    studio.RunSeconds(1);
    Photograph(studio, "map/vip");
}

// Rewards presented over the planet: a car that the stars opened, and a card pack bought in the shop.
void ShowRewards(Studio& studio) {
    OpenMap(studio);
    studio.RunSeconds(6);
    const Ref<RewardUnboxingController> presenter = RewardUnboxingController::Instance();
    presenter->ShowReward(GiftBoxesConfig::GiftBox::Reward::Type::Card_UPG_Car, 5, {.Reward_CardCarID = 4});
    studio.Photograph("map/card_reward", 2);
    presenter->TakeRewardPress(false);
    studio.RunSeconds(1.2f);
    presenter->GiveAndShowRewardCar(3);
    studio.Photograph("map/car_reward", 1.5f);
}

const Registered<Exhibit> kRewards("map/rewards", {ShowRewards});
const Registered<Exhibit> kTutorial("map/tutorial", {ShowTutorial});
const Registered<Exhibit> kVip("map/vip", {ShowVip});
const Registered<Exhibit> kLanguage("map/language", {ShowLanguageSlide});
const Registered<Exhibit> kFriends("map/friends", {ShowFriendsFilm});
const Registered<Exhibit> kRocket("map/rocket", {ShowRocketDestruction});
const Registered<Exhibit> kWide("map/wide", {ShowMap});
const Registered<Exhibit> kNarrow("map/narrow", {[](Studio& studio) {
                                                     OpenMap(studio);
                                                     ShowPanels(studio, "4x3_en");
                                                     Localization::LoadLanguage("de-DE");
                                                     ShowPanels(studio, "4x3_de");
                                                 },
                                                 1024, 768});

} // namespace
} // namespace gm::lab
