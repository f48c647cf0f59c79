#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/record.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/save/progress.h"
#include "gameplay/save/stable_list.h"
#include "gameplay/save/weighted_probability.h"
#include "gameplay/shop/weekly_missions_manager.h"

namespace gm {

// Which of a day's successive daily rewards is on offer.
struct Progress::DailyBonusArr {
    int DayNumber = 0; // from 1
    int LastIndexCollectedBonus = -1;
    int CurrentIndexBonus = 0;

    GM_MEMBERS(DayNumber, LastIndexCollectedBonus, CurrentIndexBonus);
};

// The player's general state: purse, stars, tutorial, gift boxes, timers and totals. Times are on the game clock.
struct Progress::Game {
    using WeightedProbability = gm::WeightedProbability;

    // The gift boxes won and not yet opened. Every change starts the first box's unlock timer if none runs.
    class GiftBoxesCustomList {
    public:
        using Box = GiftBoxesConfig::GiftBox::GiftBox_Type;

        void Add(Box box);
        void Remove(Box box);
        void RemoveAt(int index);
        static void TryStartPickLock_GiftBox();

        bool empty() const { return _boxes.empty(); }
        int Count() const { return static_cast<int>(_boxes.size()); }
        Box operator[](int index) const { return _boxes.at(static_cast<std::size_t>(index)); }
        auto begin() const { return _boxes.begin(); }
        auto end() const { return _boxes.end(); }

        // For the save file, which must not start timers.
        std::vector<Box>& StoredValue() { return _boxes; }
        const std::vector<Box>& StoredValue() const { return _boxes; }

    private:
        std::vector<Box> _boxes;
    };

    // A notification that the platform is given whenever the game goes to the background.
    struct Notifi {
        int id = 0;
        std::string idChanel;
        std::string Title;
        std::string Text;  // a text key
        DateTime FireTime; // on the device's local clock

        GM_MEMBERS(id, idChanel, Title, Text, FireTime);

        std::string LogLine() const;
    };

    // A lifetime total of one kind of weekly-mission action.
    struct Stat {
        WeeklyMissions_Manager::Type Type = WeeklyMissions_Manager::Type::none;
        float Value = 0;

        GM_MEMBERS(Type, Value);
    };

    struct RocketPart {
        int ID = 0;
        bool IsFound = false;
        bool IsInstalled = false;
        bool IsAnimateOnMap = false; // the map has yet to show that it was found

        GM_MEMBERS(ID, IsFound, IsInstalled, IsAnimateOnMap);
    };

    int countFailLevels = 0;

    bool isSkippedTutorial = false;
    int Tutorial_StateID = 1;
    bool Tutorial_StartLevel_Compleate = false;
    bool Tutorial_Cocoon_Cinematic_Compleate = false;
    bool Tutorial_RocketDestroy_Cinematic_Compleate = false;
    bool Tutorial_CardsUpgrades_Compleate = false;
    bool Tutorial_Players_CinematicShowed = false;
    bool Tutorial_Players_CinematicAtMapShowed = false;

    int currentDeficitSuplusId = -1;
    WeightedProbability weightedProbability;

    int CurrentCarId = 0;
    int ControllsNum = 1; // the developer lobby's control scheme
    int ReviveCount = 0;
    int Currency = 100; // rubies
    int Alloy = 0;
    int Chems = 0;
    int Electronics = 0;
    int Energycell = 0;
    int countOpened_GoldenBoxes = 0;
    int Stars = 0;
    int Results_MultiplierStandartShows = 0; // results screens since the last fivefold offer
    int RateUs_Shows = 0;

    // Lifetime totals, and what the leaderboards were last told.
    int BossKilled = 0;
    int CivilsKilled = 0;
    int EnemiesKilled = 0;
    int ResourcesCollected = 0;
    int RubiesCollected = 0;
    int LastSubmitedCivilsKilled = 0;
    int LastSubmitedEnemiesKilled = 0;
    int LastSubmitedResourcesCollected = 0;
    int LastSubmitedRubiesCollected = 0;

    bool VIP_Active = false;
    DateTime VIP_BuyTime;

    int GoldenKeys = 0;
    int SilverKeys = 0;
    bool IsForgingSilverKey = false;
    bool IsForgedSilverKey = false;
    DateTime Time_EndForgeKey;
    int ForgeKeySubtractTime = 0; // seconds taken off by videos

    GiftBoxesCustomList GiftBoxes;
    bool IsPickLockingCurrentGiftBox = false;
    bool IsPickLockingCurrentGiftBoxByVIP = false;
    DateTime Time_EndPickLockGiftBox;
    int PickLockSubtractTime = 0;         // seconds taken off by videos
    int LevelTimePickLockingGiftBox = -1; // unlock timers started, less one
    int CountUnboxedGiftBoxes = 0;

    DateTime TimeLastCollected_DailyBonus;
    int DaysCollected_DailyBonus = -1; // in this cycle; -1 before the first
    int IndexDailyBonusCycle = 0;
    StableList<DailyBonusArr> DailyBonusArrs_Indexes;

    bool UseDateTimeServer = true;
    bool isBuyedStartedPack = false;
    int IdNotifiBox = -1; // the gift box's notification
    StableList<Notifi> LocalNotifications;
    StableList<Stat> Statistics;
    StableList<RocketPart> RocketParts;
    bool isSubscribed_YouTube = false;
    bool isSubscribed_FaceBook = false;
    bool isSubscribed_Instagram = false;

    GM_MEMBERS(countFailLevels, isSkippedTutorial, Tutorial_StateID, Tutorial_StartLevel_Compleate,
               Tutorial_Cocoon_Cinematic_Compleate, Tutorial_RocketDestroy_Cinematic_Compleate,
               Tutorial_CardsUpgrades_Compleate, Tutorial_Players_CinematicShowed,
               Tutorial_Players_CinematicAtMapShowed, currentDeficitSuplusId, weightedProbability, CurrentCarId,
               ControllsNum, ReviveCount, Currency, Alloy, Chems, Electronics, Energycell, countOpened_GoldenBoxes,
               Stars, Results_MultiplierStandartShows, RateUs_Shows, BossKilled, CivilsKilled, EnemiesKilled,
               ResourcesCollected, RubiesCollected, LastSubmitedCivilsKilled, LastSubmitedEnemiesKilled,
               LastSubmitedResourcesCollected, LastSubmitedRubiesCollected, VIP_Active, VIP_BuyTime, GoldenKeys,
               SilverKeys, IsForgingSilverKey, IsForgedSilverKey, Time_EndForgeKey, ForgeKeySubtractTime, GiftBoxes,
               IsPickLockingCurrentGiftBox, IsPickLockingCurrentGiftBoxByVIP, Time_EndPickLockGiftBox,
               PickLockSubtractTime, LevelTimePickLockingGiftBox, CountUnboxedGiftBoxes, TimeLastCollected_DailyBonus,
               DaysCollected_DailyBonus, IndexDailyBonusCycle, DailyBonusArrs_Indexes, UseDateTimeServer,
               isBuyedStartedPack, IdNotifiBox, LocalNotifications, Statistics, RocketParts, isSubscribed_YouTube,
               isSubscribed_FaceBook, isSubscribed_Instagram);

    static void ForEachProperty(auto&& visit) {
        visit("IsUnlockedCurrentGiftBox", &Game::IsUnlockedCurrentGiftBox, &Game::SetIsUnlockedCurrentGiftBox);
    }

    // Whether the first queued box can be opened. Asking ends an unlock timer that has run out.
    bool IsUnlockedCurrentGiftBox() const;
    void SetIsUnlockedCurrentGiftBox(bool isUnlocked) { _isUnlockedCurrentGiftBox = isUnlocked; }

    // Ends the VIP status once its time is over.
    void VIP_Check();
    void AddStatisticsValue(WeeklyMissions_Manager::Type type, float value);

    bool IsRocketWasRestored() const;
    // An unknown id is logged, unless the caller is only checking.
    RocketPart* GetRocketPart(int id, bool isCheckData = false);
    bool IsNotInstalletPresent() const;

    DailyBonusArr* GetProgressDailyBonusArrByDayNumber(int dayNumber) const;

    // Records a notification to be shown `seconds` from now if the game is then in the background; returns its id.
    int RecordNotification(int channel, const std::string& textKey, float seconds);
    // Cancels the platform's copy of every recorded notification. The records stay.
    void WithdrawNotifications() const;
    // Records the gift box's notification in place of the one before.
    void RecordGiftBoxNotification(GiftBoxesCustomList::Box box, float seconds);

    // Completes the whole save from the configuration, and brings what no longer fits it back into range.
    void CheckConfig();

private:
    mutable bool _isUnlockedCurrentGiftBox = false;
};

} // namespace gm
