#include "engine/storage/disk.h"

#include "platform/user_folders.h"
#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace gm {
namespace {

namespace fs = std::filesystem;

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
        const FileSizeLimit full(100);
        EXPECT_FALSE(Disk::Replace(file, longer, "the achievements"));
    }
    EXPECT_EQ(ReadFile(file), "a Mechanic 3 0\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1) << "the unfinished copy is gone";

    EXPECT_TRUE(Disk::Replace(file, longer, "the achievements")) << "there is room again";
    EXPECT_EQ(ReadFile(file), longer);
}

} // namespace
} // namespace gm
