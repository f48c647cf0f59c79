#pragma once

#include "platform/user_folders.h"
#include "support/engine_test.h"

namespace gm {

// A test with the game installed and started on a fresh save, as after "Splash", with the game clock running and no
// scene loaded. It may change the configuration and the save as it likes: both end with it.
class GameTest : public EngineTest {
protected:
    explicit GameTest(EngineOptions options = RepeatableOptions()) : EngineTest(std::move(options)) { StartGame(); }

    void StartGame();
    // Moves the game clock on without running a frame.
    static void AdvanceClock(TimeSpan span);
    // False when the scene has not been loaded within the time.
    [[nodiscard]] bool RunUntilScene(std::string_view name, float timeoutSeconds = 10);
};

// The same with a data folder, so that the save outlives a restart.
class SavedGameTest : private TemporaryFolder, public GameTest {
protected:
    SavedGameTest();

    const std::string& DataFolder() const { return Path(); }
    // Quits, and starts the game again `away` later; `meanwhile` runs while it is not running.
    void RestartGame(TimeSpan away = {}, const std::function<void()>& meanwhile = {});
};

} // namespace gm
