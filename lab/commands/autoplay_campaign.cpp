// The whole campaign on one save, as a thrifty player plays it: every stage in order, each in a process of its own,
// with what the stages before it paid spent in the garage first.

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <map>

#include "app/launch.h"
#include "engine/core/strings.h"
#include "gameplay/config/configuration.h"
#include "gameplay/config/levels_config.h"
#include "gameplay/config/rocket_parts_config.h"
#include "lab/commands/autoplay_all.h"
#include "lab/driver/campaign_outfit.h"
#include "lab/driver/session.h"
#include "platform/user_folders.h"

namespace gm::lab {
namespace {

constexpr int kTriesAtMost = 6; // a stage lost that often is a wall

struct Attempt {
    bool IsWon = false;
    bool IsLost = false; // the car died; else the stage was won or ran out of time
    float Seconds = 0;   // of play
    std::vector<std::string> Bought;
    std::string Save; // what the save holds afterwards
    std::string Summary;
};

struct LevelRow {
    std::string Level;
    float Seconds = 0;
    int Losses = 0, Replays = 0;
    std::vector<std::string> Bought;
    std::string Save; // at its end
};

std::string After(const std::string& line, std::string_view prefix) {
    return line.starts_with(prefix) ? line.substr(prefix.size()) : std::string();
}

// "... after 64.4 s of play; ..."
float SecondsOfPlay(const std::string& summary) {
    const size_t at = summary.find(" after ");
    return at == std::string::npos ? 0 : ParseFloat(Split(summary.substr(at + 7), ' ').front()).value_or(0);
}

Attempt ReadAttempt(const std::string& log) {
    Attempt attempt;
    std::ifstream file(log);
    for (std::string line; std::getline(file, line);) {
        if (std::string item = After(line, "autoplay: bought "); !item.empty())
            attempt.Bought.push_back(item);
        else if (std::string save = After(line, "autoplay: the save holds "); !save.empty())
            attempt.Save = save;
        else if (line.starts_with("autoplay: won ") || line.starts_with("autoplay: lost ") ||
                 line.starts_with("autoplay: did not finish "))
            attempt.Summary = line;
    }
    attempt.IsLost = attempt.Summary.starts_with("autoplay: lost ");
    attempt.Seconds = SecondsOfPlay(attempt.Summary);
    return attempt;
}

// Each try of a stage with its own seed, as a replay never goes the same way twice.
Attempt PlayStage(const CampaignStage& stage, int seed, const std::string& saveFolder, const std::string& log) {
    const std::string command =
        fmt::format("'/proc/{}/exe' autoplay {} --shop --no-video --seed {} --data-dir '{}' > '{}' 2>&1", getpid(),
                    stage.Name(), seed, saveFolder, log);
    const int status = std::system(command.c_str());
    Attempt attempt = ReadAttempt(log);
    attempt.IsWon = status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return attempt;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text.empty() ? "-" : text;
}

void PrintRow(const LevelRow& row) {
    fmt::print("| {} | {}:{:02d} | {} | {} | {} | {} |\n", row.Level, RoundToInt(row.Seconds) / 60,
               RoundToInt(row.Seconds) % 60, row.Losses, row.Replays, Joined(row.Bought), row.Save);
    std::fflush(stdout);
}

struct Plan {
    std::vector<CampaignStage> Stages;
    std::vector<CampaignStage> PartLevels; // the first stage of each level that hides a part of the rocket
    int Parts = 0;
};

Plan PlanOfTheCampaign() {
    const ConfiguredGame game;
    Plan plan{.Stages = CampaignStages(), .Parts = static_cast<int>(RocketPartsConfig::instance().Parts.size())};
    for (const CampaignStage& stage : plan.Stages) {
        const auto* level = LevelsConfig::Instance().GetLevelInfo(stage.Pack, stage.Level);
        if (stage.Stage == 0 && level && level->RocketPartID > 0)
            plan.PartLevels.push_back(stage);
    }
    return plan;
}

// "... and 3 rocket parts"
int PartsFound(const std::string& save) {
    const size_t at = save.rfind(", ");
    return at == std::string::npos ? 0 : ParseInt(Split(save.substr(at + 2), ' ').front()).value_or(0);
}

} // namespace

bool AutoplayCampaign(CommandLine& arguments) {
    const TemporaryFolder newPlayer;
    const std::string saveFolder = arguments.TakeValue("--data-dir").value_or(newPlayer.Path());
    arguments.RejectLeftovers();
    const Plan plan = PlanOfTheCampaign();
    const TemporaryFolder logs;

    fmt::print("| level | time | losses | replays | bought before its stages | the save holds after it |\n"
               "|---|---|---|---|---|---|\n");
    LevelRow row;
    std::string save;
    const auto play = [&](const CampaignStage& stage, std::string level) {
        if (level != row.Level) {
            if (!row.Level.empty())
                PrintRow(row);
            row = {.Level = std::move(level)};
        }
        Attempt attempt;
        for (int tries = 0; tries < kTriesAtMost && !attempt.IsWon; ++tries) {
            const std::string log = fmt::format("{}/{}_{}_{}.log", logs.Path(), stage.Name(), row.Level, tries);
            attempt = PlayStage(stage, tries + 1, saveFolder, log);
            row.Seconds += attempt.Seconds;
            row.Losses += attempt.IsLost ? 1 : 0;
            row.Replays += attempt.IsWon ? 0 : 1;
            row.Bought.insert(row.Bought.end(), attempt.Bought.begin(), attempt.Bought.end());
            save = attempt.Save.empty() ? save : attempt.Save;
            row.Save = save;
        }
        if (!attempt.IsWon) {
            PrintRow(row);
            fmt::print("autoplay: the campaign stopped at {}, lost {} times: {}\n", stage.Name(), kTriesAtMost,
                       attempt.Summary);
        }
        return attempt.IsWon;
    };
    for (const CampaignStage& stage : plan.Stages) {
        if (!play(stage, fmt::format("{}_{}", stage.Pack, stage.Level)))
            return false;
    }
    // A part that fell on a level played before the rocket was shot down is fetched by playing that level again.
    for (const CampaignStage& stage : plan.PartLevels) {
        if (PartsFound(save) < plan.Parts && !play(stage, fmt::format("{}_{} again", stage.Pack, stage.Level)))
            return false;
    }
    PrintRow(row);
    const bool isRestored = PartsFound(save) == plan.Parts;
    fmt::print("autoplay: the campaign was played to its end{}; the save holds {}\n",
               isRestored ? ", every part of the rocket found" : "", save);
    return isRestored;
}

} // namespace gm::lab
