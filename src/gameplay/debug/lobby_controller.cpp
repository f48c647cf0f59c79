/*
 * Turns presses on a test page's buttons into scene loads and stored settings. A level can be
 * opened two ways: LevelPress stacks the scenes itself, after writing pack and level to the save,
 * while Level_Item hands its two numbers to Game::LoadLevel. The setters only store the number
 * they are given, in the Game instance or in the saved progress.
 */
#include "gameplay/debug/lobby_controller.h"

#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "gameplay/debug/debug_facade.h"
#include "gameplay/debug/game_cheats.h"
#include "gameplay/game/game.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"

namespace gm {

void Lobby_Controller::OnStart() {
    Node::Create("_cheats").Add<GameCheats>();
    Zephran::DebugModule::DebugFacade::Init();
    Zephran::DebugModule::DebugFacade::SetCustomAction(&GameCheats::Show);
    if (Version)
        Version->SetText("Version: " + *Game::Version);
}

// The level controller finds its pack and level in the save, as after the usual way in.
void Lobby_Controller::LevelPress(const std::string& scene) {
    // "2_5" gives pack 2 and level 5. A name that is not two numbers around one underscore still
    // loads, but leaves the last pack and level in the save as they were.
    const std::vector<std::string_view> parts = Split(scene, '_');
    const std::optional<int> pack = parts.size() == 2 ? ParseInt(parts[0]) : std::nullopt;
    const std::optional<int> level = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
    if (pack && level) {
        Progress::levels().LastLoad_Pack = *pack;
        Progress::levels().LastLoad_Level = *level;
    }
    Game::currentGameScene = Game::Scenes::Level;
    // This load comes first because the level and the HUD are then added to it.
    Game::LoadScene(kLevelSystemScene, Game::GameState::Level);
    Scenes::Load(scene, LoadMode::Additive);
    Scenes::Load(kHudScene, LoadMode::Additive); // the level controller cannot play without it
}

void Lobby_Controller::ScenePress(const std::string& scene) {
    Scenes::Load(scene);
}

void Lobby_Controller::Panel(int num) {
    // Buttons count pages from 1 and the list from 0, so Panel(2) shows Panels[1] and hides the
    // rest.
    for (int page = 0; page < std::ssize(Panels); ++page) {
        if (Panels[page])
            Panels[page]->SetActive(page + 1 == num);
    }
}

void Lobby_Controller::SetTurbo(int num) {
    Game::Instance().CurrentTurbo = num;
    Log::Info("{}", num);
}

void Lobby_Controller::GUI(int num) {
    Progress::game().ControllsNum = num;
}

void Lobby_Controller::SetCar(int num) {
    Game::Instance().CurrentCar = num;
}

void Lobby_Controller::SetCamEffect(int num) {
    Game::Instance().CurrentCamEffect = num;
}

void Level_Item::OnStart() {
    // A zero in either number means the button was given no level, and its label keeps the text it
    // has.
    if (Pack != 0 && Level != 0 && LevelText)
        LevelText->SetText(LevelSceneName(Pack, Level));
}

void Level_Item::PressButton() {
    Game::LoadLevel(Pack, Level, Game::Scenes::Level);
}

void Level_Item::LoadSceneByName(const std::string& name) {
    if (!name.empty())
        Scenes::Load(name);
}

} // namespace gm
