// The planet's view under the finger: a drag turns it and leaves it turning a while, a locked view stays put, and the
// tutorial lets only open levels be pressed while it hears of every tap. And the player's car, standing on the planet.

#include "engine/animation/animator.h"
#include "engine/ui/interface.h"
#include "engine/ui/widget.h"
#include "gameplay/map/input/map_camera_rotator.h"
#include "gameplay/map/input/map_click_manager.h"
#include "gameplay/map/map_test.h"
#include "gameplay/tutorial/tutorial_step.h"

namespace gm {
namespace {

class MapView : public MapTest {
protected:
    static MapCameraRotator& rotator() { return *planet().mapCameraRotator; }
    static Quat View() { return rotator().node().Rotation(); }

    // Across the planet, from a spot of bare ground: a drag that starts on a level's badge is the badge's.
    void DragAcross() {
        const Vec2 start = BareGround();
        person.Drag(start, start + Vec2{140, 60});
    }

    static Vec2 BareGround() {
        for (float y = 250; y < 500; y += 20) {
            for (float x = 300; x < 650; x += 20) {
                if (!Interface::HitTest({x, y}))
                    return {x, y};
            }
        }
        ADD_FAILURE() << "no bare ground in view";
        return {};
    }
};

TEST_F(MapView, ADragClosesTheBriefingEndsAnyTurnAndCoastsForTwoAndAHalfSeconds) {
    OpenMap();
    RunSeconds(6); // the pop-up of what the stars opened goes
    map().OnLevelPress(1, 1);
    RunSeconds(0.5f);
    planet().RotateTo(1, 3);
    ASSERT_TRUE(rotator().IsRotatingToTarget());
    DragAcross();
    EXPECT_FALSE(ui().Brieffing->IsShowed());
    EXPECT_FALSE(rotator().IsRotatingToTarget()) << "the finger took the view";

    const Quat released = View();
    RunSeconds(2.3f);
    EXPECT_GT(Angle(released, View()), 0.5f) << "it coasts on";
    RunSeconds(0.3f);
    const Quat still = View();
    RunSeconds(1);
    EXPECT_LT(Angle(still, View()), 0.001f) << "and stops 2.5 s after the finger lifted";
}

TEST_F(MapView, ALockedViewIgnoresTheFingerButStillTurnsToATarget) {
    OpenMap();
    RunSeconds(6);
    rotator().SetLockRotate_bySwipe(true);
    const Quat before = View();
    DragAcross();
    RunSeconds(1);
    EXPECT_LT(Angle(before, View()), 0.001f);
    planet().RotateTo(1, 3);
    RunSeconds(2);
    EXPECT_FALSE(rotator().IsRotatingToTarget()) << "reached";
    EXPECT_GT(Angle(before, View()), 1);
}

// A touch is a tap only when it lifts less than 0.2 pixels from where it landed: on a level, a shift of two pixels is a
// drag, which opens nothing.
TEST_F(MapView, OnlyATouchThatLiftsWhereItLandedIsATap) {
    OpenMap();
    RunSeconds(6);
    ui().Brieffing->Hide();
    planet().FastRotateTo(1, 1);
    RunFrames(2);
    const Vec2 level = ScreenPointOf(1, 1);
    person.Drag(level, level + Vec2{2, 0}, 0.1f);
    RunFrames(2);
    EXPECT_FALSE(ui().Brieffing->IsShowed());
    person.TapAt(level);
    RunFrames(2);
    EXPECT_TRUE(ui().Brieffing->IsShowed());
}

// In the tutorial every level but 1-1 looks locked: a tap on one opens nothing, moves nothing, and is still heard.
TEST_F(MapView, InTheTutorialALockedLevelsTapIsOnlyReported) {
    Progress::game().Tutorial_StateID = Game::Instance().Tutorial_StateID = tutorial::kFirstStage;
    Win(1, 1);
    OpenMap();
    RunSeconds(6);
    Map_ClickManager& clicks = *map().ClickManager;
    clicks.SetEnabled(true);
    clicks.SetTutorial();
    std::vector<std::pair<int, int>> heard;
    clicks.SetListenerByTutorial([&](int pack, int level) { heard.emplace_back(pack, level); });
    ui().Brieffing->Hide();
    planet().FastRotateTo(1, 2);
    RunFrames(2);
    ASSERT_TRUE(planet().GetLevel_ItemByPackAndLevel(1, 2)->IsLocked);
    Progress::levels().LastLoad_Level = 1;
    person.TapAt(ScreenPointOf(1, 2));
    RunFrames(2);
    EXPECT_FALSE(ui().Brieffing->IsShowed());
    EXPECT_EQ(Progress::levels().LastLoad_Level, 1) << "the car stays where it stands";
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{1, 2}}));
}

// Standing, the car bounces now and then: every 200 to 499 frames, and it is seen to move.
TEST_F(MapView, TheCarOnTheMapBouncesNowAndThen) {
    OpenMap();
    const Map_CarOnMap& car = *map().GetCarOnMap();
    ASSERT_TRUE(car.StateAnimator);
    const Node& art = *car.node().FindChild("art");
    const Vec3 rest = art.LocalPosition();
    std::vector<int> starts;
    float highest = 0;
    bool bouncing = false;
    for (int frame = 0; frame < 1100; ++frame) {
        RunFrames(1);
        const bool now = car.StateAnimator->IsIn("idle");
        if (now && !bouncing)
            starts.push_back(frame);
        bouncing = now;
        highest = std::max(highest, (art.LocalPosition() - rest).Length());
    }
    ASSERT_GE(starts.size(), 2u);
    for (size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GE(starts[i] - starts[i - 1], 200);
        EXPECT_LT(starts[i] - starts[i - 1], 500);
    }
    EXPECT_GT(highest, 0.2f);
}

} // namespace
} // namespace gm
