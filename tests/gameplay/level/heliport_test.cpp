#include "content/templates/cars/car_chassis.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/camera_controller.h"
#include "gameplay/level/objects/card_key_object.h"
#include "gameplay/level/objects/finish_heliport_control_panel.h"
#include "lab/driver/fixture_levels.h"
#include "support/level_test.h"

namespace gm {
namespace {

using State = FinishHeliportControlPanel::ControlPanelState;

class HeliportPanel : public LevelTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(lab::LoadFixtureLevel("key"));
        ASSERT_TRUE(RunUntil([] { return *Level_Controller::IsGamePlay; }, 15));
        player().CanGo = false;
    }
    static void DriveTo(Vec3 point) {
        player().Body_RB->SetVelocity(Vec3::Zero);
        player().node().SetPosition(point + Vec3::Up * kCarRideHeight);
    }
};

// The first visit slows time to a tenth and narrows the view by 15 degrees, with the car out of harm's way, and
// leaves the panel waiting for the card; a visit without the card does no more than point the way.
TEST_F(HeliportPanel, TheFirstVisitSlowsTimeAndAsksForTheCardAndALaterOneDoesNot) {
    auto& panel = *FindComponent<FinishHeliportControlPanel>();
    const float fieldOfView = level().CameraControllerSystem->Cam->FieldOfView;
    DriveTo(panel.node().Position());
    ASSERT_TRUE(RunUntil([] { return Time::Scale() < 1; }, 1));
    float slowest = 1, narrowest = fieldOfView;
    bool wasHurtable = false;
    while (Time::Scale() < 1) {
        slowest = std::min(slowest, Time::Scale());
        narrowest = std::min(narrowest, level().CameraControllerSystem->Cam->FieldOfView);
        wasHurtable |= *Level_Controller::IsPlayerCanTakeDmg;
        RunFrames();
    }
    EXPECT_LE(slowest, 0.1f);
    EXPECT_NEAR(narrowest, fieldOfView - 15, 0.5f);
    EXPECT_FALSE(wasHurtable);
    EXPECT_EQ(panel.GetControlPanelState(), State::WaitForCard);
    RunFrames(2);
    EXPECT_TRUE(*Level_Controller::IsPlayerCanTakeDmg);
    EXPECT_EQ(level().CameraControllerSystem->Cam->FieldOfView, fieldOfView);

    DriveTo(panel.node().Position() + Vec3::Back * 8);
    RunSeconds(1);
    DriveTo(panel.node().Position());
    EXPECT_FALSE(RunUntil([] { return Time::Scale() < 1; }, 1));
}

// A car that comes in on its turbo does not keep the turbo's wider view, nor its turbo, through the moment.
TEST_F(HeliportPanel, ACarOnItsTurboStillSeesTheViewNarrow) {
    auto& panel = *FindComponent<FinishHeliportControlPanel>();
    const Camera& camera = *level().CameraControllerSystem->Cam;
    const float fieldOfView = camera.FieldOfView;
    player().CanGo = true;
    Input::InjectKey(Key::X, true);
    RunSeconds(1);
    ASSERT_TRUE(player().IsTurboInWork());
    ASSERT_GT(camera.FieldOfView, fieldOfView);

    DriveTo(panel.node().Position());
    ASSERT_TRUE(RunUntil([] { return Time::Scale() < 1; }, 1));
    EXPECT_FALSE(player().IsTurboInWork());
    float narrowest = camera.FieldOfView;
    while (Time::Scale() < 1) {
        narrowest = std::min(narrowest, camera.FieldOfView);
        RunFrames();
    }
    Input::InjectKey(Key::X, false);
    EXPECT_NEAR(narrowest, fieldOfView - 15, 0.5f);
}

// Taken before the car has been to the panel, the key leaves it waiting for the card; one visit then delivers it, with
// the car out of harm's way until time runs at its pace again.
TEST_F(HeliportPanel, TheCarriersKeyGoesByTheBasketIntoThePanelWhichCountsIt) {
    auto& panel = *FindComponent<FinishHeliportControlPanel>();
    const Ref<Car_Enemy> carrier = enemies().GetEnemyWithCardKey();
    ASSERT_TRUE(carrier);
    carrier->node().SetActive(true);
    Kill(*carrier);
    RunFrames();
    const Ref<CardKeyObject> key = FindComponent<CardKeyObject>();
    ASSERT_TRUE(key);
    RunSeconds(1.2f);
    EXPECT_NE(key->node().Layer(), Layers::kPickup) << "a key can be taken only after 1.25 s";
    RunSeconds(0.1f);
    EXPECT_EQ(key->node().Layer(), Layers::kPickup);

    DriveTo(key->node().Position());
    ASSERT_TRUE(RunUntil([] { return !player().CardKeysInBaskets.empty(); }, 2));
    EXPECT_EQ(panel.GetControlPanelState(), State::WaitForCard);
    RunSeconds(1.5f); // into the basket

    DriveTo(panel.node().Position());
    ASSERT_TRUE(RunUntil([] { return Time::Scale() < 1; }, 1));
    bool wasHurtable = false;
    while (Time::Scale() < 1) {
        wasHurtable |= *Level_Controller::IsPlayerCanTakeDmg;
        RunFrames();
    }
    RunFrames(2);
    EXPECT_FALSE(wasHurtable);
    EXPECT_EQ(panel.GetControlPanelState(), State::Active);
    EXPECT_EQ(mission(Kind::FindKey).Counter, 1);
    EXPECT_TRUE(player().CardKeysInBaskets.empty());
}

} // namespace
} // namespace gm
