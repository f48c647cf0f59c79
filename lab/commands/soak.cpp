// Changes scene over and over, map (with the shop opened on it), garage, launch pad and a level in turn, and measures
// the memory the process holds each time it is back on the map. The pools and caches fill over the first fifty
// changes; after that, a hundred more must leave it level. With --window it plays in a real window, drawing as a
// player's machine does, and the peak over the whole session must also keep within the budget.

#include "app/launch.h"
#include "engine/scene/scenes.h"
#include "gameplay/game/game.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/shop/map_premium_shop.h"
#include "lab/commands/command.h"
#include "lab/driver/memory_use.h"
#include "lab/driver/save_presets.h"
#include "lab/driver/session.h"
#include "platform/user_folders.h"

#include <iostream>

namespace gm::lab {
namespace {

// A multiple of four, so that it ends on the map. Resident memory still rises by about half a MiB over the first
// hundred, the drawings of the cars that the loading screens and levels show for the first time, which are kept.
constexpr int kWarmUpChanges = 100;
// The allocator's free lists creep by a few KiB a change, which heaptrack shows is no leak; one scene left behind
// would be tens of MiB.
constexpr float kMostGrowthMib = 4;
// In a window software GL's frames in flight add their own swing of a few MiB from one visit to the next.
constexpr float kMostGrowthInWindowMib = 8;
constexpr double kBudgetMib = 250; // the peak over a session in a window, software drawing included
constexpr float kSecondsOnEachScene = 1.5f;

void ChangeScene(int change) {
    switch (change % 4) {
    case 0: Game::LoadScene(Game::Scenes::Map, Game::GameState::Map); break;
    case 1: Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage); break;
    case 2: Game::LoadScene(Game::Scenes::launchPad_v1, Game::GameState::LaunchPad); break;
    default: Game::LoadLevel(1, 1 + change / 4 % 3); break;
    }
}

// A while on the scene; on the map, half of it in the shop, which draws the offers' pictures.
void StayOn(Session& session, int change) {
    if (change % 4 != 0 || !Map_Controller::Instance()) {
        session.RunSeconds(kSecondsOnEachScene);
        return;
    }
    session.RunSeconds(kSecondsOnEachScene / 2);
    Map_UI& ui = *Map_Controller::Instance()->UI;
    ui.PremiumShop->Show(Map_PremiumShop::Sections::none);
    session.RunSeconds(kSecondsOnEachScene / 2);
    ui.PremiumShop->Hide(true);
}

EngineOptions SoakOptions(const TemporaryFolder& data, bool inWindow) {
    EngineOptions options = RepeatableOptions(inWindow ? Display::Window : Display::None);
    options.DataFolder = data.Path();
    return options;
}

bool RunSoak(CommandLine& arguments) {
    const bool inWindow = arguments.TakeFlag("--window");
    const int changes = kWarmUpChanges + arguments.TakeNumber("--changes").value_or(100);
    arguments.RejectLeftovers();
    const TemporaryFolder data;
    Session session(SoakOptions(data, inWindow));
    InstallGame();
    LaunchGame({.Scene = "map_v2"});
    session.RunSeconds(kSecondsOnEachScene);
    PrepareSave(SaveStart::MidGame);

    double warm = 0, highest = 0;
    for (int change = 0; change < changes; ++change) {
        ChangeScene(change);
        StayOn(session, change);
        if (change % 4 != 0)
            continue;
        const double now = ResidentMib();
        if (change == kWarmUpChanges)
            warm = now;
        if (change >= kWarmUpChanges)
            highest = std::max(highest, now);
    }
    const double peak = PeakResidentMib();
    const std::vector<std::string> failures = session.TakeFailures();
    for (const std::string& failure : failures)
        std::cout << "problem: the game logged " << failure << '\n';
    const double growth = highest - warm;
    const float mostGrowth = inWindow ? kMostGrowthInWindowMib : kMostGrowthMib;
    const bool withinBudget = !inWindow || peak <= kBudgetMib;
    std::cout << fmt::format(
        "soak: {} scene changes after {} to warm up{}; on the map {:.1f} MiB, then at most {:.1f} MiB, "
        "{:+.1f} MiB ({:+.0f} allowed); rss_mib {:.0f}{}\n",
        changes - kWarmUpChanges, kWarmUpChanges, inWindow ? " in a window" : "", warm, highest, growth, mostGrowth,
        peak, inWindow ? fmt::format(" ({:.0f} allowed)", kBudgetMib) : "");
    return failures.empty() && growth <= mostGrowth && withinBudget;
}

const Registered<Command> kCommand("soak", {"[--changes N] [--window]",
                                            "changes scene N times (100) after warming up, and checks that the "
                                            "memory held stays level; in a window, also that its peak keeps within "
                                            "the budget",
                                            RunSoak});

} // namespace
} // namespace gm::lab
