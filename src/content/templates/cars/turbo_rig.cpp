/*
 * Builds two displays for a car: turbo flames at its exhausts, and a pair of glowing jaws for the
 * turbo bite. Each is run by an animator that begins in a state showing nothing and then follows
 * the parameters in cars_anim. AddPhantomJaws makes the hinge, both jaws, their animator and the
 * tip, and returns them as references in PhantomJaws; AddTurboBite builds on that by adding the
 * rules component and wiring the same nodes into its fields. Both jaws share one material, so
 * fading it fades them together.
 */
#include "content/templates/cars/turbo_rig.h"

#include "content/effects/effects.h"
#include "content/sounds/sound_objects.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/cars/cars_anim.h"
#include "gameplay/cars/player/car_player_turbo_bite.h"

namespace gm {
namespace models {
namespace {

// Both sizes are in the hinge's own space, which AddPhantomJaws scales by the hull's Max.x.
constexpr float kJawLength = 3.1f;
constexpr float kJawHalfWidth = 1.75f;

// From one end of the hinge, round the nose, to the other.
Vec3 AlongRim(float degrees) {
    // The rim is half an ellipse: 0 degrees is the nose at {0, 0, 3.1}, and 90 is the hinge end at
    // {1.75, 0, 0}.
    return {kJawHalfWidth * SinDeg(degrees), 0, kJawLength * CosDeg(degrees)};
}

// Only a rim of gums with teeth, so that the car and its prey show through. `bite` is 1 where the teeth point up.
void PhantomJaw(Builder& m, Color gums, float bite) {
    // Eleven points make ten steps of 18 degrees; the divisor below is a float so that the
    // fraction is not cut to 0.
    constexpr int kRimPoints = 11;
    m.finish().Glow = 1;
    m.finish().FootShade = 0;
    Path rim;
    for (int i = 0; i < kRimPoints; ++i)
        rim.push_back(AlongRim(Lerp(-90.f, 90.f, i / (kRimPoints - 1.f))));
    m.Tube(rim, {0.1f, 0.24f, 0.27f, 0.24f, 0.1f}, gums).Sides(6);

    // An odd and an even count make the jaws mesh. Nine top teeth sit at places -1, -0.75 and so
    // on to 1, while eight bottom ones sit at -0.875 to 0.875, in the gaps between them.
    const int teeth = bite > 0 ? 8 : 9;
    for (int i = 0; i < teeth; ++i) {
        const float place = (i - (teeth - 1) / 2.f) / 4; // -1..1
        // Spread over 76 degrees each way and not 90, so that no tooth stands at the hinge itself.
        const Vec3 root = AlongRim(76 * place);
        // Dividing by the half-axes turns the ellipse back into a circle, so teeth at the sides
        // lean outward as evenly as those at the nose.
        const Vec3 outward = Vec3{root.x / kJawHalfWidth, 0, root.z / kJawLength}.Normalized();
        // The middle teeth are longest: 1.25 at place 0, down to 0.8 at the ends of the top jaw.
        const float length = Lerp(1.25f, 0.8f, std::abs(place));
        m.Cone(0.28f, length, Paint::Gradient(kYellow, kWhite, 0, length / 2))
            .Sides(5)
            .At(root)
            .Along(outward * 0.6f + Vec3::Up * bite);
    }
}

} // namespace
} // namespace models

namespace {

constexpr Color kPlayerGums = Color::Hex(0xFF5A1F);
// The turns have opposite signs, so the jaws part by 59 degrees in all, mostly by the top one
// lifting.
constexpr Vec3 kTopAgape{-50, 0, 0};
constexpr Vec3 kBottomAgape{9, 0, 0};

// The model's name holds the bite and the gum colour, so the two jaws of a pair, or jaws of
// another colour, do not share a name. `bite` is -1 for the top jaw, which lifts it by 0.25, and 1
// for the bottom, which lowers it by as much.
Node& AddJaw(Node& hinge, const MaterialPtr& skin, Color gums, float bite) {
    const std::string name = fmt::format("phantom_jaw/{}/{},{},{}", bite, gums.r, gums.g, gums.b);
    const auto& model = models::Model::Named(name, [=](models::Builder& m) { models::PhantomJaw(m, gums, bite); });
    Node& jaw = hinge.AddChild(bite > 0 ? "bottom" : "top", Vec3::Down * (0.25f * bite));
    jaw.Add<MeshRenderer>(model.mesh(), skin);
    jaw.SetActive(false);
    return jaw;
}

// The course is away, open, strain and snap. A bite can cut in during open or strain, and clearing
// kIsOn leads back to away from all three. Snap has no other way out, so the flag must be cleared
// before the jaws can open again.
Animator& AnimatePhantom(Node& hinge, Node& top, Node& bottom) {
    constexpr Vec3 kStrain{-5, 0, 0};
    auto& motion = hinge.Add<Animator>();
    const auto shown = [&](const char* name) -> AnimState& { return motion.AddState(name).Show(top).Show(bottom); };
    motion.AddState("away");
    shown("open")
        .Turn(top, {{0, {}}, {0.25f, kTopAgape, Ease::Overshoot}})
        .Turn(bottom, {{0, {}}, {0.25f, kBottomAgape}});
    // It starts and ends in the pose that open ends in, so neither the change of state nor the
    // loop shows a jump. The single key holds the bottom jaw still.
    shown("strain")
        .Turn(top, {{0, kTopAgape}, {0.07f, kTopAgape + kStrain}, {0.14f, kTopAgape}})
        .Turn(bottom, {{0, kBottomAgape}})
        .Loop();
    shown("snap").Turn(top, {{0, kTopAgape}, {0.06f, {}, Ease::In}}).Turn(bottom, {{0, kBottomAgape}, {0.06f, {}}});

    motion.AddTransition("away", "open").When(cars_anim::kIsOn);
    for (const char* state : {"open", "strain"})
        motion.AddTransition(state, "snap").When(cars_anim::kIsBite);
    for (const char* state : {"open", "strain", "snap"})
        motion.AddTransition(state, "away").When(cars_anim::kIsOn, false);
    motion.AddTransition("open", "strain").AtEnd();
    return motion;
}

} // namespace

Animator& AddTurboFlames(const models::CarRig& rig) {
    Node& turbo = rig.Root->AddChild("turbo");
    auto& animator = turbo.Add<Animator>();
    animator.AddState("off");
    AnimState& on = animator.AddState("on");
    for (const Ref<Node>& exhaust : rig.Exhausts) {
        Node& flame = exhaust->AddChild("turbo_flame");
        flame.SetLocalEuler({0, 180, 0});
        flame.SetLocalScale(1.35f);
        ParticleSystem& particles = effects::TurboFlame(flame);
        // The flame's node stays active all the time, so the particles must wait for the "on"
        // state to play them.
        particles.PlayOnEnable = false;
        on.OnEnter(Bind(&particles, &ParticleSystem::Play)).OnExit(Bind(&particles, &ParticleSystem::Stop));
    }
    on.Show(sounds::AddSoundObject(turbo, sounds::kTurboStart)).Show(sounds::AddSoundObject(turbo, sounds::kTurboLoop));
    animator.AddTransition("off", "on").When(cars_anim::kIsOn);
    animator.AddTransition("on", "off").When(cars_anim::kIsOn, false);
    return animator;
}

PhantomJaws AddPhantomJaws(Node& car, const models::CarModel& model, Color gums) {
    PhantomJaws jaws;
    // The hinge is placed in proportion to the hull: with Max at {1, 1.5, 2} it lies at {0, 1.05,
    // 0.9}, and the jaws reach forward to 4.
    Node& hinge = car.AddChild("phantom_jaws", Vec3{0, model.Hull.Max.y * 0.7f, model.Hull.Max.z * 0.45f});
    hinge.SetLocalScale(model.Hull.Max.x);
    jaws.Root = hinge;
    // With an alpha of 0 the jaws stay unseen even in the states that show them, until the alpha
    // is raised.
    jaws.Skin = Material::Toon(Color::White.WithAlpha(0), Blend::Alpha);
    jaws.Top = AddJaw(hinge, jaws.Skin, gums, -1);
    jaws.Bottom = AddJaw(hinge, jaws.Skin, gums, 1);
    jaws.Motion = AnimatePhantom(hinge, *jaws.Top, *jaws.Bottom);
    jaws.Tip = hinge.AddChild("tip", Vec3::Forward * (0.6f * models::kJawLength));
    jaws.Effect = jaws.Tip->AddChild("snap");
    // Off before the flash is added, so that building the jaws does not set it off.
    jaws.Effect->SetActive(false);
    jaws.Effect->SetLocalScale(2);
    effects::BiteFlash(*jaws.Effect);
    return jaws;
}

Car_Player_TurboBite& AddTurboBite(Node& car, const models::CarModel& model) {
    const PhantomJaws jaws = AddPhantomJaws(car, model, kPlayerGums);
    jaws.Effect->Add<SoundEmitter>(sounds::kTurboBite);

    auto& bite = jaws.Tip->Add<Car_Player_TurboBite>(); // the blast's damage falls off from here
    bite.BiteAnimator = jaws.Motion;
    bite.JawTop_Transform = jaws.Top;
    bite.JawBot_Transform = jaws.Bottom;
    bite.JawMaterial = jaws.Skin;
    bite.BiteEffect = jaws.Effect;
    // A child of the car and not of the hinge, so this offset is not stretched by the hinge's
    // scale.
    bite.ExplosionPoint = car.AddChild("blast_point", Vec3{0, -1, 0}); // low and back: victims fly up and away
    bite.AlphaSpeed = 1.8f;
    bite.ScaleSpeed = 0.3f;
    bite.Light_Speed = 0.6f;
    bite.minLightIntensity = 0.74f;
    bite.TurboPush_Radius = 8;
    bite.TurboPush_EnemyMultiplier = 1100;
    return bite;
}

} // namespace gm
