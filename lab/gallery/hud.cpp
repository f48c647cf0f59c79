// The level's HUD over a level in play: each panel, each control scheme, and the moments that come and go.

#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/hud/controls/control_type.h"
#include "gameplay/hud/double_kill_controller.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/hud_mission_reminder.h"
#include "gameplay/hud/hud_missions.h"
#include "gameplay/hud/hud_picking_boosters.h"
#include "gameplay/hud/hud_revive.h"
#include "gameplay/hud/hud_shauts.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/missions_level.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/save/progress_settings.h"
#include "lab/driver/flat_level.h"
#include "lab/driver/player_kit.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

// This and the two below look the level up afresh at each call, because every Enter loads another;
// a reference kept across two Enters would belong to the level before. They dereference without a
// check, so a level must be loaded.
Level_Controller& level() {
    return *Level_Controller::Instance();
}

HUD_Facade& facade() {
    return *level().HUD;
}

HUD_Controller& panel() {
    return *facade().HUD;
}

// Brings up a level in play, with the kit, control scheme and missions all set before the load.
// The targets matter later on: ShowMoments completes the first mission by adding exactly its 12.
void Enter(Studio& studio, int controlType = ControlType::kStandard) {
    Splash_Controller::InitGame();
    Progress::settings().TypeControll = controlType;
    // A car some way into the game, with a gun and a ram, as the results show it.
    GivePlayerKit({.Car = Progress::game().CurrentCarId, .Tiers = 8, .Gun = 2, .Ram = 1});
    FlatLevel::Prepare();
    FlatLevel::SetMissions({{.MissionType = Missions_Level::Type::EmemyKilled, .TargetCount = 12},
                            {.MissionType = Missions_Level::Type::Ruby, .TargetCount = 300}});
    // Exhibits here enter several levels in one session. Without this, the level before, still in
    // play, could satisfy the wait below at once.
    const Ref<Level_Controller> last = Level_Controller::Instance();
    FlatLevel::Load();
    // The level must exist, be another than the last and have begun play. On the first entry there
    // is no last one, so any level passes the second test.
    const auto begun = [&last] {
        const Ref<Level_Controller> now = Level_Controller::Instance();
        return now && now != last && *Level_Controller::IsGamePlay;
    };
    // A timeout is only logged, and the caller goes on to take its pictures.
    if (!studio.RunUntil(begun, 20))
        Log::Error("the level did not begin");
}

// Stands in for driving about and picking things up, so that the pause and result panels have
// amounts to show. Call it after Enter, as it writes into the loaded level.
void Gather(int rubies) {
    level().Currency = rubies;
    level().Alloy = 80;
    level().Chems = 24;
    level().SilverKey = 1;
}

// Does not use Enter, which waits until play has begun. It waits only for a level with a player in
// it and then runs 2.2 seconds on.
void ShowCountdown(Studio& studio, std::string_view folder) {
    Splash_Controller::InitGame();
    FlatLevel::Prepare();
    FlatLevel::Load();
    (void)studio.RunUntil([] { return Level_Controller::Instance() && Level_Controller::Instance()->Player; });
    studio.RunSeconds(2.2f);
    studio.Shot(fmt::format("{}/countdown", folder));
}

void ShowPlay(Studio& studio, std::string_view folder) {
    Enter(studio);
    studio.RunSeconds(2.5f);
    level().Player->HP_CurrentPoints *= 0.74f;
    level().Currency = 186;
    panel().Shauts->DoubleKill(2);
    panel().PickingBoosters->AddPickingCollectibleToShowList(CollectibleObject::Type::HP, 2);
    // Six shots, two frames apart, follow the shout as it comes in; the single shot afterwards
    // shows the HUD a little later.
    studio.Strip(fmt::format("{}/shout_slam", folder), 6, 2);
    studio.RunSeconds(0.3f);
    studio.Shot(fmt::format("{}/play", folder));
}

void ShowSchemes(Studio& studio, std::string_view folder) {
    const std::pair<int, const char*> schemes[] = {
        {ControlType::kClassic, "classic"}, {ControlType::kStandard, "standard"}, {ControlType::kJoystick, "joystick"}};
    for (const auto& [type, name] : schemes) {
        // Every scheme gets a level of its own, since Enter sets the control type before it loads.
        Enter(studio, type);
        studio.RunSeconds(0.5f);
        studio.Shot(fmt::format("{}/controls_{}", folder, name));
    }
}

// All of these moments share one level, so they depend on their order: the pauses between them
// give one message time to pass before the next is called up.
void ShowMoments(Studio& studio, std::string_view folder) {
    Enter(studio);
    studio.RunSeconds(5.6f);
    studio.Shot(fmt::format("{}/mission_bubble", folder));
    level().Missions->AddMissionCounter(Missions_Level::Type::EmemyKilled, 12);
    studio.RunSeconds(0.3f);
    studio.Shot(fmt::format("{}/mission_complete", folder));
    studio.RunSeconds(1.2f);
    panel().MissionReminder->ShowNextMission(Missions_Level::Type::Ruby);
    studio.RunSeconds(0.5f);
    studio.Shot(fmt::format("{}/mission_reminder", folder));
    studio.RunSeconds(2);
    panel().Shauts->ShowTurboBite();
    studio.RunSeconds(0.4f);
    studio.Shot(fmt::format("{}/turbo_bite", folder));
    studio.RunSeconds(1.2f);
    panel().Show_NoBombs();
    panel().Shauts->ShowHidenKill();
    studio.RunSeconds(0.4f);
    studio.Shot(fmt::format("{}/no_bombs_hidden_kill", folder));
    studio.RunSeconds(1.2f);
    panel().ShowPickingGiftBox(GiftBoxesConfig::GiftBox::GiftBox_Type::Golden);
    panel().Shauts->ShowGotcha();
    studio.RunSeconds(0.5f);
    studio.Shot(fmt::format("{}/gift_box", folder));
    studio.RunSeconds(1.6f);
    panel().SecretPlace_PlayAnimation();
    studio.RunSeconds(0.6f);
    studio.Shot(fmt::format("{}/secret_place", folder));
    // Missions[0] is given its time limit in every stage, so it does not matter which one is being
    // played. This has to come before the timer is started below.
    for (LevelsConfig::Stage& stage : FlatLevel::Config().Stages)
        stage.Missions[0].TimerForMissionButtonToFinish = 90;
    panel().Missions->StartCorutineTimerForMissionButtonToFinish({});
    studio.RunSeconds(0.2f);
    studio.Shot(fmt::format("{}/race_clock", folder));
    panel().SetTutorialCinematicLines(true, [] {}, "");
    studio.RunSeconds(1);
    studio.Shot(fmt::format("{}/letterbox", folder));
}

void ShowPause(Studio& studio, std::string_view folder) {
    Enter(studio);
    Gather(186);
    facade().PauseOpen();
    studio.RunSeconds(0.6f);
    studio.Shot(fmt::format("{}/pause", folder));
}

void ShowRevive(Studio& studio, std::string_view folder) {
    Enter(studio);
    Progress::game().ReviveCount = 2;
    level().Player->HP_CurrentPoints = 0;
    // The callbacks are empty, so neither does anything here, and the countdown text is a fixed
    // sample.
    facade().Revive->Show([] {}, [] {})->SetText("4 S");
    studio.RunSeconds(0.6f);
    studio.Shot(fmt::format("{}/revive", folder));
}

void ShowResults(Studio& studio, std::string_view folder) {
    Enter(studio);
    studio.RunSeconds(1.5f);
    Gather(186);
    // The first call completes one stage, and the call inside Result completes the next and passes
    // on what it returns.
    Progress::levels().CurentLevelComplete(); // the stage before
    facade().Result(true, 0.1f, Progress::levels().CurentLevelComplete());
    // Nine shots, 20 frames apart, span 160 frames of the counting; the 4 seconds after the strip
    // lead to the final shot.
    studio.Strip(fmt::format("{}/results_count", folder), 9, 20);
    studio.RunSeconds(4);
    studio.Shot(fmt::format("{}/results", folder));
}

void ShowFoundBox(Studio& studio, std::string_view folder) {
    Enter(studio);
    Gather(120);
    // The box has to be marked as collected, and its type set, before Result is called.
    level().BoxOnLevel_Collect = true;
    Progress::levels().BoxOnLevel_Type = GiftBoxesConfig::GiftBox::GiftBox_Type::Golden;
    facade().Result(true, 0.1f, Progress::levels().CurentLevelComplete());
    studio.RunSeconds(12);
    studio.Shot(fmt::format("{}/results_gift_box", folder));
}

void ShowLoss(Studio& studio, std::string_view folder) {
    Enter(studio);
    Gather(40);
    facade().Result(false, 0.1f, false);
    studio.RunSeconds(5);
    studio.Shot(fmt::format("{}/results_loss", folder));
}

void ShowInGerman(Studio& studio) {
    Localization::LoadLanguage("de-DE");
    // A list like this works because its functions share one signature, from which the type of the
    // list is deduced.
    for (const auto show : {ShowPlay, ShowMoments, ShowPause, ShowRevive, ShowResults, ShowFoundBox, ShowLoss})
        show(studio, "hud_de");
}

void ShowAll(Studio& studio) {
    // ShowCountdown goes first: its wait accepts any level with a player, so one left by an
    // earlier panel would end it too soon.
    for (const auto show : {ShowCountdown, ShowPlay, ShowSchemes, ShowMoments, ShowPause, ShowRevive, ShowResults,
                            ShowFoundBox, ShowLoss})
        show(studio, "hud");
}

void ShowNarrow(Studio& studio) {
    for (const auto show : {ShowPlay, ShowSchemes, ShowPause, ShowRevive, ShowResults, ShowFoundBox})
        show(studio, "hud_4x3");
}

const Registered<Exhibit> kHud("hud/panels", {ShowAll});
const Registered<Exhibit> kNarrow("hud/narrow", {ShowNarrow, 960, 720});
const Registered<Exhibit> kGerman("hud/german", {ShowInGerman});

} // namespace
} // namespace gm::lab
