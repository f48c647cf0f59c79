/*
 * Waits for the level controller, then registers OnFinished with its missions, or does nothing if
 * it has none.
 */
#include "gameplay/level/objects/finish_system.h"

#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/level_access.h"

namespace gm {

Routine FinishSystem::Subscribe() {
    co_await level::Ready();
    if (const auto missions = Level_Controller::Instance()->Missions)
        missions->OnFinishes.Add(this, &FinishSystem::OnFinished);
}

} // namespace gm
