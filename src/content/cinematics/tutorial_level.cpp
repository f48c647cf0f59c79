// The first level's script and its films: the saucer's arrival over the town, and its second pass, in which it
// drops the first pair of enemies. The level file lists the six enemies and the pickups under the script.

#include "content/cinematics/tutorial_level.h"
#include "content/cinematics/films.h"
#include "content/kit/model/model.h"
#include "content/levels/object_kinds.h"
#include "content/models/items/items.h"
#include "content/sounds/sound_paths.h"
#include "engine/physics/collider.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/level/objects/collectible_object.h"
#include "gameplay/tutorial/tutorial_anim.h"
#include "gameplay/tutorial/tutorial_hint_parts.h"
#include "gameplay/tutorial/tutorial_start_level.h"

namespace gm {
namespace {

using films::CameraKey;
using films::Film;
using films::Mark;

// Both the length of the pass's film and the time of the script's End event, so the two finish
// together.
constexpr float kSaucerPass = 6; // s
// Times the puff under the saucer as well as the event that drops the enemies, so that they come
// out of the cloud.
constexpr float kDropAt = 3.4f;  // s into the pass
// Shared by a camera key and the CameraNext event: the view has drawn back behind the car's place
// when the event fires.
constexpr float kCameraNextAt = 4.2f;

// The saucer's second pass over the car: it hovers, drops two aliens on the road ahead, and goes.
// Gives its camera.
Node& BuildSaucerPass(Node& root, Vec3 ahead) {
    // It has no start bool, so it begins when the script's "00" state shows this root, which is
    // switched off at the end of this function.
    Film film(root, kSaucerPass);
    film.CameraPath({{0, {-6, 2.5f, -9}, ahead + Vec3{0, 8, 0}},
                     {2.6f, {-3, 2, -7}, ahead + Vec3{0, 6, 0}},
                     {kDropAt + 0.3f, {-2, 2.5f, -6}, ahead + Vec3{0, 1.5f, 0}},
                     {kCameraNextAt, {0, 8, -13}, ahead},
                     {kSaucerPass, {0, 9, -14}, ahead}});
    Node& saucer = film.Prop("saucer", models::items::Saucer,
                             {{0, ahead + Vec3{-30, 22, 20}},
                              {2.4f, ahead + Vec3{0, 8, 0}, 0, Ease::Out},
                              {4.4f, ahead + Vec3{0, 8, 0}},
                              {kSaucerPass, ahead + Vec3{40, 26, 30}, 0, Ease::In}},
                             1.3f);
    film.Cue(saucer, 0, sounds::kSaucer);
    film.Cue(root, 0.2f, sounds::kSaucerFlyBy);
    film.Burst(root, ahead + Vec3{0, 4, 0}, kDropAt, effects::Poof, sounds::kSaucerBeam);
    film.Cue(root, kDropAt + 0.8f, sounds::kAlienLaugh);
    root.SetActive(false);
    // The reference stays good after the Film is gone, because the camera belongs to the root. Its
    // parent is the rig that the film switches on.
    return film.camera();
}

// The script's animator: "is_01" plays the arrival, "is_02" or the state "00" the second pass, "is_SKIP" ends it.
Animator& BuildScriptClip(Node& root, Node& opening, Node& pass, Tutorial_StartLevel_AnimEnd& events) {
    auto& clip = root.Add<Animator>();
    clip.AddState("idle");
    AnimState& arrival = clip.AddState("opening").Show(opening);
    // The length is read from the film staged below `opening`, so that film must be built before
    // this call. A change to its length moves the End event along with it.
    arrival.At(opening.Get<Animator>()->State("film").Length(), Bind(&events, &Tutorial_StartLevel_AnimEnd::End));
    AnimState& second = clip.AddState("00").Show(pass);
    second.At(kDropAt, Bind(&events, &Tutorial_StartLevel_AnimEnd::AnimEvent_DropEnemies_1));
    second.At(kCameraNextAt, Bind(&events, &Tutorial_StartLevel_AnimEnd::CameraNext));
    second.At(kSaucerPass, Bind(&events, &Tutorial_StartLevel_AnimEnd::End));
    clip.AddState("skipped");
    clip.AddTransition("idle", "opening").OnTrigger(tutorial_anim::kIs01);
    // The second pass can start from any state and so cuts the arrival short, while skipping leads
    // out of "00" alone.
    clip.AddTransition(kAnyState, "00").OnTrigger(tutorial_anim::kIs02);
    clip.AddTransition("00", "skipped").OnTrigger(tutorial_anim::kIsSkip);
    // Left disabled, so the script decides when the clip begins to run.
    clip.SetEnabled(false);
    return clip;
}

// What the player is shown to press, above the car, for each lesson.
TutorialCameraAnimProjector& BuildProjector(Node& root) {
    Node& holder = root.AddChild("projector", {0, 4.5f, 0});
    auto& projector = holder.Add<TutorialCameraAnimProjector>();
    auto& animator = holder.Add<Animator>();
    constexpr std::string_view kHints[] = {tutorial_anim::kIsControlls, tutorial_anim::kIsTurbo,
                                           tutorial_anim::kIsBomb};
    animator.AddState("none");
    // Sign, state and bool share the hint's name. Every change goes through "none", so a sign
    // stays until its own bool is off, even if another hint has been asked for meanwhile.
    for (const std::string_view hint : kHints) {
        Node& sign = holder.AddChild(std::string(hint));
        models::Add(sign, "arrow", models::items::Star);
        sign.SetActive(false);
        // The turn ends at 360, which looks the same as 0, so the loop shows no jump.
        animator.AddState(std::string(hint)).Show(sign).Turn(sign, {{0, {}}, {2, {0, 360, 0}}}).Loop();
        animator.AddTransition("none", hint).When(hint);
        animator.AddTransition(hint, "none").When(hint, false);
    }
    projector.animator = animator;
    holder.SetActive(false);
    return projector;
}

void WireContents(Node& contents, Tutorial_StartLevel& script) {
    // The order of the list decides the pairs: the first two enemies found make the first pair,
    // the next two the second. Reordering them in the level file therefore changes who comes when.
    // Inactive enemies count too, or one switched off would shift all those after it.
    const RefList<Car_Enemy> enemies = contents.GetAllInChildren<Car_Enemy>(Include::Inactive);
    Ref<Car_Enemy>* pairs[] = {&script.Enemy1_1, &script.Enemy1_2, &script.Enemy2_1,
                               &script.Enemy2_2, &script.Enemy3_1, &script.Enemy3_2};
    // With fewer than six enemies the remaining places keep what they had, and enemies beyond the
    // sixth are passed over.
    for (size_t i = 0; i < std::size(pairs) && i < enemies.size(); ++i)
        *pairs[i] = enemies[i];
    for (const Ref<CollectibleObject>& pickup : contents.GetAllInChildren<CollectibleObject>(Include::Inactive)) {
        // The script gets the node that holds the pickup, not the pickup itself. Pickups of other
        // types are left out of both lists.
        Node& pad = *pickup->node().Parent();
        if (pickup->TypeObj == CollectibleObject::Type::Turbo)
            script.Bonuses_Turbo.push_back(pad);
        else if (pickup->TypeObj == CollectibleObject::Type::Bomb)
            script.Bonuses_Bombs.push_back(pad);
    }
}

void BuildTutorialScript(Node& root, const levels::Placement& placement) {
    auto& script = root.Add<Tutorial_StartLevel>();
    auto& events = root.Add<Tutorial_StartLevel_AnimEnd>();
    script.AnimationEvents = events;
    script.CarPoint_Transform = root.AddChild("car_point");
    Node& checkpoint = root.AddChild("last_checkpoint", {0, 0, 40});
    AddTrigger<BoxCollider>(checkpoint, Vec3{12, 4, 3});
    script.lastCheckPointTrigger = checkpoint.Add<Tutorial_StartLevel_Trigger>();

    Node& opening = root.AddChild("opening", {0, 0, 22});
    // Staged not to wait, so the film starts when the script's "opening" state shows this node.
    // Until then the node is off.
    const films::Staged arrival = films::AlienInvasion(opening, false);
    script.StartCinematic_ActorsContainer = opening;
    // The script gets the camera's rig here, since that is the node the film switches on and off;
    // the camera itself lies below it.
    script.CameraStartCinematic_Obj = arrival.Camera->Parent();
    opening.SetActive(false);

    Node& pass = root.AddChild("saucer_pass");
    Node& passCamera = BuildSaucerPass(pass, {0, 0, 18});
    script.Camera1_Obj = passCamera.Parent();
    script.CameraFin_Obj = passCamera;
    // This must come after both films, as it reads the arrival's length and shows both roots.
    script.Cinematic_Animator = BuildScriptClip(root, opening, pass, events);
    script.tutorialCameraAnimProjector = BuildProjector(*script.CarPoint_Transform);

    Node& contents = root.AddChild("contents");
    // The contents must be built before they are wired, because WireContents finds enemies and
    // pickups by searching below this node.
    placement.BuildContents(contents);
    WireContents(contents, script);
}

} // namespace

void RegisterTutorialLevel() {
    levels::RegisterObjectKind("tutorial_script", {.Build = BuildTutorialScript, .Radius = 6, .MustBeReachable = true});
}

} // namespace gm
