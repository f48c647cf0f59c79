/*
 * Exercises the store of saved games: opening, reading and committing a slot, which of two games
 * is kept, what becomes of a damaged file, and where games live when no folder is set. The store
 * answers through callbacks on a later frame, so the fixture wraps each call, runs one frame and
 * hands back the answer as a plain value. A handle from Open is what Read and Commit work on.
 */
#include "platform/saved_games.h"
#include "platform/service_settings.h"
#include "platform/user_folders.h"
#include "support/engine_test.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace gm {
namespace {

class SavedGamesTest : public EngineTest {
protected:
    // The folder member is built before this body runs, so its path is ready, and each test gets a
    // folder of its own.
    SavedGamesTest() { ServiceSettings::Use({.SavedGamesFolder = folder.Path()}); }

    SavedGames::Handle Open(const std::string& name = "slot") {
        SavedGames::Handle opened;
        SavedGames::Open(name, {}, {}, [&](bool success, SavedGames::Handle game) {
            EXPECT_TRUE(success);
            opened = game;
        });
        // The callback must not run inside the call itself. It writes to locals of this function,
        // so the frame has to run before the return.
        EXPECT_FALSE(opened) << "answered at once";
        RunFrames(1);
        return opened;
    }

    // No value means that the read failed or was not answered within the frame; an empty string is
    // a good read of a slot with nothing in it.
    std::optional<std::string> Read(const SavedGames::Handle& game) {
        std::optional<std::string> data;
        bool answered = false;
        SavedGames::Read(game, [&](bool success, std::optional<std::string> read) {
            answered = success;
            data = std::move(read);
        });
        RunFrames(1);
        return answered ? data : std::nullopt;
    }

    SavedGames::Handle Commit(const SavedGames::Handle& game, int64_t played, std::string data,
                              std::optional<std::string> cover = std::nullopt) {
        // Describes the game that the slot holds afterwards, which need not be the one passed in.
        SavedGames::Handle written;
        SavedGames::Commit(game,
                           {.PlayedTime = {played}, .Description = "at " + std::to_string(played), .CoverPng = cover},
                           std::move(data), [&](bool success, SavedGames::Handle game) {
                               EXPECT_TRUE(success);
                               written = game;
                           });
        RunFrames(1);
        return written;
    }

    TemporaryFolder folder;
};

TEST_F(SavedGamesTest, ANewSlotReadsAsEmpty) {
    const auto game = Open();
    ASSERT_TRUE(game);
    EXPECT_EQ(Read(game), "");
}

TEST_F(SavedGamesTest, TheLongerGameWinsAndKeepsItsDescriptionAndCover) {
    const auto game = Open();
    Commit(game, 500, "late", "PNG-late");
    // With 300 against 500 this commit succeeds but changes nothing, so the handle it gives back
    // still says "at 500".
    const auto kept = Commit(game, 300, "early", "PNG-early");
    EXPECT_EQ(Read(Open()), "late");
    EXPECT_EQ(kept->Description, "at 500");
    EXPECT_EQ(SavedGames::CoverOf("slot"), "PNG-late");

    // The length is given because the text has a zero byte in it: 5 + 1 + 3 + 1 + 5 makes 15,
    // where a plain literal would end after "bytes".
    const auto later = Commit(game, 900, std::string("bytes\0and\nlines", 15));
    EXPECT_EQ(Read(Open())->size(), 15u);
    EXPECT_EQ(later->Description, "at 900");
    EXPECT_EQ(SavedGames::CoverOf("slot"), "PNG-late") << "a commit without a cover keeps the one there";
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/slot.savedgame.writing"));
}

// A damaged copy once failed every open, and so every upload after it; one that claimed a huge block made the game
// try to allocate it.
TEST_F(SavedGamesTest, ADamagedCopyIsSetAsideAndTheSlotTakesANewOne) {
    const std::string path = folder.Path() + "/slot.savedgame";
    // The first file promises 99 bytes of data and holds 5, the second claims a description of
    // 100000000000 bytes, and the third has a good first line but is stretched to 33 MiB.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"cut short", [&] { std::ofstream(path) << "grindmaw saved game 1\n12 34\ndata 99\nshort"; }},
        {"a huge block",
         [&] { std::ofstream(path) << "grindmaw saved game 1\n12 34\ndescription 100000000000\nSaved game at"; }},
        {"a huge file",
         [&] {
             std::ofstream(path) << "grindmaw saved game 1\n";
             std::filesystem::resize_file(path, 33 << 20);
         }},
    };
    // The three share one slot: each writes over the good copy that the round before it committed.
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        damage();
        int setAside = 0;
        const LogSubscription hearing([&](const LogEntry& entry) {
            // Adds 1 only for a warning that has both phrases, so the count of 1 below also rules
            // out a second warning for the same file.
            setAside += entry.Kind == LogKind::Warning && entry.Text.find("is damaged") != std::string::npos &&
                        entry.Text.find("kept as " + path + ".damaged-") != std::string::npos;
        });
        const auto game = Open();
        ASSERT_TRUE(game);
        EXPECT_EQ(setAside, 1);
        EXPECT_EQ(Read(game), "");
        Commit(game, 500, what);
        EXPECT_EQ(Read(Open()), what);
    }
    // The number goes up with each damaged copy, so an earlier one is not overwritten by the next.
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged-3"));
}

TEST_F(SavedGamesTest, FaultsFail) {
    // The result must have no value at all; the "" of an untouched slot would count as true here.
    SavedGames::Faults().Read.Fail();
    EXPECT_FALSE(Read(Open()));
}

// A game that keeps no files must not meet the saved games of another run in a shared folder.
TEST_F(SavedGamesTest, AGameThatKeepsNoFilesKeepsItsSavedGamesForItselfAlone) {
    // Replaces the settings from the fixture's constructor, so the temporary folder is no longer
    // in use.
    ServiceSettings::Use({});
    ASSERT_EQ(SavedGames::Folder(), "");
    Commit(Open(), 500, "mine");
    EXPECT_EQ(Read(Open()), "mine");
    // Within the run "mine" could be read back, but after the restart the slot is as good as new,
    // so the game was held for that run alone.
    Restart();
    ServiceSettings::Use({});
    EXPECT_EQ(Read(Open()), "");
}

} // namespace
} // namespace gm
