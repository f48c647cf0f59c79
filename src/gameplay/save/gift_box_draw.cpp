// What comes out of a gift box.

#include "engine/math/random.h"
#include "gameplay/config/events_deficit_surplus_config.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/config/weighted_probability_config.h"
#include "gameplay/game/converter_value.h"
#include "gameplay/save/progress_game.h"

#include <cmath>

namespace gm {
namespace {

using Reward = GiftBoxesConfig::GiftBox::Reward;
using RewardAndPriority = GiftBoxesConfig::GiftBox::RewardAndPriority;
using WeightKind = WeightedProbability::TypeWeight;

int RoundHalfDown(float value) {
    return static_cast<int>(std::ceil(value - 0.5f));
}

// The more of a kind a box gave, the rarer that kind becomes.
float WeightLostBy(const Reward& drawn) {
    const auto& config = WeightedProbabilityConfig::Instance();
    const auto range = GiftBoxesConfig::instance().GetMinMaxValRewardByType(drawn.type);
    return ConverterValue::ConvertValFromRange2Range<float>(drawn.RewardCountWithKoef(), range.min, range.max,
                                                            config.minDeltaWeight, config.maxDeltaWeight);
}

// Those that lead the box's list lead the result too; the others follow what was drawn.
void PlaceAlwaysGiven(const std::vector<RewardAndPriority>& alwaysGiven, std::vector<Reward>& result) {
    for (const auto& [reward, priority] : alwaysGiven) {
        const bool leads = priority < std::ssize(alwaysGiven) && priority <= std::ssize(result);
        result.insert(leads ? result.begin() + priority : result.end(), reward);
    }
}

} // namespace

float Reward::CurPercentWeight() const {
    const WeightedProbability::Data* data = Progress::game().weightedProbability.GetDataByType(TypeWeight());
    return data ? data->DynamicWeightedProbability() : 0;
}

int Reward::GetRandomRewardCountWithKoef() {
    _rewardCount = Random().Range(MinCount, MaxCount + 1);
    const float count = static_cast<float>(_rewardCount);
    if (TypeWeight() != WeightKind::none) {
        const auto& event = EventsDeficitSurplusConfig::Instance().GetCurrentEventsDeficitSurplus();
        _rewardCount = std::max(1, RoundHalfDown(count * event.GetKoefByTypeWeight(TypeWeight())));
    } else if (type == Type::Ruby) {
        if (const auto* multiplier = GameConstants::instance().GetCurrentMultiplieReward())
            _rewardCount = static_cast<int>(count * multiplier->KoefMultiplieRewardRubies);
    }
    return _rewardCount;
}

std::optional<Reward>
GiftBoxesConfig::GiftBox::GetRandomRewardByPercentsAndListTempRewards(std::vector<Reward>& rewards) {
    float total = 0;
    for (const Reward& reward : rewards)
        total += reward.CurPercentWeight();

    const float roll = Random().Range(0.f, total);
    float reached = 0;
    for (auto reward = rewards.begin(); reward != rewards.end(); ++reward) {
        reached += reward->CurPercentWeight();
        if (roll < reached) {
            const Reward drawn = *reward;
            rewards.erase(reward);
            return drawn;
        }
    }
    return std::nullopt;
}

std::vector<Reward> GiftBoxesConfig::GiftBox::GetRandomRewardsByPercents() const {
    std::vector<RewardAndPriority> alwaysGiven;
    std::vector<Reward> candidates;
    std::vector<WeightKind> kindsToBalance;
    for (int position = 0; position < std::ssize(Rewards); ++position) {
        Reward reward = Rewards[position];
        if (reward.TypeWeight() != WeightKind::none)
            kindsToBalance.push_back(reward.TypeWeight());
        if (reward.IsAnyWay) {
            reward.GetRandomRewardCountWithKoef();
            alwaysGiven.push_back({reward, position});
        } else {
            candidates.push_back(reward);
        }
    }

    std::vector<Reward> result;
    const int draws = Random().Range(MinCountReward, MaxCountReward) - static_cast<int>(alwaysGiven.size());
    for (int draw = 0; draw < draws; ++draw) {
        std::optional<Reward> drawn = GetRandomRewardByPercentsAndListTempRewards(candidates);
        if (!drawn)
            continue;
        drawn->GetRandomRewardCountWithKoef();
        Progress::game().weightedProbability.DecrementWeightedProbabilityByType(drawn->TypeWeight(),
                                                                                WeightLostBy(*drawn), kindsToBalance);
        result.push_back(*drawn);
    }
    PlaceAlwaysGiven(alwaysGiven, result);
    return result;
}

} // namespace gm
