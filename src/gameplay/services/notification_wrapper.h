#pragma once

#include "engine/core/date_time.h"

namespace gm {

// The phone's local notifications. To ask for one, use Progress::Game::RecordNotification.
class NotificationWrapper {
public:
    static constexpr int kDailyBonusChannel = 0;
    static constexpr int kCinemaChannel = 1;
    static constexpr int kGiftBoxChannel = 3;

    static void InitAndroid();
    // Both return the platform's id. The message is a text key; the time is seconds from now, or local.
    static int ScheduleLocalNotification(int id, const std::string& title, const std::string& message, float time);
    static int ScheduleLocalNotification(const std::string& idChanel, const std::string& title,
                                         const std::string& message, DateTime time);
    static bool IsScheduled(int id);
    // Cancels it and drops its record from the save.
    static void Clear(int id);
    // Cancels it and keeps the record.
    static void ClearNotProgress(int id);
    static void ClearAll();
    static void RegistrationChannel(const std::string& id, const std::string& name);
};

} // namespace gm
