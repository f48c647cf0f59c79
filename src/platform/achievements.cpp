/*
 * Keeps the progress of achievements and the best score of each leaderboard in one store, and
 * writes all of it to disk after an accepted report. The first use of the store reads the file.
 * Define supplies the known ids, and until it has run, reports match nothing and are dropped.
 * Entries and Scores join the definitions with what has been reached.
 */
#include "platform/achievements.h"

#include "engine/core/global.h"
#include "engine/math/saturating.h"
#include "engine/storage/disk.h"
#include "engine/text/localization.h"
#include "platform/cards.h"
#include "platform/service_settings.h"
#include "platform/toast.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace gm::Achievements {
namespace {

constexpr const char* kFileName = "achievements.txt";

struct Reached {
    int Steps = 0;
    bool Unlocked = false;
};

// The first two come from Define and are not written; the last two are what the file holds. An id
// in the file without a definition stays in its map and is written back at the next save.
struct Store {
    std::vector<Definition> Achievements;
    std::vector<Board> Boards;
    std::map<std::string, Reached> Progress;
    std::map<std::string, int64_t> Best;
};

Global<std::optional<Store>> g_store;

// "a ID STEPS UNLOCKED" and "s ID SCORE", a line each.
void LoadFile(Store& store) {
    std::ifstream file(ServiceSettings::DataFile(kFileName));
    std::string line;
    // A line such as "a ID 3 0" gives 3 steps and still locked. Lines of another kind are skipped,
    // and a missing file leaves the store empty.
    while (std::getline(file, line)) {
        std::istringstream in(line);
        std::string kind, id;
        in >> kind >> id;
        if (kind == "a")
            in >> store.Progress[id].Steps >> store.Progress[id].Unlocked;
        else if (kind == "s")
            in >> store.Best[id];
    }
}

void SaveFile(const Store& store) {
    const std::string path = ServiceSettings::DataFile(kFileName);
    // With no path there is nowhere to write, and progress lives in memory only.
    if (path.empty())
        return;
    std::ostringstream text;
    for (const auto& [id, progress] : store.Progress)
        text << "a " << id << ' ' << progress.Steps << ' ' << progress.Unlocked << '\n';
    for (const auto& [id, best] : store.Best)
        text << "s " << id << ' ' << best << '\n';
    Disk::Replace(path, text.str(), "the achievements");
}

Store& TheStore() {
    if (!g_store->has_value()) {
        g_store->emplace();
        LoadFile(**g_store);
    }
    return **g_store;
}

// The pointer leads into the Achievements vector, so it holds only until Define assigns a new one.
const Definition* Find(const std::string& id) {
    const auto& all = TheStore().Achievements;
    const auto found = std::ranges::find(all, id, &Definition::Id);
    return found == all.end() ? nullptr : &*found;
}

void Unlock(const Definition& achievement, Reached& progress) {
    // Guards the toast: a repeated report of an unlocked achievement announces nothing.
    if (progress.Unlocked)
        return;
    progress.Unlocked = true;
    Toast::Show(Localize("Achievement unlocked") + ": " + Localize(achievement.Title));
}

} // namespace

void Define(std::vector<Definition> achievements, std::vector<Board> boards) {
    TheStore().Achievements = std::move(achievements);
    TheStore().Boards = std::move(boards);
}

void ReportProgress(const std::string& id, double percent) {
    const Definition* achievement = Find(id);
    // A lower percentage is dropped, not stored: 99.5 changes nothing.
    if (!achievement || percent < 100)
        return;
    Unlock(*achievement, TheStore().Progress[id]);
    SaveFile(TheStore());
}

void Increment(const std::string& id, int steps) {
    const Definition* achievement = Find(id);
    if (!achievement || steps <= 0)
        return;
    Reached& progress = TheStore().Progress[id];
    // The sum saturates instead of overflowing and is then capped at the goal. With a goal of 10
    // and 8 steps done, 5 more make 13, which is stored as 10 and unlocks.
    progress.Steps = std::min(SaturatingSum(progress.Steps, steps), std::max(achievement->Steps, 1));
    if (progress.Steps >= achievement->Steps)
        Unlock(*achievement, progress);
    SaveFile(TheStore());
}

void ReportScore(const std::string& boardId, int64_t score) {
    Store& store = TheStore();
    if (std::ranges::find(store.Boards, boardId, &Board::Id) == store.Boards.end())
        return;
    const auto best = store.Best.find(boardId);
    // An equal score is not written again. A first score is kept even when it is 0 or less, as
    // there is nothing to compare it with.
    if (best != store.Best.end() && best->second >= score)
        return;
    store.Best[boardId] = score;
    SaveFile(store);
}

void ShowAchievementsUI() {
    InstantiateCard(cards::kAchievements);
}

void ShowLeaderboardsUI() {
    InstantiateCard(cards::kLeaderboards);
}

std::vector<Entry> Entries() {
    std::vector<Entry> entries;
    for (const Definition& achievement : TheStore().Achievements) {
        // The index adds an empty record for an id not reported yet, so it lists as 0 steps and
        // locked.
        const Reached progress = TheStore().Progress[achievement.Id];
        entries.push_back({achievement, progress.Steps, progress.Unlocked});
    }
    return entries;
}

std::vector<Score> Scores() {
    std::vector<Score> scores;
    for (const Board& board : TheStore().Boards) {
        const auto best = TheStore().Best.find(board.Id);
        // The last field tells a board without a score from one whose best is 0.
        scores.push_back({board, best == TheStore().Best.end() ? 0 : best->second, best != TheStore().Best.end()});
    }
    return scores;
}

} // namespace gm::Achievements
