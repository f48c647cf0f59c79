// The roof guns, "Guns/<name>". Damage, period, range and bullet come from the guns' configuration; how a gun shoots
// its volley, and how it looks and sounds doing it, is here.

#include "content/effects/effects.h"
#include "content/models/items/items.h"
#include "content/sounds/sound_paths.h"
#include "content/templates/weapons/weapons.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "gameplay/game/game.h"
#include "gameplay/weapons/guns/gun_controller.h"
#include "gameplay/weapons/weapons_anim.h"

namespace gm {
namespace {

using namespace sounds;
using namespace palette;

// Turns a table of gun looks into registered templates. For each row the builder adds the gun's
// model, copies the row's volley settings into a Gun_Controller, puts a flash on the muzzle and
// gives the gun an animator with its firing and reloading motions. The controller and the animator
// are fed from the same row, so the timing of the shot and the motion that shows it agree. A new
// gun needs a row here and a model under its Id with parts named "muzzle" and "barrel".
enum class Flash { Muzzle, Cannon, Energy };

// A row names just what differs from these defaults. Zero in WindUp, Spin or ReloadSeconds leaves
// the matching motion out of the animator.
struct GunLook {
    int Id;
    std::string_view Template;
    Path Shot;
    Path Reload = "";
    Flash Kind = Flash::Muzzle;
    Color Glow = kWhite; // of an energy flash
    int Fan = 1;         // bullets in a shot
    int FanAngle = 0;    // degrees between them
    int Burst = 0;       // shots in a volley
    float BurstGap = 0;  // seconds
    float WindUp = 0;    // seconds of warning before a volley
    float ReloadSeconds = 0;
    float Recoil = 0.15f; // how far the barrel kicks back
    float Spin = 0;       // degrees the barrel turns with each shot
};

// The fields of a row must keep the order in which GunLook declares them, as designated
// initializers require.
constexpr GunLook kGuns[] = {
    {.Id = 1, .Template = "Guns/machine_gun", .Shot = kGunMachineGun, .Burst = 3, .BurstGap = 0.07f, .Recoil = 0.08f},
    {.Id = 2,
     .Template = "Guns/shotgun",
     .Shot = kGunShotgun,
     .Reload = kGunReload,
     .Kind = Flash::Cannon,
     .Fan = 5,
     .FanAngle = 7,
     .ReloadSeconds = 0.45f,
     .Recoil = 0.3f},
    {.Id = 3,
     .Template = "Guns/cannon",
     .Shot = kGunCannon,
     .Reload = kGunReload,
     .Kind = Flash::Cannon,
     .WindUp = 0.2f,
     .ReloadSeconds = 0.6f,
     .Recoil = 0.4f},
    {.Id = 4, .Template = "Guns/minigun", .Shot = kGunMinigun, .Recoil = 0.04f, .Spin = 72},
    {.Id = 5,
     .Template = "Guns/rocket_launcher",
     .Shot = kGunRocket,
     .Reload = kGunReload,
     .Kind = Flash::Cannon,
     .Burst = 2,
     .BurstGap = 0.18f,
     .ReloadSeconds = 0.7f,
     .Recoil = 0.12f},
    {.Id = 6, .Template = "Guns/laser", .Shot = kGunLaser, .Kind = Flash::Energy, .Glow = kRed, .Recoil = 0.05f},
    {.Id = 7,
     .Template = "Guns/acid_gun",
     .Shot = kGunAcid,
     .Kind = Flash::Energy,
     .Glow = kAcid,
     .Fan = 2,
     .FanAngle = 6,
     .Recoil = 0.18f},
    {.Id = 8,
     .Template = "Guns/railgun",
     .Shot = kGunRailgun,
     .Reload = kGunReloadEnergy,
     .Kind = Flash::Energy,
     .Glow = kGlass,
     .WindUp = 0.45f,
     .ReloadSeconds = 0.8f,
     .Recoil = 0.35f},
    {.Id = 9,
     .Template = "Guns/megablaster",
     .Shot = kGunMegablaster,
     .Reload = kGunReloadEnergy,
     .Kind = Flash::Energy,
     .Glow = kAlienPink,
     .Fan = 3,
     .FanAngle = 10,
     .WindUp = 0.25f,
     .ReloadSeconds = 0.5f,
     .Recoil = 0.25f},
};

ParticleSystem& AddFlash(Node& muzzle, const GunLook& look) {
    Node& node = muzzle.AddChild("flash");
    ParticleSystem& flash = look.Kind == Flash::Muzzle   ? effects::MuzzleFlash(node)
                            : look.Kind == Flash::Cannon ? effects::CannonFlash(node)
                                                         : effects::EnergyFlash(node, look.Glow);
    // The fire clip plays the flash at the moment of the kick; otherwise it would also go off when
    // the gun is enabled.
    flash.PlayOnEnable = false;
    return flash;
}

// A warning swell, the kick of each shot with its flash, and the barrel's return on reload.
void Animate(Gun_Controller& gun, Node& barrel, ParticleSystem& flash, const GunLook& look) {
    auto& animator = gun.node().Add<Animator>();
    animator.AddState("ready");
    AnimState& fire = animator.AddState("fire");
    const float kick = look.WindUp;
    // The cannon, with a wind-up of 0.2 and a recoil of 0.4, holds its barrel still until 0.2, has
    // it 0.4 back at 0.25 and home again at 0.42. The flash goes off at 0.2, as the barrel starts
    // back.
    fire.Move(
            barrel,
            {{0, {}}, {kick, {}}, {kick + 0.05f, Vec3::Back * look.Recoil, Ease::Out}, {kick + 0.22f, {}, Ease::InOut}})
        .At(kick, Bind(&flash, &ParticleSystem::Play));
    // Without a wind-up, the rest key and the swollen key would both fall at time 0, so the swell
    // is left out.
    if (look.WindUp > 0)
        fire.Stretch(barrel, {{0, Vec3::One}, {kick, {1.25f, 1.25f, 0.9f}, Ease::In}, {kick + 0.1f, Vec3::One}});
    // The clip starts from zero at each shot. The minigun's 72 degrees is a fifth of a turn, so a
    // barrel whose shape repeats five times round shows no jump.
    if (look.Spin > 0)
        fire.Turn(barrel, {{0, {}}, {0.12f, {0, 0, look.Spin}}});
    // The machine gun's shots come 0.07 seconds apart while its clip lasts 0.22, so a trigger can
    // arrive before "ready" is reached. A transition out of "ready" alone would have to wait.
    animator.AddTransition(kAnyState, "fire").OnTrigger(weapons_anim::kIsAttack);
    animator.AddTransition("fire", "ready").AtEnd();
    if (look.ReloadSeconds > 0) {
        // For the railgun the barrel is drawn back 0.21, which is 0.6 of its recoil, by 0.32
        // seconds and is home at 0.8.
        animator.AddState("reload").Move(barrel, {{0, {}},
                                                  {look.ReloadSeconds * 0.4f, Vec3::Back * look.Recoil * 0.6f},
                                                  {look.ReloadSeconds, {}, Ease::Overshoot}});
        animator.AddTransition(kAnyState, "reload").OnTrigger(weapons_anim::kIsReload);
        animator.AddTransition("reload", "ready").AtEnd();
    }
    gun.ShootAnimator = animator;
}

void BuildGun(Node& root, const GunLook& look) {
    // Read once, as the gun is built: a later change of scene does not swap the model.
    const auto detail = Game::currentGameScene == Game::Scenes::Garage ? models::Detail::Fine : models::Detail::Light;
    Node& art = models::Add(root, "art", models::items::Gun(look.Id), detail);
    auto& gun = root.Add<Gun_Controller>();
    gun.GNRpoint = models::PartOf(art, "muzzle");
    gun.referenceSound = look.Shot;
    gun.soundReload = look.Reload;
    gun.BulletsNum = look.Fan;
    gun.BulletsRotate = look.FanAngle;
    gun.LineBullets = look.Burst;
    gun.TimeInLineToNext = look.BurstGap;
    // The same WindUp places the kick in Animate, so the shot and the flash stay in step. Change
    // it in the table, not here.
    gun.freezTimeBeforeShoot = look.WindUp;
    gun.OnceAnimShoot = look.WindUp > 0; // the swell warns of the whole volley
    gun.ReloadAnimation_Sec = look.ReloadSeconds;
    // GNRpoint must be set by now, since the flash is built as a child of that muzzle.
    Animate(gun, models::PartOf(art, "barrel"), AddFlash(*gun.GNRpoint, look), look);
}

} // namespace

void RegisterGuns() {
    // The loop variable has to be a reference: the lambda keeps the address of the row and uses it
    // long after the loop, which is sound because the table lasts as long as the program.
    for (const GunLook& look : kGuns)
        Templates::Register(std::string(look.Template), [&look](Node& root) { BuildGun(root, look); });
}

} // namespace gm
