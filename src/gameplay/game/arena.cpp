/*
 * Picks the controller that answers for the current fighting ground, and lets routines wait until
 * that ground is in play.
 */
#include "gameplay/game/arena.h"

#include "gameplay/garage/test_room/test_room_controller.h"
#include "gameplay/level/level_controller.h"

namespace gm {

const Arena* Arena::Current() {
    if (arena::InLevel())
        return Level_Controller::Instance().Get();
    if (arena::InTestRoom())
        return TestRoomController::Instance().Get();
    return nullptr;
}

// Asks for the arena anew at each check, so the wait carries on across a change of state or a
// controller that doesn't exist yet.
Wait PlayStarts() {
    return Until([] {
        const Arena* arena = Arena::Current();
        return arena && arena->IsPlaying();
    });
}

} // namespace gm
