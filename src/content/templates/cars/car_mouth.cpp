/*
 * Gives a car its bite: a sensor box at the nose and an animator that drives the jaws. AddMouth
 * needs a finished rig and hull, and stores both parts on the car, while display models can use
 * AnimateJaws alone.
 */
#include "content/templates/cars/car_mouth.h"

#include "content/sounds/sound_paths.h"
#include "content/templates/cars/car_chassis.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/sound/sound.h"
#include "gameplay/cars/car_eat_trigger.h"
#include "gameplay/cars/cars_anim.h"
#include "gameplay/game/layers.h"

namespace gm {
namespace {

constexpr float kShut = -1, kRest = 0, kWide = 1;
constexpr float kOpened = 0.12f; // seconds into a chew
constexpr float kSnapped = 0.18f;
constexpr float kChewLength = 0.26f;
constexpr float kMouthReach = 0.9f; // beyond the hull: a victim that is shoved along stays between the teeth

// The setter keeps its own copy of the rig, because it still runs after the builder's rig has gone
// out of scope.
AnimState& Gape(AnimState& state, const models::CarRig& rig, const AnimKeys<float>& keys) {
    return state.Number(*rig.Root, "gape", [rig](float gape) { rig.SetGape(gape); }, keys, kRest);
}

} // namespace

Animator& AnimateJaws(const models::CarRig& rig) {
    auto& jaws = rig.Root->Add<Animator>();
    Gape(jaws.AddState("pant"), rig, {{0, kRest}, {0.7f, -0.3f, Ease::InOut}, {1.4f, kRest, Ease::InOut}}).Loop();
    // Wide at 0.12 s, shut with the bite sound at 0.18 s, then held shut until 0.26 s: a steady
    // attack bites nearly four times a second.
    Gape(jaws.AddState("chew"), rig, {{0, kShut}, {kOpened, kWide, Ease::Out}, {kSnapped, kShut, Ease::In}})
        .At(kSnapped, [mouth = rig.Mouth] { Sound::PlayOneShot(sounds::kBite, mouth->Position()); })
        .Lasting(kChewLength)
        .Loop();
    Gape(jaws.AddState("roar"), rig,
         {{0, kRest},
          {0.12f, kShut, Ease::Out},
          {0.3f, kWide, Ease::Overshoot},
          {0.85f, 0.8f},
          {0.95f, kShut, Ease::In},
          {1.2f, kRest, Ease::InOut}});

    // An attack cuts into panting and roaring alike, but chew has no transition to roar, so a
    // voice can't break off a bite.
    jaws.AddTransition("pant", "chew").When(cars_anim::kIsAttack).Fade(0.08f);
    jaws.AddTransition("roar", "chew").When(cars_anim::kIsAttack).Fade(0.08f);
    jaws.AddTransition("chew", "pant").When(cars_anim::kIsAttack, false).Fade(0.2f);
    jaws.AddTransition("pant", "roar").OnTrigger(cars_anim::kIsVoice01).Fade(0.08f);
    jaws.AddTransition("roar", "pant").AtEnd();
    return jaws;
}

void AddMouth(Car& car, const models::CarModel& model, const models::CarRig& rig) {
    const Vec3 hull = model.Hull.Size();
    // The box reaches from a quarter of the hull's length ahead of its middle to 0.9 past the
    // nose. A hull 4 long gives a depth of 1.9 centred at 1.95, so 1.0 to 2.9.
    const float depth = kMouthReach + hull.z / 4;
    Node& mouth =
        car.node().AddChild("mouth", Vec3{0, hull.y * 0.7f - kCarRideHeight, hull.z / 2 + kMouthReach - depth / 2});
    mouth.SetLayer(Layers::kSensor);
    AddTrigger<BoxCollider>(mouth, Vec3{hull.x, hull.y * 0.7f, depth});
    car.EatTrigger = mouth.Add<Car_EatTrigger>();
    car.EatAnimator = AnimateJaws(rig);
}

} // namespace gm
