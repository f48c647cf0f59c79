// A save damaged between two runs costs the player one save's worth at most: an entry that cannot be read, or that is
// gone, comes from the save before; failing that, what can be read of it is kept, value by value.

#include "engine/storage/preference_text.h"
#include "engine/storage/preferences.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/save/progress_settings.h"
#include "gameplay/services/log_count.h"
#include "support/game_test.h"

#include <filesystem>
#include <fstream>
#include <limits>

namespace gm {
namespace {

namespace fs = std::filesystem;

const std::string kGameKey = "Progress+Game+p_game";
const std::string kLevelsKey = "Progress+Levels+p_levels";
const std::string kSlotKey = "System.Int32+curProgressSelected";

class SaveDamage : public SavedGameTest {
protected:
    SaveDamage() { SaveTwice(); }

    // The save before holds 555 rubies and level 1_2 opened; the last save, made as the game quits, 777 rubies,
    // 21 stars, 3 alloy and the tutorial at step 9.
    static void SaveTwice() {
        Progress::Game& game = Progress::game();
        game.Currency = 555;
        Progress::levels().GetLevel(1, 2)->Locked = false;
        Progress::settings().LevelQuality = 2;
        Progress::instance().Save();
        game.Currency = 777;
        game.Stars = 21;
        game.Alloy = 3;
        game.Tutorial_StateID = 9;
    }

    // Quits, which saves; lets `damage` change the last save's entries on the disk, and starts again on them.
    void RestartOn(const std::function<void(PreferenceMap&)>& damage, bool hasSaveBefore = true) {
        RestartGame({}, [&] {
            const fs::path current = fs::path(DataFolder()) / PreferenceFile::kCurrent;
            std::ifstream in(current, std::ios::binary);
            PreferenceMap entries;
            ParsePreferences(std::string(std::istreambuf_iterator<char>(in), {}), entries);
            damage(entries);
            std::ofstream(current, std::ios::binary | std::ios::trunc) << FormatPreferences(entries);
            if (!hasSaveBefore)
                fs::remove(fs::path(DataFolder()) / PreferenceFile::kPrevious);
        });
    }

    static std::string& Text(PreferenceMap& entries, const std::string& key) {
        return std::get<std::string>(entries.at(key));
    }
};

struct Damage {
    const char* What;
    std::string From;
    std::string To;
    int StarsKept; // when only what can be read is left
    int AlloyKept;
};

const Damage kDamages[] = {
    {"an empty number", "<Alloy>3<", "<Alloy><", 21, 0},
    {"an exponent", "<Alloy>3<", "<Alloy>1e9<", 21, 0},
    {"a hexadecimal number", "<Alloy>3<", "<Alloy>0x10<", 21, 0},
    {"not a number", "<Alloy>3<", "<Alloy>NaN<", 21, 0},
    {"one past the largest int", "<Alloy>3<", "<Alloy>2147483648<", 21, 0},
    // The text reads as if it ended there, and the value it ends in may be cut short.
    {"a NUL byte", "<Alloy>3<", std::string("<Alloy>3\0<", 10), 0, 0},
    // Every later member then stands inside it, and is not found.
    {"an unclosed element", "<Alloy>3</Alloy>", "<Alloy>3", 0, 3},
    {"a wrong root", "Game>", "Gane>", 21, 3},
};

TEST_F(SaveDamage, AnUnreadableRecordComesFromTheSaveBeforeOrElseKeepsWhatReads) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.What);
        std::string damaged;
        const auto spoil = [&](PreferenceMap& entries) {
            damaged = ReplaceAll(Text(entries, kGameKey), damage.From, damage.To);
            ASSERT_NE(damaged, Text(entries, kGameKey));
            Text(entries, kGameKey) = damaged;
        };
        const LogCount fromBefore("The saved Progress+Game+p_game cannot be read");
        SaveTwice();
        RestartOn(spoil);
        EXPECT_EQ(fromBefore.Count(), 1);
        EXPECT_EQ(Progress::game().Currency, 555);
        EXPECT_EQ(Progress::settings().LevelQuality, 2) << "the other records are untouched";

        const LogCount whatReads("what can be read is kept");
        SaveTwice();
        RestartOn(spoil, false);
        EXPECT_EQ(whatReads.Count(), 1);
        const Progress::Game& game = Progress::game();
        EXPECT_EQ(game.Currency, 777);
        EXPECT_EQ(game.Tutorial_StateID, 9);
        EXPECT_EQ(game.Stars, damage.StarsKept);
        EXPECT_EQ(game.Alloy, damage.AlloyKept);
        EXPECT_EQ(Preferences::GetString(kGameKey + "+unreadable1"), damaged) << "the text is kept";

        RestartGame();
        EXPECT_EQ(Progress::game().Currency, 777) << "what was rescued is saved";
        Preferences::DeleteKey(kGameKey + "+unreadable1");
    }
}

TEST_F(SaveDamage, TheLogNamesTheRecordTheValueAndWhereItsTextIsKept) {
    const LogCount told("The saved Progress+Game+p_game cannot be read, and preferences.previous.txt holds no readable "
                        "copy: what can be read is kept, and the rest starts afresh (<Alloy> holds \"many\", not a "
                        "whole number). The text that cannot be read is kept in preferences.txt as "
                        "Progress+Game+p_game+unreadable1.");
    RestartOn(
        [](PreferenceMap& entries) {
            Text(entries, kGameKey) = ReplaceAll(Text(entries, kGameKey), "<Alloy>3<", "<Alloy>many<");
        },
        false);
    EXPECT_EQ(told.Count(), 1);
}

TEST_F(SaveDamage, AMissingRecordComesFromTheSaveBeforeWithAWarning) {
    const auto lose = [](PreferenceMap& entries) {
        entries.erase(kGameKey);
        entries.erase(kLevelsKey);
    };
    const LogCount fromBefore("is missing: it comes from preferences.previous.txt");
    RestartOn(lose);
    EXPECT_EQ(fromBefore.Count(), 2);
    EXPECT_EQ(Progress::game().Currency, 555);
    EXPECT_FALSE(Progress::levels().GetLevel(1, 2)->Locked);

    const LogCount afresh("is missing, and preferences.previous.txt holds no readable copy: it starts afresh");
    RestartOn(lose, false);
    EXPECT_EQ(afresh.Count(), 2);
    EXPECT_EQ(Progress::game().Currency, 100);
}

TEST_F(SaveDamage, WhateverTheSlotNumberSaysAStartSavesWhereItRead) {
    const std::string kSlots[] = {"0", "1", "2", "5", "-1", "2147483647", "many"};
    int rubies = 300;
    for (const std::string& slot : kSlots) {
        SCOPED_TRACE(slot);
        RestartOn([&](PreferenceMap& entries) { Text(entries, kSlotKey) = "<int>" + slot + "</int>"; });
        Progress::game().Currency = ++rubies;
        RestartGame();
        EXPECT_EQ(Progress::game().Currency, rubies);
        EXPECT_LE(Progress::instance().curProgressSelected, 1);
    }
}

} // namespace
} // namespace gm
