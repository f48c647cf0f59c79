/*
 * Drives the level one step at a time: a button that can be pressed is tapped first, and only when
 * there is none does the car steer and the session run a frame. Steering turns the angle to the
 * nearest living enemy into held keys. The level and its player must be loaded beforehand, as both
 * are dereferenced unchecked.
 */
#include "gameplay/tutorial/first_level_driver.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/level/level_controller.h"

namespace gm {
namespace {

constexpr float kFrame = 1.f / 60; // s

Car_Player& car() {
    return *Level_Controller::Instance()->Player;
}

// The nearest enemy in play, or null.
Ref<Car_Enemy> Prey() {
    const Vec3 from = car().node().Position();
    Ref<Car_Enemy> nearest;
    for (const Ref<Car_Enemy>& enemy : FindComponents<Car_Enemy>()) {
        if (enemy->IsDeath)
            continue;
        if (!nearest || Distance(enemy->node().Position(), from) < Distance(nearest->node().Position(), from))
            nearest = enemy;
    }
    return nearest;
}

} // namespace

bool FirstLevelDriver::PlayToTheEnd(bool skipsTutorial, bool skipsFilms, float seconds) {
    const char* answer = skipsTutorial ? "SkipTutorial_Yes" : "SkipTutorial_No";
    const Ref<Level_Controller> level = Level_Controller::Instance();
    bool picked = false;
    for (float clock = 0; clock < seconds && !level->HasEnded(); clock += kFrame) {
        // Tapped once only: a tile still pressable after the pick would be tapped on every pass,
        // and Choice_OK never reached.
        if (!picked && TapAny({"JOYSTICK"})) {
            picked = true;
            continue;
        }
        if (skipsFilms && TapAny({"CinematicSkip_But"}))
            continue;
        if (!TapAny({"Gizmo_But", answer, "Lesson_But_is_STEP1", "Lesson_But_is_STEP2", "Lesson_But_is_STEP3",
                     "Choice_OK"})) {
            if (*Level_Controller::IsGamePlay && car().node().IsActive())
                Steer();
            _session.RunFrames();
        }
    }
    // Injected keys stay down until released, so none may outlast the drive.
    for (const Key key : {Key::Left, Key::Right, Key::X})
        Hold(key, false);
    return level->HasEnded();
}

// Toward the nearest enemy; a car held against a wall turns away for a second first.
void FirstLevelDriver::Steer() {
    const bool isStill = car().Body_RB->Velocity().WithY(0).Length() < 1;
    _stuck = isStill ? _stuck + kFrame : 0;
    // While the car stays still this sets the second anew each frame, so the left turn goes on
    // until a second after it moves. X keeps its last state meanwhile.
    if (_stuck > 1.5f)
        _unstick = 1;
    if (_unstick > 0) {
        _unstick -= kFrame;
        Hold(Key::Left, true);
        Hold(Key::Right, false);
        return;
    }
    const Ref<Car_Enemy> prey = Prey();
    const Node& me = car().node();
    float bearing = 0;
    if (prey) {
        const Vec3 forward = me.Forward().WithY(0).Normalized();
        const Vec3 to = (prey->node().Position() - me.Position()).WithY(0).Normalized();
        // Signed degrees, positive to the right. At 15 the car turns right and holds X, at 30 it
        // only turns, and with no enemy it stays 0 and all three keys are let go.
        bearing = std::atan2(Cross(forward, to).y, Dot(forward, to)) * kRadToDeg;
    }
    Hold(Key::Left, bearing < -8);
    Hold(Key::Right, bearing > 8);
    Hold(Key::X, prey && std::abs(bearing) < 20);
}

void FirstLevelDriver::Hold(Key key, bool held) {
    // Keys 64 apart would share a slot, so the keys driven here must differ modulo 64.
    bool& was = _held[static_cast<int>(key) % std::size(_held)];
    if (was != held)
        Input::InjectKey(key, was = held);
}

bool FirstLevelDriver::TapAny(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
        if (_person.CanPress(button)) {
            _person.Tap(button);
            return true;
        }
    }
    return false;
}

} // namespace gm
