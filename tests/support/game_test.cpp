/*
 * Starts the installed game on a running engine, moves its clock and waits for scenes, with or
 * without a save that lasts. StartGame serves both the first start and the one after a restart.
 */
#include "support/game_test.h"

#include "app/launch.h"
#include "gameplay/game/splash_controller.h"

namespace gm {
namespace {

constexpr int kFramesUntilTheClockIsSet = 2;

EngineOptions OptionsSavingTo(std::string folder) {
    EngineOptions options = RepeatableOptions();
    options.DataFolder = std::move(folder);
    return options;
}

} // namespace

void GameTest::StartGame() {
    InstallGame();
    Splash_Controller::InitGame();
    RunFrames(kFramesUntilTheClockIsSet);
}

void GameTest::AdvanceClock(TimeSpan span) {
    Game::SetTimeNow(Game::timeNow() + span);
}

bool GameTest::RunUntilScene(std::string_view name, float timeoutSeconds) {
    // `name` is a view, so its text must outlive the wait.
    return RunUntil([name] { return Scenes::IsLoaded(name); }, timeoutSeconds);
}

// Path() is usable here because TemporaryFolder is the first base and is built before GameTest.
SavedGameTest::SavedGameTest() : GameTest(OptionsSavingTo(Path())) {}

void SavedGameTest::RestartGame(TimeSpan away, const std::function<void()>& meanwhile) {
    Restart(away, meanwhile);
    // Restart alone does not start the game, so it is installed and initialised again.
    StartGame();
}

} // namespace gm
