/*
 * Assembles the scene of rules and camera that runs on top of a level. BuildLevelSystem creates
 * the Level_Controller first, then fills its fields with the missions, generators, camera, sound
 * and effects as each is added. The camera is a chain of nodes, orbit, boom and eye, so that the
 * win animation can move each on its own while CameraController sits on the rig's root.
 * RegisterLevelSystem registers the scene along with the drops, the cocoon and the level objects.
 */
#include "content/scenes/level/level_system.h"

#include "content/kit/pool_builder.h"
#include "content/sounds/sound_objects.h"
#include "content/templates/level/level_objects.h"
#include "content/templates/level/level_templates.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/screen_effect.h"
#include "engine/scene/scenes.h"
#include "engine/sound/sound_listener.h"
#include "gameplay/audio/level_music.h"
#include "gameplay/cars/civils/calc_dist_job.h"
#include "gameplay/cars/civils/civil_generator.h"
#include "gameplay/cars/civils/optimize_civil_car_by_dist.h"
#include "gameplay/game/rendering/rotator_switches.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/hud/double_kill_controller.h"
#include "gameplay/level/arrow_to_target.h"
#include "gameplay/level/camera_controller.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_anim.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/check_points.h"
#include "gameplay/level/objects/collectible_objects_level.h"
#include "gameplay/level/objects/destruct_object.h"
#include "gameplay/level/objects/object_move_to_destroy.h"
#include "gameplay/level/revive_level.h"

namespace gm {
namespace {

using level_camera::kFieldOfView;

// On a win the camera swings round and comes down close to the car.
Animator& AddFinishSwing(Node& orbit, Node& boom, Node& eye) {
    // Shared by all four tracks, so the turns and moves end together.
    constexpr float kSeconds = 1.6f;
    auto& animator = orbit.Add<Animator>();
    animator.AddState("chasing");
    // The keys are offsets from each node's resting pose. The boom's pitch eases from 50 to 40
    // degrees, the eye comes from 26 to 19 units along the boom and rises by 1, and the orbit's
    // 2.5 behind the car is cancelled to 0.
    animator.AddState("finish")
        .Turn(orbit, {{0, {}}, {kSeconds, {0, -20, 0}, Ease::InOut}})
        .Turn(boom, {{0, {}}, {kSeconds, {-10, 0, 0}, Ease::InOut}})
        .Move(eye, {{0, {}}, {kSeconds, {0, 1, 7}, Ease::InOut}})
        .Move(orbit, {{0, {}}, {kSeconds, {0, 0, level_camera::kLookBehind}, Ease::InOut}}); // back over the car
    // There is no transition back, so the view stays in its finishing pose.
    animator.AddTransition("chasing", "finish").When(level_anim::kIsFinish);
    return animator;
}

// The view opens up a little with the turbo. Much more would show civil cars vanishing in the distance.
void AnswerTurbo(CameraController& rig) {
    rig.SpeedCameraWhileTurbo = 1.8f;
    rig.SpeedCameraWhileReturnDefaultPos = 1.1f;
    rig.CurveDistancingStartNitro = {{0, 0}, {1, 1, Ease::InOut}};
    rig.UseFOV = true;
    // 36 + 4 = 40 degrees; it follows kFieldOfView if that changes.
    rig.CamFOV_Turbo = kFieldOfView + 4;
    rig.UseDistancingCamera = true;
    rig.PosDistacingWhileTurbo = {0, 1.2f, -1};
    rig.UseShakeCamera = true;
    // The shake peaks a quarter of the way in, then settles to 0.4 rather than dying out.
    rig.CurveShakeCamera = {{0, 0}, {0.25f, 1}, {1, 0.4f}};
    rig.SpeedShake = 0.35f;
}

// The boom's tilt swings the eye back and up: at 50 degrees and 26 units it is about 19.9 above
// the point it looks at and 16.7 behind it, or 19.2 behind the car with the orbit's 2.5.
void BuildCameraRig(Node& root) {
    Node& orbit = root.AddChild("orbit", Vec3::Back * level_camera::kLookBehind);
    Node& boom = orbit.AddChild("boom");
    boom.SetLocalEuler({level_camera::kPitch, 0, 0});
    Node& eye = boom.AddChild("camera", Vec3::Back * level_camera::kDistance);
    eye.SetTag("MainCamera");

    auto& rig = root.Add<CameraController>();
    rig.CenteringPoint = root.AddChild("centering_point");
    rig.Cam = eye.Add<Camera>();
    rig.Cam->FieldOfView = kFieldOfView;
    // Anything nearer than 2 units is cut away, which costs nothing with the eye this high above
    // the ground.
    rig.Cam->Near = 2;
    // Added switched off, so the blur is there to be enabled without being built in play.
    eye.Add<MotionBlurEffect>().SetEnabled(false);
    rig.FinishAnimator = AddFinishSwing(orbit, boom, eye);
    AnswerTurbo(rig);
}

void AddGenerators(Node& root, Level_Controller& level) {
    Node& enemies = root.AddChild("enemy_generator");
    level.Enemy_Generator = enemies.Add<EnemyGenerator>();
    enemies.Add<CalcDistJob>();

    Node& civils = root.AddChild("civil_generator");
    level.Civil_Generator = civils.Add<CivilGenerator>();
    // The optimizer is given the distance job on its own node, separate from the one the enemies
    // have.
    civils.Add<OptimizeCivilCarByDist>().CalcDistSystem = civils.Add<CalcDistJob>();
}

// The arrow and the four registries share one node, and the arrow gets a direct reference to each
// of them.
void AddArrowAndItsRegistries(Node& node) {
    auto& arrow = node.Add<ArrowToTarget>();
    arrow.CollectibleObjects = node.Add<CollectibleObjects_Level>();
    arrow.DestructObjects = node.Add<DestructObjects_Level>();
    arrow.MoveToDestroyObjects = node.Add<MoveToDestroyObjects_Level>();
    arrow.CheckPointsController = node.Add<CheckPointsController>();
}

} // namespace

void BuildLevelSystem(Node& root) {
    AddPool(root);
    Node& rules = root.AddChild("level");
    auto& level = rules.Add<Level_Controller>();
    level.SetOrder(10); // it sets the level up once everything else has started
    level.Missions = rules.Add<Missions_Level>();
    level.ResourcesCollectibles = rules.Add<ResourcesCollectibles_Controller>();
    level.DoubleKill = rules.Add<DoubleKill_Controller>();
    level.Revive = rules.Add<Revive_Level>();
    rules.Add<DisablingRotatorByDistance>();
    AddGenerators(root, level);
    AddArrowAndItsRegistries(root.AddChild("targets"));

    // The controller is fetched from the rig's own node, so BuildCameraRig must add it to the root
    // it is given and not to a child.
    level.CameraControllerSystem = root.AddChild("camera_rig", BuildCameraRig).Get<CameraController>();
    level.studioListener = sounds::AddLevelListener(root);
    level.MusicDistToEnemy = sounds::AddLevelMusic(root);
    // Reaches through level.Revive, so it must come after the line that sets it.
    level.Revive->GFX_AnimatorReviwe = AddReviveEffect(root);
    level.FinishParticles = AddFinishParticles(root);
}

void RegisterLevelSystem() {
    Scenes::Register(kLevelSystemScene, BuildLevelSystem);
    RegisterDrops();
    RegisterCocoon();
    RegisterLevelObjects();
}

} // namespace gm
