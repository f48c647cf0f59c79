// Rules on the daily bonus, the weekly missions, the cinema and the other standing rewards.

#include "gameplay/config/cinema_config.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/icons_resources.h"
#include "gameplay/config/weekly_missions_config.h"
#include "gameplay/game/layers.h"
#include "lab/validate/config_rules.h"

namespace gm::lab {
namespace {

using Unlock = CarsData::Car::CarUnlockType;
using Bonus = DailyBonusConfig::DailyBonusByDayArr::DailyBonusByDay;
using Weekly = WeeklyMissions_Manager;

// Days count from 1, so this day is at index 6 of the list.
constexpr int kDayOfTheCar = 7;
constexpr size_t kStepsBeforeWeekEnd = 4;
constexpr size_t kCinemaPanels = 10;

// An unknown id gives false rather than a null access, so callers need no separate test that the
// car exists.
bool IsCarOfKind(int id, Unlock kind) {
    const CarsData::Car* car = FindCar(id);
    return car && car->UnlockType == kind;
}

// The start-up repair takes the daily car away while day 7 has never been collected, and an owned car's day gives
// that car's cards instead.
void CheckDay(int day, const std::vector<Bonus>& bonuses) {
    // An empty day is reported here, and the loop below then has nothing to do.
    Require(!bonuses.empty(), "day {} has no reward", day);
    for (const Bonus& bonus : bonuses) {
        Require(bonus.Count > 0, "day {}: a reward has no Count", day);
        Require(bonus.BonusType != RewardKind::Drone, "day {}: drones open with stars, and no day gives one", day);
        if (bonus.BonusType == RewardKind::TicketUpgrade_Car)
            Require(FindCar(bonus.Id), "day {} gives the cards of an unknown car", day);
        // A car must pass all three tests: the right day, the right unlock type and a place before
        // the last entry. On day 7, a car followed by a gift box passes, and a gift box followed
        // by the car does not. The last entry is recognised by its address, so the loop must go by
        // reference; a copy would never match.
        if (bonus.BonusType == RewardKind::Car)
            Require(day == kDayOfTheCar && IsCarOfKind(bonus.Id, Unlock::ByDailyBonus) && &bonus != &bonuses.back(),
                    "day {}: only the daily car may be given, on day 7, and never as the last entry", day);
    }
}

void CheckDailyBonus(Session&) {
    const auto& days = DailyBonusConfig::Instance().DailyBonusesList;
    // The return matters, because the lines below index day 1 and day 7 directly.
    if (!Require(days.size() >= kDayOfTheCar, "the daily bonus needs seven days"))
        return;
    // `day` is the number shown in messages, from 1, and the index is one less. Days after the
    // seventh are checked too.
    for (int day = 1; day <= std::ssize(days); ++day)
        CheckDay(day, days[day - 1].ListProgressiveDailyBonuses);

    // Only the first entry counts. A gift box in second place does not satisfy the tutorial.
    const RewardKind first = days[0].ListProgressiveDailyBonuses.at(0).BonusType;
    Require(first == RewardKind::GiftBox_Golden || first == RewardKind::GiftBox_Silver,
            "the tutorial expects a gift box on day 1");
    // CheckDay limits where a car may stand but does not ask for one. This line does.
    Require(FindFirst(days[kDayOfTheCar - 1].ListProgressiveDailyBonuses, &Bonus::BonusType, RewardKind::Car),
            "day 7 must give the daily car");
}

void CheckWeeklyMissions(Session&) {
    const WeeklyMissionsConfig& config = WeeklyMissionsConfig::instance();
    using Mission = WeeklyMissionsConfig::Mission;
    // As many ids are looked for as there are missions, so this also rules out duplicates. Three
    // missions with the ids 0, 1 and 1 leave id 2 without an entry, and that is reported.
    for (int id = 0; id < std::ssize(config.Missions); ++id)
        Require(FindFirst(config.Missions, &Mission::ID, id), "ids are drawn from 0 up, and no weekly mission has {}",
                id);
    for (const Mission& mission : config.Missions) {
        // This depends on the order of the enumeration: GoldenBox_Open and every kind declared
        // after it are refused. A new kind must be put on the right side of it.
        const bool isReported = mission.Type != Weekly::Type::none && mission.Type < Weekly::Type::GoldenBox_Open;
        Require(isReported && mission.Target > 0, "weekly mission {} can never be completed", mission.ID);
    }

    RequireEveryKind(config.TimesToReload, &WeeklyMissionsConfig::TimeToReload::Complexity, "TimesToReload");
    // Two is the least for each of the three levels of complexity, so a single Hard mission is an
    // error even if there are many Easy ones.
    for (const auto complexity : {Weekly::Complexity::Easy, Weekly::Complexity::Medium, Weekly::Complexity::Hard})
        Require(std::ranges::count(config.Missions, complexity, &Mission::Complexity) >= 2,
                "there must be two {} missions or more", EnumName(complexity));
}

// The caller decides through `mayBeCar` whether this position may hold the car, since a reward
// does not know its place in the list. Boxes need neither an id nor a count, and any kind without
// a case of its own is an error.
void CheckWeeklyReward(const WeeklyMissionsConfig::Reward& reward, bool mayBeCar) {
    switch (reward.Type) {
    case Weekly::Reward::GoldBox:
    case Weekly::Reward::SilverBox: break;
    case Weekly::Reward::UpgradeCar:
        Require(FindCar(reward.RewardID) && reward.RewardCount > 0, "a weekly card reward needs a car and a count");
        break;
    case Weekly::Reward::Car:
        // One message covers a car in the wrong place, an unknown id and a car that is not
        // unlocked by the weekly missions.
        Require(mayBeCar && IsCarOfKind(reward.RewardID, Unlock::ByWeekly),
                "only the weekly car may be given, in LastRewardsLine, and never as its last entry");
        break;
    default: Log::Error("a weekly reward of kind {} pays nothing", EnumName(reward.Type));
    }
}

void CheckWeeklyRewards(Session&) {
    const WeeklyMissionsConfig& config = WeeklyMissionsConfig::instance();
    using Reward = WeeklyMissionsConfig::Reward;
    // The size test comes first so that back() is never called on an empty list. Equal neighbours
    // count as sorted. With WeeklyMission_Points at 50, steps at 10, 20, 30 and 40 pass, while 10,
    // 30, 20 and 40 fail, as does a last step at 60.
    Require(config.RewardsLine.size() == kStepsBeforeWeekEnd &&
                std::ranges::is_sorted(config.RewardsLine, {}, &Reward::PointsToReward) &&
                config.RewardsLine.back().PointsToReward <= config.WeeklyMission_Points,
            "RewardsLine needs four entries, ascending up to WeeklyMission_Points");
    Require(FindFirst(config.LastRewardsLine, &Reward::Type, Weekly::Reward::Car),
            "LastRewardsLine must give the weekly car");

    // No entry of this line may be a car, whatever its position.
    for (const Reward& reward : config.RewardsLine)
        CheckWeeklyReward(reward, false);
    // The last entry gets false, again by comparing addresses. A line that holds only the car
    // therefore has the car it must give but still fails here; it needs another reward after it.
    for (const Reward& reward : config.LastRewardsLine)
        CheckWeeklyReward(reward, &reward != &config.LastRewardsLine.back());
}

void CheckCinema(Session&) {
    const CinemaConfig& config = CinemaConfig::instance();
    // Each kind of film but `none` needs an entry. Two films of the same kind are not reported.
    RequireEveryKind(config.cinematics, &CinemaConfig::Cinematic::type, "cinematics");
    // The count must match exactly, so an eleventh panel is as wrong as a missing one.
    Require(config.Panels.size() == kCinemaPanels, "the cinema needs exactly ten panels");
    for (const CinemaConfig::Panel& panel : config.Panels) {
        Require(!panel.Rewards.empty(), "a cinema panel has no reward");
        for (const CinemaConfig::Panel::Reward& reward : panel.Rewards) {
            Require(reward.Type != RewardKind::Car && reward.Type != RewardKind::Drone, "the cinema cannot give a {}",
                    EnumName(reward.Type));
            Require(reward.RewardCount > 0, "a cinema reward has no RewardCount");
            // Only card rewards refer to a car, so RewardID is left unchecked for the other kinds.
            if (reward.Type == RewardKind::TicketUpgrade_Car)
                Require(FindCar(reward.RewardID), "the cinema gives the cards of an unknown car");
        }
    }
}

// The scenes and the car code name tags and layers themselves; the constants must say the same.
void CheckTagsAndLayers(const GameConstants& constants) {
    // Each pair holds the configured tag first and the tag the code uses second. A new tag in the
    // constants needs a pair here to be compared.
    const std::pair<std::string_view, std::string_view> tags[] = {
        {constants.TagPlayer, Tags::kPlayer},    {constants.TagEnemy, Tags::kEnemy},
        {constants.TagCocoon, Tags::kCocoon},    {constants.TagCivil, Tags::kCivil},
        {constants.TagGround, Tags::kGround},    {constants.TagDrone, Tags::kDrone},
        {constants.TagCanister, Tags::kCanister}};
    for (const auto& [authored, used] : tags)
        Require(authored == used, "the tag \"{}\" must be \"{}\", as the game's objects carry it", authored, used);
    // The three layers share one message, which lists the values expected and not which of them
    // differs.
    Require(constants.LayerPlayer == Layers::kPlayer && constants.LayerEnemy == Layers::kEnemy &&
                constants.LayerDestructable_Obj == Layers::kDestructible,
            "the layers of the player, the enemies and the destructibles must be {}, {} and {}", Layers::kPlayer,
            Layers::kEnemy, Layers::kDestructible);
}

void CheckConstants(Session&) {
    RequireEveryKind(IconsResources::instance().Icons, &IconsResources::Ico::Type, "Icons");
    const GameConstants& constants = GameConstants::instance();
    Require(!constants.version.empty(), "the version is missing");
    // CheckKeyLocks takes a time above zero to mean that the forge makes silver keys, so a zero
    // here could also make a silver lock fail there.
    Require(constants.ForgeSilverKeyTime > 0, "ForgeSilverKeyTime must be above 0");
    Require(constants.reward_ForSubscribeYouTube > 0 && constants.reward_ForSubscribeFaceBook > 0 &&
                constants.reward_ForSubscribeInstagram > 0,
            "each of the three follow-us pages needs a reward");
    // A restart after the tutorial's gift box was opened resumes past it.
    Require(0 < constants.TutorialStateGetGiftBox &&
                constants.TutorialStateGetGiftBox < constants.TutorialStateAfterOpenGiftBox &&
                constants.TutorialStateAfterOpenGiftBox < constants.TutorialStateMax,
            "the tutorial's steps must run 0 < TutorialStateGetGiftBox < TutorialStateAfterOpenGiftBox < "
            "TutorialStateMax");
    // Zero is refused, and 1 is the lowest count allowed.
    Require(constants.Results_MultiplierCountToX5 >= 1, "Results_MultiplierCountToX5 must be 1 or more");
    // The height must be strictly negative, so 0 is refused as well.
    Require(constants.MinPositionY_ToKillActor < 0, "MinPositionY_ToKillActor must lie below the ground");
    CheckTagsAndLayers(constants);
}

// Each rule has its own name, so a problem with the weekly rewards, for example, is kept apart
// from one with the weekly missions, though both read the same configuration.
const Registered<Rule> kDaily("config/daily-bonus", {CheckDailyBonus});
const Registered<Rule> kMissions("config/weekly-missions", {CheckWeeklyMissions});
const Registered<Rule> kRewards("config/weekly-rewards", {CheckWeeklyRewards});
const Registered<Rule> kCinema("config/cinema", {CheckCinema});
const Registered<Rule> kConstants("config/constants", {CheckConstants});

} // namespace
} // namespace gm::lab
