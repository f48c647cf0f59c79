/*
 * Registers the notification channels with the platform, schedules and cancels local
 * notifications, and drops a notification's record from the save once it is delivered or cleared.
 * InitAndroid comes first, since Android shows nothing on a channel that was never registered.
 * Scheduling goes straight to the platform and writes no record here. The id it returns is the key
 * by which the other calls ask about or cancel the notification.
 */
#include "gameplay/services/notification_wrapper.h"

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/text/localization.h"
#include "gameplay/save/progress_game.h"
#include "platform/notifications.h"

namespace gm {
namespace {

// Channels are numbered from 0, so 4 covers numbers 0 to 3, and 3 is the highest channel constant
// the class declares. A higher constant needs this count raised too.
constexpr int kChannelCount = 4;
constexpr int kHighImportance = 4;

Global<bool> g_isListening;

// Registration and scheduling both build the id here, so the two texts always match: number 3
// gives "channel3" in both.
std::string ChannelId(int number) {
    return fmt::format("channel{}", number);
}

// The first record of the delivered id goes: it must not be scheduled again at the next pause.
void OnNotificationReceived(int id, std::string channel, LocalNotifications::Notification notification) {
    auto& records = Progress::game().LocalNotifications;
    const Progress::Game::Notifi* found = records.Find(&Progress::Game::Notifi::id, id);
    if (!found)
        return;
    records.Remove(found);
    Log::Info("REMOVE NOTIFI EVENT{}   {}   {}   {}   {}", id, LogExcerpt(channel), LogExcerpt(notification.Text),
              LogExcerpt(notification.Title), notification.FireTime.ToText());
}

} // namespace

void NotificationWrapper::InitAndroid() {
    for (int number = 0; number < kChannelCount; ++number)
        RegistrationChannel(ChannelId(number), fmt::format("Default channel {}", number));
    // Every pass through the start comes here; a second listener would drop a second record of the same id.
    if (!std::exchange(*g_isListening, true))
        LocalNotifications::OnReceived(OnNotificationReceived);
    // Cancels what earlier runs left pending with the platform; the records in the save are not
    // touched.
    ClearAll();
}

void NotificationWrapper::RegistrationChannel(const std::string& id, const std::string& name) {
    LocalNotifications::RegisterChannel(
        {.Id = id, .Name = name, .Description = "Generic notifications", .Importance = kHighImportance});
}

// Here `id` picks the channel and is not the id of a notification: id 1 with time 3600 goes to
// "channel1" one hour from now.
int NotificationWrapper::ScheduleLocalNotification(int id, const std::string& title, const std::string& message,
                                                   float time) {
    return ScheduleLocalNotification(ChannelId(id), title, message, DateTime::Now().AddSeconds(time));
}

int NotificationWrapper::ScheduleLocalNotification(const std::string& idChanel, const std::string& title,
                                                   const std::string& message, DateTime time) {
    // Read once, so that the logged present time and the logged delay agree.
    const DateTime now = DateTime::Now();
    Log::Info("NOTIFI TIME ==> {}", time.ToText());
    Log::Info("NOTIFI TIME ==> {}", now.ToText());
    Log::Info("NOTIFI TIME ==> {:.0f} s", (time - now).TotalSeconds());
    const LocalNotifications::Notification notification{.Title = title,
                                                        .Text = Localize(message),
                                                        .SmallIcon = "icon_0",
                                                        .LargeIcon = "icon_1",
                                                        .FireTime = time,
                                                        .AutoCancel = true};
    return LocalNotifications::Schedule(notification, idChanel);
}

bool NotificationWrapper::IsScheduled(int id) {
    return LocalNotifications::IsScheduled(id);
}

// The platform's notification is cancelled even when the save holds no record of it.
void NotificationWrapper::Clear(int id) {
    LocalNotifications::Cancel(id);
    auto& records = Progress::game().LocalNotifications;
    const Progress::Game::Notifi* found = records.Find(&Progress::Game::Notifi::id, id);
    if (!found)
        return;
    // Logged before the removal, because the line is made from the record that is about to go.
    Log::Info("REMOVE NOTIFI {}", found->LogLine());
    records.Remove(found);
}

void NotificationWrapper::ClearNotProgress(int id) {
    LocalNotifications::Cancel(id);
}

void NotificationWrapper::ClearAll() {
    LocalNotifications::CancelAll();
}

} // namespace gm
