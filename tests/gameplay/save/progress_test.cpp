/*
 * Takes the save through real files, restarts, a pause, forks and signals, and checks what is left
 * of it. Records are changed in place through the Progress accessors, and the tests show which
 * events carry such a change to the disk: a save, a scene load, a pause, a replaced record or a
 * quit. Some checks ask Preferences, others read the file anew. The last two tests quit the
 * engine, let a forked child run its own on the same options, and then start another to see what
 * the child left.
 */
#include "engine/storage/preferences.h"
#include "engine/storage/xml_element.h"
#include "gameplay/game/game.h"
#include "gameplay/save/progress_records.h"
#include "support/game_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace gm {
namespace {

using testing::HasSubstr;

const std::string kGameKey = "Progress+Game+p_game";

// The first line after a blank or # line is a key, and the lines up to the next such line are its
// text. A key with no text under it makes no entry.
std::map<std::string, std::string> ReadHandWrittenSave() {
    std::map<std::string, std::string> entries;
    std::ifstream in(FixturePath("save/every_member.txt"));
    std::string key;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.starts_with('#'))
            key.clear();
        else if (key.empty())
            key = line;
        else
            entries[key] += line + "\n";
    }
    return entries;
}

// The same document without its layout.
std::string Compact(const std::string& xml) {
    // Parse is given the name of the root, cut from the text: in "<Game><Stars>" the first '>' is
    // at 5, so substr(1, 4) gives "Game".
    return XmlElement::Parse(xml, xml.substr(1, xml.find_first_of(" >") - 1)).ToDocument();
}

class ProgressTest : public SavedGameTest {
protected:
    static PreferenceMap OnDisk(const std::string& folder) { return PreferenceFile(folder).Read(); }
    // The map is a temporary, so the text is returned by value.
    std::string GameOnDisk() const { return std::get<std::string>(OnDisk(DataFolder())[kGameKey]); }
};

TEST_F(ProgressTest, AHandWrittenSaveIsReadAndWrittenBackAlike) {
    const auto entries = ReadHandWrittenSave();
    // The entries are set between the restart and the first use of a record, because that use is
    // what reads them.
    Restart();
    for (const auto& [key, xml] : entries)
        Preferences::SetString(key, xml);

    EXPECT_EQ(Progress::game().Currency, 1234);
    EXPECT_EQ(Progress::game().LocalNotifications[0].Text, "Teeth & <claws>");
    // With the entries wiped, whatever is found below was written by Save from the records in
    // memory.
    Preferences::DeleteAll();
    Progress::instance().Save();

    const PreferenceMap saved = OnDisk(DataFolder());
    // The loop below looks only at the keys of the fixture; the count also notices an entry beyond
    // them.
    EXPECT_EQ(saved.size(), 13u);
    for (const auto& [key, xml] : entries)
        EXPECT_EQ(Preferences::GetString(key), Compact(xml)) << key;
}

TEST_F(ProgressTest, MissingMembersKeepTheirDefaultsAndUnknownOnesAreSkipped) {
    Restart();
    // Currency is left out and keeps its 100, and Future is skipped with all it holds. The number
    // has an exponent and a line break before its closing tag, and is still read.
    Preferences::SetString(kGameKey, R"(<Game><Future><X>1</X></Future><Stars>7</Stars>
        <weightedProbability><weightedProbabilitiesDatas><Data><DynamicWeightedProbability>1.5E0
        </DynamicWeightedProbability></Data></weightedProbabilitiesDatas></weightedProbability></Game>)");
    EXPECT_EQ(Progress::game().Stars, 7);
    EXPECT_EQ(Progress::game().Currency, 100);
    EXPECT_EQ(Progress::game().weightedProbability.weightedProbabilitiesDatas[0].DynamicWeightedProbability(), 1);
}

TEST_F(ProgressTest, ASceneLoadAndAPauseReachTheDiskAtOnce) {
    // 501 and then 502, so that the second check cannot pass on the text of the first save.
    Progress::game().Currency = 501;
    Scenes::Register("empty", [](Node&) {});
    Scenes::Load("empty");
    RunFrames();
    EXPECT_THAT(GameOnDisk(), HasSubstr("<Currency>501<"));

    Progress::game().Currency = 502;
    engine().SetPaused(true);
    EXPECT_THAT(GameOnDisk(), HasSubstr("<Currency>502<"));
}

TEST_F(ProgressTest, ARestoredRecordIsSavedAndOldEntriesStayReadable) {
    // Taken before the record is replaced: it must still read 100 afterwards, so SetGame may
    // neither overwrite nor destroy the old record.
    const Progress::Game& before = Progress::game();
    Progress::Game restored;
    restored.Currency = 77;
    Progress::SetGame(restored);
    RunFrames();
    EXPECT_THAT(GameOnDisk(), HasSubstr("<Currency>77<"));
    EXPECT_EQ(before.Currency, 100);
}

TEST_F(ProgressTest, SlotsAreApartAndARestartReturnsToTheFirst) {
    Progress::game().Currency = 111;
    Progress::instance().ChangeProgress(2);
    EXPECT_EQ(Progress::game().Currency, 100);
    EXPECT_EQ(Progress::settings().ResolutionDevice, Screen::Native());
    ASSERT_TRUE(RunUntilScene("Splash"));

    Progress::game().Currency = 5;
    // The reset touches the selected slot only and keeps it selected. Its rubies go from 5 back to
    // 100, and 122 more make 222; without the reset there would be 127.
    Progress::Reset();
    EXPECT_EQ(Progress::instance().curProgressSelected, 2);
    Progress::game().Currency += 122;

    RestartGame();
    EXPECT_EQ(Progress::game().Currency, 111);
    // The second slot's entries carry its number before the key.
    EXPECT_THAT(Preferences::GetString("2" + kGameKey), HasSubstr("<Currency>222<"));
}

// Counts up in the first record and in a late one, saving each time, and reports each finished save.
[[noreturn]] void SaveForever(const EngineOptions& options, int report) {
    const Engine engine(options);
    for (;;) {
        const int count = ++Progress::game().Stars;
        Progress::achievements().OnAddStars = count;
        Progress::instance().Save();
        // Reported only after Save has returned, so a count that the parent reads belongs to a
        // finished save.
        if (write(report, &count, sizeof count) != sizeof count)
            _exit(1);
    }
}

// Returns the count of the last save known to have finished.
int KillWhileSaving(const EngineOptions& options, int microseconds) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0)
        SaveForever(options, ends[1]);
    // The parent must give up its own writing end, or the last read loop would wait forever for
    // the pipe to end.
    close(ends[1]);

    int finished = -1;
    // Waiting for the first report keeps start-up out of the delay, so the kill falls among the
    // saves.
    if (read(ends[0], &finished, sizeof finished) > 0)
        usleep(microseconds);
    // After a failed fork the child is -1, and kill(-1) would signal every process it may reach.
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    // Drains the reports sent before the kill; the last one read is the count to return.
    while (read(ends[0], &finished, sizeof finished) > 0) {
    }
    close(ends[0]);
    return finished;
}

// A kill takes a while, so only ./check asks for many.
int KillCount() {
    // Unset, or not a number, means 15 kills.
    const char* asked = std::getenv("GRINDMAW_TEST_KILLS");
    return ParseInt(asked ? asked : "").value_or(15);
}

TEST_F(ProgressTest, AKillAtAnyMomentLeavesTheOldSaveOrTheNew) {
    const EngineOptions options = engine().Options();
    Quit();
    // The fixed seed gives the same delays in each run.
    RandomStream moments(7);
    for (int kills = 0; kills < KillCount(); ++kills) {
        const int finished = KillWhileSaving(options, moments.Range(0, 2000));
        const Engine restarted(options);
        // The kill may fall between a finished save and its report: with 41 reported last, the
        // disk may hold 41 or 42.
        ASSERT_THAT(Progress::game().Stars, testing::AnyOf(finished, finished + 1));
        // Two records that differ would mean that parts of two saves were mixed.
        ASSERT_EQ(Progress::achievements().OnAddStars, Progress::game().Stars);
    }
}

// Says, from inside the running loop, that a signal would now end it.
class ReportRunning : public Component {
public:
    explicit ReportRunning(int report) : _report(report) {}

private:
    void OnFrame() override {
        // The exchange leaves -1 behind, so only the first frame reports.
        const int report = std::exchange(_report, -1);
        if (report >= 0 && write(report, "", 1) != 1)
            _exit(1);
    }

    int _report;
};

void PlayUntilSignalled(const EngineOptions& options, int currency, int report) {
    Engine running(options);
    Progress::game().Currency = currency; // changed in place, so only a quit saves it
    Node::Create("reporter").Add<ReportRunning>(report);
    running.Run();
}

TEST_F(ProgressTest, AnInterruptOrATerminationIsANormalQuit) {
    const EngineOptions options = engine().Options();
    Quit();
    for (const int signal : {SIGINT, SIGTERM}) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) {
            // Each signal has its own amount, so the second round cannot pass on what the first
            // one saved.
            PlayUntilSignalled(options, 1000 + signal, ends[1]);
            // Ends the child without running the exit handlers it inherited from the test program.
            _exit(0);
        }
        close(ends[1]);
        char ready = 0;
        // Holds the signal back until the child is inside its loop.
        EXPECT_EQ(read(ends[0], &ready, 1), 1);
        close(ends[0]);
        kill(child, signal);
        int status = 0;
        waitpid(child, &status, 0);
        // WIFEXITED is false for a child that the signal itself killed, so this asks for a return
        // from Run.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "signal " << signal;

        const Engine restarted(options);
        EXPECT_EQ(Progress::game().Currency, 1000 + signal);
    }
}

} // namespace
} // namespace gm
