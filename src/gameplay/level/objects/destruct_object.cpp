/*
 * Breaks an object into its parts once, reports the break to the missions and the level
 * controller, and removes the node. Destruct sets the guard, passes the break on to an
 * ObjectMoveToDestroy on the same node, reports, frees the parts and only then destroys what is
 * left. DestructObjects_Level keeps a list of the mission ones, built at the first request.
 */
#include "gameplay/level/objects/destruct_object.h"

#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/level_access.h"
#include "gameplay/level/objects/object_move_to_destroy.h"
#include "gameplay/level/objects/object_on_collision.h"
#include "gameplay/level/resources_collectibles_controller.h"
#include "gameplay/shop/weekly_missions_manager.h"

namespace gm {

void DestructObject::OnStart() {
    if (Parts.empty())
        Log::Error("{} has no parts to break into", Describe());
}

void DestructObject::OnEnable() {
    if (IsDestructOnEnable)
        Destruct();
}

void DestructObject::Destruct() {
    Destruct(node().Position());
}

void DestructObject::Destruct(Vec3 point) {
    if (IsFreezedDestruct || _isDestructed)
        return;
    // Set before the call below, because ObjectMoveToDestroy::Destruct calls back into this
    // method, and the break would run twice.
    _isDestructed = true;
    if (const auto pushed = node().Get<ObjectMoveToDestroy>())
        pushed->Destruct();
    Report();
    ReleaseParts(point);

    if (TimeToDestroyGOAfterDestruct > 0.01f)
        node().DestroyAfter(TimeToDestroyGOAfterDestruct);
    else
        node().Destroy();
}

void DestructObject::Report() {
    const auto controller = Level_Controller::Instance();
    if (MissionON && level::IsMissionActive(Missions_Level::Type::DestructObject)) {
        level::CountMission(Missions_Level::Type::DestructObject);
        controller->Action_DestAlienTown();
    }
    WeeklyMissions_Manager::Instance().AddMissionAction(WeeklyMissions_Manager::Type::DestroyObstacles, 1);
    if (!controller)
        return;
    controller->Action_DesctructObj();
    if (controller->ResourcesCollectibles)
        controller->ResourcesCollectibles->ResourcesTry(node().Position());
}

void DestructObject::ReleaseParts(Vec3 point) {
    if (Parts.empty())
        return;
    // The parent is reached through the first part, so it has to be shown before the loop detaches
    // that part.
    Parts.front()->Parent()->SetActive(true);
    for (const Ref<Node>& part : Parts) {
        // Once detached, a part is no longer destroyed along with this object's node.
        part->SetParent(nullptr);
        part->SetActive(true);
        if (const auto loose = part->Get<ObjectOnCollision>())
            loose->DestructObjectCall(point);
    }
}

RefList<DestructObject>& DestructObjects_Level::GetDestructObjects() {
    // The flag, not the size of the list, marks the search as done, so an empty result is not
    // searched for again.
    if (!std::exchange(_isFinded, true)) {
        _destructObjects = FindComponents<DestructObject>();
        std::erase_if(_destructObjects, [](auto& object) { return !object->MissionON; });
    }
    return _destructObjects;
}

} // namespace gm
