/*
 * Moves a save to the configured last tutorial step; the second function also copies that step to
 * the running game.
 */
#include "gameplay/tutorial/tutorial_step.h"

#include "gameplay/game/game.h"

namespace gm::tutorial {

void SkipToTheEnd(Progress::Game& game) {
    game.Tutorial_StateID = GameConstants::instance().TutorialStateMax;
}

void SkipToTheEndInThisRun(Progress::Game& game) {
    SkipToTheEnd(game);
    Game::Instance().Tutorial_StateID = game.Tutorial_StateID;
}

} // namespace gm::tutorial
