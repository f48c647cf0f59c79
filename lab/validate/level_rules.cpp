// What the level's rules take for granted of "Level_System" and of the objects that level files place.

#include "content/levels/object_kinds.h"
#include "content/scenes/level/level_system.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/storage/json.h"
#include "gameplay/cars/civils/calc_dist_job.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/layers.h"
#include "gameplay/game/pool.h"
#include "gameplay/level/arrow_to_target.h"
#include "gameplay/level/camera_controller.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/cargo.h"
#include "gameplay/level/objects/check_points.h"
#include "gameplay/level/objects/collectible_object.h"
#include "gameplay/level/objects/collectible_object_place.h"
#include "gameplay/level/objects/copter_for_finish.h"
#include "gameplay/level/objects/dead_trigger.h"
#include "gameplay/level/objects/destruct_object.h"
#include "gameplay/level/objects/secret_place.h"
#include "gameplay/level/player_start_point.h"
#include "gameplay/level/revive_level.h"
#include "lab/validate/rule.h"

namespace gm::lab {
namespace {

// Builds the level system and each kind of object that a level file can place, and checks that
// their parts are wired as the gameplay code needs them. Everything is built switched off through
// BuildHidden or a loaded template, inspected, and destroyed before the next build. CheckObject
// searches a whole tree for the components it knows, so an object that plays several roles is
// checked in each of them. The card key, which comes from a template and not from a level file's
// kinds, goes through the same checks.
constexpr float kDefaultCopterSpeed = 0.2f; // units a second: it would take a quarter of an hour to come down

// One trigger is enough, and solid colliders beside it do no harm. A node without colliders gives
// false.
bool HasTrigger(const Node& node) {
    const RefList<Collider> colliders = node.GetAll<Collider>();
    return std::ranges::any_of(colliders, [](const Ref<Collider>& collider) { return collider->IsTrigger(); });
}

// Wraps the builder in a template so that the tree can be switched off while it is instantiated.
// The caller has to destroy the node that comes back.
Node& BuildHidden(const std::string& name, Builder build) {
    return Template(name, std::move(build)).InstantiateWith([](Node& built) { built.SetActive(false); });
}

void CheckLevelSystem(Session&) {
    Node& root = BuildHidden("Level_System", BuildLevelSystem);
    const RefList<Level_Controller> controllers = root.GetAllInChildren<Level_Controller>(Include::Inactive);
    // The count is tested first because `front` needs at least one controller. None and two are
    // both breaches.
    if (Require(controllers.size() == 1, "Level_System holds {} level controllers", controllers.size())) {
        const Level_Controller& level = *controllers.front();
        Require(level.Missions && level.Revive && level.Enemy_Generator && level.Civil_Generator &&
                    level.ResourcesCollectibles && level.DoubleKill && level.CameraControllerSystem &&
                    level.studioListener && level.MusicDistToEnemy && level.FinishParticles,
                "Level_System leaves one of the level controller's systems unwired");
        // A failed Require reports and carries on, so the checks from here on test each system
        // again before they look inside it.
        Require(level.Enemy_Generator && level.Enemy_Generator->node().Get<CalcDistJob>(),
                "Level_System: the revive's shock needs a CalcDistJob beside the enemy generator");
        Require(level.FinishParticles && level.FinishParticles->Get<Animator>(),
                "the finish particles need an animator");
        Require(level.Revive && level.Revive->GFX_AnimatorReviwe, "the revive has no effect to play");
        Require(level.CameraControllerSystem && level.CameraControllerSystem->CenteringPoint &&
                    level.CameraControllerSystem->FinishAnimator && level.CameraControllerSystem->Cam,
                "the camera rig lacks its centering point, camera or finish animator");
    }
    const RefList<ArrowToTarget> arrows = root.GetAllInChildren<ArrowToTarget>(Include::Inactive);
    // The size is tested first, so the arrow is read only when there is exactly one.
    Require(arrows.size() == 1 && arrows.front()->CollectibleObjects && arrows.front()->DestructObjects &&
                arrows.front()->MoveToDestroyObjects && arrows.front()->CheckPointsController,
            "Level_System needs one mission arrow, with its four registries");
    Require(root.GetAllInChildren<Pool>(Include::Inactive).size() == 1, "Level_System needs one pool");
    Require(root.GetAllInChildren<PlayerStartPoint>(Include::Inactive).empty(),
            "Level_System must leave the start point to the level");
    // Removed by hand, or the pool and the controller built here would still be there for the
    // rules that follow.
    root.DestroyNow();
}

void CheckPickup(const std::string& kind, const CollectibleObject& pickup) {
    Require(pickup.ColliderTrigger && pickup.ColliderTrigger->IsTrigger() && pickup.Art_Obj && pickup.Effect_Obj,
            "{}: a pickup needs a trigger, its art and its taken effect", kind);
    Require(pickup.node().Layer() == Layers::kPickup, "{}: a pickup on another layer than 15 is never met", kind);
    // A place is optional. With one, the link must run both ways: the pickup names its place, and
    // the place's Bonus must be this pickup's own node, not its art or another pickup.
    if (pickup.Place) {
        Require(!pickup.WithoutPlace, "{}: a pickup with a place must not be WithoutPlace, or its art never returns",
                kind);
        Require(pickup.Place->Bonus == Ref<Node>(pickup.node()), "{}: the place brings back another node", kind);
    }
}

void CheckBreakable(const std::string& kind, const DestructObject& breakable) {
    // Without parts there is no first part to take the folder from, so the check stops here.
    if (!Require(!breakable.Parts.empty(), "{}: a destructible needs parts to break into", kind))
        return;
    // The first part's parent is the measure for all the others: if two parts lie in one folder
    // and a third in another, the rule fails.
    const Ref<Node> folder = breakable.Parts.front()->Parent();
    const bool isOneHiddenFolder = std::ranges::all_of(breakable.Parts, [&](const Ref<Node>& part) {
        // The folder's own switch is asked, not whether it is active in the scene. The whole tree
        // was built switched off, so the latter would make any folder look hidden.
        return part->Parent() == folder && !part->Parent()->IsActiveSelf();
    });
    Require(isOneHiddenFolder, "{}: a destructible's parts must lie in one hidden folder", kind);
}

void CheckObject(const std::string& kind, const Node& root) {
    // Each search here must include inactive nodes, because the root was built switched off.
    // Without that the lists would come back empty and the rule would pass with nothing checked.
    for (const Ref<CollectibleObject>& pickup : root.GetAllInChildren<CollectibleObject>(Include::Inactive))
        CheckPickup(kind, *pickup);
    for (const Ref<DestructObject>& breakable : root.GetAllInChildren<DestructObject>(Include::Inactive))
        CheckBreakable(kind, *breakable);
    for (const Ref<DeadTrigger>& zone : root.GetAllInChildren<DeadTrigger>(Include::Inactive))
        Require(HasTrigger(zone->node()) && zone->PointPosPlayerAfterRevive,
                "{}: a kill zone needs a trigger and a point to revive at", kind);
    for (const Ref<SecretPlace_Controller>& secret : root.GetAllInChildren<SecretPlace_Controller>(Include::Inactive))
        Require(secret->EnterTrigger && HasTrigger(secret->EnterTrigger->node()) && !secret->EnterLocks_Obj.empty() &&
                    secret->Content_Obj && secret->particles_secretPlace,
                "{}: a secret place needs its trigger, locks, contents and effect", kind);
    for (const Ref<CheckPoint>& gate : root.GetAllInChildren<CheckPoint>(Include::Inactive))
        Require(HasTrigger(gate->node()), "{}: a checkpoint needs a trigger", kind);
    for (const Ref<CopterForFinish>& copter : root.GetAllInChildren<CopterForFinish>(Include::Inactive))
        Require(copter->FlySpeed > kDefaultCopterSpeed && copter->CopterChildGO && copter->PointPosMagnetingPlayer,
                "{}: the finish copter needs a real FlySpeed, its body and its hook", kind);
    for (const Ref<Cargo>& cargo : root.GetAllInChildren<Cargo>(Include::Inactive))
        Require(cargo->rb && cargo->collider && cargo->colliderTrigger && cargo->colliderTrigger->IsTrigger() &&
                    cargo->rotatorVisualMesh,
                "{}: cargo needs its body, its foot, its trigger and its spinner", kind);
}

void CheckLevelObjects(Session&) {
    // An empty set of options, so each kind is built as it comes when a level file sets none.
    const Json none = *ParseJson("{}").Value;
    for (const std::string& kind : levels::ObjectKindNames()) {
        // The name comes from the registry's own list, so the lookup is dereferenced without a
        // test.
        const levels::ObjectKind& found = *levels::FindObjectKind(kind);
        // The lambda holds `found`, `kind` and `none` by reference. That is enough, as the node is
        // built before BuildHidden returns.
        Node& root = BuildHidden(
            kind, [&](Node& node) { found.Build(node, {.Kind = kind, .Place = "validate", .Options = none}); });
        CheckObject(kind, root);
        root.DestroyNow();
    }
    const std::string& key = GameConstants::instance().PathToPrefab_missionObjective_collectible_card_RED;
    // The template's path comes from the configuration, so it is tested before anything is built
    // from it.
    if (Require(bool(Templates::Load(key)), "there is no card key at \"{}\"", key)) {
        Node& root = Templates::Load(key).InstantiateWith([](Node& built) { built.SetActive(false); });
        CheckObject(key, root);
        root.DestroyNow();
    }
}

const Registered<Rule> kSystem("level/system", {CheckLevelSystem});
const Registered<Rule> kObjects("level/objects", {CheckLevelObjects});

} // namespace
} // namespace gm::lab
