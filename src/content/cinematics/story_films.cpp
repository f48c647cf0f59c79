// The opening story: the saucer lands, a civil car turns into an alien, the friends are taken, the rocket falls.

#include "content/cinematics/films.h"
#include "content/kit/model/model.h"
#include "content/models/cars/car_model.h"
#include "content/models/items/items.h"
#include "content/sounds/sound_paths.h"
#include "gameplay/tutorial/tutorial_anim.h"

namespace gm::films {
namespace {

using namespace sounds;
namespace items = models::items;

constexpr float kHover = 8; // the saucer's height over its prey

// A tractor beam, a glowing cone under the saucer.
void Beam(models::Builder& m) {
    // Drawn downward from the saucer's own origin to 7.6 below it, so under a saucer at kHover the
    // cone ends 0.4 above the ground.
    m.Lathe({{0.5f, 0}, {2.2f, -kHover + 0.4f}}, Color::Hex(0xC8FF7A)).Glow(0.9f).Thin();
}

// For a saucer without a beam, pass a beamFrom that is not below beamTo, as RocketDestruction does
// with 99 and 0. The beam node exists either way, but then stays off.
Node& Saucer(Film& film, const std::vector<Mark>& marks, float beamFrom, float beamTo) {
    Node& saucer = film.Prop("saucer", items::Saucer, marks, 1.3f);
    // The rim makes two full turns over the whole film whatever its length, so in a film of 9 s it
    // spins at 80 degrees a second. The keys go straight to the clip, because Walk would fold full
    // turns away.
    film.clip().Turn(models::PartOf(saucer, "rim"), {{0, {}}, {film.Length(), {0, 720, 0}}});
    film.Cue(saucer, 0, kSaucer);
    Node& beam = saucer.AddChild("beam");
    models::Add(beam, "model", Beam);
    // The sound hangs under the beam and is on from 0, so the beam's own window decides when it is
    // heard.
    film.Cue(beam, 0, kSaucerBeam);
    if (beamFrom < beamTo)
        film.Appear(beam, beamFrom, beamTo);
    else
        beam.SetActive(false); // it comes to shoot, not to take
    return saucer;
}

// Civil cars have no art-only template: they are drawn here.
Node& Civil(Film& film, std::string_view name, const std::vector<Mark>& marks) {
    Node& car = film.root().AddChild(std::string(name));
    // The name picks the model as well as naming the node, so it must be one that CarNamed knows.
    models::Add(car, "model", models::CarNamed(name).Model, models::Detail::Fine);
    film.Walk(car, marks);
    return car;
}

// PlayerPlace, FreedPlace and Gator stay null for the films staged here, so their users can count
// on the clip and the camera only. Both pointers lead to things below the root, which outlive the
// Film.
Staged Done(Film& film) {
    return {.Clip = &film.animator(), .Camera = &film.camera()};
}

} // namespace

Staged AlienInvasion(Node& root, bool waits) {
    Film film(root, 9, waits ? tutorial_anim::kIsOn : "");
    film.CameraPath({{0, {-6, 14, -22}, {0, 6, 10}},
                     {3, {-3, 6, -12}, {0, 5, 10}},
                     {5, {4, 2.2f, -3}, {0, 1, 10}},
                     {7.5f, {0, 5, -14}, {0, 2, 10}},
                     {9, {0, 7, -18}, {0, 6, 14}, Ease::In}});
    Saucer(film,
           {{0, {-40, 26, 40}},
            {3, {0, kHover + 1, 10}, 0, Ease::Out},
            {7, {0, kHover + 1, 10}},
            {9, {30, 30, 60}, 0, Ease::In}},
           3.4f, 6.6f);
    film.Cue(root, 0.2f, kSaucerFlyBy);
    const char* kInvaders[] = {"nipper", "spitter", "snapper"};
    for (int i = 0; i < 3; ++i) {
        // Landings come at 4.2, 4.7 and 5.2. Each alien shows 0.8 s earlier under the saucer, so
        // the first appears at 3.4, just as the beam comes on, and the last is down well before
        // the beam goes at 6.6. Move these times and the beam's window together.
        const float land = 4.2f + 0.5f * i;
        // The three stand at x -3.5, 0 and 3.5, the middle one 2.5 nearer the camera. Yaws of 155,
        // 180 and 205 face them toward the camera, with the outer two turned inward.
        const Vec3 spot{-3.5f + 3.5f * i, 0, 9 - (i % 2) * 2.5f};
        Node& alien = film.Actor(kInvaders[i], std::string("Enemies/art/") + kInvaders[i],
                                 {{0, {0, kHover, 10}, 180},
                                  {land - 0.8f, {0, kHover, 10}, 180},
                                  {land, spot, 180 + (i - 1) * 25.f, Ease::In}});
        film.Appear(alien, land - 0.8f);
        film.Bounce(alien, land);
        film.Burst(root, spot, land, effects::LandingDust, kLand);
        // The landing's bounce lasts 0.5 s, so the jaws open just after the body has settled.
        film.Bite(alien, land + 0.6f);
    }
    Node& fleeing =
        Civil(film, "taxi", {{0, {-2, 0, 2}, 90}, {4.8f, {-2, 0, 2}, 90}, {6.5f, {14, 0, 0}, 110, Ease::In}});
    // The horn sounds as the taxi sets off, and being its child it moves away with the car.
    film.Cue(fleeing, 4.8f, kCivilHornToot);
    film.Cue(root, 6.7f, kAlienLaugh);
    return Done(film);
}

Staged CivilsTransformation(Node& root, bool waits) {
    Film film(root, 8, waits ? tutorial_anim::kIsOn : "");
    film.CameraPath({{0, {-2, 10, -14}, {0, 0, 6}},
                     {2.4f, {2, 4, -4}, {0, 0.6f, 6}},
                     {4.5f, {3.5f, 2.4f, 1}, {0, 0.9f, 6}},
                     {6, {1, 1.2f, 1.5f}, {0, 1.2f, 6}, Ease::Out},
                     {8, {0, 2.5f, -1}, {0, 1.2f, 6}}});
    Node& hatchback = Civil(film, "hatchback", {{0, {-16, 0, 6}, 90}, {2, {0, 0, 6}, 90, Ease::Out}});
    // The car shrinks until 2.9 while the cocoon starts to grow at 2.8, so for 0.1 s both are
    // there and the puff at 2.8 covers the swap.
    film.clip().Scale(hatchback, {{2.3f, 1}, {2.9f, 0.2f, Ease::In}});
    film.Appear(hatchback, 0, 2.9f);
    film.Cue(hatchback, 1.2f, kCivilHornBeep);

    Node& nipper = film.Actor("nipper", "Enemies/art/nipper",
                              {{0, {16, 0, 13}, -120},
                               {2.2f, {2.8f, 0, 7}, -105, Ease::Out},
                               {3, {3, 0, 7.5f}, -105},
                               {5, {18, 0, 22}, 30, Ease::In}});
    // The jaws get their trigger 0.1 s before the nipper reaches the car at 2.2, and the flash
    // follows at 2.25.
    film.Bite(nipper, 2.1f);
    film.Burst(root, {0.5f, 0.8f, 6}, 2.25f, effects::BiteFlash, kBite);

    Node& cocoon = film.Prop("cocoon", items::Cocoon, {{0, {0, 0, 6}}});
    film.Appear(cocoon, 2.8f, 5.6f);
    // After popping up, the cocoon beats six times, 0.35 s apart and harder each time. The height
    // is 2 less the width, so the last beat, at 5.25, is 1.23 wide and 0.77 high. It is back in
    // shape at 5.42, before it bursts at 5.6.
    AnimKeys<Vec3> beats{{2.8f, Vec3::One * 0.3f}, {3.2f, Vec3::One, Ease::Overshoot}};
    for (int i = 0; i < 6; ++i) {
        const float t = 3.5f + i * 0.35f, swell = 1.08f + 0.03f * i;
        beats.push_back({t, {swell, 2 - swell, swell}, Ease::InOut});
        beats.push_back({t + 0.17f, Vec3::One, Ease::InOut});
    }
    film.clip().Stretch(cocoon, beats);
    film.Burst(root, {0, 0.6f, 6}, 2.8f, effects::Poof);
    // The burst, the end of the cocoon and the first sight of the hatched car share the time 5.6,
    // so that the flash hides the change. Keep the three equal.
    film.Burst(root, {0, 0.8f, 6}, 5.6f, effects::CocoonBurst, kCocoonBurst);

    Node& hatched = film.Actor("hatched", "Enemies/art/snapper", {{0, {0, 0, 6}, 200}, {6.8f, {0, 0, 6}, 160}});
    film.Appear(hatched, 5.6f);
    film.Bounce(hatched, 5.65f, 0.3f);
    film.Bite(hatched, 6.3f);
    film.Cue(root, 6.4f, kAlienLaugh);
    return Done(film);
}

Staged CarsKidnapping(Node& root) {
    Film film(root, 10);
    film.CameraPath({{0, {0, 3, -10}, {0, 1.5f, 9}},
                     {2, {-4, 2, -2}, {0, 2, 9}},
                     {5.5f, {5, 3, 0}, {0, 4, 9}},
                     {7.5f, {0, 4, -6}, {0, 8, 9}},
                     {10, {0, 6, -10}, {20, 24, 50}, Ease::In}});
    Saucer(film,
           {{0, {-30, 20, 30}},
            {2, {0, kHover, 9}, 0, Ease::Out},
            {6.8f, {0, kHover, 9}},
            {10, {30, 28, 60}, 0, Ease::In}},
           2.4f, 6.4f);
    film.Cue(root, 1.0f, kSurprise);
    const char* kFriends[] = {"bus", "berserker", "ironclad"};
    for (int i = 0; i < 3; ++i) {
        // The friends go up one after another, at 2.8, 3.9 and 5.0, each ride taking 1.1 s. The
        // last is gone by 6.15, before the beam closes at 6.4 and the saucer leaves at 6.8; a
        // fourth car would need both to be later.
        const float lift = 2.8f + 1.1f * i;
        const Vec3 spot{-4.5f + 4.5f * i, 0, 9 + (i == 1 ? 1.5f : 0)};
        Node& car = film.Actor(kFriends[i], std::string("Cars/art/") + kFriends[i],
                               {{0, spot, 180 + (i - 1) * 30.f},
                                {lift, spot, 180 + (i - 1) * 30.f},
                                {lift + 1.1f, {0, kHover - 0.8f, 9}, 540, Ease::In}});
        // The car shrinks to 0.15 on its way up, and the switch below takes that last bit away
        // 0.05 s after it arrives.
        film.clip().Scale(car, {{lift, 1}, {lift + 1.1f, 0.15f, Ease::In}});
        film.Appear(car, 0, lift + 1.15f);
        film.Cue(car, lift, kWhimper);
    }
    film.Cue(root, 6.9f, kAlienLaugh);
    return Done(film);
}

Staged RocketDestruction(Node& root) {
    Film film(root, 9);
    film.CameraPath({{0, {-8, 4, -8}, {0, 5, 8}},
                     {3, {-3, 2, -4}, {0, 7, 8}},
                     {4.2f, {-3.5f, 2.5f, -5}, {0, 5, 8}},
                     {9, {-9, 5, -10}, {0, 1, 8}}});
    Saucer(film,
           {{0, {30, 24, 40}}, {2.6f, {-2, 14, 4}, 0, Ease::Out}, {5.5f, {-2, 14, 4}}, {9, {-40, 30, 50}, 0, Ease::In}},
           99, 0);
    Node& rocket = film.Prop("rocket", items::Rocket, {{0, {0, 0, 8}}});
    // The rocket starts to tip 0.1 s after the big blast and is down at 5.6, when the medium blast
    // goes off.
    film.clip().Turn(rocket, {{4.2f, {}}, {5.6f, {0, 0, 84}, Ease::Bounce}});
    // Shots hit at 3, 3.35 and 3.7, each one unit lower than the last, from 6 down to 4. All come
    // before the blast at 4.1.
    for (int i = 0; i < 3; ++i)
        film.Burst(rocket, {0, 6.f - i, -0.6f}, 3 + 0.35f * i, effects::AlienLaserImpact, kImpactAlienLaser);
    film.Burst(root, {0, 3, 8}, 4.1f, effects::BigBlast, kExplosionBig);
    film.Burst(root, {1.5f, 1, 9}, 5.6f, effects::MediumBlast, kExplosionMedium);
    // The fire is a child of the rocket so that it falls with it, and it has no end time, so it
    // burns to the end of the film.
    Node& fire = rocket.AddChild("fire", {0, 2, 0});
    effects::Burning(fire);
    film.Appear(fire, 4.1f);
    film.Shake(4.1f, 0.8f, 0.5f);
    film.Cue(root, 6.2f, kAlienLaugh);
    return Done(film);
}

} // namespace gm::films
