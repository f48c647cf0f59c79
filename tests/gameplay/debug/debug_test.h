#pragma once

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "gameplay/debug/debug_facade.h"
#include "gameplay/game/game.h"
#include "support/game_test.h"

namespace gm {

// The game started, with its debug panel made and bound to the cheat window, as at every start.
class DebugTest : public GameTest {
protected:
    static constexpr int kFingers = 3;

    static void OpenLock() { Game::Instance().countDebugLockTaps = 11; }

    static float Height() { return static_cast<float>(Screen::Height()); }
    static float Width() { return static_cast<float>(Screen::Width()); }

    // Fingers side by side, dragged by `share` of the screen's height: down when positive. The game hears several
    // fingers only where it lets them, as in a level.
    void Swipe(float share) {
        Input::SetMultiTouch(true);
        const float from = share > 0 ? 0.8f * Height() : 0.1f * Height();
        for (int finger = 0; finger < kFingers; ++finger)
            Input::InjectTouchDown(finger + 1, {200.f + 100.f * finger, from});
        RunFrames();
        for (int finger = 0; finger < kFingers; ++finger)
            Input::InjectTouchMove(finger + 1, {200.f + 100.f * finger, from - share * Height()});
        RunFrames();
        for (int finger = 0; finger < kFingers; ++finger)
            Input::InjectTouchUp(finger + 1, {200.f + 100.f * finger, from - share * Height()});
        RunFrames();
    }

    // The strip's buttons in order, as the mouse clicks them: 0 FPS, 1 CONSOLE, 2 CUSTOM.
    void ClickStrip(int button) {
        const float strip = Width() / 2;
        const float gap = (strip - 3 * 0.325f * strip) / 4;
        const float x = Width() / 4 + gap + (0.325f * strip + gap) * static_cast<float>(button) + 0.16f * strip;
        const Vec2 place{x, Height() - 0.0375f * Height()};
        Input::InjectTouchMove(Input::kMouse, place);
        RunFrames();
        Input::InjectTouchDown(Input::kMouse, place);
        RunFrames();
        Input::InjectTouchUp(Input::kMouse, place);
        RunFrames();
    }

    // Taps the visible button that shows `text`, through real hit-testing.
    void TapButton(std::string_view text) {
        for (const Pressable& button : FindPressables()) {
            if (button.Text == text && !button.Covered) {
                Input::InjectTap(button.TapPoint);
                RunFrames(3);
                return;
            }
        }
        ADD_FAILURE() << "no button \"" << text << "\" to tap";
    }

    void OpenPanel() {
        OpenLock();
        Swipe(0.4f);
        ASSERT_TRUE(Zephran::DebugModule::DebugFacade::isDebug());
    }
};

} // namespace gm
