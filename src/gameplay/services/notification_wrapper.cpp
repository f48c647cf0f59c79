#include "gameplay/services/notification_wrapper.h"

#include "engine/core/log.h"

namespace gm {

void NotificationWrapper::InitAndroid() {
    Unbuilt("NotificationWrapper::InitAndroid");
}

int NotificationWrapper::ScheduleLocalNotification(int, const std::string&, const std::string&, float) {
    Unbuilt("NotificationWrapper::ScheduleLocalNotification");
    return 0;
}

int NotificationWrapper::ScheduleLocalNotification(const std::string&, const std::string&, const std::string&,
                                                   DateTime) {
    Unbuilt("NotificationWrapper::ScheduleLocalNotification");
    return 0;
}

bool NotificationWrapper::IsScheduled(int) {
    Unbuilt("NotificationWrapper::IsScheduled");
    return false;
}

void NotificationWrapper::Clear(int) {
    Unbuilt("NotificationWrapper::Clear");
}

void NotificationWrapper::ClearNotProgress(int) {
    Unbuilt("NotificationWrapper::ClearNotProgress");
}

void NotificationWrapper::ClearAll() {
    Unbuilt("NotificationWrapper::ClearAll");
}

} // namespace gm
