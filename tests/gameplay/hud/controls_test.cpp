#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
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

    void Touch(Button& button, bool down) {
        const Vec2 place = button.node().Get<Widget>()->ScreenRect().Center();
        down ? Input::InjectTouchDown(0, place) : Input::InjectTouchUp(0, place);
        RunFrames();
    }
};

TEST_F(ControlsTest, EachSchemeShowsItsOwnButtonsAndTheyDriveTheCar) {
    const std::pair<int, Ref<HUD_Controlls> HUD_Controller::*> schemes[] = {
        {ControlType::kClassic, &HUD_Controller::ControllsGRM3},
        {ControlType::kStandard, &HUD_Controller::Controlls},
        {ControlType::kJoystick, &HUD_Controller::ControllsJoystick}};
    for (const auto& [type, chosen] : schemes) {
        SCOPED_TRACE(type);
        StartWith(type);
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
        EXPECT_LT(DeltaAngle(heading, player().node().Euler().y), -5);
    }
}

TEST_F(ControlsTest, InToggleModeTurboFollowsPressesAndStartsAgainAfterTheCarEndsIt) {
    StartWith(ControlType::kStandard);
    player().CurrentTurbo = 1;
    HUD_Controlls& buttons = *panel().Controlls;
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
