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
#include "gameplay/map/map_controller.h"
#include "lab/commands/autoplay_all.h"
#include "lab/driver/achievement_counts.h"
#include "lab/driver/campaign_outfit.h"
#include "lab/driver/campaign_pace.h"
#include "lab/driver/session.h"
#include "platform/user_folders.h"

namespace gm::lab {
namespace {

constexpr int kTriesAtMost = 6; // a stage lost that often is a wall

struct Attempt {
    bool IsWon = false;
    bool IsLost = false; // the car died; else the stage was won or ran out of time
    float Seconds = 0;   // of play
    int Broken = 0;      // objects, as the achievement counts them
    int Roadside = 0;    // breakables that stood by the roads
    std::vector<std::string> Bought;
    std::string Save;         // what the save holds afterwards
    std::string Achievements; // and how far its achievements have come
    std::string Summary;
};

struct LevelRow {
    std::string Level;
    float Seconds = 0;
    int Losses = 0, Replays = 0, Broken = 0, Roadside = 0;
    std::map<int, int> ReplaysOfStage;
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

// "autoplay: 12 objects smashed"
int LeadingNumber(const std::string& line) {
    return ParseInt(Split(After(line, "autoplay: "), ' ').front()).value_or(0);
}

Attempt ReadAttempt(const std::string& log) {
    Attempt attempt;
    std::ifstream file(log);
    for (std::string line; std::getline(file, line);) {
        if (std::string item = After(line, "autoplay: bought "); !item.empty())
            attempt.Bought.push_back(item);
        else if (std::string save = After(line, "autoplay: the save holds "); !save.empty())
            attempt.Save = save;
        else if (!ReadAchievementCounts(line).empty())
            attempt.Achievements = line;
        else if (line.ends_with(" objects smashed"))
            attempt.Broken = LeadingNumber(line);
        else if (line.ends_with(" breakables stood by the roads"))
            attempt.Roadside = LeadingNumber(line);
        else if (line.starts_with("autoplay: won ") || line.starts_with("autoplay: lost ") ||
                 line.starts_with("autoplay: did not finish "))
            attempt.Summary = line;
    }
    attempt.IsLost = attempt.Summary.starts_with("autoplay: lost ");
    attempt.Seconds = SecondsOfPlay(attempt.Summary);
    return attempt;
}

// A command of this program, run in a process of its own; true when it ends well.
bool RunsWell(const std::string& command) {
    const int status = std::system(command.c_str());
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Visit {
    bool IsGood = false; // the pad was reached and nothing went wrong
    bool HasSeenRocketFall = false;
    int OnRocket = 0; // parts
    bool IsRestored = false;
    std::string Achievements;
    std::string Summary;
};

// A trip from the map to the launch pad and back, in a process of its own on the save.
Visit VisitPad(const std::string& saveFolder, const std::string& log) {
    const std::string command =
        fmt::format("'/proc/{}/exe' autoplay launch-pad --data-dir '{}' > '{}' 2>&1", getpid(), saveFolder, log);
    Visit visit{.IsGood = RunsWell(command)};
    std::ifstream file(log);
    for (std::string line; std::getline(file, line);) {
        if (line == "autoplay: the map showed the rocket shot down")
            visit.HasSeenRocketFall = true;
        if (!ReadAchievementCounts(line).empty())
            visit.Achievements = line;
        if (std::string summary = After(line, "autoplay: the launch pad "); !summary.empty()) {
            visit.Summary = line;
            const size_t at = summary.find(" now, ");
            visit.OnRocket =
                at == std::string::npos ? 0 : ParseInt(Split(summary.substr(at + 6), ' ').front()).value_or(0);
            visit.IsRestored = summary.find("the map shows the rocket restored") != std::string::npos;
        }
    }
    return visit;
}

// Each try of a stage with its own seed, as a replay never goes the same way twice.
Attempt PlayStage(const CampaignStage& stage, int seed, const std::string& saveFolder, const std::string& log) {
    const std::string command =
        fmt::format("'/proc/{}/exe' autoplay {} --shop --no-video --seed {} --data-dir '{}' > '{}' 2>&1", getpid(),
                    stage.Name(), seed, saveFolder, log);
    const bool isWon = RunsWell(command);
    Attempt attempt = ReadAttempt(log);
    attempt.IsWon = isWon;
    return attempt;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text.empty() ? "-" : text;
}

// "3 (:1, :3 x2)": the stages played again, by their number, and how often.
std::string Replays(const LevelRow& row) {
    std::vector<std::string> stages;
    for (const auto& [stage, replays] : row.ReplaysOfStage) {
        if (replays > 0)
            stages.push_back(replays == 1 ? fmt::format(":{}", stage) : fmt::format(":{} x{}", stage, replays));
    }
    return stages.empty() ? fmt::format("{}", row.Replays) : fmt::format("{} ({})", row.Replays, Joined(stages));
}

void PrintRow(const LevelRow& row) {
    fmt::print("| {} | {}:{:02d} | {} | {} | {} | {} | {} | {} |\n", row.Level, RoundToInt(row.Seconds) / 60,
               RoundToInt(row.Seconds) % 60, row.Losses, Replays(row), row.Broken, row.Roadside, Joined(row.Bought),
               row.Save);
    std::fflush(stdout);
}

// How many passes of the campaign, each counting as this one did, an achievement asks for.
std::string Passes(const AchievementCount& count) {
    if (count.IsUnlocked)
        return "1";
    return count.Steps > 0 ? fmt::format("{}", (count.Goal + count.Steps - 1) / count.Steps) : "-";
}

// The achievements as one pass of the campaign leaves them. The services stop counting at the goal.
void PrintAchievements(const std::string& line) {
    fmt::print("\n| achievement | asks for | one pass of the campaign | passes |\n|---|---|---|---|\n");
    for (const AchievementCount& count : ReadAchievementCounts(line)) {
        if (count.Goal == 0)
            fmt::print("| {} | once | {} | {} |\n", count.Title, count.IsUnlocked ? "done" : "not done", Passes(count));
        else
            fmt::print("| {} | {} | {}{} | {} |\n", count.Title, count.Goal, count.Steps,
                       count.IsUnlocked ? " (reached)" : "", Passes(count));
    }
}

struct Plan {
    std::vector<CampaignStage> Stages;
    std::vector<std::vector<CampaignStage>> PartLevels; // the stages of each level that hides a part of the rocket
    int Parts = 0;
};

Plan PlanOfTheCampaign() {
    const ConfiguredGame game;
    Plan plan{.Stages = CampaignStages(), .Parts = static_cast<int>(RocketPartsConfig::instance().Parts.size())};
    for (const CampaignStage& stage : plan.Stages) {
        const auto* level = LevelsConfig::Instance().GetLevelInfo(stage.Pack, stage.Level);
        if (stage.Stage == 0 && level && level->RocketPartID > 0)
            plan.PartLevels.emplace_back();
        if (level && level->RocketPartID > 0)
            plan.PartLevels.back().push_back(stage);
    }
    return plan;
}

// "... and 3 rocket parts"
int PartsFound(const std::string& save) {
    const size_t at = save.rfind(", ");
    return at == std::string::npos ? 0 : ParseInt(Split(save.substr(at + 2), ' ').front()).value_or(0);
}

bool IsRocketTrigger(const CampaignStage& stage) {
    return stage.Pack == Map_Controller::kRocketTrigger.Pack && stage.Level == Map_Controller::kRocketTrigger.Level;
}

// One save played stage after stage, with a row of the table a level, and the trips to the launch pad that a player
// makes between stages: when the map is due to show the rocket shot down, and whenever a found part waits.
class CampaignRun {
public:
    CampaignRun(std::string saveFolder, int parts) : _saveFolder(std::move(saveFolder)), _parts(parts) {}

    // False when the stage was lost at every try.
    bool Play(const CampaignStage& stage, std::string level);
    // Each level whose part is missing, played again until the part is found, and the part installed.
    bool FetchMissingParts(const std::vector<std::vector<CampaignStage>>& partLevels);
    bool End();
    void PrintAchievements() const { lab::PrintAchievements(_achievements); }

private:
    Attempt PlayTries(const CampaignStage& stage);
    bool VisitPadIfDue(const CampaignStage& stage);
    void StartRow(std::string level);

    std::string _saveFolder;
    TemporaryFolder _logs;
    int _parts = 0, _onRocket = 0;
    bool _hasSeenRocketFall = false, _isRestored = false;
    int _visits = 0;
    LevelRow _row;
    std::string _save, _achievements;
    CampaignPace _pace;
};

void CampaignRun::StartRow(std::string level) {
    if (level == _row.Level)
        return;
    if (!_row.Level.empty())
        PrintRow(_row);
    _row = {.Level = std::move(level)};
}

Attempt CampaignRun::PlayTries(const CampaignStage& stage) {
    Attempt attempt;
    std::vector<std::string> bought;
    for (int tries = 0; tries < kTriesAtMost && !attempt.IsWon; ++tries) {
        const std::string log = fmt::format("{}/{}_{}_{}.log", _logs.Path(), stage.Name(), _row.Level, tries);
        attempt = PlayStage(stage, tries + 1, _saveFolder, log);
        _row.Seconds += attempt.Seconds;
        _row.Losses += attempt.IsLost ? 1 : 0;
        _row.Replays += attempt.IsWon ? 0 : 1;
        _row.Broken += attempt.Broken;
        _row.Roadside = std::max(_row.Roadside, attempt.Roadside);
        _row.ReplaysOfStage[stage.Stage] += attempt.IsWon ? 0 : 1;
        _row.Bought.insert(_row.Bought.end(), attempt.Bought.begin(), attempt.Bought.end());
        bought.insert(bought.end(), attempt.Bought.begin(), attempt.Bought.end());
        _save = attempt.Save.empty() ? _save : attempt.Save;
        _achievements = attempt.Achievements.empty() ? _achievements : attempt.Achievements;
        _row.Save = _save;
    }
    if (attempt.IsWon)
        _pace.Count(stage.Name(), bought);
    return attempt;
}

bool CampaignRun::Play(const CampaignStage& stage, std::string level) {
    StartRow(std::move(level));
    const Attempt attempt = PlayTries(stage);
    if (!attempt.IsWon) {
        PrintRow(_row);
        fmt::print("autoplay: the campaign stopped at {}, lost {} times: {}\n", stage.Name(), kTriesAtMost,
                   attempt.Summary);
        return false;
    }
    return VisitPadIfDue(stage);
}

bool CampaignRun::VisitPadIfDue(const CampaignStage& stage) {
    const bool isDue = _hasSeenRocketFall ? PartsFound(_save) > _onRocket : IsRocketTrigger(stage);
    if (!isDue)
        return true;
    const Visit visit = VisitPad(_saveFolder, fmt::format("{}/launch_pad_{}.log", _logs.Path(), ++_visits));
    if (!visit.IsGood) {
        PrintRow(_row);
        fmt::print("autoplay: the campaign stopped after {}, on the way to the launch pad: {}\n", stage.Name(),
                   visit.Summary.empty() ? "it never came" : visit.Summary);
        return false;
    }
    if (visit.HasSeenRocketFall)
        _row.Bought.emplace_back("the rocket shot down");
    if (visit.OnRocket > _onRocket)
        _row.Bought.push_back(fmt::format("{} of {} parts on the rocket", visit.OnRocket, _parts));
    if (visit.IsRestored)
        _row.Bought.emplace_back("the rocket restored");
    _hasSeenRocketFall = _hasSeenRocketFall || visit.HasSeenRocketFall;
    _onRocket = visit.OnRocket;
    _isRestored = visit.IsRestored;
    _achievements = visit.Achievements.empty() ? _achievements : visit.Achievements;
    return true;
}

bool CampaignRun::FetchMissingParts(const std::vector<std::vector<CampaignStage>>& partLevels) {
    for (const std::vector<CampaignStage>& stages : partLevels) {
        const int found = PartsFound(_save);
        for (const CampaignStage& stage : stages) {
            if (found == _parts || PartsFound(_save) > found)
                break;
            if (!Play(stage, fmt::format("{}_{} again", stage.Pack, stage.Level)))
                return false;
        }
    }
    return true;
}

bool CampaignRun::End() {
    PrintRow(_row);
    fmt::print("autoplay: the campaign was played to its end{}; the save holds {}\n",
               _isRestored ? ", and the map shows the rocket restored" : ", but the rocket is not whole", _save);
    fmt::print("autoplay: {}\n", _pace.Summary());
    return _isRestored;
}

} // namespace

bool AutoplayCampaign(CommandLine& arguments) {
    const TemporaryFolder newPlayer;
    const std::string saveFolder = arguments.TakeValue("--data-dir").value_or(newPlayer.Path());
    arguments.RejectLeftovers();
    const Plan plan = PlanOfTheCampaign();

    fmt::print("| level | time | losses | replays | broken | by the roads | bought, and done on the launch pad | the "
               "save holds after it |\n"
               "|---|---|---|---|---|---|---|---|\n");
    CampaignRun run(saveFolder, plan.Parts);
    bool isGood = true;
    for (const CampaignStage& stage : plan.Stages) {
        isGood = isGood && run.Play(stage, fmt::format("{}_{}", stage.Pack, stage.Level));
    }
    isGood = isGood && run.FetchMissingParts(plan.PartLevels) && run.End();
    run.PrintAchievements();
    return isGood;
}

} // namespace gm::lab
