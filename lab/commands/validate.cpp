#include "app/launch.h"
#include "engine/core/assets.h"
#include "lab/commands/command.h"
#include "lab/validate/rule.h"

namespace gm::lab {
namespace {

std::vector<std::string> BreachesOf(const Rule& rule, const std::string& overlay) {
    Session session;
    Assets::Overlay(overlay);
    try {
        InstallGame();
        rule.Check(session);
        RethrowStartupError();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    session.Quit();
    return session.TakeFailures();
}

bool Validate(CommandLine& arguments) {
    const std::string overlay = arguments.TakeValue("--assets").value_or("");
    const std::string filter = arguments.TakeWord().value_or("");
    arguments.RejectLeftovers();

    int rules = 0;
    int breaches = 0;
    for (const auto& [name, rule] : Registered<Rule>::All()) {
        if (name.find(filter) == name.npos)
            continue;
        ++rules;
        for (const std::string& breach : BreachesOf(rule, overlay)) {
            fmt::print("{}: {}\n", name, breach);
            ++breaches;
        }
    }
    fmt::print("validate: {} rules checked, {} problems\n", rules, breaches);
    return breaches == 0 && (rules > 0 || filter.empty());
}

const Registered<Command> kCommand("validate",
                                   {"[FILTER] [--assets FOLDER]",
                                    "checks the content's rules; files in FOLDER replace the game's own", Validate});

} // namespace
} // namespace gm::lab
