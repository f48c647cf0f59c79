#include "gameplay/debug/debug_test.h"

#include "engine/render/window.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "gameplay/debug/console.h"
#include "gameplay/debug/hud_fps.h"
#include "gameplay/debug/modal_window.h"

#include <thread>

namespace gm {

using Zephran::DebugModule::Console;
using Zephran::DebugModule::DebugFacade;
using Zephran::DebugModule::HUDFPS;
using Zephran::DebugModule::ModalWindow;
namespace {

using DebugPanel = DebugTest;

TEST_F(DebugPanel, NothingOpensBeforeTheLockHasBeenTappedOpen) {
    Swipe(0.4f);
    Input::InjectKey(Key::F12, true);
    RunFrames();
    EXPECT_FALSE(DebugFacade::isDebug());

    Game::Instance().countDebugLockTaps = 10; // one short
    Swipe(0.4f);
    EXPECT_FALSE(DebugFacade::isDebug());
    DebugFacade::instance().OnCustom();
    RunFrames();
    EXPECT_FALSE(ModalWindow::Exists());
}

TEST_F(DebugPanel, ThreeFingersSweptFarEnoughOpenAndCloseIt) {
    OpenLock();
    struct Case {
        float Share;
        bool IsOpen;
    };
    for (const Case& swipe : {Case{0.29f, false}, Case{0.31f, true}, Case{-0.29f, true}, Case{-0.31f, false}}) {
        Swipe(swipe.Share);
        EXPECT_EQ(DebugFacade::isDebug(), swipe.IsOpen) << swipe.Share;
    }

    // Two fingers are not enough.
    for (int finger = 1; finger <= 2; ++finger)
        Input::InjectTouchDown(finger, {100.f * finger, 0.9f * Height()});
    RunFrames();
    for (int finger = 1; finger <= 2; ++finger)
        Input::InjectTouchMove(finger, {100.f * finger, 0.1f * Height()});
    RunFrames();
    EXPECT_FALSE(DebugFacade::isDebug());
}

TEST_F(DebugPanel, TheDesktopKeyTogglesItBehindTheSameLock) {
    OpenLock();
    for (const bool isOpen : {true, false}) {
        Input::InjectKey(Key::F12, true);
        RunFrames();
        Input::InjectKey(Key::F12, false);
        RunFrames();
        EXPECT_EQ(DebugFacade::isDebug(), isOpen);
    }
}

// The first sample is taken before any frame has been counted; it must not poison the average.
TEST_F(DebugPanel, TheMeterStartsAtZeroAndAddsItsFirstSampleAsZero) {
    OpenPanel();
    ClickStrip(0);
    const Ref<HUDFPS> meter = DebugFacade::instance().node().Get<HUDFPS>();
    ASSERT_TRUE(meter);
    EXPECT_EQ(meter->Shown(), "0.0");
    EXPECT_EQ(meter->Average(), "0");

    RunFrames(31); // past the second sample
    const float rate = std::stof(meter->Shown());
    EXPECT_GT(rate, 0);
    // The shown rate is rounded to a tenth, so the halved average may land one below or above it.
    EXPECT_NEAR(std::stoi(meter->Average()), rate / 2, 1) << "the first sample counts as 0";

    ClickStrip(0);
    EXPECT_FALSE(DebugFacade::instance().node().Get<HUDFPS>());
}

// As a machine that shows 30 pictures a second runs the game: two frames to each picture, the second at once.
TEST_F(DebugPanel, TheMeterCountsPicturesAndNotTheFramesThatCatchUp) {
    Window::Current().Present();
    OpenPanel();
    ClickStrip(0);
    const Ref<HUDFPS> meter = DebugFacade::instance().node().Get<HUDFPS>();
    ASSERT_TRUE(meter);
    for (int picture = 0; picture < 20; ++picture) { // past the second sample, the first after the meter came up
        RunFrames(2);
        Window::Current().Present();
        std::this_thread::sleep_for(std::chrono::milliseconds(33));
    }
    const float rate = std::stof(meter->Shown());
    EXPECT_GT(rate, 0);
    EXPECT_LE(rate, 31) << "a picture in 33 ms at the most";
}

TEST_F(DebugPanel, TheConsoleShowsWhatWasLoggedSinceTheFirstOpening) {
    Log::Info("before the panel");
    OpenPanel();
    Log::Warning("a warning");
    ClickStrip(1);
    const Ref<Console> console = DebugFacade::instance().console();
    ASSERT_TRUE(console);
    const std::string shown = console->text->Text();
    EXPECT_EQ(shown.find("before the panel"), std::string::npos);
    EXPECT_NE(shown.find("\nWarning: a warning"), std::string::npos);
    EXPECT_EQ(shown.front(), '\n');

    // Past the limit with what came before: the text starts again with it.
    const std::string longest(DebugFacade::kMostLetters, 'x');
    Log::Info("{}", longest);
    EXPECT_TRUE(DebugFacade::instance().GatheredText() == "\nLog: " + longest);
    EXPECT_TRUE(console->text->Text() == "\n\nLog: " + longest);

    ClickStrip(1); // hides it; closing the strip then lets it go
    Swipe(-0.4f);
    RunFrames();
    EXPECT_FALSE(DebugFacade::instance().console());
}

// The action is bound once at the start, to a "_cheats" that the next scene replaces.
TEST_F(DebugPanel, TheCustomButtonOpensTheCheatsAlsoAfterASceneChange) {
    OpenPanel();
    for (const char* scene : {"First", "Second"}) {
        Scenes::Register(scene, [](Node& root) { root.AddChild("_cheats"); });
        Scenes::Load(scene);
        RunFrames();
        ClickStrip(2);
        ASSERT_TRUE(ModalWindow::Exists()) << scene;
        const Ref<Node> dialog = ModalWindow::instance().DialogNode(ModalWindow::instance().ActiveWindow());
        ASSERT_TRUE(dialog) << scene;
        EXPECT_TRUE(dialog->IsActive());
    }
}

} // namespace
} // namespace gm
