/*
 * Checks what Disk does when a write runs out of room, which a limit on file size brings about
 * inside a temporary folder. Replace must keep the old contents when it fails, and trouble with
 * one file must be reported once and kept apart from the success of another.
 */
#include "engine/storage/disk.h"

#include "gameplay/services/log_count.h"
#include "platform/user_folders.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace gm {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as empty.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Disk, AReplacementThatDoesNotFitLeavesTheOldFileWholeAndNoScraps) {
    const TemporaryFolder folder;
    const fs::path file = fs::path(folder.Path()) / "achievements.txt";
    ASSERT_TRUE(Disk::Replace(file, "a Mechanic 3 0\n", "the achievements"));

    const std::string longer(4096, 'x');
    {
        // The limit lasts until the end of this block; 4096 bytes do not fit under it, though the
        // 15 already there did.
        const FileSizeLimit full(100);
        EXPECT_FALSE(Disk::Replace(file, longer, "the achievements"));
    }
    EXPECT_EQ(ReadFile(file), "a Mechanic 3 0\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1) << "the unfinished copy is gone";

    EXPECT_TRUE(Disk::Replace(file, longer, "the achievements")) << "there is room again";
    EXPECT_EQ(ReadFile(file), longer);
}

// A nearly full disk still takes the small log lines, but not the save: that must not tell the save's trouble anew at
// every flush.
TEST(Disk, ANearlyFullDiskTellsOnceThoughSmallWritesStillFit) {
    const TemporaryFolder folder;
    const fs::path save = fs::path(folder.Path()) / "preferences.txt";
    const fs::path log = fs::path(folder.Path()) / "telemetry.log";
    // Both counters start before the first failure, so that no report is missed.
    const LogCount reported("Could not save");
    const LogCount works("works again");
    {
        const FileSizeLimit full(100);
        for (int round = 0; round < 3; ++round) {
            EXPECT_FALSE(Disk::Replace(save, std::string(4096, 'x'), "the progress"));
            // Three lines come to 18 bytes and fit. Their success must not pass for the save's
            // recovery, or the next round would report the failure again.
            EXPECT_TRUE(Disk::Append(log, "event\n", "the telemetry"));
        }
    }
    EXPECT_EQ(reported.Count(), 1);
    EXPECT_EQ(works.Count(), 0);

    EXPECT_TRUE(Disk::Replace(save, std::string(4096, 'x'), "the progress"));
    EXPECT_EQ(works.Count(), 1) << "the save itself went through";
}

} // namespace
} // namespace gm
