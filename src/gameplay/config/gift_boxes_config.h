#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/record.h"
#include "gameplay/save/weighted_probability.h"

namespace gm {

// What gift boxes hold and how long they take to open. The draw itself is in save/gift_box_draw.cpp.
struct GiftBoxesConfig {
    struct GiftBox {
        GM_NESTED_ENUM(GiftBox_Type, Golden, Silver, Resources, none);
        GM_NESTED_ENUM(TypeKeyUnlock, Golden, Silver, None);

        struct Reward {
            GM_NESTED_ENUM(Type, Ruby, Alloy, Chems, Electronics, Energycell, GoldenKeys, SilverKeys, Card_UPG_Car = 20,
                           Ticket, Revive = 30, PremiumAccount = 40, Car = 50, Drone = 60);

            Type type = Type::Ruby;
            int ValueID = 0; // the car or item, where the kind needs one
            int MinCount = 1;
            int MaxCount = 2;      // included
            bool IsAnyWay = false; // always given

            GM_MEMBERS(type, ValueID, MinCount, MaxCount, IsAnyWay);

            WeightedProbability::TypeWeight TypeWeight() const;
            // The player's current weight for this kind.
            float CurPercentWeight() const;

            // Draws the count, scaled by the current deficit or surplus or, for rubies, by the player's stars.
            int GetRandomRewardCountWithKoef();
            // 0 until drawn.
            int RewardCountWithKoef() const { return _rewardCount; }

        private:
            int _rewardCount = 0;
        };

        struct RewardAndPriority {
            Reward reward;
            int priority = 0; // position in the box's list
        };

        std::string Path;
        std::string Ico;
        GiftBox_Type GiftBoxType = GiftBox_Type::Golden;
        TypeKeyUnlock KeyUnlock = TypeKeyUnlock::Golden;
        int TimeToTakeGiftBox = 20; // seconds
        int TimeToTakeGiftBoxByVIP = 20;
        int MinCountReward = 1;
        int MaxCountReward = 3;      // never reached
        std::vector<Reward> Rewards; // in display order

        GM_MEMBERS(Path, Ico, GiftBoxType, KeyUnlock, TimeToTakeGiftBox, TimeToTakeGiftBoxByVIP, MinCountReward,
                   MaxCountReward, Rewards);

        // The rewards of one opening, with their counts drawn.
        std::vector<Reward> GetRandomRewardsByPercents() const;
        // One weighted draw; the reward drawn leaves the list.
        static std::optional<Reward> GetRandomRewardByPercentsAndListTempRewards(std::vector<Reward>& rewards);
    };

    // The range of counts against which a drawn count sizes the change of its weight.
    struct MinMaxValReward {
        GiftBox::Reward::Type type = GiftBox::Reward::Type::Ruby;
        int min = 999999999;
        int max = 0;

        GM_MEMBERS(type, min, max);
    };

    std::vector<MinMaxValReward> minMaxValRewards;
    std::vector<GiftBox> GiftBoxes;

    GM_MEMBERS(minMaxValRewards, GiftBoxes);

    static GiftBoxesConfig& instance();

    // Logs an error and gives null on a miss.
    const GiftBox* GetGiftBoxByType(GiftBox::GiftBox_Type type) const;
    // A kind without a range gets one with the defaults.
    MinMaxValReward GetMinMaxValRewardByType(GiftBox::Reward::Type type);

private:
    static constexpr const char* ISNSettingsAssetName = "GiftBoxes_Config";
};

} // namespace gm
