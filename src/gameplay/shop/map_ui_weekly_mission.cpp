#include "gameplay/shop/map_ui_weekly_mission.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/text/localization.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/weekly_missions_config.h"
#include "gameplay/game/game.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/save/progress_weekly_mission.h"
#include "gameplay/services/ads_wrapper.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/shop/weekly_missions/weekly_reward_line.h"
#include "gameplay/shop/weekly_missions_manager.h"

namespace gm {

void Map_UI_WeeklyMission::OnStart() {
    const Ref<Map_UI_WeeklyMission> self(this);
    for (int i = 0; i < int(Rows.size()); ++i) {
        const Row& row = Rows[std::size_t(i)];
        if (row.TakeReward_Btn)
            row.TakeReward_Btn->OnClick.Add(this, [self, i] { self->Mission_RewardTake(i); });
        if (row.Skip_Btn)
            row.Skip_Btn->OnClick.Add(this, [self, i] { self->Mission_Skip(i); });
    }
    for (int i = 0; i < int(Slots.size()); ++i)
        if (Slots[std::size_t(i)].Take)
            Slots[std::size_t(i)].Take->OnClick.Add(this, [self, i] { self->CheckReward_WeekProgress(i); });
}

void Map_UI_WeeklyMission::Show() {
    if (Animator_)
        Animator_->SetBool(GameConstants::instance().AnimatorParam_IsOn, true);
    WeeklyMissions_Manager::Instance().CheckTime();
    ReInit();
    Game::currentState = Game::GameState::WeeklyMissions;
}

void Map_UI_WeeklyMission::Hide(bool changeState) {
    if (Animator_)
        Animator_->SetBool(GameConstants::instance().AnimatorParam_IsOn, false);
    if (changeState)
        Game::currentState = Game::GameState::Map;
}

void Map_UI_WeeklyMission::ReInit() {
    auto& week = Progress::weeklyMission();
    const auto& config = WeeklyMissionsConfig::instance();
    for (int i = 0; i < int(Rows.size()) && i < week.Missions.Count(); ++i) {
        auto& mission = week.Missions[std::size_t(i)];
        if (!mission.Reload && mission.NeedReInit)
            WeeklyMissions_Manager::Instance().ReplaceMissions(mission.Complexity, i, false);
        const auto& shown = week.Missions[std::size_t(i)];
        const auto& model = config.GetMissionByID(shown.ID);
        const Row& row = Rows[std::size_t(i)];
        const int count = std::min(int(shown.Current), shown.Target);
        if (row.Description_Text)
            row.Description_Text->SetText(Localize(model.Description));
        if (row.Counter_Text)
            row.Counter_Text->SetText(std::to_string(count));
        if (row.Target_Text)
            row.Target_Text->SetText("/" + std::to_string(shown.Target));
        if (row.RewardWeekly_Text)
            row.RewardWeekly_Text->SetText(std::to_string(model.RewardPoints));
        if (row.Progress)
            row.Progress->SetFillAmount(shown.Target > 0 ? float(count) / float(shown.Target) : 0);
        if (row.TakeReward_Btn)
            row.TakeReward_Btn->node().SetActive(WeeklyMissions_Manager::Instance().CanTakeMission(i));
    }
    const int points = week.PointsCurrent;
    if (PointsCounter)
        PointsCounter->SetText(std::to_string(points) + "/" + std::to_string(config.WeeklyMission_Points));
    if (ProgressWeek && config.WeeklyMission_Points > 0)
        ProgressWeek->SetFillAmount(float(points) / float(config.WeeklyMission_Points));
    if (const Ref<Map_Controller> map = Map_Controller::Instance())
        map->RefreshMarkers();
}

void Map_UI_WeeklyMission::Mission_RewardTake(int index) {
    // A second press finds the points taken already.
    if (!WeeklyMissions_Manager::Instance().TakeMission(index))
        return;
    AnalyticsManager::LogEvent(EventCategoty::weekly_missions, EventAction::weekly_missions, "take");
    ReInit();
}

void Map_UI_WeeklyMission::Mission_Skip(int index) {
    const Ref<Map_UI_WeeklyMission> self(this);
    AdsWrapper::Instance().ShowVideo("weekly mission", [self, index](bool paid) {
        if (self)
            self->OnSkipVideo(index, paid);
    });
}

void Map_UI_WeeklyMission::OnSkipVideo(int index, bool paid) {
    auto& missions = Progress::weeklyMission().Missions;
    if (!paid || index < 0 || index >= missions.Count())
        return;
    AnalyticsManager::LogEvent(EventCategoty::video, EventAction::ads_watched, "skip_mission");
    AnalyticsManager::LogEvent(EventCategoty::weekly_missions, EventAction::weekly_missions, "skip");
    WeeklyMissions_Manager::Instance().ReplaceMissions(missions[std::size_t(index)].Complexity, index, false);
    ReInit();
}

void Map_UI_WeeklyMission::CheckReward_WeekProgress(int index) {
    if (WeeklyRewardLine::TakeStep(index))
        ReInit();
}

} // namespace gm
