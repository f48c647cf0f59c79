#include "lab/commands/autoplay_all.h"

#include <sys/wait.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/launch.h"
#include "gameplay/config/configuration.h"
#include "lab/driver/campaign_outfit.h"
#include "lab/driver/session.h"
#include "platform/user_folders.h"

namespace gm::lab {
namespace {

struct Played {
    bool IsWon = false;
    std::string Summary; // the stage's own last line
};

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
    const std::string command = fmt::format("'/proc/{}/exe' autoplay {} --as-campaign --seed {} > '{}' 2>&1", getpid(),
                                            stage.Name(), seed, log);
    const int status = std::system(command.c_str());
    const bool isWon = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return {isWon, LastLine(log)};
}

} // namespace

ConfiguredGame::ConfiguredGame() {
    EngineOptions options = RepeatableOptions(Display::None);
    options.DataFolder = _folder.Path();
    _session.emplace(options);
    InstallGame();
    LoadConfiguration();
}

bool AutoplayAll(CommandLine& arguments) {
    const int jobs = std::max(1, arguments.TakeNumber("--jobs").value_or(
                                     static_cast<int>(std::max(2u, std::thread::hardware_concurrency() / 2))));
    const int seed = arguments.TakeNumber("--seed").value_or(1);
    // Every stage is played as the campaign reaches it anyway.
    arguments.TakeFlag("--as-campaign");
    // Each stage's whole log stays there, to read its warnings afterwards.
    const std::optional<std::string> keptLogs = arguments.TakeValue("--logs");
    arguments.RejectLeftovers();
    const std::vector<CampaignStage> stages = [] {
        const ConfiguredGame game;
        return CampaignStages();
    }();
    const TemporaryFolder logs;
    const std::string logFolder = keptLogs.value_or(logs.Path());
    if (keptLogs)
        std::filesystem::create_directories(*keptLogs);

    std::vector<Played> played(stages.size());
    std::atomic<size_t> next = 0;
    std::mutex printing;
    const auto work = [&] {
        for (size_t i = next++; i < stages.size(); i = next++) {
            played[i] = PlayInOwnProcess(stages[i], logFolder, seed);
            const std::lock_guard lock(printing);
            fmt::print("{} {}: {}\n", played[i].IsWon ? "won " : "LOST", stages[i].Name(), played[i].Summary);
            std::fflush(stdout);
        }
    };
    std::vector<std::thread> workers;
    for (int i = 0; i < jobs; ++i)
        workers.emplace_back(work);
    for (std::thread& worker : workers)
        worker.join();

    const auto won = std::ranges::count_if(played, &Played::IsWon);
    fmt::print("autoplay: {} of {} stages won\n", won, stages.size());
    return won == std::ssize(stages);
}

} // namespace gm::lab
