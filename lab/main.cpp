/*
 * Picks a command by the first word of the command line and hands it the remaining arguments. The
 * process exits with 0 when the command returns true, and with 1 when it returns false or throws a
 * standard exception.
 */
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "lab/commands/command.h"

#include <cstdio>

namespace gm::lab {
namespace {

void PrintUsage() {
    fmt::print("usage: grindmaw-lab COMMAND ...\n");
    for (const auto& [name, command] : Registered<Command>::All()) {
        fmt::print("  {} {}\n", name, command.Arguments);
        // A purpose may hold several lines; they are split so that each one gets the indent.
        for (const std::string_view line : Split(command.Purpose, '\n'))
            fmt::print("      {}\n", line);
    }
    fmt::print("Set GRINDMAW_LOG=1 to see the game's whole log.\n");
}

bool Run(CommandLine& arguments) {
    // Tested before the name is taken, so asking for help runs no command.
    if (arguments.TakeFlag("--help")) {
        PrintUsage();
        return true;
    }
    const std::string name = arguments.TakeWord().value_or("");
    const auto found = Registered<Command>::All().find(name);
    if (found == Registered<Command>::All().end())
        throw StartupError(fmt::format("unknown command \"{}\": see --help", name));
    return found->second.Run(arguments);
}

} // namespace
} // namespace gm::lab

int main(int count, char** words) {
    gm::CommandLine arguments(count, words);
    try {
        return gm::lab::Run(arguments) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "grindmaw-lab: {}\n", error.what());
        return 1;
    }
}
