#include "lab/driver/save_presets.h"

#include "gameplay/config/levels_config.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/save/purse_counter.h"
#include "gameplay/tutorial/tutorial_step.h"

#include <array>

namespace gm {
namespace {

using SavedLevel = Progress::Levels::PackClass::LevelClass;

constexpr std::array<std::string_view, 3> kNames = {"new", "mid", "finished"};

// Completes the campaign's levels in order until `share` of them are done, and opens the next one.
void CompleteLevels(float share) {
    struct Entry {
        SavedLevel* Saved;
        const LevelsConfig::LevelClass* Configured;
        int Pack;
    };
    std::vector<Entry> campaign;
    for (const LevelsConfig::LevelsPack& pack : LevelsConfig::Instance().Packs) {
        if (pack.Pack == 0)
            continue;
        for (const LevelsConfig::LevelClass& level : pack.Levels) {
            if (SavedLevel* saved = Progress::levels().GetLevel(pack.Pack, level.Level))
                campaign.push_back({saved, &level, pack.Pack});
        }
    }
    const size_t done = static_cast<size_t>(share * static_cast<float>(campaign.size()));
    int stars = 0;
    for (size_t i = 0; i < campaign.size(); ++i) {
        auto [saved, configured, pack] = campaign[i];
        if (i < done) {
            Complete(*saved, *configured);
            OpenLevelsAfter(pack, saved->Level);
            stars += static_cast<int>(configured->Stages.size());
        } else if (i == done) {
            saved->Locked = false;
        }
    }
    Progress::game().Stars = std::max(Progress::game().Stars, stars);
}

} // namespace

void SkipTutorial(Progress::Game& game) {
    tutorial::SkipToTheEnd(game);
    game.Tutorial_StartLevel_Compleate = true;
    game.Tutorial_Cocoon_Cinematic_Compleate = true;
    game.Tutorial_Players_CinematicShowed = game.Tutorial_Players_CinematicAtMapShowed = true;
}

// Every stage won once with all its stars, as the map leaves a level once it has shown the completion.
void Complete(SavedLevel& saved, const LevelsConfig::LevelClass& configured) {
    const int stages = static_cast<int>(configured.Stages.size());
    saved.Locked = false;
    saved.Complate = true;
    saved.StageCurrent = 0;
    saved.StageMax = stages;
    saved.StarsCurrent = stages;
    // Only a boss's defeat marks a level so; the map's gift box looks for a complete level without one.
    const auto& first = configured.Stages.at(0).Missions;
    saved.IsKilledBoss = !first.empty() && first[0].MissionType == Missions_Level::Type::BossKilled;
}

void OpenLevelsAfter(int pack, int level) {
    const auto* configured = LevelsConfig::Instance().GetLevelInfo(pack, level);
    if (!configured)
        return;
    for (const auto& next : configured->LevelsToOpen) {
        if (SavedLevel* saved = Progress::levels().GetLevel(next.Pack, next.Level))
            saved->Locked = false;
    }
}

std::optional<SaveStart> SaveStartNamed(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name)
            return static_cast<SaveStart>(i);
    }
    return std::nullopt;
}

std::string_view NameOf(SaveStart start) {
    return kNames.at(static_cast<size_t>(start));
}

void PrepareSave(SaveStart start) {
    if (start == SaveStart::New)
        return;
    Progress::Game& game = Progress::game();
    SkipTutorial(game);
    const bool finished = start == SaveStart::Finished;
    CompleteLevels(finished ? 1.f : 0.5f);
    // Roughly what a player would have earned by then, in rubies and each resource.
    const int earned = finished ? 40000 : 6000;
    Count(game, PurseCounter::Ruby) += earned;
    for (const PurseCounter resource : kResources)
        Count(game, resource) += earned / 100;
    Progress::instance().Save();
}

} // namespace gm
