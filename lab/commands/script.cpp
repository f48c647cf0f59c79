/*
 * Plays a list of steps in an offscreen session and prints the count of steps run. The command
 * line is used up first, then the steps are read whole, and only then does the session start. A
 * step that throws ends the run and makes the command return false.
 */
#include "lab/driver/script.h"

#include "lab/commands/command.h"
#include "platform/user_folders.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace gm::lab {
namespace {

std::string ReadSteps(const std::string& name) {
    // Without a FILE the name is empty, which cannot be opened and so ends in the error below.
    std::ifstream file(name == "-" ? "/dev/stdin" : name);
    if (!file)
        throw StartupError(fmt::format("cannot read the script \"{}\": see --help", name));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool RunScript(CommandLine& arguments) {
    // Declared before the session, so the folder outlives it.
    const TemporaryFolder newPlayer;
    EngineOptions options = RepeatableOptions(Display::Offscreen);
    options.DataFolder = newPlayer.Path();
    options.Seed = arguments.TakeNumber("--seed").value_or(1);
    arguments.TakeEngineOptions(options);
    const LaunchTarget target{arguments.TakeValue("--scene").value_or(""), arguments.TakeValue("--level").value_or("")};
    const std::string file = arguments.TakeWord().value_or("");
    arguments.RejectLeftovers();

    // Outside the try, so a file that cannot be opened leaves as a StartupError, not as a failed
    // step.
    const std::string steps = ReadSteps(file);
    Session session(options);
    Script script(session, target, std::cout);
    try {
        script.Run(steps);
    } catch (const std::exception& error) {
        std::cout << error.what() << "\nscript: failed after " << script.StepsRun() << " steps\n";
        return false;
    }
    std::cout << "script: " << script.StepsRun() << " steps passed\n";
    return true;
}

const Registered<Command> kCommand("script",
                                   {"FILE|- [--scene NAME] [--level P_L] [--data-dir FOLDER] [--size WxH] [--seed N]",
                                    "plays the game from a list of steps (docs/lab.md)", RunScript});

} // namespace
} // namespace gm::lab
