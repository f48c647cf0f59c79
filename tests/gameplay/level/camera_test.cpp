// The chase camera, as a player sees it.

#include <numeric>

#include "content/templates/cars/car_chassis.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/screen.h"
#include "engine/ui/picture.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/level/camera_controller.h"
#include "support/level_test.h"

namespace gm {
namespace {

class ChaseCamera : public LevelTest {};

// The physics steps at 50 a second and the frames come at 60: the camera must not stutter between them.
TEST_F(ChaseCamera, TravelsEvenlyBehindACarAtConstantSpeed) {
    StartLevel();
    Car_Player& car = player();
    car.node().SetPosition(Vec3{0, kCarRideHeight, -36});
    car.CanGo = true;
    RunSeconds(2.5f); // up to its top speed
    std::vector<float> travels;
    Vec3 last = Camera::Main()->node().Position();
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        const Vec3 now = Camera::Main()->node().Position();
        travels.push_back(Distance(now, last));
        last = now;
    }
    const auto [least, most] = std::ranges::minmax(travels);
    const float mean = std::accumulate(travels.begin(), travels.end(), 0.f) / static_cast<float>(travels.size());
    ASSERT_GT(mean, 0.05f) << "the car is not moving";
    EXPECT_LT((most - least) / mean, 0.05f) << "from " << least << " to " << most << " a frame";
}

// Scenery gives way between the chase camera and the car; a cinematic filmed by another camera keeps its scenery whole.
TEST_F(ChaseCamera, SceneryGivesWayOnlyWhileItFilmsTheCar) {
    StartLevel();
    RunFrames();
    EXPECT_GT(Environment::Current().KeptInSightRadius, 0);
    EXPECT_LT(Distance(Environment::Current().KeptInSight, player().node().Position()), 2);

    level().CameraControllerSystem->Cam->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Environment::Current().KeptInSightRadius, 0);
    level().CameraControllerSystem->Cam->SetEnabled(true);
    player().node().SetActive(false);
    RunFrames();
    EXPECT_EQ(Environment::Current().KeptInSightRadius, 0);
}

// What stays on the screen through play: the player's card, the mission plates, the pause button and the controls.
std::vector<Rect> PlayingHudRects() {
    std::vector<Rect> rects;
    const Node& hud = Level_Controller::Instance()->HUD->node();
    for (const char* part : {"play/panel", "play/missions"}) {
        for (const Ref<Graphic>& graphic : hud.FindChild(part)->GetAllInChildren<Graphic>()) {
            if (graphic->Tint.a > 0)
                rects.push_back(graphic->node().Get<Widget>()->ScreenRect());
        }
    }
    return rects;
}

class ChaseCameraFraming : public LevelTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    ChaseCameraFraming()
        : LevelTest([] {
              EngineOptions options = RepeatableOptions();
              std::tie(options.Width, options.Height) = GetParam();
              return options;
          }()) {}
};

// An alien coming at the car from any side is seen, and not under a button or a plate, by the time it is this near.
TEST_P(ChaseCameraFraming, KeepsTheGroundRoundTheCarClearOfTheHud) {
    constexpr float kNear = 10; // units, about three car lengths
    StartLevel();
    RunFrames();
    ASSERT_EQ(Screen::Native().Width, GetParam().first);
    const std::vector<Rect> hud = PlayingHudRects();
    ASSERT_GT(hud.size(), 10u);
    const Rect screen{{0, 0}, {float(Screen::Native().Width), float(Screen::Native().Height)}};
    const Vec3 car = player().node().Position();
    for (int bearing = 0; bearing < 360; bearing += 15) {
        const float angle = float(bearing) * kDegToRad;
        const Vec3 alien = car + Vec3{std::sin(angle), 0, std::cos(angle)} * kNear;
        const Vec3 seen = Camera::Main()->WorldToScreen(alien);
        const Vec2 at{seen.x, seen.y};
        EXPECT_TRUE(screen.Contains(at)) << bearing << " degrees: off the screen at " << at.x << ", " << at.y;
        EXPECT_TRUE(std::ranges::none_of(hud, [&](const Rect& rect) { return rect.Contains(at); }))
            << bearing << " degrees: under the HUD at " << at.x << ", " << at.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ChaseCameraFraming,
                         testing::Values(std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1024, 768}));

} // namespace
} // namespace gm
