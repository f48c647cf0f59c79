// The chase camera, as a player sees it.

#include <numeric>

#include "content/templates/cars/car_chassis.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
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

} // namespace
} // namespace gm
