#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"

#include <string>

// Local notifications. The schedule is kept in "notifications.txt" in the data folder, each under an id never given
// before. One that comes due while the game is minimised goes to the desktop's notifier (desktop_notifier.h); one
// that comes due while it plays is handed to the game instead.
namespace gm::LocalNotifications {

struct Channel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 0;
};

struct Notification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    DateTime FireTime; // local
    bool AutoCancel = true;
};

void RegisterChannel(const Channel& channel);
// Returns the id.
int Schedule(const Notification& notification, const std::string& channelId);
void Cancel(int id);
void CancelAll();
bool IsScheduled(int id);

// Hears those that come due while the game runs in front: id, channel, contents.
void OnReceived(Action<int, std::string, Notification> handler);

} // namespace gm::LocalNotifications
