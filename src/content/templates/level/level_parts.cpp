/*
 * Builds the painted pad where the player starts and the alien burrow that enemy cars come out of,
 * and registers both so that level files can place them by name. The model functions name the
 * parts that move, and the animation functions look those names up, so the two sides must change
 * together. BuildSpawnGate puts three layers on one Animator, for the jaws, the spit and the idle
 * sway, and hands it to SpawnEnemyPoint. AddStartPoint and AddSpawnGate can be called directly,
 * and the registered kinds go through the same two functions. RegisterLevelObjects also runs the
 * registrars of the other level objects.
 */
#include "content/templates/level/level_parts.h"

#include "content/effects/recipes.h"
#include "content/kit/model/model.h"
#include "content/levels/object_kinds.h"
#include "content/sounds/sound_objects.h"
#include "content/templates/cars/car_chassis.h"
#include "content/templates/level/level_objects.h"
#include "engine/animation/animator.h"
#include "engine/sound/sound.h"
#include "gameplay/level/level_anim.h"
#include "gameplay/level/player_start_point.h"
#include "gameplay/level/spawn_enemy_point.h"

namespace gm::models {
namespace {

// Burrow names its parts fang_0 to fang_7 from this count, and AnimateJaws looks them up with the
// same count.
constexpr int kFangs = 8;
constexpr float kPitRadius = 2.1f;
constexpr Color kHide = Color::Hex(0x6A24C9);

void StartPad(Builder& m) {
    // The count is also the number of sides of the pad, so each check sits on one facet. It has to
    // be even for the two colours to alternate all the way round.
    constexpr int kChecks = 20;
    m.Cylinder(kStartPadRadius, 0.08f, kIron).At(0, 0.03f, 0).Sides(kChecks).Thin().NoShadow();
    for (int i = 0; i < kChecks; ++i) {
        m.Group(Turn(0, 360.f * (i + 0.5f) / kChecks, 0), [&] {
            // The widths fit a sector of 18 degrees: at 2.48 from the centre it is about 0.78
            // across and at 2.04 about 0.64, so neighbouring checks meet without overlapping. A
            // different count needs new corners.
            m.Plate({{-0.39f, -2.48f}, {0.39f, -2.48f}, {0.32f, -2.04f}, {-0.32f, -2.04f}}, i % 2 ? kTooth : kTyre)
                .Turn(-90, 0, 0)
                .At(0, 0.085f, 0)
                .Decal();
        });
    }
    m.Disc(1.92f, kBlue).At(0, 0.085f, 0).Sides(kChecks).Decal();
    // The tip is at negative y because the turn by -90 carries -Y to +Z, so the chevrons point
    // along the pad's +Z.
    const Outline chevron{{0, -0.6f}, {1, 0.2f}, {1, 0.7f}, {0, -0.05f}, {-1, 0.7f}, {-1, 0.2f}};
    for (const float z : {-0.5f, 0.5f})
        m.Plate(chevron, kYellow).Turn(-90, 0, 0).At(0, 0.1f, z).Decal();
}

void EyeStalk(Builder& m) {
    m.Dome({0.6f, 0.4f, 0.6f}, kHide);
    m.Tube({{}, {0.15f, 0.7f, -0.1f}, {0, 1.4f, 0}}, {0.28f, 0.16f, 0.16f}, kAlien);
    m.Sphere(0.45f, kAcid).At(0, 1.7f, 0).Glow(0.6f);
    // There are two pupils, on opposite sides of the eye, so it seems to look at you from the
    // front and from behind.
    m.Around(2, [&] { m.Sphere({0.09f, 0.3f, 0.2f}, kInk).At(0, 1.86f, 0.25f).Turn(-35, 0, 0).Decal(); });
}

void BurrowRoots(Builder& m) {
    m.Mirror([&] {
        // Mirrored, these make six roots. None is within 50 degrees of +Z, which keeps the cars'
        // way out clear.
        for (const float yaw : {50.f, 95.f, 165.f}) {
            m.Group(Turn(0, yaw, 0), [&] {
                m.Tube({{0, 0.15f, 2.4f}, {0.25f, 0.1f, 3}, {-0.1f, 0.05f, 3.6f}}, {0.3f, 0.18f, 0}, kAlien);
                m.Dome({0.28f, 0.32f, 0.28f}, kAlienPink).At(0.85f, 0, 2.75f).Glow(0.5f).Thin();
            });
        }
    });
}

// A mouth in the ground. Its fangs lie flat over the pit until it opens.
void Burrow(Builder& m) {
    m.finish().Gloss = 1;
    m.finish().Ink = 0.8f;
    m.Dome({3.05f, 0.1f, 3.05f}, kHide).NoShadow();
    m.Torus(kPitRadius + 0.15f, 0.36f, kAlienPink).At(0, 0.1f, 0).Scale(1, 0.65f, 1);
    m.Disc(kPitRadius, kInk).At(0, 0.12f, 0).Decal();
    BurrowRoots(m);
    m.Part("swirl", At(0, 0.14f, 0), [&] {
        m.Disc(0.55f, Lighter(kAcid, 0.5f)).At(0, 0.03f, 0).Glow().Decal();
        m.Around(4, [&] {
            m.Tube({{}, {0.6f, 0, 0.55f}, {0.55f, 0, 1.3f}, {-0.3f, 0, 1.8f}}, {0.4f, 0.32f, 0.2f, 0}, kAcid)
                .Scale(1, 0.05f, 1)
                .Glow()
                .Decal();
        });
    });
    for (int i = 0; i < kFangs; ++i) {
        // The half step puts the fangs at 22.5, 67.5 degrees and so on, leaving a gap, not a fang,
        // straight ahead on +Z.
        m.Group(Turn(0, 360.f * (i + 0.5f) / kFangs, 0), [&] {
            // Each part has its origin on the pit's rim, so turning the part swings the fang about
            // its root like a hinge.
            m.Part(fmt::format("fang_{}", i), At(0, 0.22f, kPitRadius),
                   [&] { m.Spike(0.6f, 1.8f, kTooth).Scale(1, 1, 0.3f).Turn(-90, 0, 0).Glow(0.3f); });
        });
    }
    // Mirroring the part gives the two names that AnimateLife looks up, "stalk_l" and "stalk_r".
    // They stand at the back, away from the exit.
    m.Mirror([&] { m.Part("stalk", At(2.1f, 0, -1.9f), [&] { EyeStalk(m); }); });
}

} // namespace
} // namespace gm::models

namespace gm::effects {
namespace {

void BurrowFumes(Node& node) {
    Compose(node, {Streaming(5, Smoke(kAcid.WithAlpha(0.8f), 1.8f, 0)), Streaming(8, Twinkles({kAcid, kWhite}, 2, 0))});
}

void BurrowSpit(Node& node) {
    Compose(node, {Light(kAcid, 6, 0.3f), GroundRing(Wave, kAlienPink, 8), Fireballs(kSlime, 3.6f, 9),
                   Drops({kAcid, kAlienPink}, 3.6f, 12)});
}

} // namespace
} // namespace gm::effects

namespace gm {
namespace {

constexpr float kDropHeight = 1.2f; // a new car appears this far up, in a cloud, and drops out of it

// Runs on the base layer and follows one flag both ways. "shut" has no tracks of its own: it is
// the pose in which the model was built, with the fangs flat over the pit.
void AnimateJaws(Animator& animator, Node& art, Node& fumes) {
    animator.AddState("shut");
    AnimState& open = animator.AddState("open").Show(fumes).Scale(models::PartOf(art, "swirl"), {{0, 0.4f}, {0.3f, 1}});
    for (int i = 0; i < models::kFangs; ++i) {
        Node& fang = models::PartOf(art, fmt::format("fang_{}", i));
        // The first and last fangs, at 22.5 and 337.5 degrees, flank the exit, so they shrink to a
        // fifth while the others keep 0.6 of their size.
        const bool isInTheWay = i == 0 || i == models::kFangs - 1;
        // The fang starts flat, pointing inward; 105 degrees stands it up and leans it 15 degrees
        // outward, off the pit.
        open.Turn(fang, {{0, {}}, {0.25f, {105, 0, 0}, Ease::Overshoot}});
        open.Scale(fang, {{0, 1}, {0.2f, isInTheWay ? 0.2f : 0.6f, Ease::Out}});
    }
    open.OnEnter([&art] { Sound::PlayOneShot(sounds::kGateMove, art.Position()); });
    animator.AddTransition("shut", "open").When(level_anim::kIsOn);
    // The fade brings the fangs down over half a second; without it they would snap back to the
    // built pose.
    animator.AddTransition("open", "shut").When(level_anim::kIsOn, false).Fade(0.5f);
}

// A layer of its own lets the gate spit while the jaws are in any state. The stretch works on the
// whole art and the other layers on its parts, so their tracks do not overwrite each other.
void AnimateSpitting(StateMachine& layer, Node& art, ParticleSystem& spit) {
    layer.AddState("rest");
    layer.AddState("spit")
        .Stretch(art, {{0, {0.9f, 1.8f, 0.9f}}, {0.15f, {1.1f, 0.8f, 1.1f}, Ease::Out}, {0.35f, Vec3::One}})
        .OnEnter([&spit] {
            spit.Play();
            Sound::PlayOneShot(sounds::kEnemySpawn, spit.node().Position());
        });
    layer.AddTransition("rest", "spit").OnTrigger(level_anim::kIsSpawn);
    layer.AddTransition("spit", "rest").AtEnd();
}

// With a single state and no transitions, the sway never stops. The two stalks use different
// rates, so they do not nod in step.
void AnimateLife(StateMachine& layer, Node& art) {
    Node& swirl = models::PartOf(art, "swirl");
    Node& left = models::PartOf(art, "stalk_l");
    Node& right = models::PartOf(art, "stalk_r");
    layer.AddState("alive").Drive([&swirl, &left, &right](float seconds) {
        swirl.SetLocalEuler({0, -160 * seconds, 0});
        left.SetLocalEuler({7 * std::sin(1.7f * seconds), 40 * std::sin(0.8f * seconds), 9 * std::sin(2.1f * seconds)});
        right.SetLocalEuler({7 * std::cos(1.9f * seconds), 40 * std::cos(0.7f * seconds), 9 * std::cos(2 * seconds)});
    });
}

void BuildSpawnGate(Node& root) {
    Node& art = models::Add(root, "art", models::Burrow);
    Node& fumes = root.AddChild("fumes", Vec3::Up * 0.3f);
    effects::BurrowFumes(fumes);
    fumes.SetActive(false);
    Node& spit = root.AddChild("spit", Vec3::Up * kDropHeight);
    effects::BurrowSpit(spit);
    // The spit's node stays active, so without this it would go off as the gate is created.
    // AnimateSpitting plays it on each spawn instead.
    spit.Get<ParticleSystem>()->PlayOnEnable = false;

    auto& animator = root.Add<Animator>();
    AnimateJaws(animator, art, fumes);
    AnimateSpitting(animator.AddLayer(), art, *spit.Get<ParticleSystem>());
    AnimateLife(animator.AddLayer(), art);

    auto& gate = root.Add<SpawnEnemyPoint>();
    gate.StartSpawn_Animator = animator;
    gate.SpawnPoint = root.AddChild("spawn_point", Vec3::Up * kDropHeight);
}

Node& Place(Node& node, Vec3 position, float yaw) {
    node.SetLocalPosition(position);
    node.SetLocalEuler({0, yaw, 0});
    return node;
}

} // namespace

Node& AddStartPoint(Node& parent, Vec3 position, float yaw) {
    Node& start = Place(models::Add(parent, "start", models::StartPad), position, yaw);
    // The spawn marker is a child of the pad, so it takes on the pad's yaw, and it is raised to
    // the height at which a car's body rides.
    start.AddChild("PlayerStartPoint", Vec3::Up * kCarRideHeight).Add<PlayerStartPoint>();
    return start;
}

SpawnEnemyPoint& AddSpawnGate(Node& parent, Vec3 position, float yaw, int pointIndex) {
    SpawnEnemyPoint& gate = *Place(parent.AddChild("gate", BuildSpawnGate), position, yaw).Get<SpawnEnemyPoint>();
    gate.PointIndex = pointIndex;
    return gate;
}

namespace {

void PlaceStartPoint(Node& root, const levels::Placement&) {
    // The root already stands where the level file put it, so the pad goes at its origin with no
    // turn.
    AddStartPoint(root, {});
}

void PlaceSpawnGate(Node& root, const levels::Placement& placement) {
    // Waves count gates from 1 and placements count from 0, so without an "index" option a
    // placement whose Index is 2 becomes gate 3.
    AddSpawnGate(root, {}, 0, placement.Int("index", placement.Index + 1));
}

} // namespace

void RegisterLevelObjects() {
    levels::RegisterObjectKind(
        "PlayerStartPoint",
        {.Build = PlaceStartPoint, .Radius = 4, .MustBeReachable = true, .Plate = models::kStartPadRadius});
    levels::RegisterObjectKind("gate",
                               {.Build = PlaceSpawnGate, .Radius = 4, .Options = {"index"}, .MustBeReachable = true});
    RegisterLevelPickups();
    RegisterLevelTargets();
    RegisterLevelFinish();
    RegisterStreetBreakables();
}

} // namespace gm
