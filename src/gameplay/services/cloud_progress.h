#pragma once

#include "gameplay/save/progress.h"
#include "gameplay/services/game_cloud_save_wrapper.h"

#include <memory>
#include <optional>

namespace gm {

// The cloud's copy of the progress: every record but the analytics one.
struct GameCloudSaveWrapper::CloudProgress {
    std::shared_ptr<Progress::Game> game;
    std::shared_ptr<Progress::PremiumShop> premiumShop;
    std::shared_ptr<Progress::WeeklyMission> weeklyMission;
    std::shared_ptr<Progress::Cinema> cinema;
    std::shared_ptr<Progress::Levels> levels;
    std::shared_ptr<Progress::Cars> cars;
    std::shared_ptr<Progress::Drones> drones;
    std::shared_ptr<Progress::Bombs> bombs;
    std::shared_ptr<Progress::Gadgets> gadgets;
    std::shared_ptr<Progress::Achievements> achievements;
    std::shared_ptr<Progress::Settings> settings;

    CloudProgress() = default;
    // With true, the records that the game plays with now (shared, not copied).
    explicit CloudProgress(bool fromProgress);

    std::string ToXml() const;
    // None unless every record is there and reads.
    static std::optional<CloudProgress> FromXml(std::string_view text);

    // Puts the copy read last in place of the device's progress, all of it or nothing, and uploads it once.
    static void ReplaceLocalSaveFromCloud();
};

} // namespace gm
