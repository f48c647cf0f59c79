/*
 * Opens the debug panel on the map by the route a person takes: taps on the lock on the planet,
 * then the desktop key, then buttons in the cheat window. The lock is found by name below the
 * planet, and the main camera turns its position into the screen point to tap.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "gameplay/debug/debug_facade.h"
#include "gameplay/debug/game_cheats.h"
#include "gameplay/map/input/map_click_manager.h"
#include "gameplay/map/map_test.h"
#include "gameplay/save/progress_cinema.h"
#include "gameplay/tutorial/map_cinema_marker.h"

namespace gm {

using Zephran::DebugModule::DebugFacade;
namespace {

class MapLock : public MapTest {
protected:
    void TapLock() {
        const Ref<Node> lock = planet().node().FindDescendant(Map_ClickManager::kDebugLockName);
        ASSERT_TRUE(lock);
        const Vec3 point = Camera::Main()->WorldToScreen(lock->Position());
        person.TapAt({point.x, point.y});
    }

    void PressF12() {
        person.Press(Key::F12);
        RunFrames();
    }
};

// The desktop's key stands in for the swipe, which the map does not hear: it takes one finger at a time.
TEST_F(MapLock, TheLocksTapsOnTheMapOpenThePanelAndItsCheatsWorkThere) {
    OpenMap();
    // Ten taps are one short. The eleventh comes after a key press that opened nothing, so the
    // count has to survive that press.
    for (int tap = 0; tap < 10; ++tap)
        TapLock();
    PressF12();
    EXPECT_FALSE(DebugFacade::isDebug()) << "ten taps are not enough";

    TapLock();
    PressF12();
    EXPECT_TRUE(DebugFacade::isDebug());

    // The reference is taken before the cheat runs, so the same node is seen going from off to on,
    // without the map being opened again.
    const Node& building = *planet().mapCinemaMarker->Get<Map_Cinema_Marker>()->CinemaOnGO;
    EXPECT_FALSE(building.IsActiveSelf());
    DebugFacade::instance().OnCustom();
    RunFrames();
    person.Tap("Open Cinema");
    RunFrames();
    for (const auto& cinematic : Progress::cinema().cinematics)
        EXPECT_TRUE(cinematic.isUnlocked);
    EXPECT_TRUE(building.IsActiveSelf()) << "the cinema stands on the planet";

    const bool outlines = Quality::Current().Outlines;
    // Pressing a row closed the cheat window, so it has to be asked for again before the next row.
    DebugFacade::instance().OnCustom();
    RunFrames();
    person.Tap("Outliner");
    RunFrames();
    EXPECT_NE(Quality::Current().Outlines, outlines);
}

} // namespace
} // namespace gm
