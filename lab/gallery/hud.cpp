// The level's HUD over a level in play: each panel, each control scheme, and the moments that come and go.

#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/hud/controls/control_type.h"
#include "gameplay/hud/double_kill_controller.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/hud_picking_boosters.h"
#include "gameplay/hud/hud_revive.h"
#include "gameplay/hud/hud_shauts.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_settings.h"
#include "lab/driver/flat_level.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

Level_Controller& level() {
    return *Level_Controller::Instance();
}

HUD_Facade& facade() {
    return *level().HUD;
}

HUD_Controller& panel() {
    return *facade().HUD;
}

void Enter(Studio& studio, int controlType = ControlType::kStandard) {
    Splash_Controller::InitGame();
    Progress::settings().TypeControll = controlType;
    FlatLevel::Prepare();
    FlatLevel::SetMissions({{.MissionType = Missions_Level::Type::EmemyKilled, .TargetCount = 12},
                            {.MissionType = Missions_Level::Type::Ruby, .TargetCount = 300}});
    const Ref<Level_Controller> last = Level_Controller::Instance();
    FlatLevel::Load();
    const auto begun = [&last] {
        const Ref<Level_Controller> now = Level_Controller::Instance();
        return now && now != last && *Level_Controller::IsGamePlay;
    };
    if (!studio.RunUntil(begun, 20))
        Log::Error("the level did not begin");
}

void Gather(int rubies) {
    level().Currency = rubies;
    level().Alloy = 80;
    level().Chems = 24;
    level().SilverKey = 1;
}

void ShowCountdown(Studio& studio) {
    Splash_Controller::InitGame();
    FlatLevel::Prepare();
    FlatLevel::Load();
    (void)studio.RunUntil([] { return Level_Controller::Instance() && Level_Controller::Instance()->Player; });
    studio.RunSeconds(2.2f);
    studio.Shot("hud/countdown");
}

void ShowPlay(Studio& studio) {
    Enter(studio);
    studio.RunSeconds(2.5f);
    level().Player->HP_CurrentPoints *= 0.74f;
    level().Currency = 186;
    panel().Shauts->DoubleKill(2);
    panel().PickingBoosters->AddPickingCollectibleToShowList(CollectibleObject::Type::HP, 2);
    studio.RunSeconds(0.5f);
    studio.Shot("hud/play");
    studio.Strip("hud/shout_slam", 6, 3);
}

void ShowSchemes(Studio& studio) {
    const std::pair<int, const char*> schemes[] = {
        {ControlType::kClassic, "classic"}, {ControlType::kStandard, "standard"}, {ControlType::kJoystick, "joystick"}};
    for (const auto& [type, name] : schemes) {
        Enter(studio, type);
        studio.RunSeconds(0.5f);
        studio.Shot(fmt::format("hud/controls_{}", name));
    }
}

void ShowMoments(Studio& studio) {
    Enter(studio);
    panel().Shauts->ShowTurboBite();
    studio.RunSeconds(0.4f);
    studio.Shot("hud/turbo_bite");
    studio.RunSeconds(1.2f);
    panel().Show_NoBombs();
    panel().Shauts->ShowHidenKill();
    studio.RunSeconds(0.4f);
    studio.Shot("hud/no_bombs_hidden_kill");
    studio.RunSeconds(1.2f);
    panel().ShowPickingGiftBox(GiftBoxesConfig::GiftBox::GiftBox_Type::Golden);
    panel().Shauts->ShowGotcha();
    studio.RunSeconds(0.5f);
    studio.Shot("hud/gift_box");
    studio.RunSeconds(1.6f);
    panel().SecretPlace_PlayAnimation();
    studio.RunSeconds(0.6f);
    studio.Shot("hud/secret_place");
    panel().SetTutorialCinematicLines(true, [] {}, "");
    studio.RunSeconds(1);
    studio.Shot("hud/letterbox");
}

void ShowPause(Studio& studio) {
    Enter(studio);
    Gather(186);
    facade().PauseOpen();
    studio.RunSeconds(0.6f);
    studio.Shot("hud/pause");
}

void ShowRevive(Studio& studio) {
    Enter(studio);
    Progress::game().ReviveCount = 2;
    level().Player->HP_CurrentPoints = 0;
    facade().Revive->Show([] {}, [] {})->SetText("4 S");
    studio.RunSeconds(0.6f);
    studio.Shot("hud/revive");
}

void ShowResults(Studio& studio) {
    Enter(studio);
    studio.RunSeconds(1.5f);
    Gather(186);
    facade().Result(true, 0.1f, true);
    studio.Strip("hud/results_count", 9, 20);
    studio.RunSeconds(4);
    studio.Shot("hud/results");
}

void ShowLoss(Studio& studio) {
    Enter(studio);
    Gather(40);
    facade().Result(false, 0.1f, false);
    studio.RunSeconds(5);
    studio.Shot("hud/results_loss");
}

void ShowInGerman(Studio& studio) {
    Localization::LoadLanguage("de-DE");
    ShowPlay(studio);
    ShowPause(studio);
    ShowRevive(studio);
    ShowResults(studio);
}

void ShowAll(Studio& studio) {
    ShowCountdown(studio);
    ShowPlay(studio);
    ShowSchemes(studio);
    ShowMoments(studio);
    ShowPause(studio);
    ShowRevive(studio);
    ShowResults(studio);
    ShowLoss(studio);
}

const Registered<Exhibit> kHud("hud/panels", {ShowAll});
const Registered<Exhibit> kNarrow("hud/narrow", {[](Studio& studio) {
                                                     ShowPlay(studio);
                                                     ShowPause(studio);
                                                     ShowResults(studio);
                                                 },
                                                 960, 720});
const Registered<Exhibit> kGerman("hud/german", {ShowInGerman});

} // namespace
} // namespace gm::lab
