/*
 * Tells the game which kind of scene is coming before loading it, and for measuring hooks the load
 * so that each stage chooser is disabled and its groups are all shown.
 */
#include "lab/driver/every_stage.h"

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "gameplay/game/game.h"
#include "gameplay/level/level_activate_for_stage.h"

namespace gm::lab {
namespace {

// Before the chooser's start hook, which would destroy every group but one.
void SwitchOnEveryStage(const std::string&) {
    for (const Ref<Level_ActivateForStage>& chooser : FindComponents<Level_ActivateForStage>()) {
        chooser->SetEnabled(false);
        for (const Ref<Node>& group : chooser->Stages)
            group->SetActive(true);
    }
}

} // namespace

void LoadLevelScene(std::string_view level) {
    Game::currentGameScene = level.starts_with("0_") ? Game::Scenes::LevelTutorial : Game::Scenes::Level;
    Scenes::Load(level);
}

void LoadWithEveryStage(Session& session, std::string_view level) {
    // The listener must be in place before the load is asked for, and goes afterwards, so that
    // later loads choose their stage as usual.
    const ListenerId listener = Scenes::Loaded().Add(SwitchOnEveryStage);
    LoadLevelScene(level);
    session.RunFrames(2);
    Scenes::Loaded().Remove(listener);
}

} // namespace gm::lab
