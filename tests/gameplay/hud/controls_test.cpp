/*
 * Checks that the control scheme saved in the settings decides which buttons the HUD shows, and
 * that buttons, keys and the stick reach the player's car. The tests write the scheme before the
 * level starts, feed input in by injected touches and keys or by calling the button handlers, then
 * read the car's press flags or its heading. The stick's fixture builds on the first one and adds
 * a way to set the car's yaw against the camera's, since the expected steering depends on both.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/virtual_stick.h"
#include "engine/ui/widget.h"
#include "gameplay/hud/controls/control_type.h"
#include "gameplay/hud/controls/hud_controlls.h"
#include "gameplay/hud/controls/hud_joistick.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/save/progress_settings.h"
#include "support/level_test.h"

namespace gm {
namespace {

class ControlsTest : public LevelTest {
protected:
    void StartWith(int controlType) {
        Progress::settings().TypeControll = controlType;
        StartLevel();
    }

    static HUD_Controller& panel() { return *level().HUD->HUD; }

    // Pointer 0 goes down or up at the middle of the button's rectangle on screen. The frame run
    // afterwards lets the input be handled before the caller checks the car.
    void Touch(Button& button, bool down) {
        const Vec2 place = button.node().Get<Widget>()->ScreenRect().Center();
        down ? Input::InjectTouchDown(0, place) : Input::InjectTouchUp(0, place);
        RunFrames();
    }
};

TEST_F(ControlsTest, EachSchemeShowsItsOwnButtonsAndTheyDriveTheCar) {
    // Pointers to members, because there is a panel to read the buttons from only once StartWith
    // has started the level.
    const std::pair<int, Ref<HUD_Controlls> HUD_Controller::*> schemes[] = {
        {ControlType::kClassic, &HUD_Controller::ControllsGRM3},
        {ControlType::kStandard, &HUD_Controller::Controlls},
        {ControlType::kJoystick, &HUD_Controller::ControllsJoystick}};
    for (const auto& [type, chosen] : schemes) {
        SCOPED_TRACE(type);
        StartWith(type);
        // All three sets are looked at for every scheme, so another scheme's buttons left on
        // screen fail the test just as missing ones do.
        for (const auto field :
             {&HUD_Controller::ControllsGRM3, &HUD_Controller::Controlls, &HUD_Controller::ControllsJoystick})
            EXPECT_EQ((panel().*field)->node().IsActive(), field == chosen);
        EXPECT_EQ(panel().Joistick->node().IsActive(), type == ControlType::kJoystick);

        HUD_Controlls& buttons = *(panel().*chosen);
        Touch(*buttons.btnTurbo, true);
        EXPECT_TRUE(player().guiTurboPress);
        Touch(*buttons.btnTurbo, false);
        EXPECT_FALSE(player().guiTurboPress);
    }
}

TEST_F(ControlsTest, TheKeysSteerInEveryScheme) {
    for (const int type : {ControlType::kClassic, ControlType::kStandard, ControlType::kJoystick}) {
        SCOPED_TRACE(type);
        StartWith(type);
        player().CanGo = true;
        const float heading = player().node().Euler().y;
        RunSeconds(0.5f);
        Input::InjectKey(Key::Left, true);
        RunSeconds(0.5f);
        Input::InjectKey(Key::Left, false);
        // Turning left lowers the yaw, so the difference must come out below -5 degrees.
        EXPECT_LT(DeltaAngle(heading, player().node().Euler().y), -5);
    }
}

TEST_F(ControlsTest, InToggleModeTurboFollowsPressesAndStartsAgainAfterTheCarEndsIt) {
    StartWith(ControlType::kStandard);
    player().CurrentTurbo = 1;
    HUD_Controlls& buttons = *panel().Controlls;
    // True is a press and false a release. Presses switch turbo on and off by turns, and the
    // release at step 1 changes nothing. After the car's own stop at step 4, a single press must
    // start turbo again; if the toggle still counted as on, that press would only switch it off.
    const std::pair<Action<>, bool> steps[] = {
        {[&] { buttons.TurboButton(true); }, true},     {[&] { buttons.TurboButton(false); }, true},
        {[&] { buttons.TurboButton(true); }, false},    {[&] { buttons.TurboButton(true); }, true},
        {[&] { buttons.PlayerCarTurboStop(); }, false}, {[&] { buttons.TurboButton(true); }, true}};
    for (int i = 0; i < std::ssize(steps); ++i) {
        steps[i].first();
        EXPECT_EQ(player().guiTurboPress, steps[i].second) << "step " << i;
    }
}

} // namespace
} // namespace gm

namespace gm {
namespace {

class StickTest : public ControlsTest {
protected:
    // Heads the car so that its yaw, less the steering's offset of 25 degrees, lies `heading` from the camera's.
    void Head(float heading) {
        // With the camera at yaw 0 and a heading of 80 the car is set to 105; less the 25 of
        // offset, that is 80 again.
        const float yaw = Camera::Main()->node().Euler().y + heading + 25;
        player().node().SetPose(player().node().Position(), Quat::Euler(0, yaw, 0));
    }

    // Holds the stick at `degrees` clockwise from up, or lets it go.
    void Point(std::optional<float> degrees) {
        const Widget& base = *panel().Joistick->Joystick->Base;
        const Vec2 middle = base.ScreenRect().Center();
        if (!degrees) {
            Input::InjectTouchUp(0, middle);
        } else {
            // Sine goes to x and cosine to y, so 0 points up and 90 to the right. At 0.4 of the
            // width from the middle the touch stays inside the base, whose edge is at 0.5.
            const float radians = *degrees * kDegToRad;
            Input::InjectTouchDown(0, middle + Vec2{std::sin(radians), std::cos(radians)} *
                                                   (base.ScreenRect().Width() * 0.4f));
        }
        RunFrames(2);
    }
};

TEST_F(StickTest, SteersTheShortWayTowardWhereItPointsAndNotAtRestOrStraightUp) {
    StartWith(ControlType::kJoystick);
    // With the stick at 90, a heading of 80 leaves 10 degrees to turn right, and one of 100 is 10
    // too far, so the car turns left. From -5 to 10 is 15 degrees to the right.
    const struct {
        std::optional<float> Stick;
        float Heading;
        bool Left, Right;
    } cases[] = {
        {{}, 160, false, false},   // at rest
        {0, 160, false, false},    // straight up, whatever the heading
        {90, 80, false, true},     //
        {90, 100, true, false},    //
        {10, -5, false, true},     // across north, the short way
        {90, 89.5f, false, false}, // within the dead band
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.Stick.value_or(-1) << " " << each.Heading);
        // Lets go of the stick before the car is posed, so that no case begins with the previous
        // one's direction still held.
        Point({});
        Head(each.Heading);
        Point(each.Stick);
        EXPECT_EQ(player().guiLeftPress, each.Left);
        EXPECT_EQ(player().guiRightPress, each.Right);
    }
}

} // namespace
} // namespace gm
