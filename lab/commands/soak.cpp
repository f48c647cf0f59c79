// Changes scene over and over, map, garage, launch pad and a level in turn, and measures the memory the process holds
// each time it is back on the map. The pools and caches fill over the first fifty changes; after that, a hundred more
// must leave it level.

#include "app/launch.h"
#include "engine/scene/scenes.h"
#include "gameplay/game/game.h"
#include "lab/commands/command.h"
#include "lab/driver/save_presets.h"
#include "lab/driver/session.h"
#include "platform/user_folders.h"

#include <fstream>
#include <iostream>
#include <malloc.h>
#include <unistd.h>

namespace gm::lab {
namespace {

constexpr int kWarmUpChanges = 52; // a multiple of four, so that it ends on the map
// The allocator's free lists creep by a few KiB a change, which heaptrack shows is no leak; one scene left behind
// would be tens of MiB.
constexpr float kMostGrowthMib = 4;
constexpr float kSecondsOnEachScene = 1.5f;

// The resident memory now, not its peak, once the allocator has handed back the pages it holds free.
double ResidentMib() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void ChangeScene(int change) {
    switch (change % 4) {
    case 0: Game::LoadScene(Game::Scenes::Map, Game::GameState::Map); break;
    case 1: Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage); break;
    case 2: Game::LoadScene(Game::Scenes::launchPad_v1, Game::GameState::LaunchPad); break;
    default: Game::LoadLevel(1, 1 + change / 4 % 3); break;
    }
}

bool RunSoak(CommandLine& arguments) {
    const int changes = kWarmUpChanges + arguments.TakeNumber("--changes").value_or(100);
    arguments.RejectLeftovers();
    const TemporaryFolder data;
    EngineOptions options = RepeatableOptions();
    options.DataFolder = data.Path();
    Session session(options);
    InstallGame();
    LaunchGame({.Scene = "map_v2"});
    session.RunSeconds(kSecondsOnEachScene);
    PrepareSave(SaveStart::MidGame);

    double warm = 0, highest = 0;
    for (int change = 0; change < changes; ++change) {
        ChangeScene(change);
        session.RunSeconds(kSecondsOnEachScene);
        if (change % 4 != 0)
            continue;
        const double now = ResidentMib();
        if (change == kWarmUpChanges)
            warm = now;
        if (change >= kWarmUpChanges)
            highest = std::max(highest, now);
    }
    const std::vector<std::string> failures = session.TakeFailures();
    for (const std::string& failure : failures)
        std::cout << "problem: the game logged " << failure << '\n';
    const double growth = highest - warm;
    std::cout << fmt::format(
        "soak: {} scene changes after {} to warm up; on the map {:.1f} MiB, then at most {:.1f} MiB, "
        "{:+.1f} MiB ({:+.0f} allowed)\n",
        changes - kWarmUpChanges, kWarmUpChanges, warm, highest, growth, kMostGrowthMib);
    return failures.empty() && growth <= kMostGrowthMib;
}

const Registered<Command> kCommand("soak", {"[--changes N]",
                                            "changes scene N times (100) after warming up, and checks that the "
                                            "memory held stays level",
                                            RunSoak});

} // namespace
} // namespace gm::lab
