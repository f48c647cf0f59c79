// Starts the game again and again on damaged files: the save, the cloud copy and the special offers that the server
// sends. None of them may crash the game, throw, or leave a balance below zero; a damaged file may be logged.

#include "app/launch.h"
#include "engine/scene/world.h"
#include "engine/storage/json.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/game_cloud_save_wrapper.h"
#include "gameplay/services/server_config_manager.h"
#include "lab/commands/command.h"
#include "lab/commands/fuzz_save_rounds.h"
#include "lab/commands/fuzz_service_rounds.h"
#include "lab/commands/side_by_side.h"
#include "lab/driver/mutator.h"
#include "lab/driver/player.h"
#include "lab/driver/save_presets.h"
#include "platform/game_services.h"
#include "platform/saved_games.h"
#include "platform/user_folders.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace gm::lab {
namespace {

namespace fs = std::filesystem;

constexpr float kSecondsToRun = 2;
// A save that reads goes on to the map; one that does not begins again with the tutorial's level.
constexpr float kMostSecondsToFirstScreen = 30;

enum class Target { Save, Cloud, Offers };
constexpr const char* kTargetNames[] = {"save", "cloud copy", "offers"};

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

struct Files {
    fs::path Save;
    fs::path Cloud;
};

Files FilesIn(const std::string& folder) {
    return {fs::path(folder) / "preferences.txt", fs::path(folder) / "saved games" / "GRM3D.savedgame"};
}

bool IsOnFirstScreen() {
    const std::string& scene = World::Current().ActiveSceneRoot().Name();
    return scene == "map_v2" || scene == "0_0";
}

// Through the consent form, if the save has forgotten the answer, to the map or the tutorial's level.
void StartGame(Session& session) {
    InstallGame();
    LaunchGame();
    Player player(session);
    const auto onFirstScreenOrAsked = [&player] { return IsOnFirstScreen() || player.CanPress("buttons/YES"); };
    if (session.RunUntil(onFirstScreenOrAsked, kMostSecondsToFirstScreen) && !IsOnFirstScreen()) {
        player.Tap("buttons/YES");
        (void)session.RunUntil(IsOnFirstScreen, kMostSecondsToFirstScreen);
    }
    session.RunSeconds(kSecondsToRun);
}

// A halfway save with its cloud copy, as the pristine files that each round damages.
void MakePristineFiles(const EngineOptions& options) {
    Session session(options);
    StartGame(session);
    PrepareSave(SaveStart::MidGame);
    GameServices::Authenticate({});
    session.RunFrames(2);
    GameCloudSaveWrapper::instance().SaveGameSave();
    session.RunSeconds(1);
}

// The errors a round logged that are more than a damaged file being noticed: anything thrown, or a balance below zero.
std::vector<std::string> ProblemsOf(Session& session) {
    std::vector<std::string> problems;
    for (std::string& failure : session.TakeFailures()) {
        if (failure.find("exception") != std::string::npos || failure.find("threw") != std::string::npos)
            problems.push_back(std::move(failure));
    }
    const Progress::Game& game = Progress::game();
    for (const int balance : {game.Currency, game.Alloy, game.Chems, game.Electronics, game.Energycell, game.Stars}) {
        if (balance < 0)
            problems.push_back(fmt::format("a balance fell to {}", balance));
    }
    return problems;
}

void RestoreFromCloud(Session& session) {
    GameServices::Authenticate({});
    session.RunFrames(2);
    GameCloudSaveWrapper::instance().LoadGameSaves(
        [](const GameCloudSaveWrapper::CloudProgress&, DateTime) { GameCloudSaveWrapper::instance().Restore(); });
    session.RunSeconds(kSecondsToRun);
}

void ReceiveOffers(Session& session, const std::string& text) {
    const ParsedJson parsed = ParseJson(text);
    if (parsed.Value && parsed.Value->What == Json::Kind::Object)
        ServerConfigManager::Instance().OnCompleateLoadJSON_PremiumShop(*parsed.Value);
    session.RunSeconds(kSecondsToRun);
}

// One start of the game on one damaged file. Returns what went wrong.
std::vector<std::string> RunRound(const EngineOptions& options, const Files& pristine, Target target,
                                  Mutator& mutator) {
    const Files files = FilesIn(options.DataFolder);
    WriteFile(files.Save, ReadFile(pristine.Save));
    WriteFile(files.Cloud, ReadFile(pristine.Cloud));
    if (target == Target::Save)
        WriteFile(files.Save, mutator.Mutate(ReadFile(pristine.Save)));
    if (target == Target::Cloud)
        WriteFile(files.Cloud, mutator.Mutate(ReadFile(pristine.Cloud)));

    Session session(options);
    StartGame(session);
    if (target == Target::Cloud)
        RestoreFromCloud(session);
    if (target == Target::Offers)
        ReceiveOffers(session, mutator.Mutate(ServerOffersDocument()));
    return ProblemsOf(session);
}

// On the pristine files, in one game.
int RunServiceRoundsOn(const EngineOptions& options, const Files& pristine, int rounds, uint64_t seed) {
    const Files files = FilesIn(options.DataFolder);
    WriteFile(files.Save, ReadFile(pristine.Save));
    WriteFile(files.Cloud, ReadFile(pristine.Cloud));
    int problems = 0;
    {
        Session session(options);
        StartGame(session);
        problems = RunServiceRounds(session, rounds, seed, ReadFile(pristine.Cloud), ProblemsOf);
    }
    fs::remove_all(fs::path(options.DataFolder) / "preferences.previous.txt");
    return problems;
}

// A line on the standard error now and then, so that a long run is seen to go on.
constexpr int kRoundsBetweenProgress = 100;

void TellProgress(uint64_t seed, int round, int rounds) {
    if (round > 0 && round % kRoundsBetweenProgress == 0)
        fmt::print(stderr, "fuzz-saves: seed {}, {} of {} rounds\n", seed, round, rounds);
}

// Each job plays its share of the rounds in a process of its own, on a seed of its own: the first job on the seed
// asked for, the next on the one after. A job's problems are played again alone with its seed and its share.
bool RunInJobs(int jobs, int rounds, uint64_t seed, const std::string& kindFlag) {
    std::vector<ChildRun> runs(jobs);
    const auto shareOf = [&](size_t job) { return rounds / jobs + (std::cmp_less(job, rounds % jobs) ? 1 : 0); };
    RunSideBySide(
        jobs, jobs,
        [&](size_t job) {
            runs[job] =
                RunThisProgram(fmt::format("fuzz-saves --rounds {} --seed {}{}", shareOf(job), seed + job, kindFlag));
        },
        [&](size_t job) {
            fmt::print("{}", runs[job].Output);
            std::fflush(stdout);
        });
    const auto failed = std::ranges::count_if(runs, [](const ChildRun& run) { return !run.IsSuccess; });
    fmt::print("fuzz-saves: {} jobs on seeds {} to {}, {} rounds in all, {} jobs found problems\n", jobs, seed,
               seed + jobs - 1, rounds, failed);
    return failed == 0;
}

bool RunFuzzSaves(CommandLine& arguments) {
    const int rounds = arguments.TakeNumber("--rounds").value_or(300);
    const uint64_t seed = static_cast<uint64_t>(arguments.TakeNumber("--seed").value_or(1));
    const int jobs = std::clamp(arguments.TakeNumber("--jobs").value_or(1), 1, std::max(1, rounds));
    const bool onlyServices = arguments.TakeFlag("--services");
    const bool saveOnly = arguments.TakeFlag("--save-only");
    arguments.RejectLeftovers();
    if (jobs > 1)
        return RunInJobs(jobs, rounds, seed, onlyServices ? " --services" : saveOnly ? " --save-only" : "");

    const TemporaryFolder pristineFolder, roundFolder;
    EngineOptions options = RepeatableOptions();
    options.DataFolder = pristineFolder.Path();
    MakePristineFiles(options);
    const Files pristine = FilesIn(pristineFolder.Path());
    if (!fs::exists(pristine.Cloud))
        throw StartupError("the pristine save made no cloud copy");

    options.DataFolder = roundFolder.Path();
    fs::create_directories(FilesIn(roundFolder.Path()).Cloud.parent_path());
    Mutator mutator(seed);
    RandomStream random(seed);
    const SaveRoundTools tools{StartGame, ProblemsOf};
    int failedRounds = saveOnly ? 0 : RunServiceRoundsOn(options, pristine, rounds, seed);
    const int kinds = (saveOnly ? 0 : 3) + static_cast<int>(std::size(kSaveRounds));
    for (int round = 0; round < (onlyServices ? 0 : rounds); ++round) {
        const int kind = round % kinds - (saveOnly ? 0 : 3);
        const Target target = static_cast<Target>(round % kinds);
        const std::vector<std::string> problems =
            kind >= 0 ? RunSaveRound(kSaveRounds[kind], round, options, pristine.Save, random, tools)
                      : RunRound(options, pristine, target, mutator);
        for (const std::string& problem : problems) {
            std::cout << fmt::format("problem: round {}, a damaged {}: {}\n", round,
                                     kind >= 0 ? NameOf(kSaveRounds[kind]) : kTargetNames[int(target)], problem)
                      << std::flush;
            ++failedRounds;
        }
        fs::remove_all(fs::path(roundFolder.Path()) / "preferences.previous.txt");
        TellProgress(seed, round + 1, rounds);
    }
    const std::string services = saveOnly ? "" : fmt::format("{} rounds on what the services answer", rounds);
    const std::string files = onlyServices ? ""
                                           : fmt::format("{} on damaged {}", rounds,
                                                         saveOnly ? "saves alone" : "saves, cloud copies and offers");
    std::cout << fmt::format("fuzz-saves: seed {}, {}{}{}, {} problems\n", seed, services,
                             services.empty() || files.empty() ? "" : " and ", files, failedRounds);
    return failedRounds == 0;
}

const Registered<Command> kCommand("fuzz-saves",
                                   {"[--rounds N] [--seed N] [--jobs N] [--services | --save-only]",
                                    "starts the game on damaged saves, cloud copies and offer files, and answers it "
                                    "as broken services would; --services plays only those answers, --save-only "
                                    "only the rounds on the save alone; --jobs shares the rounds among that many "
                                    "processes, the job k on the seed N+k",
                                    RunFuzzSaves});

} // namespace
} // namespace gm::lab
