#pragma once

#include <string>
#include <vector>

#include "engine/core/record.h"
#include "gameplay/game/game.h"
#include "gameplay/level/missions_level.h"

namespace gm {

// What is shown about each kind of mission, and the loading screen's icons. Texts are keys, icons sprite names.
struct MissionsConfig {
    struct Mission {
        Missions_Level::Type Type = Missions_Level::Type::none;
        std::string Caption;
        std::string Description; // for the briefing; "*" stands for the target
        std::string DescriptionOnLevel;
        bool GoToFinish = false; // a stage with this kind ends at the finish
        std::string Ico;

        GM_MEMBERS(Type, Caption, Description, DescriptionOnLevel, GoToFinish, Ico);
    };

    struct PreloaderIco {
        Game::GameState State = Game::GameState::None;
        std::string Ico;

        GM_MEMBERS(State, Ico);
    };

    std::vector<Mission> Missions;
    std::vector<PreloaderIco> PreloaderIcos;

    GM_MEMBERS(Missions, PreloaderIcos);

    static MissionsConfig& instance();

    // What stands before a level's number: "A" in "A7".
    std::string GetPackSimbol(int pack) const;

    // A kind without a record gets a blank one.
    const Mission& GetMission(Missions_Level::Type type);
    std::string GetCaption(Missions_Level::Type type);
    std::string GetDescription(Missions_Level::Type type);
    std::string GetDescriptionOnLevel(Missions_Level::Type type);
    bool GetGoToFinishAfterMission(Missions_Level::Type type);
    std::string GetIco(Missions_Level::Type type);

    const std::string& GetIco_Preloader(Game::GameState state) const;

private:
    static constexpr const char* ISNSettingsAssetName = "Missions_Config";
};

} // namespace gm
