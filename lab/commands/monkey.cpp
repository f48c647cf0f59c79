/*
 * Plays the game at random from a seed and prints what the player did and which problems it met.
 * RunMonkey turns the arguments into options for the engine and for the monkey, runs it in a
 * temporary data folder, and succeeds only if no problem came back.
 */
#include "lab/driver/monkey.h"
#include "lab/commands/command.h"
#include "platform/user_folders.h"

#include <iostream>

namespace gm::lab {
namespace {

SaveStart ReadStart(std::optional<std::string> word, uint64_t seed) {
    // Seed 7 gives 7 % 3 = 1, the second start. The cast needs the three starts to be numbered 0
    // to 2.
    if (!word) // each seed begins from one of the three, in turn
        return static_cast<SaveStart>(seed % 3);
    if (const std::optional<SaveStart> start = SaveStartNamed(*word))
        return *start;
    throw StartupError(fmt::format("\"{}\" is no save to start from: choose new, mid or finished", *word));
}

bool RunMonkey(CommandLine& arguments) {
    const TemporaryFolder data;
    EngineOptions options = RepeatableOptions();
    options.DataFolder = data.Path();
    Monkey::Options monkey;
    // Read before the start is chosen, since ReadStart falls back on the seed. A negative number
    // wraps round to a large unsigned one.
    monkey.Seed = static_cast<uint64_t>(arguments.TakeNumber("--seed").value_or(1));
    monkey.Frames = arguments.TakeNumber("--frames").value_or(10'000);
    monkey.Start = ReadStart(arguments.TakeValue("--save"), monkey.Seed);
    monkey.Trace = arguments.TakeFlag("--trace");
    options.Seed = monkey.Seed;
    arguments.TakeEngineOptions(options);
    // Comes after everything that takes an argument; any earlier, it would meet flags that are
    // still to be read.
    arguments.RejectLeftovers();

    Session session(options);
    Monkey player(session, monkey);
    const std::vector<std::string> problems = player.Run();
    std::string scenes;
    // The scenes and counts are asked for after Run, which does the playing.
    for (const auto& [scene, actions] : player.ScenesVisited())
        scenes += fmt::format(" {} {},", scene, actions);
    std::cout << "actions by scene:" << scenes << '\n';
    for (const std::string& problem : problems)
        std::cout << "problem: " << problem << '\n';
    std::cout << fmt::format("monkey: seed {} from a {} save, {} frames, {} actions, {} restarts, {} problems\n",
                             monkey.Seed, NameOf(monkey.Start), monkey.Frames, player.ActionsRun(), player.Restarts(),
                             problems.size());
    return problems.empty();
}

const Registered<Command>
    kCommand("monkey",
             {"[--seed N] [--frames N] [--save new|mid|finished] [--trace]",
              "plays at random through taps, drags, keys, focus losses, clock jumps and restarts, and reports what "
              "must never happen",
              RunMonkey});

} // namespace
} // namespace gm::lab
