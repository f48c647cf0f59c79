// A data folder that turns read-only or full under a running game: every file it keeps stays as it was, the log says
// so once, and the game plays on from what it holds in memory.

#include "engine/storage/disk.h"
#include "engine/storage/preferences.h"
#include "gameplay/game/game.h"
#include "gameplay/save/progress.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/services/game_center.h"
#include "gameplay/services/log_count.h"
#include "gameplay/services/notification_wrapper.h"
#include "platform/saved_games.h"
#include "support/game_test.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace gm {
namespace {

namespace fs = std::filesystem;

// The words both kinds of trouble have in common, counted to show that a spell of trouble is
// reported once and not once per file.
constexpr const char* kReported = "Could not save";

// Error is the errno that refused writes are to fail with, and Said the explanation the log must
// give for it.
struct Trouble {
    int Error;
    const char* Said;
};

class DiskTrouble : public SavedGameTest, public testing::WithParamInterface<Trouble> {
protected:
    // The first round is written while the disk still works, so every test starts with a full set
    // of files and a saved Currency of 101.
    DiskTrouble() {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        GameCenter::Init();
        WriteEveryFile(1);
    }

    // The refusal is set on Disk itself and not on this fixture, so it has to be lifted here; 0
    // means that writes go through.
    ~DiskTrouble() override { Disk::RefuseWrites(0); }

    // Something new for each file the game keeps: the progress, the achievements, the notifications, the analytics
    // and the cloud copy.
    void WriteEveryFile(int round) {
        // The amount names its round, 102 for round 2, so a test can tell from what it reads back
        // which round reached the disk.
        Progress::game().Currency = 100 + round;
        GameCenter::OnUpgradeCar(1);
        NotificationWrapper::ScheduleLocalNotification(0, "Grindmaw 3D", "Daily reward available!", 600);
        AnalyticsManager::LogEvent(EventCategoty::daily_bonus, EventAction::daily_bonus, "day 3");
        // The played time grows with the round because the store keeps the longer game: a later
        // round with the same or less time might not replace the copy.
        SavedGames::Open("slot", {}, {}, [round](bool opened, SavedGames::Handle game) {
            if (opened)
                SavedGames::Commit(game, {.PlayedTime = {round * TimeSpan::kTicksPerSecond}},
                                   "round " + std::to_string(round), {});
        });
        Progress::instance().Save();
        // Open answers on a later frame and the commit follows from that answer, so the cloud copy
        // needs these frames to be written.
        RunFrames(3);
    }

    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(DataFolder())) {
            const fs::path name = entry.path().filename();
            // The lock and the room file hold nothing of the player's, and the room is deleted
            // when the disk fills up, which would make two listings differ for no loss.
            if (!entry.is_regular_file() || name == "preferences.lock" || name == Disk::kRoomFile)
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files[fs::relative(entry.path(), DataFolder()).string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return files;
    }
};

TEST_P(DiskTrouble, MidGameKeepsEveryOldFileSaysSoOnceAndPlaysOn) {
    const std::map<std::string, std::string> before = Files();
    ASSERT_GE(before.size(), 5u) << "the save, the achievements, the notifications, a log and the cloud copy";
    const LogCount reported(kReported);
    const LogCount said(GetParam().Said);

    // Two rounds and a change of scene now fail to save, yet one report is expected for all of it.
    Disk::RefuseWrites(GetParam().Error);
    WriteEveryFile(2);
    Game::LoadScene(Game::Scenes::Map, Game::GameState::Map);
    ASSERT_TRUE(RunUntilScene("map_v2"));
    RunSeconds(2);
    WriteEveryFile(3);

    EXPECT_EQ(Files(), before) << "no file is cut short, replaced or left half-written";
    EXPECT_EQ(reported.Count(), 1);
    EXPECT_EQ(said.Count(), 1);
    EXPECT_EQ(Progress::game().Currency, 103) << "the game goes on from memory";

    // Counted from just before the recovery; the first round that succeeds must announce it, and
    // the restart then proves that round 4 is on the disk.
    const LogCount works("works again");
    Disk::RefuseWrites(0);
    WriteEveryFile(4);
    EXPECT_EQ(works.Count(), 1);
    RestartGame();
    EXPECT_EQ(Progress::game().Currency, 104);
}

// Here the trouble is there before the game starts again, so it reads round 1 and its 101 but
// never gets its lock. That decides the whole run: even with writes allowed again, Flush still
// refuses.
TEST_P(DiskTrouble, FromTheStartPlaysFromWhatItReadAndSavesNothing) {
    Disk::RefuseWrites(GetParam().Error);
    const LogCount reported(kReported);
    RestartGame();
    EXPECT_EQ(Progress::game().Currency, 101);
    WriteEveryFile(2);
    EXPECT_EQ(reported.Count(), 1);
    EXPECT_FALSE(Preferences::Flush());

    Disk::RefuseWrites(0);
    EXPECT_FALSE(Preferences::Flush()) << "a copy that began without its lock never writes";
}

// The count of reports follows the spells of trouble: the first makes 1, the recovery ends it, and
// the second makes 2.
TEST_P(DiskTrouble, QuitSavesWhenThereIsRoomAndSaysNothingMoreWhenNot) {
    const LogCount reported(kReported);
    Disk::RefuseWrites(GetParam().Error);
    WriteEveryFile(2);
    Disk::RefuseWrites(0);
    RestartGame();
    EXPECT_EQ(Progress::game().Currency, 102) << "the quit saves what the trouble held back";

    Disk::RefuseWrites(GetParam().Error);
    WriteEveryFile(3);
    ASSERT_EQ(reported.Count(), 2);
    // A change made after the failed round gives the quit something unsaved, so that it really
    // does try to write and fail.
    Progress::game().Currency = 7;
    Quit();
    EXPECT_EQ(reported.Count(), 2) << "the quit's own failed save is the trouble the log already told";
}

using RoomForSaves = DiskTrouble;

// The room is a file of fixed size kept in reserve; on a full disk it is given up and the saves go
// into the space it held. This runs under a suite name of its own as a plain TEST_F, so GetParam
// must not be used in it.
TEST_F(RoomForSaves, TakesTheSavesOfADiskThatFillsUpAndIsKeptAgainOnceThereIsSpace) {
    const fs::path room = fs::path(DataFolder()) / Disk::kRoomFile;
    ASSERT_EQ(fs::file_size(room), Disk::kRoomBytes);
    const LogCount notSaved(kReported);
    const LogCount givenUp("now takes its saves");

    Disk::FillUpToTheRoom();
    WriteEveryFile(2);
    EXPECT_FALSE(fs::exists(room));
    RestartGame();
    EXPECT_EQ(Progress::game().Currency, 102) << "what was won on the full disk was saved";
    WriteEveryFile(3);
    // One notice covers both rounds and the restart between them, as the room can be given up only
    // once while the disk stays full.
    EXPECT_EQ(givenUp.Count(), 1);
    EXPECT_EQ(notSaved.Count(), 0) << "every file reached the disk";

    // Ends the full disk as well as refused writes; the next round of saves then has the room back
    // at its full size.
    Disk::RefuseWrites(0);
    WriteEveryFile(4);
    EXPECT_EQ(fs::file_size(room), Disk::kRoomBytes);
    RestartGame();
    EXPECT_EQ(Progress::game().Currency, 104);
}

// Runs each TEST_P above once per errno, and the name it ends in, ReadOnly or Full, tells which
// one failed.
INSTANTIATE_TEST_SUITE_P(Disks, DiskTrouble,
                         testing::Values(Trouble{EROFS, "progress is not being saved: the folder cannot be written"},
                                         Trouble{ENOSPC, "progress is not being saved: the disk is full"}),
                         [](const auto& info) { return info.param.Error == EROFS ? "ReadOnly" : "Full"; });

} // namespace
} // namespace gm
