#pragma once

#include <optional>
#include <string_view>

#include "gameplay/config/levels_config.h"
#include "gameplay/save/progress_levels.h"

namespace gm {

// Where a run's save begins: a new player, one halfway through the campaign, or one who has finished it.
enum class SaveStart { New, MidGame, Finished };

// "new", "mid" or "finished"; none for another word.
std::optional<SaveStart> SaveStartNamed(std::string_view name);
std::string_view NameOf(SaveStart start);

// The first level's lessons and cinematics as seen.
void SkipTutorial(Progress::Game& game);
// Every stage won once with all its stars, as the map leaves a level once it has shown the completion; a boss level's
// boss beaten.
void Complete(Progress::Levels::PackClass::LevelClass& saved, const LevelsConfig::LevelClass& configured);
// The levels that this one opens, unlocked as the first win of its first stage unlocks them.
void OpenLevelsAfter(int pack, int level);

// Changes the loaded progress into that start and saves it. Call it once the records are complete, after the game's
// start-up; a new start changes nothing.
void PrepareSave(SaveStart start);

} // namespace gm
