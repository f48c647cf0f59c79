/*
 * Records the film's start in the save and in analytics, then leaves for the map when the film
 * ends or is skipped. Both ways out meet in EndAnimation, where _isEnded lets the first caller
 * through.
 */
#include "gameplay/cinematics/tutorial_players_ufo_cinematic.h"

#include "gameplay/game/game.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/analytics_manager.h"

namespace gm {

void Tutorial_PlayersUFO_Cinematic::OnStart() {
    // Set at the start, so a film left halfway already counts as shown.
    Progress::game().Tutorial_Players_CinematicShowed = true;
    AnalyticsManager::LogEvent(EventCategoty::tutorial_flow, EventAction::tutorial_flow,
                               "45_cinematic_friends_kidnapping_start");
}

void Tutorial_PlayersUFO_Cinematic::Skip() {
    // Tests the flag without setting it: EndAnimation would otherwise return early and the map
    // would not load.
    if (_isEnded)
        return;
    AnalyticsManager::LogEvent(EventCategoty::cinematics, EventAction::skip, "06_kidnapping");
    EndAnimation();
}

// Once: a skip in the film's last frame must not load the map twice.
void Tutorial_PlayersUFO_Cinematic::EndAnimation() {
    // The exchange sets the flag and yields its old value, so a second call sees true and stops.
    if (std::exchange(_isEnded, true))
        return;
    if (Progress::game().isSkippedTutorial)
        AnalyticsManager::TryLogEventIfUnique(EventCategoty::tutorial_flow, EventAction::tutorial_skipped,
                                              "16_cinematic_friends_kidnapping_finish");
    else
        AnalyticsManager::LogEvent(EventCategoty::tutorial_flow, EventAction::tutorial_flow,
                                   "46_cinematic_friends_kidnapping_finish");
    Game::LoadScene(Game::Scenes::Map, Game::GameState::Map, true);
}

} // namespace gm
