/*
 * Fills the loading screen with an icon, a caption and a model for the given state. Init goes
 * either to ShowLevel, which looks up the level loaded last, or to ShowPlace, which needs just a
 * caption key, and then stands a car or the launch pad on the place holder.
 */
#include "gameplay/game/preloader.h"

#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "gameplay/config/enemies_config.h"
#include "gameplay/config/missions_config.h"
#include "gameplay/config/preloader_config.h"
#include "gameplay/save/progress_levels.h"

namespace gm {
namespace {

std::string BossCaption(Pool::Enemy boss) {
    const EnemiesConfig::EnemyData* enemy = EnemiesConfig::Instance().GetEnemyByType(boss);
    // A boss without an entry in the config leaves the heading alone, with no trailing space.
    return Localize("BOSS LEVEL") + (enemy ? " " + Localize(enemy->name) : "");
}

std::string LevelCaption(int pack, int level) {
    // The level's number is printed as stored: level 3 of a pack with the symbol B ends in "B3".
    return fmt::format("{} {}{}", Localize("LEVEL"), MissionsConfig::instance().GetPackSimbol(pack), level);
}

} // namespace

void Preloader::Init(Game::GameState state) {
    using enum Game::GameState;
    // Hidden first, because only an ordinary or boss level switches it on again; the early returns
    // in ShowLevel rely on this.
    LocationText->node().SetActive(false);
    switch (state) {
    case Level: ShowLevel(Progress::levels().LastLoad_Pack, Progress::levels().LastLoad_Level); break;
    case Garage: ShowPlace(Garage, "GARAGE"); break;
    case LaunchPad: ShowPlace(LaunchPad, "LAUNCHPAD"); break;
    case None: ShowPlace(None, "MAP"); break;
    default: ShowPlace(Map, "MAP"); break;
    }
    const PreloaderConfig& models = PreloaderConfig::instance();
    SetImage(state == LaunchPad ? models.GetLaunchPad() : models.GetPlayerCar(PreloaderConfig::kAnyCar));
}

void Preloader::ShowPlace(Game::GameState state, const char* captionKey) {
    Ico->SetSprite(MissionsConfig::instance().GetIco_Preloader(state));
    LevelText->SetKey(captionKey);
}

void Preloader::ShowLevel(int pack, int level) {
    const LevelsConfig& levels = LevelsConfig::Instance();
    const auto* configured = levels.GetLevelInfo(pack, level);
    const auto* saved = Progress::levels().GetLevel(pack, level);
    if (!configured)
        return;
    // A level with no saved progress is shown by its stage 0.
    const auto mission = configured->GetStage(saved ? saved->StageCurrent : 0, pack).GetMission(0);
    Ico->SetSprite(MissionsConfig::instance().GetIco(mission.MissionType));
    if (pack == 0 && level == 0) {
        LevelText->SetKey("TUTORIAL");
        return;
    }
    const bool isBoss = mission.MissionType == Missions_Level::Type::BossKilled;
    LevelText->SetText(isBoss ? BossCaption(mission.BossType) : LevelCaption(pack, level));
    LocationText->node().SetActive(true);
    LocationText->SetKey(levels.GetPack(pack)->Name);
}

void Preloader::SetImage(Ref<Node> obj) {
    if (!obj)
        return;
    obj->SetParent(PlaceHolder);
    // Position and scale are reset after the change of parent, so that they are relative to the
    // place holder.
    obj->SetLocalPosition({});
    obj->SetLocalScale(1);
}

} // namespace gm
