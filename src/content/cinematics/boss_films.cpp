// The bosses' entrances and the first one's fall, and the car that the first boss kept in a cage.

#include "content/cinematics/films.h"
#include "content/kit/model/builder.h"
#include "content/kit/model/model.h"
#include "content/kit/model/palette.h"
#include "content/models/scenery/catalogue.h"
#include "content/sounds/sound_paths.h"
#include "engine/scene/template.h"
#include "gameplay/cinematics/cinematic_state_behaviour.h"
#include "gameplay/tutorial/tutorial_anim.h"

namespace gm::films {
namespace {

using namespace sounds;

constexpr Vec3 kPlayerSpot{0, 0, -5};
constexpr Vec3 kBossSpot{0, 0, 9};
constexpr int kBars = 10;
constexpr float kCageRadius = 2.6f;
constexpr float kHeapBurst = 1.8f; // s into the first boss's entrance

Node& PlayerPlace(Film& film, const std::vector<Mark>& marks) {
    Node& place = film.root().AddChild("player_place");
    film.Walk(place, marks);
    return place;
}

// A heap on the boss's spot, which the boss bursts out of: its pieces fly apart at `burstAt`. Until then it trembles,
// so that the camera has something on the road to look at before the boss is out. The pieces land `toss` units
// toward the camera (less one a piece), or beyond the boss when it is below zero.
void Heap(Film& film, std::span<const char* const> pieces, float burstAt, float toss) {
    const int count = std::ssize(pieces);
    for (int i = 0; i < count; ++i) {
        const auto* piece = models::scenery::FindPiece(pieces[i]);
        Node& scrap = film.root().AddChild(fmt::format("scrap_{}", i));
        models::Add(scrap, "model", models::scenery::ModelOf(*piece));
        const float side = (i - (count - 1) * 0.5f) * 1.4f;
        const Vec3 rest{side, 0, kBossSpot.z - 2.5f + (i % 2) * 0.8f};
        film.Walk(scrap, {{0, rest, i * 40.f},
                          {burstAt, rest, i * 40.f},
                          {burstAt + 0.9f, rest + Vec3{side * 3, 0, toss < 0 ? -toss + i : -toss - i}, i * 40.f + 200,
                           Ease::Out}});
        film.clip().Move(models::PartOf(scrap, "model"),
                         {{burstAt, {}}, {burstAt + 0.45f, {0, 3.5f, 0}, Ease::Out}, {burstAt + 0.9f, {}, Ease::In}});
    }
}

// The first boss's heap of scrap: tyres, crates and barrels.
constexpr const char* kScrap[] = {"tyres", "crates", "barrels", "tyres", "crates"};
// The heaved-up ground that the second boss digs her way out of.
constexpr const char* kRubble[] = {"boulder", "rock", "snow_rock", "boulder", "rock", "boulder"};
constexpr float kRubbleBurst = 0.9f; // s into the second boss's entrance

// The cage of bars that the gator waits in.
void Cage(models::Builder& m) {
    m.Around(kBars, [&] { m.Cylinder(0.09f, 3.2f, palette::kIron).At(0, 1.6f, kCageRadius).Thin(); });
    m.Torus(kCageRadius, 0.14f, palette::kYellow).At(0, 3.2f, 0);
    m.Torus(kCageRadius, 0.14f, palette::kYellow).At(0, 0.1f, 0);
}

Staged BossStaged(Film& film, Node& player) {
    return {.Clip = &film.animator(), .Camera = &film.camera(), .PlayerPlace = &player};
}

} // namespace

Staged BossIntro(Node& root, int boss) {
    constexpr const char* kBosses[] = {"rampager", "broodmother", "overlord"};
    const std::string name = kBosses[std::clamp(boss, 1, 3) - 1];
    Film film(root, 7);
    film.Cue(root, 0, kJingleBossIntro);
    Node& player =
        PlayerPlace(film, {{0, kPlayerSpot}, {3.1f, kPlayerSpot}, {3.6f, kPlayerSpot + Vec3{0, 0, -2}, 0, Ease::Out}});
    film.Bounce(player, 3.2f);
    std::vector<Mark> entrance;
    if (boss == 1) {
        Heap(film, kScrap, kHeapBurst, 4);
        entrance = {{0, kBossSpot + Vec3{0, 0, 4}, 180},
                    {kHeapBurst, kBossSpot + Vec3{0, 0, 4}, 180},
                    {2.6f, kBossSpot, 180, Ease::Out}};
        film.Burst(root, kBossSpot + Vec3{0, 1, -2}, kHeapBurst, effects::MediumBlast, kExplosionMedium);
    } else if (boss == 2) {
        // The ground heaves on her spot, and she climbs out of it; her brood pours out around her.
        Heap(film, kRubble, kRubbleBurst, -3); // behind her, out of the last shot's way
        entrance = {{0, kBossSpot + Vec3{0, -4, 0}, 180},
                    {kRubbleBurst, kBossSpot + Vec3{0, -4, 0}, 180},
                    {2.3f, kBossSpot, 180, Ease::Overshoot}};
        film.Cue(root, 0.2f, kQuake);
        film.Shake(0.2f, 1.6f, 0.25f);
        film.Burst(root, kBossSpot + Vec3{0, 0.5f, -2}, kRubbleBurst, effects::LowBlast);
        for (int i = 0; i < 4; ++i) {
            const float out = 2.8f + 0.25f * i;
            const Vec3 to{-4.5f + 3 * i, 0, kBossSpot.z - 3 + (i % 2) * 1.5f};
            Node& grub = film.Actor(fmt::format("grub_{}", i), "Enemies/art/grub",
                                    {{0, kBossSpot, 180}, {out, kBossSpot, 180}, {out + 0.6f, to, 150 + 20.f * i}});
            film.Appear(grub, out);
            film.Bounce(grub, out + 0.6f, 0.25f);
        }
    } else {
        // He comes down out of the sky and lands hard, in sight from the start: the camera looks up to him.
        entrance = {{0, kBossSpot + Vec3{0, 14, 4}, 180}, {2.4f, kBossSpot, 180, Ease::In}};
        film.Burst(root, kBossSpot, 2.4f, effects::LowBlast, kHeavyLanding);
        film.Shake(2.4f, 0.8f, 0.6f);
    }
    Node& monster = film.Actor(name, "Enemies/art/" + name, entrance);
    // Hidden in its heap, whose top it would show over, until the heap bursts.
    if (boss == 1)
        film.Appear(monster, kHeapBurst);
    film.Bounce(monster, 2.6f, 0.25f);
    film.Bite(monster, 3.2f);
    film.Bite(monster, 4.6f);
    film.Cue(root, 3.2f, kAlienLaugh);
    film.Shake(3.3f, 0.6f, 0.3f);
    std::vector<CameraKey> shots{{0, {-7, 5, -12}, {0, 1, 4}}, {1.7f, {-3, 2.5f, -2}, {0, 1.5f, 9}}};
    if (boss == 3) // he is still high over the road: the camera looks up and follows him down
        shots = {{0, {-7, 3, -12}, {0, 12, 13}}, {1, {-5, 2.5f, -7}, {0, 10, 11}}, {1.9f, {-3, 2.5f, -2}, {0, 4, 9}}};
    shots.insert(
        shots.end(),
        {{3.2f, {-3, 2.2f, 1}, {0, 2, 9}, Ease::Out}, {5, {3, 1.8f, 2}, {0, 2.2f, 9}}, {7, {0, 6, -14}, {0, 1, 4}}});
    film.CameraPath(shots);
    return BossStaged(film, player);
}

Staged BossDefeat(Node& root) {
    Film film(root, 7);
    Node& player = PlayerPlace(
        film,
        {{0, kPlayerSpot}, {5, kPlayerSpot}, {5.3f, kPlayerSpot + Vec3{0, 1.2f, 0}}, {5.6f, kPlayerSpot, 0, Ease::In}});
    film.Bounce(player, 5.6f, 0.25f);
    Node& boss = film.Actor("rampager", "Enemies/art/rampager", {{0, kBossSpot, 190}});
    film.clip().Turn(boss, {{0, {0, 190, 0}},
                            {0.4f, {0, 175, 6}},
                            {0.8f, {0, 200, -6}},
                            {1.2f, {0, 180, 8}},
                            {1.6f, {0, 195, -8}},
                            {2.0f, {0, 185, 10}},
                            {2.4f, {0, 190, 0}}});
    Node& smoke = boss.AddChild("smoke", {0, 2, 0});
    effects::Burning(smoke);
    film.Appear(boss, 0, 2.6f);
    for (int i = 0; i < 3; ++i)
        film.Burst(root, kBossSpot + Vec3{-1.5f + 1.5f * i, 1.5f, 0}, 0.6f + 0.6f * i, effects::SmallExplosion,
                   kExplosionSmall);
    film.Burst(root, kBossSpot + Vec3{0, 1, 0}, 2.6f, effects::BigBlast, kExplosionBig);
    film.Shake(2.6f, 0.9f, 0.6f);
    film.Cue(root, 3.4f, kJingleBossDefeat);
    film.Burst(player, {0, 2.5f, 0}, 5.3f, effects::Confetti, kCheer);
    film.CameraPath({{0, {5, 3, 2}, {0, 1.5f, 9}},
                     {2.4f, {3, 2, 4}, {0, 1.5f, 9}},
                     {3.6f, {-6, 5, -2}, {0, 1, 6}},
                     {5, {2.5f, 1.8f, -1}, {0, 1, -5}, Ease::Out},
                     {7, {3.5f, 2.5f, 1}, {0, 1, -5}}});
    return BossStaged(film, player);
}

Staged GatorRescue(Node& root, bool forCinema) {
    constexpr float kBreakOut = 4.6f; // the first part's length
    constexpr float kRocket = 3.2f;
    const Vec3 cage{0, 0, 6};
    Film film(root, kBreakOut, forCinema ? "" : tutorial_anim::kIsCinematic, false);
    Node& player = PlayerPlace(film, {{0, {-10, 0, -2}, 60},
                                      {1.8f, {-2.6f, 0, 3.6f}, 45, Ease::Out},
                                      {2.6f, {-2.6f, 0, 3.6f}, 45},
                                      {3.2f, {-5, 0, 1.5f}, 70}});
    film.Bite(player, 1.9f);
    Node& bars = film.Prop("cage", Cage, {{0, cage}});
    film.clip().Move(bars, {{2, {}}, {2.6f, {0, 9, 0}, Ease::Out}}).Turn(bars, {{2, {}}, {2.6f, {30, 90, 20}}});
    film.Appear(bars, 0, 2.6f);
    film.Burst(root, cage + Vec3{0, 1.5f, 0}, 2, effects::MediumBlast, kCageBreak);

    Node& freed = root.AddChild("freed_place");
    film.Walk(freed, {{0, cage, 200},
                      {2.1f, cage, 200},
                      {2.5f, cage + Vec3{0, 1.6f, -1}, 180, Ease::Out},
                      {2.9f, cage + Vec3{0, 0, -2}, 160, Ease::In}});
    film.Bounce(freed, 2.9f, 0.3f);
    film.Burst(root, cage + Vec3{0, 2.5f, -2}, 3.1f, effects::Confetti, kCheer);
    film.CameraPath({{0, {-6, 3.5f, -6}, {0, 1.2f, 6}},
                     {1.9f, {-4, 2, -1}, {0, 1.5f, 6}},
                     {2.6f, {-1, 3, -2}, {0, 2, 5}, Ease::Out},
                     {kBreakOut, {1.5f, 1.8f, -1.5f}, {0, 1, 4}}});

    // The second part: the gator straps a rocket on and flies off to the launch pad.
    Animator& clip = film.animator();
    AnimState& rocket = clip.AddState("gator_rocket");
    Node& flyer = root.AddChild("gator_flying");
    Templates::Load("Cars/art/gator").Instantiate(flyer);
    Node& flame = flyer.AddChild("flame", {0, 0.6f, -1.6f});
    effects::RocketExhaust(flame);
    flyer.SetActive(false);
    rocket.Show(flyer).Lasting(kRocket);
    rocket.Move(
        flyer,
        {{0, cage + Vec3{0, 0, -2}}, {0.6f, cage + Vec3{0, 0.6f, -2}}, {kRocket, cage + Vec3{0, 40, 30}, Ease::In}});
    rocket.Turn(flyer, {{0, {0, 160, 0}}, {0.8f, {-50, 180, 0}, Ease::Out}});
    rocket.Move(film.camera(), {{0, {1.5f, 1.8f, -1.5f}}, {kRocket, {-2, 3, -6}}});
    rocket.Turn(film.camera(), {{0, LookAngles({1.5f, 1.8f, -1.5f}, {0, 1, 4})},
                                {1.2f, LookAngles({0, 2, -5}, {0, 8, 8}), Ease::InOut},
                                {kRocket, LookAngles({-2, 3, -6}, {0, 30, 26})}});
    rocket.KeepPose();
    if (forCinema) {
        film.clip().AddBehaviour<CinematicStateBehaviourGatorRelease>();
        clip.AddState("end").KeepPose().AddBehaviour<CinematicStateBehaviour>();
        clip.AddTransition("film", "gator_rocket").AtEnd();
        clip.AddTransition("gator_rocket", "end").AtEnd();
    } else {
        clip.AddState("camera_idle").KeepPose();
        clip.AddTransition("film", "gator_rocket").When(tutorial_anim::kIsGator);
        clip.AddTransition("film", "camera_idle").AtEnd().When(tutorial_anim::kIsGator, false);
    }

    Staged staged = BossStaged(film, player);
    staged.FreedPlace = &freed;
    return staged;
}

void FillForCinema(Staged& staged) {
    if (staged.PlayerPlace)
        Templates::Load("Cars/art/weevil").Instantiate(*staged.PlayerPlace);
    if (staged.FreedPlace) {
        staged.Gator = &Templates::Load("Cars/art/gator").Instantiate(*staged.FreedPlace);
    }
}

} // namespace gm::films
