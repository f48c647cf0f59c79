/*
 * Answers lookups on the gift box catalogue and translates reward kinds into the kinds that carry
 * a drawing weight.
 */
#include "gameplay/config/gift_boxes_config.h"

#include "engine/core/log.h"
#include "gameplay/config/lookup.h"

namespace gm {

WeightedProbability::TypeWeight GiftBoxesConfig::GiftBox::Reward::TypeWeight() const {
    using Weight = WeightedProbability::TypeWeight;
    switch (type) {
    case Type::Alloy: return Weight::Alloy;
    case Type::Chems: return Weight::Chems;
    case Type::Electronics: return Weight::Electronics;
    case Type::Energycell: return Weight::Energycell;
    case Type::GoldenKeys: return Weight::GoldenKeys;
    case Type::SilverKeys: return Weight::SilverKeys;
    case Type::Revive: return Weight::Revive;
    // Rubies, cards, tickets, premium accounts, cars and drones end here, as they have no weight
    // kind of their own.
    default: return Weight::none;
    }
}

const GiftBoxesConfig::GiftBox* GiftBoxesConfig::GetGiftBoxByType(GiftBox::GiftBox_Type type) const {
    const GiftBox* found = FindFirst(GiftBoxes, &GiftBox::GiftBoxType, type);
    if (!found)
        Log::Error("GiftBoxes wrong type {}", EnumName(type));
    return found;
}

GiftBoxesConfig::MinMaxValReward GiftBoxesConfig::GetMinMaxValRewardByType(GiftBox::Reward::Type type) {
    if (const MinMaxValReward* found = FindFirst(minMaxValRewards, &MinMaxValReward::type, type))
        return *found;
    // The new entry stays in the list, which is why the method is not const. Its min of 999999999
    // lies above its max of 0, so it marks an empty range. The caller gets a copy, and changing
    // that does not alter the list.
    return minMaxValRewards.emplace_back(MinMaxValReward{.type = type});
}

} // namespace gm
