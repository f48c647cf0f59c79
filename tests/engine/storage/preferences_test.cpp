/*
 * Checks that preferences survive restarts, damage, interrupted writes, a second copy of the game
 * and a full disk. PreferenceFile reads and writes a folder's files, while Preferences keeps the
 * running game's entries in memory and flushes them there. A write leaves the earlier entries in
 * preferences.previous.txt, from which a damaged current file is completed. Only one holder at a
 * time may write, so the tests let go of one PreferenceFile before another has to write.
 */
#include "engine/storage/preferences.h"

#include "engine/storage/disk.h"

#include "gameplay/services/log_count.h"
#include "platform/user_folders.h"
#include "support/engine_test.h"
#include "support/file_size_limit.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

namespace gm {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    // Binary, so that no line ending is translated and the bytes can be compared with a cut or an
    // earlier copy. A file that cannot be opened gives an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class PreferencesTest : public testing::Test {
protected:
    // Opens the folder anew for each call, so the answer comes from the disk and not from an
    // object that did the writing.
    PreferenceMap ReadBack() const { return PreferenceFile(_folder).Read(); }

    void WriteOldThenNew() const {
        PreferenceFile file(_folder);
        ASSERT_TRUE(file.Write(kOld));
        ASSERT_TRUE(file.Write(kNew));
    }

    // Both maps have the same keys but no value in common, so each value read back tells which of
    // the two writes it came from.
    const PreferenceMap kOld{{"a", "old a"}, {"b", 100}, {"c", "old c"}};
    const PreferenceMap kNew{{"a", "new a"}, {"b", 234}, {"c", "new c"}};
    TemporaryFolder _temporary;
    // Initialised in the order of declaration: the folder needs _temporary, and _current needs the
    // folder. The folder itself does not exist at first, so the first write has to make it.
    fs::path _folder = fs::path(_temporary.Path()) / "not yet there";
    fs::path _current = _folder / "preferences.txt";
};

TEST_F(PreferencesTest, AnyKeyAndValueOutliveTheRun) {
    // The length is given because the text contains a zero byte: without it the string would end
    // after 31 of its 35 bytes. The backslash followed by an n must not come back as a line break.
    const std::string awkward("tab\t line\n return\r slash\\n zero\0 \xc3\xa4", 35);
    {
        const Preferences running(_folder);
        Preferences::SetString(awkward, awkward);
        Preferences::SetInt("number", -7);
        Preferences::SetInt("gone", 1);
        Preferences::DeleteKey("gone");
    }
    const Preferences restarted(_folder);
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_EQ(Preferences::GetInt("number"), -7);
    // A number asked for as a text gives the caller's default, not "-7".
    EXPECT_EQ(Preferences::GetString("number", "no text"), "no text");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, AFileCutAnywhereGivesWholeValuesAndIsSetAside) {
    WriteOldThenNew();
    const std::string whole = ReadFile(_current);
    for (size_t length = 0; length < whole.size(); ++length) {
        // Written afresh for every cut, since the read before it has repaired the files. Each
        // round sets one more damaged file aside, hence the number: a cut to length 0 gives
        // damaged-1, a cut to length 1 damaged-2.
        WriteOldThenNew();
        fs::resize_file(_current, length);
        const PreferenceMap entries = ReadBack();
        for (const auto& [key, value] : kNew)
            EXPECT_THAT(entries.at(key), testing::AnyOf(value, kOld.at(key))) << "cut at " << length;
        EXPECT_EQ(ReadFile(_folder / fmt::format("preferences.damaged-{}.txt", length + 1)), whole.substr(0, length));
    }
}

TEST_F(PreferencesTest, AGarbledLineCostsOnlyItsLatestValue) {
    WriteOldThenNew();
    // Only b's new value, 234, is spoilt, so b falls back to the old 100 while a and c keep their
    // new texts.
    const std::string garbled = ReplaceAll(ReadFile(_current), "234", "2#4");
    std::ofstream(_current) << garbled;
    const PreferenceMap expected{{"a", "new a"}, {"b", 100}, {"c", "new c"}};
    const LogCount told(fmt::format("{} is damaged, and is set aside as {}: its readable entries are kept, and the "
                                    "rest come from preferences.previous.txt.",
                                    _current.string(), (_folder / "preferences.damaged-1.txt").string()));
    EXPECT_EQ(ReadBack(), expected);
    EXPECT_EQ(told.Count(), 1);
    EXPECT_EQ(ReadBack(), expected) << "what was rescued is on the disk";
}

TEST_F(PreferencesTest, AFlushInterruptedBetweenItsRenamesLeavesTheOldEntries) {
    PreferenceFile(_folder).Write(kOld);
    // Builds by hand what a stop between the two renames leaves: a new file not yet in place, the
    // old one already moved aside, and no preferences.txt. The new file's entry must not be taken.
    std::ofstream(_folder / "preferences.new") << "a\ttext\tnew";
    fs::rename(_current, _folder / "preferences.previous.txt");
    EXPECT_EQ(ReadBack(), kOld);
}

TEST_F(PreferencesTest, ASecondCopyReadsButNeverWrites) {
    EXPECT_FALSE(PreferenceFile::IsHeldElsewhere(_folder));
    auto first = std::make_unique<PreferenceFile>(_folder);
    EXPECT_TRUE(PreferenceFile::IsHeldElsewhere(_folder)) << "the game does not start a second copy on it";
    // Destroying the holder frees the folder; the next object can then hold it and write.
    first.reset();
    EXPECT_FALSE(PreferenceFile::IsHeldElsewhere(_folder));
    first = std::make_unique<PreferenceFile>(_folder);
    first->Write(kOld);
    PreferenceFile second(_folder);
    EXPECT_EQ(second.Read(), kOld);
    EXPECT_FALSE(second.Write(kNew));
    EXPECT_EQ(first->Read(), kOld);
}

// The game does not start on a folder where it could save nothing, and starts on a full disk, whose room holds the
// saves.
TEST_F(PreferencesTest, AFolderCannotSaveOnlyWhenTheSystemRefusesAFileThere) {
    EXPECT_EQ(PreferenceFile::WhyUnwritable(_folder), std::nullopt) << "a folder not yet there is made";
    EXPECT_TRUE(fs::is_empty(_folder)) << "the trial leaves nothing behind";
    std::ofstream(_folder / "a file") << "in the way";
    EXPECT_NE(PreferenceFile::WhyUnwritable(_folder / "a file"), std::nullopt);

    struct Case {
        int Error;
        bool CannotSave;
    };
    // A read-only file system and a denied permission mean that nothing can ever be saved there,
    // whereas a lack of space may pass. Ending with 0, which is no error, also leaves no refusal
    // in force.
    for (const Case& c : {Case{EROFS, true}, Case{EACCES, true}, Case{ENOSPC, false}, Case{0, false}}) {
        Disk::RefuseWrites(c.Error);
        EXPECT_EQ(PreferenceFile::WhyUnwritable(_folder).has_value(), c.CannotSave) << std::strerror(c.Error);
    }
}

TEST_F(PreferencesTest, AFullDiskKeepsTheOldFileAndTheNextFlushTriesAgain) {
    PreferenceFile(_folder).Write(kOld);
    const std::string before = ReadFile(_current);
    const Preferences running(_folder);
    Preferences::SetInt("b", 5);

    // The limit lives only inside the lambda: it covers the flush and is lifted before anything
    // else is written. The failed flush must keep the change pending, or the second one would have
    // nothing to write and b would stay 100.
    const bool flushed = [] {
        const FileSizeLimit full(10);
        return Preferences::Flush();
    }();

    EXPECT_FALSE(flushed);
    EXPECT_EQ(ReadFile(_current), before);
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_EQ(std::get<int>(ReadBack().at("b")), 5);
}

TEST_F(PreferencesTest, AFolderThatCannotBeMadeLeavesThemInMemory) {
    std::ofstream(_folder) << "a file in the way";
    const Preferences running(_folder);
    Preferences::SetInt("b", 5);
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_EQ(Preferences::GetInt("b"), 5);
}

} // namespace
} // namespace gm
