/*
 * Schedules local notifications and checks their ids, their delivery with the game running or
 * paused, and the records of them kept in the saved progress. The platform's schedule and the list
 * LocalNotifications are separate stores, linked by the id, so several tests put records into the
 * list by hand. Delivery needs time to pass, which is why a notification due after one second is
 * given two.
 */
#include "gameplay/save/progress_game.h"
#include "gameplay/services/log_count.h"
#include "gameplay/services/notification_wrapper.h"
#include "platform/notifications.h"
#include "support/game_test.h"

#include <cstdlib>

namespace gm {
namespace {

class Notifications : public SavedGameTest {
protected:
    // No desktop notifier in a test: whatever the machine has.
    Notifications() {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        unsetenv("XDG_RUNTIME_DIR");
    }

    // Schedules straight with the platform and adds no record to the saved progress; tests that
    // need one push it themselves under the id returned.
    static int Schedule(float seconds) {
        return NotificationWrapper::ScheduleLocalNotification(0, "Grindmaw 3D", "Daily reward available!", seconds);
    }
};

TEST_F(Notifications, IdsAreNeverGivenTwiceEvenAfterARestart) {
    const int first = Schedule(60);
    const int second = Schedule(60);
    NotificationWrapper::Clear(second);
    // The second id is cleared before the restart, and the next one must still be greater: a
    // cleared or cancelled id is not free to be used again.
    EXPECT_NE(first, second);
    EXPECT_TRUE(NotificationWrapper::IsScheduled(first));
    EXPECT_FALSE(NotificationWrapper::IsScheduled(second));
    // A start cancels them all, and still counts on.
    RestartGame();
    EXPECT_FALSE(NotificationWrapper::IsScheduled(first));
    EXPECT_GT(Schedule(60), second);
}

TEST_F(Notifications, OneDueWhileMinimisedIsShownAndGoesFromTheSchedule) {
    const LogCount shown("notification Grindmaw 3D: Daily reward available!");
    const int id = Schedule(1);
    // Paused from before the due time until after it, so the notification comes due while the game
    // is away.
    engine().SetPaused(true);
    RunSeconds(2);
    engine().SetPaused(false);
    EXPECT_EQ(shown.Count(), 1);
    EXPECT_FALSE(NotificationWrapper::IsScheduled(id));
}

TEST_F(Notifications, OneDeliveredWhileTheGameRunsTakesItsRecordAlong) {
    NotificationWrapper::InitAndroid();
    Progress::Game& game = Progress::game();
    // This record is due in ten minutes and must survive. The one added below shares its text but
    // has the id of the notification due in a second, so the removal has to go by id.
    game.RecordNotification(NotificationWrapper::kDailyBonusChannel, "Daily reward available!", 600);
    // The record stays while the platform's copy is cancelled; here it is handed back as the pause would.
    const Progress::Game::Notifi& record = game.LocalNotifications[0];
    const int id = Schedule(1);
    game.LocalNotifications.push_back({.id = id, .idChanel = "channel0", .Text = record.Text});
    RunSeconds(2);
    EXPECT_EQ(game.LocalNotifications.Count(), 1);
    EXPECT_NE(game.LocalNotifications[0].id, id);
}

// Each pass through the start sets the channels up again, and must not listen twice.
TEST_F(Notifications, ADeliveryTakesOneRecordHoweverOftenTheGameStarted) {
    NotificationWrapper::InitAndroid();
    // Two listeners would each take a record for the one delivery. Both records below carry the
    // same id, so a second listener would leave none, where one listener leaves "b".
    NotificationWrapper::InitAndroid();
    Progress::Game& game = Progress::game();
    const int id = Schedule(1);
    game.LocalNotifications.push_back({.id = id, .idChanel = "channel0", .Text = "a"});
    game.LocalNotifications.push_back({.id = id, .idChanel = "channel0", .Text = "b"});
    const LogCount removed("REMOVE NOTIFI EVENT");
    RunSeconds(2);
    ASSERT_EQ(game.LocalNotifications.Count(), 1);
    EXPECT_EQ(game.LocalNotifications[0].Text, "b");
    EXPECT_EQ(removed.Count(), 1);
}

TEST_F(Notifications, ClearRemovesOnlyTheFirstRecordOfAnId) {
    Progress::Game& game = Progress::game();
    // Ids can repeat in the list. Clearing 7 takes the first match, "a", and leaves "b" in place.
    game.LocalNotifications.push_back({.id = 7, .Text = "a"});
    game.LocalNotifications.push_back({.id = 7, .Text = "b"});
    NotificationWrapper::Clear(7);
    ASSERT_EQ(game.LocalNotifications.Count(), 1);
    EXPECT_EQ(game.LocalNotifications[0].Text, "b");
}

// A record may come from a cloud copy that another machine wrote: its texts reach the log escaped, on a line of their
// own.
TEST_F(Notifications, ARecordCannotForgeALogLine) {
    std::vector<std::string> logged;
    // Gathers every line logged from here on. It is declared after the list it writes to, so it
    // stops listening before the list is destroyed.
    const LogSubscription listener([&](const LogEntry& entry) { logged.push_back(entry.Text); });
    // Line breaks stand in the channel and the text, and an escape character in the title, so each
    // of the three fields is tried. The time lies one second ahead, within the two seconds of the
    // pause.
    Progress::game().LocalNotifications.push_back({.id = 3,
                                                   .idChanel = "channel0\nerror: forged",
                                                   .Title = "Grindmaw 3D\x1b[2J",
                                                   .Text = "Daily reward available!\nerror: forged",
                                                   .FireTime = DateTime::Now().AddSeconds(1)});
    engine().SetPaused(true);
    RunSeconds(2);
    engine().SetPaused(false);
    // The id is read from the record and not taken to be 3 still, as the record may have been
    // given a new one in the meantime.
    NotificationWrapper::Clear(Progress::game().LocalNotifications[0].id);
    // Proves that the notification was logged at all; without it the loop below could pass with
    // nothing to look at.
    EXPECT_TRUE(std::ranges::any_of(logged, [](const std::string& line) { return line.starts_with("notification "); }))
        << "it came due while the game was away";
    for (const std::string& line : logged)
        EXPECT_EQ(line.find_first_of("\n\x1b"), std::string::npos) << line;
    ExpectError("no en-US text");
}

} // namespace
} // namespace gm
