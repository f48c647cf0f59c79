#pragma once

#include <string>
#include <vector>

#include "engine/core/record.h"

namespace gm {

// The rewards of the daily bonus.
struct DailyBonusConfig {
    struct DailyBonusByDayArr {
        struct DailyBonusByDay {
            GM_NESTED_ENUM(Type, Ruby, Alloy, Chems, Electronics, Energycell, GiftBox_Golden = 10, GiftBox_Silver,
                           Key_Golden = 20, Key_Silver, Car = 30, Drone, TicketUpgrade_Car = 40);

            Type BonusType = Type::Ruby;
            int Count = 0;
            int Id = 0; // the car or drone
            std::string Ico;

            GM_MEMBERS(BonusType, Count, Id, Ico);
        };

        // The day's reward in the first cycle, the second and so on; the last one repeats.
        std::vector<DailyBonusByDay> ListProgressiveDailyBonuses = std::vector<DailyBonusByDay>(1);

        GM_MEMBERS(ListProgressiveDailyBonuses);
    };

    std::vector<DailyBonusByDayArr> DailyBonusesList;

    GM_MEMBERS(DailyBonusesList);

    static DailyBonusConfig& Instance();

    // Days count from 1.
    const DailyBonusByDayArr& GetBonusDayArrByDayNumber(int dayNumber) const;
    // The reward on offer. A day still to be taken whose car or drone the player owns logs an error and gives null.
    const DailyBonusByDayArr::DailyBonusByDay* GetBonusByDayNumber(int dayNumber) const;

private:
    static constexpr const char* ISNSettingsAssetName = "DailyBonus_Config";
};

// The kinds of reward shared by the daily bonus, the cinema and the icons.
using RewardKind = DailyBonusConfig::DailyBonusByDayArr::DailyBonusByDay::Type;

} // namespace gm
