/*
 * Plays each stage of the campaign in a separate process of this same program, several at once,
 * and succeeds only if all are won. The list of stages comes from a game set up briefly in this
 * process; each child then writes a log, whose last line is reported beside its result.
 */
#include "lab/commands/autoplay_all.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/launch.h"
#include "gameplay/config/configuration.h"
#include "lab/commands/side_by_side.h"
#include "lab/driver/campaign_outfit.h"
#include "lab/driver/session.h"
#include "platform/user_folders.h"

namespace gm::lab {
namespace {

struct Played {
    bool IsWon = false;
    std::string Summary; // the stage's own last line
};

// Blank lines at the end are passed over; a file that is empty or cannot be opened gives an empty
// string.
std::string LastLine(const std::string& path) {
    std::ifstream file(path);
    std::string line, last;
    while (std::getline(file, line)) {
        if (!line.empty())
            last = line;
    }
    return last;
}

// One stage in a process of its own, so that no stage's state reaches another.
Played PlayInOwnProcess(const CampaignStage& stage, const std::string& logFolder, int seed) {
    const std::string log = fmt::format("{}/{}.log", logFolder, stage.Name());
    // The error stream is joined to the output after the redirection, so both land in the log.
    const bool isWon = RunThisProgram(fmt::format("autoplay {} --as-campaign --seed {} > {} 2>&1", stage.Name(), seed,
                                                  ShellQuoted(log)))
                           .IsSuccess;
    return {isWon, LastLine(log)};
}

} // namespace

// The session is emplaced in the body because its options need the folder's path first.
ConfiguredGame::ConfiguredGame() {
    EngineOptions options = RepeatableOptions(Display::None);
    options.DataFolder = _folder.Path();
    _session.emplace(options);
    InstallGame();
    LoadConfiguration();
}

bool AutoplayAll(CommandLine& arguments) {
    // With 8 jobs on the machine the default is 4, with 2 it is still 2, and --jobs 0 is raised to
    // 1.
    const int jobs = std::max(1, arguments.TakeNumber("--jobs").value_or(std::max(2, JobsOfMachine() / 2)));
    const int seed = arguments.TakeNumber("--seed").value_or(1);
    // Every stage is played as the campaign reaches it anyway.
    arguments.TakeFlag("--as-campaign");
    // Each stage's whole log stays there, to read its warnings afterwards.
    const std::optional<std::string> keptLogs = arguments.TakeValue("--logs");
    arguments.RejectLeftovers();
    // The lambda's end destroys the game before the first child starts.
    const std::vector<CampaignStage> stages = [] {
        const ConfiguredGame game;
        return CampaignStages();
    }();
    const TemporaryFolder logs;
    const std::string logFolder = keptLogs.value_or(logs.Path());
    if (keptLogs)
        std::filesystem::create_directories(*keptLogs);

    // Sized up front, so each job writes only its own element and the vector never moves.
    std::vector<Played> played(stages.size());
    RunSideBySide(
        stages.size(), jobs, [&](size_t i) { played[i] = PlayInOwnProcess(stages[i], logFolder, seed); },
        [&](size_t i) {
            fmt::print("{} {}: {}\n", played[i].IsWon ? "won " : "LOST", stages[i].Name(), played[i].Summary);
            std::fflush(stdout);
        });

    const auto won = std::ranges::count_if(played, &Played::IsWon);
    fmt::print("autoplay: {} of {} stages won\n", won, stages.size());
    return won == std::ssize(stages);
}

} // namespace gm::lab
