/*
 * Composes the explosions as lists of emitters that mostly start together, with delays where one
 * part should follow another. Blasts near the ground go through ComposeOnGround, which lets the
 * system find the surface below; the two aerial ones use plain Compose. The local helpers add
 * shapes that recipes.h lacks, such as columns, bolts and bubbles. Pooled then ties the names used
 * by the pool to the functions that build each effect, including impacts and burning effects
 * declared in effects.h.
 */
#include "content/effects/effects.h"
#include "content/effects/recipes.h"

namespace gm::effects {
namespace {

constexpr Color kRingCream = Color::Hex(0xFFF0C0, 0.9f);
constexpr Color kSoil = Color::Hex(0xB8794A);

// Balls of fire thrown straight up, which make a column.
Emitter FireColumn(const Heat& heat, float height, int count) {
    // Aimed replaces the wide cone of Fireballs, 35 to 100 degrees, with a narrow one. The
    // negative gravity from Fireballs stays, so the column keeps climbing as it slows.
    Emitter column = Aimed(Vec3::Up, {0, 14}, Fireballs(heat, height * 0.8f, count));
    // The wide range strings the balls out along the column instead of sending them up in one
    // clump. For a height of 4 the speeds run from 4.8 to 22.
    column.Speed = {height * 1.2f, height * 5.5f};
    column.Drag = 6;
    column.Life = {0.55f, 0.8f};
    return column;
}

// Tongues that keep licking at the ground after the bang.
Emitter Afterburn(const Heat& heat, float radius) {
    // Starts 0.2 seconds late, when the flash is nearly over, and sends up about 30 * 0.6 = 18
    // tongues. They stand in a band around the centre: a radius of 2.4 puts them between 0.72 and
    // 2.4 units out.
    return {.Sprite = Flame,
            .Delay = 0.2f,
            .Rate = 30,
            .Duration = 0.6f,
            .Offset = {0, 0.3f, 0},
            .Cone = 90,
            .Radius = {radius * 0.3f, radius},
            .Life = {0.35f, 0.5f},
            .Gravity = -5,
            .Size = {0.8f, 1.4f},
            .Stretch = 1.25f,
            .SizeOverLife = kPop,
            .ColorOverLife = Cooling(heat)};
}

// The narrow band of speeds keeps the sprites abreast, so they read as the surface of a ball and
// not as a cloud. A reach of 3.6 gives speeds of 18 to 19.8; divided by the drag of 5.5 that is
// 3.3 to 3.6 units, the range under linear drag. Change speed and drag together, or the shell no
// longer matches its reach.
Emitter FireworkShell(ParticleSprite sprite, float reach, int count, std::vector<Color> colors) {
    return {.Sprite = sprite,
            .Burst = count,
            .Cone = {60, 120},
            .Life = {0.7f, 0.95f},
            .Speed = {reach * 5, reach * 5.5f},
            .Drag = 5.5f,
            .Gravity = 4,
            .Size = {0.75f, 1.05f},
            .Angle = {0, 360},
            .Spin = {-240, 240},
            .SizeOverLife = kPop,
            .Tints = std::move(colors)};
}

Emitter Lightning(float reach, int count) {
    return {.Sprite = Bolt,
            .Facing = Facing::Outward,
            .Burst = count,
            .Cone = {55, 100},
            .Radius = reach * 0.2f,
            .Life = {0.18f, 0.32f},
            .Speed = reach,
            .Size = {reach * 0.38f, reach * 0.5f},
            .Stretch = 1.8f,
            .SizeOverLife = kPop};
}

// Bubbles grow until the end and do not shrink as kPop would make them. The colour holds for nine
// tenths of the life and then goes quickly, which looks like a bubble bursting. About 22 * 0.8, or
// 17 to 18, rise in all.
Emitter Bubbles(Color color, float radius) {
    return {.Sprite = Bubble,
            .Delay = 0.2f,
            .Rate = 22,
            .Duration = 0.8f,
            .Cone = 90,
            .Radius = {0, radius},
            .Life = {0.5f, 0.8f},
            .Gravity = -4,
            .Size = {0.35f, 0.75f},
            .SizeOverLife = {{0, 0.2f}, {1, 1}},
            .ColorOverLife = Fading(color, 0.9f)};
}

} // namespace

// The lives set the order in which the parts leave: the flash at 0.32 seconds, the burst at 0.46,
// the fireballs by 0.7, the smoke by 0.95, the debris by 1.2 and the scorch at 2.2. The fire heart
// takes the same size as the fireballs, since it does its own scaling down.
ParticleSystem& CarExplosion(Node& node) {
    return ComposeOnGround(node, {
                                     Scorch(4.2f),
                                     GroundRing(Ring, kRingCream, 6.8f),
                                     Smoke(kFire.Smoke, 4.4f, 9),
                                     Pop(Burst, kFire.Deep, 6.2f, 0.46f),
                                     Fireballs(kFire, 3.8f, 10),
                                     FireHeart(kFire, 3.8f),
                                     Sparks(kFire.Bright, 4, 10),
                                     Pop(Flash, kWhite, 4, 0.32f),
                                     Debris({kSteel, kIron, kRed, kTyre}, 4, 8),
                                 });
}

ParticleSystem& SmallExplosion(Node& node) {
    return ComposeOnGround(node, {
                                     GroundRing(Ring, kRingCream, 3.8f, 0.35f),
                                     Smoke(Lighter(kFire.Smoke, 0.35f), 2.3f, 5),
                                     Pop(Burst, kRed, 3.2f, 0.28f),
                                     Fireballs(kFire, 2, 6),
                                     Sparks(kFire.Bright, 2.4f, 6),
                                     Pop(Flash, kWhite, 2.2f, 0.2f),
                                 });
}

// Flak: a hard bang that leaves a wreath of dark smoke hanging.
ParticleSystem& AirBurst(Node& node) {
    // The flat cone around the horizontal spreads the puffs into a wreath.
    Emitter wreath = Aimed(Vec3::Up, {80, 100}, Smoke(kBlaze.Smoke, 3.4f, 10));
    // Smoke of this size would rise with a gravity of -6.8. At -1 it hangs where the shell burst.
    wreath.Gravity = -1;
    return Compose(node, {
                             wreath,
                             AirRing(kRingCream, 5.6f),
                             Pop(Burst, kFire.Deep, 4.4f, 0.3f),
                             Pop(Burst, kFire.Bright, 3, 0.27f),
                             Aimed(Vec3::Up, {40, 140}, Sparks(kFire.Deep, 4.5f, 18)),
                             Pop(Flash, kWhite, 3, 0.2f),
                         });
}

ParticleSystem& Firework(Node& node) {
    return Compose(node, {
                             Light(kAlienPink, 6, 0.4f),
                             AirRing(kWhite, 4.5f),
                             Aimed(Vec3::Up, {50, 130}, Sparks(kYellow, 4, 18)),
                             FireworkShell(Star, 3.6f, 12, {kYellow, kAlienPink, kGlass, kAcid}),
                             Delayed(0.1f, FireworkShell(Twinkle, 1.8f, 10, {kWhite, kCream})),
                             Delayed(0.4f, Twinkles({kWhite, kYellow, kPastelPink}, 3.4f, 14)),
                             Pop(Flash, kWhite, 3.6f, 0.24f),
                         });
}

// Two sets of fireballs make the shape: one runs out almost flat, at 75 to 90 degrees from
// straight up, and the other climbs as a column. Smoke waits 0.2 seconds, the same as the delay
// inside Afterburn, so the flash and the first flames show clearly before either begins.
ParticleSystem& BlazingExplosion(Node& node) {
    return ComposeOnGround(node, {
                                     Scorch(5.2f),
                                     GroundRing(Wave, kBlaze.Bright, 7),
                                     Delayed(0.2f, Smoke(kBlaze.Smoke, 4, 7)),
                                     Afterburn(kBlaze, 2.4f),
                                     Aimed(Vec3::Up, {75, 90}, Fireballs(kBlaze, 4, 10)),
                                     FireColumn(kBlaze, 4, 9),
                                     FireHeart(kBlaze, 4),
                                     Pop(Flash, kWhite, 4.6f, 0.24f),
                                 });
}

// Small delays make it feel heavy: smoke after 0.08 seconds, the column after 0.1 and a second
// ring after 0.12. That ring lives the default 0.45 seconds and ends at 0.57, about when the
// larger wave does at 0.55. When retiming one, keep the other in step.
ParticleSystem& BigBlast(Node& node) {
    return ComposeOnGround(node, {
                                     Scorch(7),
                                     GroundRing(Wave, kRingCream, 12, 0.55f),
                                     Delayed(0.12f, GroundRing(Ring, kFire.Bright, 9.5f)),
                                     Skirt(kDust, 9.5f, 18),
                                     Delayed(0.08f, Smoke(kFire.Smoke, 7, 12)),
                                     Pop(Burst, kBlaze.Deep, 9.5f, 0.42f),
                                     Pop(Burst, kFire.Deep, 7.8f, 0.38f),
                                     Fireballs(kFire, 5.8f, 13),
                                     Delayed(0.1f, FireColumn(kFire, 5.5f, 7)),
                                     FireHeart(kFire, 5.8f),
                                     Sparks(kFire.Bright, 6.5f, 16),
                                     Pop(Flash, kWhite, 7, 0.28f),
                                     Debris({kSoil, kIron, kTyre}, 6, 12),
                                 });
}

// Hugs the ground: more dust than fire.
ParticleSystem& LowBlast(Node& node) {
    // GroundRing is given the Burst sprite here, so the two stars lie flat and spread outward
    // where Pop would turn them to the viewer. They share 0.36 seconds, which keeps the bright one
    // inside the deep one throughout. The fireballs are aimed low, and there is no smoke to rise.
    return ComposeOnGround(node, {
                                     Scorch(3),
                                     GroundRing(Burst, kFire.Deep, 7, 0.36f),
                                     GroundRing(Burst, kFire.Bright, 5.2f, 0.36f),
                                     Skirt(kDust, 5, 13),
                                     Aimed(Vec3::Up, {70, 90}, Fireballs(kFire, 2.4f, 7)),
                                     Pop(Flash, kWhite, 2.4f, 0.18f),
                                     Debris({kSoil, Darker(kSoil)}, 2.4f, 6),
                                 });
}

// Like BigBlast but with no delays and no column, so everything goes off at once. The skirt and
// the larger burst share a size of 6.8, so that the dust and the star reach about equally far.
ParticleSystem& MediumBlast(Node& node) {
    return ComposeOnGround(node, {
                                     Scorch(4.8f),
                                     GroundRing(Wave, kRingCream, 8.4f),
                                     Skirt(kDust, 6.8f, 14),
                                     Smoke(kFire.Smoke, 4.6f, 8),
                                     Pop(Burst, kBlaze.Deep, 6.8f, 0.34f),
                                     Pop(Burst, kFire.Bright, 5.2f, 0.3f),
                                     Fireballs(kFire, 3.6f, 9),
                                     FireHeart(kFire, 3.6f),
                                     Sparks(kFire.Deep, 5.2f, 16),
                                     Pop(Flash, kWhite, 4.6f, 0.22f),
                                     Debris({kSoil, kIron}, 4.5f, 8),
                                 });
}

// Electric, so it has no fire, smoke or debris and leaves no mark. The twinkles last longest, and
// all is over within 0.7 seconds.
ParticleSystem& FlashBlast(Node& node) {
    return ComposeOnGround(node, {
                                     GroundRing(Wave, kPlasma.Bright, 7.5f, 0.4f),
                                     Light(kPlasma.Deep, 7, 0.35f),
                                     Delayed(0.06f, AirRing(kWhite, 5.6f)),
                                     Lightning(3.2f, 7),
                                     Pop(Burst, kPlasma.Deep, 4.6f, 0.32f),
                                     Pop(Burst, kPlasma.Bright, 3.3f, 0.3f),
                                     Twinkles({kWhite, kPlasma.Bright}, 3.2f, 10),
                                     Pop(Flash, kWhite, 5.4f, 0.26f),
                                 });
}

// Draws its breath in before it blows.
ParticleSystem& VoidBlast(Node& node) {
    // The time of the indrawn breath. The parts of the blast proper are delayed by it, so changing
    // this one value moves them together.
    constexpr float kBreath = 0.14f;
    // Lives 0.04 seconds longer than the breath, so the closing ring overlaps the blast and leaves
    // no empty moment between them.
    Emitter collapse = AirRing(kVoid.Bright, 8, kBreath + 0.04f);
    // Reverses the usual spread: the ring shrinks from 8 units to 0.8 and seems to be sucked in.
    collapse.SizeOverLife = {{0, 1}, {1, 0.1f}};
    Emitter vortex = GroundRing(Swirl, kVoid.Deep, 10, 0.8f);
    // Over its 0.8 seconds the swirl turns 420 * 0.8 = 336 degrees, almost one full round.
    vortex.Spin = 420;
    // The stain, the vortex and the two dark discs start at once and bridge the breath. The discs
    // last 0.55 seconds, and the delayed burst ends at 0.14 + 0.42 = 0.56, so the dark core stays
    // until the burst around it is spent.
    return ComposeOnGround(node, {
                                     Stain(kVoid.Smoke.WithAlpha(0.6f), 6),
                                     vortex,
                                     Delayed(kBreath, GroundRing(Ring, kVoid.Bright, 11)),
                                     collapse,
                                     Delayed(kBreath, Smoke(kVoid.Smoke, 6.4f, 11)),
                                     Delayed(kBreath, Pop(Burst, kVoid.Deep, 8.4f, 0.42f)),
                                     Delayed(kBreath, Fireballs(kVoid, 5.2f, 12)),
                                     Delayed(kBreath, Sparks(kVoid.Bright, 6, 14)),
                                     Pop(Disc, kVoid.Core, 3.1f, 0.55f),
                                     Pop(Disc, kInk, 2.7f, 0.55f),
                                 });
}

// The slime's cloud is Puff, so Fireballs throws blobs of gas here and not flames. The bubbles
// rise within 1.6 units of the centre, inside a stain 6 units wide, and the stain's 2.2 seconds
// outlast them; otherwise they would rise from bare ground.
ParticleSystem& AcidBlast(Node& node) {
    return ComposeOnGround(node, {
                                     Stain(kAcid.WithAlpha(0.85f), 6),
                                     GroundRing(Ring, kSlime.Core, 7),
                                     Smoke(kSlime.Smoke, 3.2f, 5),
                                     Pop(Splat, kGreen, 6.6f, 0.4f),
                                     Fireballs(kSlime, 3.4f, 8),
                                     Drops({kAcid, kSlime.Deep}, 3.6f, 16),
                                     Bubbles(kSlime.Core, 1.6f),
                                     Pop(Flash, kSlime.Core, 2.6f, 0.18f),
                                 });
}

// A car's explosion, with the aliens' own insides.
ParticleSystem& AlienDeath(Node& node) {
    // Drops take the place of the sparks and a coloured stain that of the scorch. Naming kAcid
    // twice gives it two of the three entries in the list of tints.
    return ComposeOnGround(node, {
                                     Stain(kAlien.WithAlpha(0.75f), 4.4f),
                                     GroundRing(Ring, kAcid, 7),
                                     Smoke(Color::Hex(0x8A55D0), 4.6f, 9),
                                     Pop(Burst, kAlienPink, 6.4f, 0.46f),
                                     Fireballs(kFire, 3.6f, 9),
                                     FireHeart(kFire, 3.6f),
                                     Drops({kAcid, kAcid, kAlienPink}, 4.4f, 14),
                                     Pop(Flash, kWhite, 4, 0.32f),
                                     Debris({kAlien, kAlienPink, kTooth}, 4, 9),
                                 });
}

// The table is static, so the span stays valid after the return. Only builders that take nothing
// but a node fit the Effect type; one that also needs a colour, such as EnergyFlash, cannot be
// listed. Shock, BombMarker and the two burning effects do not end by themselves, so whoever plays
// them from the pool has to stop them.
std::span<const NamedEffect> Pooled() {
    static constexpr NamedEffect kPooled[] = {
        {"explosion_01", CarExplosion},
        {"exp2", SmallExplosion},
        {"explosion_aerial_brizant_medium", AirBurst},
        {"explosion_aerial_firework_medium", Firework},
        {"explosion_blazing_medium", BlazingExplosion},
        {"explosion_brizant_big", BigBlast},
        {"explosion_brizant_low", LowBlast},
        {"explosion_brizant_medium", MediumBlast},
        {"explosion_flash_medium", FlashBlast},
        {"explosion_energy_evilBlack_big", VoidBlast},
        {"GFX_shockCharges_blue", Shock},
        {"explosion_accid_medium", AcidBlast},
        {"explosion_alien_death_01", AlienDeath},
        {"gfx_bombPlace_player", BombMarker},
        {"projectile_laser_small_alien_impact", AlienLaserImpact},
        {"projectile_laser_small_impact", LaserImpact},
        {"projectile_bullet_small_impact", BulletImpact},
        {"burning_blazingFire_medium", Burning},
        {"burning_blazingFire_evilBlack_medium", VoidBurning},
    };
    return kPooled;
}

} // namespace gm::effects
