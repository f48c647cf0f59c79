/*
 * Presses the cheat rows that reach beyond the saved numbers: calls to services, the objects of a
 * loaded level and a restart on another save slot. The constructor opens the lock, then each press
 * shows the cheat window, lets it come up and taps a button by its caption. Results are read from
 * the scene, the progress or the log, whose lines the fixture gathers for Heard to search.
 */
#include "gameplay/debug/debug_test.h"

#include "engine/scene/find.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/debug/game_cheats.h"
#include "gameplay/game/pool.h"
#include "gameplay/game/widgets/rotator.h"
#include "gameplay/level/objects/destruct_object.h"
#include "gameplay/save/progress_game.h"
#include "support/house_video.h"

namespace gm {
namespace {

class CheatsInPlay : public DebugTest {
protected:
    CheatsInPlay() { OpenLock(); }

    void Press(std::string_view caption) {
        GameCheats::Show();
        RunFrames();
        TapButton(caption);
    }

    bool Heard(std::string_view text) const {
        return std::ranges::any_of(heard, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    // Declared before the subscription, whose callback appends to it: members are destroyed in
    // reverse order, so the list outlives the listener.
    std::vector<std::string> heard;
    LogSubscription listening{[this](const LogEntry& entry) { heard.push_back(entry.Text); }};
};

TEST_F(CheatsInPlay, TheServiceRowsCallTheServicesAndSayWhatCameBack) {
    Press("video");
    // The row logs its line with the video's outcome, so the video has to be watched before the
    // log is searched.
    WatchVideo(*this);
    EXPECT_TRUE(Heard("revard video True"));

    Press("forceCrash");
    EXPECT_TRUE(Heard("This is a test crash, ignore."));

    // Emptied so that a match below can only come from the next row.
    heard.clear();
    Press("DynamicWeights");
    const int weights = Progress::game().weightedProbability.weightedProbabilitiesDatas.Count();
    EXPECT_GT(weights, 0);
    EXPECT_TRUE(Heard("Alloy "));

    // Of these rows only the press itself is checked: TapButton reports a failure when no
    // uncovered button shows the caption.
    for (const char* caption : {"inter", "videoCROSS", "interCROSS", "Rate", "ShowAllOffers"})
        Press(caption);
}

TEST_F(CheatsInPlay, TheTestLevelOpensAndTheSceneRowsClearIt) {
    Press("TestLvl");
    ASSERT_TRUE(RunUntilScene("0_99"));
    RunFrames(10);
    // Each kind must be there first, inactive ones included, or the empty lists at the end would
    // prove nothing.
    ASSERT_FALSE(FindComponents<Car_Civil>(Include::Inactive).empty());
    ASSERT_FALSE(FindComponents<Rotator>(Include::Inactive).empty()); // the windmill's sails
    ASSERT_FALSE(FindComponents<Pool>(Include::Inactive).empty());
    ASSERT_FALSE(FindComponents<DestructObject>(Include::Inactive).empty());

    // The row flips the setting, so the check compares with the value before the press and not
    // with a fixed one.
    const bool outlines = Quality::Current().Outlines;
    Press("Outliner");
    EXPECT_NE(Quality::Current().Outlines, outlines);
    EXPECT_TRUE(Heard("count 1 "));

    for (const char* caption : {"DestroyCivils", "DestroyRotator", "DestroyDest", "DestroyPool"})
        Press(caption);
    EXPECT_TRUE(FindComponents<Car_Civil>(Include::Inactive).empty());
    EXPECT_TRUE(FindComponents<Rotator>(Include::Inactive).empty());
    EXPECT_TRUE(FindComponents<DestructObject>(Include::Inactive).empty());
    EXPECT_TRUE(FindComponents<Pool>(Include::Inactive).empty());
}

// Each start makes a new "_cheats"; the panel's action must reach the window all the same.
TEST_F(CheatsInPlay, TheSlotRowsStartOverFromSplashOnTheirSlot) {
    // In the order 2, 3, 1 each press asks for another slot than the press before it, so a number
    // left unchanged would fail.
    for (const auto& [caption, slot] : {std::pair{"Progress #2", 2}, {"Progress #3", 3}, {"Progress #1", 1}}) {
        Press(caption);
        ASSERT_TRUE(RunUntilScene("Splash")) << caption;
        EXPECT_EQ(Progress::instance().curProgressSelected, slot);
    }
}

} // namespace
} // namespace gm
