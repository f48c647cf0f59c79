// A trip to the launch pad on a save, as a player makes it between levels.

#include "app/launch.h"
#include "lab/commands/autoplay_all.h"
#include "lab/driver/achievement_counts.h"
#include "lab/driver/launch_pad_visit.h"

namespace gm::lab {

bool AutoplayLaunchPad(CommandLine& arguments) {
    // Declared before the session, so that it outlives it.
    const TemporaryFolder newPlayer;
    EngineOptions options = RepeatableOptions(Display::None);
    options.DataFolder = arguments.TakeValue("--data-dir").value_or(newPlayer.Path());
    arguments.RejectLeftovers();
    Session session(options);
    InstallGame();
    LaunchGame();
    Player person(session);
    const PadVisit visit = VisitLaunchPad(session, person);

    const std::vector<std::string> failures = session.TakeFailures();
    for (const std::string& failure : failures)
        fmt::print("{}\n", failure);
    // The campaign run compares this whole line for equality, so a change of wording here has to
    // be made in VisitPad too.
    if (visit.HasSeenRocketFall)
        fmt::print("autoplay: the map showed the rocket shot down\n");
    // VisitPad parses this line: it takes the number after " now, " as the parts on the rocket, so
    // "2 parts installed now, 5 of 8 on the rocket" gives 5, and it searches for the words about
    // the restored map.
    fmt::print("autoplay: the launch pad {}; {} parts installed now, {} of {} on the rocket{}{}{}\n",
               visit.HasReachedPad ? "was reached" : "was not reached", visit.Installed, visit.OnRocket, visit.Parts,
               visit.IsRestoredOnMap ? "; the map shows the rocket restored" : "", visit.Trouble.empty() ? "" : "; ",
               visit.Trouble);
    fmt::print("{}\n", AchievementCountsLine());
    return visit.HasReachedPad && visit.Trouble.empty() && failures.empty();
}

} // namespace gm::lab
