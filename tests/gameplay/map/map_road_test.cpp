// The loop of the game, by the pointer alone: the map, a briefing, a level won, and back to the map.

#include "engine/input/input.h"
#include "gameplay/map/briefing/map_ui_brieffing_parts.h"
#include "gameplay/map/input/map_camera_rotator.h"
#include "gameplay/map/map_test.h"
#include "support/level_test.h"

namespace gm {
namespace {

constexpr float kResultsSeconds = 20;
// The 5.5 s of the pop-up and one second over.
constexpr float kContentPopUpSeconds = 6.5f;

// Built on LevelTest because a level is really played here. The map helpers are therefore borrowed
// as MapTest's public statics, and the flags its constructor would set are repeated below.
class MapRoad : public LevelTest {
protected:
    MapRoad() {
        Progress::game().Tutorial_Players_CinematicShowed = true;
        Progress::game().Tutorial_Players_CinematicAtMapShowed = true;
        Progress::game().Tutorial_RocketDestroy_Cinematic_Compleate = true;
        Progress::game().Stars = 10;
        Progress::game().RateUs_Shows = 1;
        MapTest::Win(1, 1);
        // WinTheStage kills exactly two enemies, so this target and its list of positions have to
        // change together.
        FlatLevel::SetMissions({{.MissionType = Kind::EmemyKilled, .TargetCount = 2}}, true);
    }

    // Waits out the pop-up of what the stars have opened, which takes 5.5 s when something is due.
    void OpenMap() {
        Game::LoadScene(Game::Scenes::Map, Game::GameState::Map);
        ASSERT_TRUE(RunUntilScene("map_v2"));
        RunSeconds(kContentPopUpSeconds);
    }

    void WinTheStage() {
        // The instance is tested first, since there is no controller to ask until the level has
        // loaded.
        ASSERT_TRUE(RunUntil([] { return Level_Controller::Instance() && *Level_Controller::IsGamePlay; }, 30));
        for (const Vec3 foot : {Vec3{10, 0, 10}, Vec3{-10, 0, 10}})
            Kill(AddEnemy(foot));
    }

    static Map_Level_Item& item(int pack, int level) {
        return *MapTest::planet().GetLevel_ItemByPackAndLevel(pack, level);
    }

    Player person{*this};
};

TEST_F(MapRoad, APlayedLevelComesBackAsAStarAStageAndTheLevelsItOpens) {
    OpenMap();
    MapCameraRotator& rig = *MapTest::planet().mapCameraRotator;
    // The rotation and the badge's point are copied before the drag, to compare with afterwards.
    const Quat before = rig.node().Rotation();
    const Vec2 start = MapTest::ScreenPointOf(1, 1);
    // The finger goes 140 right and 60 up in these coordinates, so the badge has to move by a
    // positive amount on both axes.
    person.Drag({500, 300}, {640, 360});
    EXPECT_GT(Angle(before, rig.node().Rotation()), 5) << "the drag turns the planet";
    const Vec2 moved = MapTest::ScreenPointOf(1, 1) - start;
    EXPECT_GT(moved.x, 0) << "the ground follows the finger";
    EXPECT_GT(moved.y, 0) << "the ground follows the finger";
    // Undoes the drag before a badge is tapped by its point on the screen.
    person.Tap("centring");
    RunSeconds(1.5f);

    // Recorded as locked now, so that finding it open at the end is the work of the stage won in
    // between.
    EXPECT_EQ(item(1, 3).CurrentLook(), Map_Level_Item::Look::Locked);
    person.TapAt(MapTest::ScreenPointOf(1, 2));
    RunSeconds(0.5f);
    ASSERT_TRUE(MapTest::ui().Brieffing->IsShowed());
    EXPECT_TRUE(person.Sees("LEVEL A2"));
    person.Tap("PlayLevel_But");
    ASSERT_TRUE(RunUntilScene("1_2", 20));

    WinTheStage();
    person.Tap("TakeReward_But", kResultsSeconds);
    ASSERT_TRUE(RunUntilScene("map_v2", 20));
    RunSeconds(kContentPopUpSeconds);
    // The briefing opens by itself on the level just played, and moves the won stage along.
    ASSERT_TRUE(MapTest::ui().Brieffing->IsShowed());
    EXPECT_TRUE(person.Sees("LEVEL A2"));
    // The request is cleared as soon as the animation starts, while the star is read only after
    // the 2.5 s it may take.
    EXPECT_FALSE(MapTest::record(1, 2).StageNextAnim);
    RunSeconds(2.5f);
    EXPECT_TRUE(MapTest::ui().Brieffing->TopStars->Stars.front()->IsLit());
    EXPECT_EQ(MapTest::record(1, 2).StarsCurrent, 1);
    EXPECT_EQ(item(1, 3).CurrentLook(), Map_Level_Item::Look::Open);

    OpenMap();
    EXPECT_FALSE(MapTest::ui().Brieffing->IsShowed()) << "the stage is shown once";
}

TEST_F(MapRoad, PlayStartsTheLevelOnceAndNeverALockedOne) {
    OpenMap();
    MapTest::map().OnLevelPress(1, 5);
    RunSeconds(0.5f);
    EXPECT_FALSE(person.CanPress("PlayLevel_But")) << "a locked level shows the locked panel";
    // Called directly, as the locked panel offers no button for it. Nothing is loaded, yet the
    // call uses up the one load a visit allows, so the proper press on level 2 afterwards stays on
    // the map.
    MapTest::map().LoadLevel();
    RunSeconds(0.5f);
    MapTest::map().OnLevelPress(1, 2);
    RunSeconds(0.5f);
    person.Tap("PlayLevel_But");
    RunSeconds(1);
    EXPECT_EQ(Scenes::ActiveName(), "map_v2") << "the locked press spent the visit's one load";
}

} // namespace
} // namespace gm
