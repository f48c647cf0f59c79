// Rules on the gift boxes and the weights of their rewards.

#include "gameplay/config/cars_upgrades.h"
#include "gameplay/config/events_deficit_surplus_config.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/config/weighted_probability_config.h"
#include "lab/validate/config_rules.h"

namespace gm::lab {
namespace {

using Box = GiftBoxesConfig::GiftBox;
using Weight = WeightedProbability::TypeWeight;
using Spell = EventsDeficitSurplusConfig::EventDeficitSurplus;

// A count outside its range would change the weights by more than the configured bounds.
void CheckRange(const std::string& name, const Box::Reward& reward) {
    // Starts at 1, so events that lower the weight, or a configuration without events, still leave
    // the plain MaxCount to be covered.
    float largestFactor = 1;
    for (const Spell& spell : EventsDeficitSurplusConfig::Instance().eventsDeficitSurplus)
        largestFactor = std::max(largestFactor, spell.GetKoefByTypeWeight(reward.TypeWeight()));
    // Rounds to the nearest whole number, with halves going down: 10 at a factor of 1.25 is 12.5,
    // less 0.5 is 12, and stays 12; 7 at 1.25 is 8.75, less 0.5 is 8.25, and becomes 9.
    const int largest = CeilToInt(static_cast<float>(reward.MaxCount) * largestFactor - 0.5f);

    const auto* range =
        FindFirst(GiftBoxesConfig::instance().minMaxValRewards, &GiftBoxesConfig::MinMaxValReward::type, reward.type);
    // The range may be wider than the reward needs, but not narrower, and its two ends may not be
    // equal.
    Require(range && range->min < range->max && range->min <= reward.MinCount && range->max >= largest,
            "{} needs a range in minMaxValRewards that covers {} to {}", name, reward.MinCount, largest);
}

void CheckReward(const std::string& name, const Box::Reward& reward) {
    using enum Box::Reward::Type;
    Require(reward.type != Car && reward.type != Drone && reward.type != Ticket && reward.type != PremiumAccount,
            "{} cannot be drawn from a box", name);
    Require(reward.MinCount >= 1 && reward.MinCount <= reward.MaxCount, "{} needs 1 <= MinCount <= MaxCount", name);
    // A reward that is IsAnyWay needs neither a weight nor a range. For the others, the Require in
    // the middle both reports a missing weight and keeps CheckRange from looking up factors for
    // none.
    if (!reward.IsAnyWay &&
        Require(reward.TypeWeight() != Weight::none, "{} has no weight, so it must be IsAnyWay", name))
        CheckRange(name, reward);
}

void CheckBoxes(Session&) {
    const auto& boxes = GiftBoxesConfig::instance().GiftBoxes;
    const std::vector order{Box::GiftBox_Type::Golden, Box::GiftBox_Type::Silver, Box::GiftBox_Type::Resources};
    // The comparison covers the length as well, so a missing box or a fourth one fails just as a
    // wrong order does.
    Require(std::ranges::equal(boxes, order, {}, &Box::GiftBoxType),
            "the boxes must be Golden, Silver and Resources, in that order");

    for (const Box& box : boxes) {
        const std::string_view kind = EnumName(box.GiftBoxType);
        Require(box.TimeToTakeGiftBox > 0, "the {} box needs a TimeToTakeGiftBox", kind);
        // MaxCountReward is exclusive, hence the less 1: with a minimum of 2 and a maximum of 5
        // the box gives 2 to 4 rewards, so it must list at least 4.
        Require(box.MinCountReward >= 1 && box.MinCountReward < box.MaxCountReward &&
                    box.MaxCountReward - 1 <= std::ssize(box.Rewards),
                "the {} box must give from 1 to as many rewards as it lists; MaxCountReward is never reached", kind);
        for (const Box::Reward& reward : box.Rewards)
            CheckReward(fmt::format("{} in the {} box", EnumName(reward.type), kind), reward);
    }

    const auto& multipliers = GameConstants::instance().MultiplieRewardsFromGiftBoxes;
    // An empty list counts as sorted, so it has to be refused separately. Two entries with the
    // same stars pass.
    Require(!multipliers.empty() && std::ranges::is_sorted(multipliers, {}, &GameConstants::MultiplieReward::NeedStars),
            "MultiplieRewardsFromGiftBoxes needs entries, ascending by stars");
}

void CheckWeights(Session&) {
    const WeightedProbabilityConfig& config = WeightedProbabilityConfig::Instance();
    RequireEveryKind(config.datas, &WeightedProbabilityConfig::Data::typeWeight, "weights");
    Require(config.minDeltaWeight > 0 && config.minDeltaWeight <= config.maxDeltaWeight,
            "weights need 0 < minDeltaWeight <= maxDeltaWeight");
    float sum = 0;
    for (const auto& entry : config.datas) {
        Require(entry.weight > 0, "the weight of {} must be above 0", EnumName(entry.typeWeight));
        sum += entry.weight;
    }
    // Fractions such as 0.1 are not exact in a float, so the sum is compared with a tolerance:
    // 0.9995 passes and 0.99 does not.
    Require(std::abs(sum - 1) < 1e-3f, "the weights add up to {}, not 1", sum);

    const auto& spells = EventsDeficitSurplusConfig::Instance().eventsDeficitSurplus;
    RequireUnique(spells, &Spell::id, "eventsDeficitSurplus");
    for (const Spell& spell : spells) {
        Require(spell.id != -1, "the event id -1 stands for no event");
        const auto* line = FindFirst(CarsUpgrades::instance().Cars, &CarsUpgrades::Car::ID, spell.carId);
        // Tiers count from 1 here, so with a line of 5 tiers the values 1 to 5 pass, and 0 and 6
        // fail. The line is tested first because carId may name no car.
        Require(line && spell.onUpgCarLvl >= 1 && spell.onUpgCarLvl <= std::ssize(line->Upgrades),
                "event {} waits for a tier that no car reaches", spell.id);
    }
}

// The two rules are registered apart, so a failure among the boxes is listed under another name
// than one among the weights.
const Registered<Rule> kBoxes("config/gift-boxes", {CheckBoxes});
const Registered<Rule> kWeights("config/reward-weights", {CheckWeights});

} // namespace
} // namespace gm::lab
