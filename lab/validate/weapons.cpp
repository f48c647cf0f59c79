// What the guns, bullets and bombs take for granted of their templates. A breach here breaks the game far from its
// cause: a turret that fires for ever, a blast that divides by zero, a bomb that hurts nobody.

#include "content/kit/pool_builder.h"
#include "engine/scene/template.h"
#include "gameplay/cars/car.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/weapons/bombs/black_whole_bomb.h"
#include "gameplay/weapons/bombs/flame_bomb.h"
#include "gameplay/weapons/bombs/scatter_bombs.h"
#include "gameplay/weapons/bombs/spider_bomb.h"
#include "gameplay/weapons/bombs/sticky_flaming_scrap.h"
#include "gameplay/weapons/guns/bullet.h"
#include "gameplay/weapons/guns/explotion.h"
#include "gameplay/weapons/guns/gun_controller.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"
#include "gameplay/weapons/traps/trap_trigger.h"
#include "lab/validate/rule.h"

namespace gm::lab {
namespace {

// Built switched off, looked at, and thrown away.
class Built {
public:
    // A path without a template leaves _root empty. Get then gives null, and the caller's Require
    // reports the missing component instead of this constructor failing.
    explicit Built(std::string_view path) {
        if (const Template recipe = Templates::Load(path))
            _root = recipe.InstantiateWith([](Node& built) { built.SetActive(false); });
    }
    // The node goes at the end of the scope, so a Ref from Get is of use only while its Built
    // lives. The checks below therefore keep theirs in a named local.
    ~Built() {
        if (_root)
            _root->DestroyNow();
    }
    Built(const Built&) = delete;
    Built& operator=(const Built&) = delete;

    template <class T>
    Ref<T> Get() const {
        return _root ? _root->Get<T>() : nullptr;
    }

private:
    Ref<Node> _root;
};

// Serves bullets, bombs and explosion effects alike: the enum's type picks the PoolTemplatePath
// that is called.
template <class Kind>
std::string PathOf(Kind kind) {
    return PoolTemplatePath(kind);
}

void CheckExplosion(std::string_view owner, Pool::Exp effect) {
    if (effect == Pool::Exp::none)
        return;
    // The temporary Built lives until the whole statement ends, long enough for Get's result to be
    // turned into a bool.
    Require(bool(Built(PathOf(effect)).Get<Explotion>()), "{}: its explosion {} carries no Explotion", owner,
            Pool::Name(effect));
}

void CheckBullet(Pool::BulletType kind) {
    const std::string path = PathOf(kind);
    const Built built(path);
    const Ref<Bullet> bullet = built.Get<Bullet>();
    // Require hands back its condition, so a check can stop where the next lines would go through
    // a null Ref. Elsewhere the result is ignored, and one template can report several breaches.
    if (!Require(bool(bullet), "{} has no Bullet on its root", path))
        return;
    Require(bool(bullet->Rigidbody_RB), "{} has no body to push", path);
    Require(bullet->SpeedAcseleration > 0, "{} never leaves the muzzle", path);
    // Read "!A || B" as "if A, then B": the radii count only for a bullet that explodes. With
    // Explosion_On set, an Explosion_Radius of 5 and a Dmg_RadiusCheck of 0 still fail; with it
    // off, both may be 0.
    Require(!bullet->Explosion_On || (bullet->Explosion_Radius > 0 && bullet->Dmg_RadiusCheck > 0),
            "{}: a blast needs a radius above 0", path);
    CheckExplosion(path, bullet->Explosion_effect);
}

void CheckGun(const Gadgets_GunsConfig::Gun& gun) {
    const Built built(gun.Path);
    const Ref<Gun_Controller> controller = built.Get<Gun_Controller>();
    if (!Require(bool(controller), "{}: \"{}\" has no Gun_Controller on its root", gun.Name, gun.Path))
        return;
    Require(bool(controller->GNRpoint), "{} has no muzzle (GNRpoint)", gun.Path);
    Require(controller->BulletsNum > 0, "{} shoots no bullets", gun.Path);
    for (const Gadgets_GunsConfig::Gun::Upgrade& upgrade : gun.Upgrades) {
        Require(upgrade.ShootingRadius > 0 && upgrade.ShootingRate_Sec > 0, "{}: a level needs a range and a period",
                gun.Name);
        Require(upgrade.BulletType != Pool::BulletType::bulletType4_ForBomb,
                "{} fires the frag bombs' splinters, whose flags the bombs do not set", gun.Name);
    }
}

// An enemy's turret that sees no farther than its gun shoots keeps a target it can never let go of.
void CheckEnemyTurret(std::string_view path, const Gun_RotatePlatform& turret) {
    Require(!turret.RotatePlatform || turret.RotatePlatform_Sector > 0, "{}: a sector of 0 never lets the turret turn",
            path);
    // The gun's radius is the one set in the car's template, not an upgrade level from the config.
    // The comparison is strict: a radar of 20 fails against a gun of 20, and 21 passes. Empty
    // connectors are skipped.
    for (const Gun_RotatePlatform::ConnectorClass& connector : turret.Guns) {
        if (connector.Gun)
            Require(turret.Radar_Radius > connector.Gun->ShootingRadius,
                    "{}: the turret's Radar_Radius must exceed its gun's ShootingRadius", path);
    }
}

void CheckGunsAndTurrets(Session&) {
    for (const Pool::BulletType kind : EnumValues<Pool::BulletType>()) {
        // A bullet kind may lack a template and is then passed over. CheckBombs is stricter:
        // there, each kind but none must have one.
        if (kind != Pool::BulletType::none && Templates::Load(PathOf(kind)))
            CheckBullet(kind);
    }
    for (const Gadgets_GunsConfig::Gun& gun : Gadgets_GunsConfig::Instance().Guns)
        CheckGun(gun);
    for (const std::string& path : Templates::Paths()) {
        // Enemy cars are found by the start of their path alone, so one stored under another name
        // escapes the turret check. Those with no Car on the root, or no TopGunPlatform, pass
        // without a report.
        if (!path.starts_with("Pool/Car_Enemy"))
            continue;
        const Built built(path);
        if (const Ref<Car> car = built.Get<Car>(); car && car->TopGunPlatform)
            CheckEnemyTurret(path, *car->TopGunPlatform);
    }
}

void CheckScatter(std::string_view path, const Bomb& bomb) {
    // As gives null when the bomb is of another class, so a plain bomb passes through this
    // function and CheckSpecial untested. A new kind of bomb with rules of its own needs a block
    // like these.
    if (const auto frag = Ref<const Bomb>(bomb).As<const Frag_Bomb>()) {
        Require(frag->CountBullets > 0, "{} throws no fragments", path);
        Require(bool(Templates::Load(PathOf(frag->BulletType))), "{} throws fragments that the pool lacks", path);
    }
    if (const auto cluster = Ref<const Bomb>(bomb).As<const Cluster_Bomb>()) {
        Require(cluster->CountSrapsBombs > 0, "{} throws no bomblets", path);
        // The barred kind is always cluster_bomb6, whichever template is being checked: a cluster
        // that dropped clusters would set off blast after blast.
        Require(Pool::Name(cluster->BombScrpsDropAfterBoom) != Pool::Name(Pool::Bomb::cluster_bomb6) &&
                    bool(Templates::Load(PathOf(cluster->BombScrpsDropAfterBoom))),
                "{} throws a kind of bomb that the pool lacks, or itself", path);
    }
}

void CheckSpecial(std::string_view path, const Bomb& bomb) {
    if (const auto hole = Ref<const Bomb>(bomb).As<const BlackWhole_Bomb>()) {
        // A LifeTime of 2 with a LifeTimeBlackWhole of 6 passes; equal times fail.
        Require(hole->LifeTime > 0 && hole->LifeTime < hole->LifeTimeBlackWhole,
                "{}: the fuse must run out well before the hole closes", path);
        Require(hole->RadiusMagnetToBlackWhole > 0, "{} pulls nothing in", path);
    }
    if (const auto flame = Ref<const Bomb>(bomb).As<const Flame_Bomb>()) {
        Require(!flame->StickyFlamingScraps.empty(), "{} has no scraps to throw", path);
        for (const Ref<StickyFlamingScrap>& scrap : flame->StickyFlamingScraps) {
            // Built has switched the whole tree off, so the search must include inactive nodes to
            // find the relay. An empty entry in the list gives a null relay and fails the same
            // Require.
            const Ref<TrapTrigger> relay =
                scrap ? scrap->node().GetInChildren<TrapTrigger>(Include::Inactive) : nullptr;
            // The relay must point back at the very scrap it sits under; one wired to a
            // neighbouring scrap fails, though both exist. The null test comes first because the
            // rest reads through relay.
            Require(relay && relay->trap.Get() == scrap.Get() && relay->TriggerOnEnemy && relay->TriggerOnCivil,
                    "{}: every scrap needs a TrapTrigger that reports enemies and civil cars to it", path);
        }
    }
    if (const auto spider = Ref<const Bomb>(bomb).As<const Spider_Bomb>())
        Require(spider->MovementSpeed >= 1 && spider->RotationSpeed >= 30,
                "{}: a spider slower than a unit and thirty degrees a second never arrives", path);
}

void CheckBomb(Pool::Bomb kind) {
    const std::string path = PathOf(kind);
    const Built built(path);
    const Ref<Bomb> bomb = built.Get<Bomb>();
    if (!Require(bool(bomb), "{} has no Bomb on its root", path))
        return;
    Require(bool(bomb->Rigidbody_RB), "{} has no body", path);
    Require(bomb->SetEnemyDmg || bomb->SetCivilDmg, "{} hurts nobody: set SetEnemyDmg or SetCivilDmg", path);
    Require(!bomb->Explosion_On || (bomb->RadiusCheck > 0 && bomb->Explosion_Radius > 0),
            "{}: a blast needs a radius above 0", path);
    // Binds one kind only; the other bombs are free to show a BombPlace_Effect.
    Require(kind != Pool::Bomb::Bomb_ForDroneBombastik || bomb->BombPlace_Effect == Pool::Exp::none,
            "{} is switched on twice by its drone, so it must show no marker", path);
    CheckExplosion(path, bomb->Explosion_effect);
    CheckScatter(path, *bomb);
    CheckSpecial(path, *bomb);
}

void CheckBombs(Session&) {
    for (const Pool::Bomb kind : EnumValues<Pool::Bomb>()) {
        if (kind != Pool::Bomb::none)
            CheckBomb(kind);
    }
    // Checks the config table rather than the templates: an entry whose type has the value 3 must
    // carry the ID 3.
    for (const Bombs_Config::Bomb& entry : Bombs_Config::Instance().Bombs)
        Require(static_cast<int>(entry.type) == entry.ID, "bomb {}: its id must equal the value of its type", entry.ID);
}

// Constructing these two objects registers the rules, so the check functions need no other call
// here.
const Registered<Rule> kGuns("weapons/guns", {CheckGunsAndTurrets});
const Registered<Rule> kBombs("weapons/bombs", {CheckBombs});

} // namespace
} // namespace gm::lab
