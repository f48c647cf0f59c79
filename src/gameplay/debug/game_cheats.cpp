#include "gameplay/debug/game_cheats.h"

#include "engine/core/log.h"

namespace gm {

void GameCheats::Show() {
    Unbuilt("GameCheats::Show");
}

} // namespace gm
