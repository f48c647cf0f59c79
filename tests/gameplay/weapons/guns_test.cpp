#include "content/kit/pool_builder.h"
#include "content/sounds/sound_paths.h"
#include "engine/core/time.h"
#include "engine/particles/trail_renderer.h"
#include "engine/scene/template.h"
#include "engine/sound/sound.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/wired_items.h"
#include "gameplay/game/game.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/weapons/guns/bullet.h"
#include "gameplay/weapons/guns/gun_controller.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"
#include "weapon_arena.h"

namespace gm {
namespace {

using Hit = Car::DamageType;

using wired::kWeevil;
constexpr float kAhead = 7; // within the shortest range

class Turret : public WeaponArena {
protected:
    // The player's car with that gun on its roof, armed as the level arms it when play starts.
    Car_Player& DriveWithGun(int gunId) {
        Progress::cars().GetCarInfo(kWeevil)->SetGun(0, gunId);
        Car_Player& car = AddParkedPlayer(kWeevil);
        car.TopGunPlatform->node().SetActive(true);
        car.TopGunPlatform->GenerateGuns(car);
        RunFrames(3);
        car.SetEnemyGenerator(level().Enemy_Generator);
        return car;
    }

    static Gun_Controller& GunOn(const Car_Player& car) { return *car.TopGunPlatform->Guns.front().Gun; }
};

class EveryGun : public Turret, public testing::WithParamInterface<int> {};

// Every hit of kind Bullet, a whole number of the configured damage (a blast hits the struck car once more); the
// bullets that come back to the pool hit as well the next time.
TEST_P(EveryGun, ShootsTheEnemyAheadWithItsOwnBulletsAgainAndAgain) {
    const Gadgets_GunsConfig::Gun& config = *Gadgets_GunsConfig::Instance().GetGun_ID(GetParam());
    const Gadgets_GunsConfig::Gun::Upgrade& upgrade = config.Upgrades.front();
    Car_Enemy& enemy = Target({0, 0, kAhead}, Hit::Bullet);
    const Car_Player& car = DriveWithGun(GetParam());
    ASSERT_TRUE(car.TopGunPlatform->IsGunEquiped());
    const Gun_Controller& gun = GunOn(car);
    EXPECT_EQ(gun.BulletType, upgrade.BulletType);

    ASSERT_TRUE(RunUntil([&] { return Lost(enemy) > 0; }, 8)) << config.Name;
    EXPECT_TRUE(IsMultipleOf(Lost(enemy), upgrade.Damage)) << config.Name << " took " << Lost(enemy);

    const std::string_view list = Pool::Name(upgrade.BulletType);
    const auto fired = [&] { return Sound::TimesPlayed(gun.referenceSound) * gun.BulletsNum; };
    ASSERT_TRUE(RunUntil([&] { return fired() > Size(list); }, 10)) << config.Name;
    const int stock = Size(list);
    const float before = Lost(enemy);
    ASSERT_TRUE(RunUntil([&] { return Lost(enemy) > before; }, 6)) << config.Name;
    EXPECT_EQ(Size(list), stock) << config.Name << " made more bullets instead of using its own again";
    EXPECT_TRUE(IsMultipleOf(Lost(enemy), upgrade.Damage)) << config.Name;
    EXPECT_EQ(car.HP_CurrentPoints, car.HP_StartPoints) << config.Name << " hurt its own car";
}

INSTANTIATE_TEST_SUITE_P(OneToNine, EveryGun, testing::Range(1, 10));

TEST_F(Turret, AimsAtTheNearestLiveEnemyAndLetsTheDeadGo) {
    Car_Enemy& near = Target({-3, 0, 6}, Hit::Bullet);
    Car_Enemy& far = Target({4, 0, 9}, Hit::Bullet);
    AddDummy({0, 0, 60}); // beyond the radar
    const Car_Player& car = DriveWithGun(1);
    RunSeconds(0.6f);
    EXPECT_EQ(car.TopGunPlatform->Target.Get(), &near.node());
    near.DeathFunctional();
    RunSeconds(0.6f);
    EXPECT_EQ(car.TopGunPlatform->Target.Get(), &far.node());
    far.node().Destroy();
    RunSeconds(0.6f);
    EXPECT_FALSE(car.TopGunPlatform->Target);
}

// The basket holds the guns' fire and keeps the turret still; letting it go brings both back.
TEST_F(Turret, HoldsFireWhileItCarriesABasket) {
    Car_Enemy& enemy = Target({0, 0, kAhead}, Hit::Bullet);
    const Car_Player& car = DriveWithGun(2);
    car.TopGunPlatform->ShowBasket();
    RunSeconds(4.5f);
    EXPECT_EQ(Lost(enemy), 0);
    car.TopGunPlatform->HideBasket();
    EXPECT_TRUE(RunUntil([&] { return Lost(enemy) > 0; }, 3));
}

// A revive arms the turret again while it carries a card key: three seconds on, it still holds its fire.
TEST_F(Turret, ARevivedCarsBasketStillHoldsFire) {
    Target({0, 0, kAhead}, Hit::Bullet);
    Car_Player& car = DriveWithGun(2);
    const std::string& shot = GunOn(car).referenceSound;
    ASSERT_TRUE(RunUntil([&] { return Sound::TimesPlayed(shot) > 0; }, 4));
    car.TopGunPlatform->ShowBasket();
    car.SetEnemyGenerator(level().Enemy_Generator);
    const int before = Sound::TimesPlayed(shot);
    RunSeconds(4.5f);
    EXPECT_EQ(Sound::TimesPlayed(shot), before);
}

// Switched off in the middle of a rebuild, the turret must take the next one.
TEST_F(Turret, ARebuildCutShortByDisablingDoesNotBlockTheNext) {
    const Car_Player& car = DriveWithGun(3);
    Gun_RotatePlatform& turret = *car.TopGunPlatform;
    Game::currentState = Game::GameState::Garage;
    Progress::cars().GetCarInfo(kWeevil)->SetGun(0, 8);
    turret.ReInit(kWeevil);
    EXPECT_TRUE(turret.IsReInitingGuns());
    turret.node().SetActive(false);
    turret.node().SetActive(true);
    EXPECT_FALSE(turret.IsReInitingGuns());

    turret.ReInit(kWeevil);
    EXPECT_TRUE(turret.IsReInitingGuns());
    RunSeconds(2.2f);
    EXPECT_FALSE(turret.IsReInitingGuns());
    ASSERT_TRUE(turret.IsGunEquiped());
    EXPECT_EQ(turret.Guns.front().Gun->BulletType, Pool::BulletType::Bullet_Gun_08);
}

TEST_F(Turret, AnEmptySlotClearsTheConnectorAndAMissingGunIsNotHalfBuilt) {
    const Car_Player& car = DriveWithGun(4);
    Gun_RotatePlatform& turret = *car.TopGunPlatform;
    Progress::cars().GetCarInfo(kWeevil)->SetGun(0, 0);
    turret.ReInitGuns(kWeevil);
    EXPECT_FALSE(turret.IsGunEquiped());
    EXPECT_EQ(turret.Guns.front().Connector->ChildCount(), 0);

    Progress::cars().GetCarInfo(kWeevil)->SetGun(0, 77);
    turret.ReInitGuns(kWeevil);
    ExpectError("77");
    EXPECT_FALSE(turret.IsGunEquiped());
    EXPECT_EQ(turret.Guns.front().Connector->ChildCount(), 0);
}

// A gun's volleys against a target that stands still, as frames between their first shots.
struct VolleyCase {
    const char* Name;
    float Period, WindUp;
    int Burst;       // shots a volley; 0 is one shot
    int FramesApart; // from one volley's first shot to the next one's
};

// A gun on a stand aimed at an enemy that stands 6 units ahead; it sounds each shot.
class GunOnStand : public WeaponArena {
protected:
    Gun_Controller& Mount(float period) {
        Car_Enemy& enemy = Target({0, 0, 6}, Hit::Bullet);
        Node& mount = arena().AddChild("gun");
        mount.SetPosition({0, 1, 0});
        auto& gun = mount.Add<Gun_Controller>();
        gun.GNRpoint = mount;
        gun.Init(Pool::BulletType::Bullet_Gun_01, period, 1, 10);
        gun.referenceSound = sounds::kGunTank;
        gun.SetTarget(enemy.node(), 6);
        return gun;
    }
};

class Volleys : public GunOnStand, public testing::WithParamInterface<VolleyCase> {};

TEST_P(Volleys, ComeEveryPeriodAndBurstAndOneFrame) {
    const VolleyCase& volley = GetParam();
    Gun_Controller& gun = Mount(volley.Period);
    gun.freezTimeBeforeShoot = volley.WindUp;
    gun.LineBullets = volley.Burst;
    gun.TimeInLineToNext = 0.1f;
    gun.Activate(true);

    std::vector<int64_t> shots;
    const int64_t start = Time::FrameCount();
    for (int played = 0; shots.size() < 2 * static_cast<std::size_t>(std::max(volley.Burst, 1));) {
        ASSERT_LT(Time::FrameCount() - start, 60 * 5) << "the gun stopped firing";
        RunFrames();
        if (const int now = Sound::TimesPlayed(gun.referenceSound); now > played) {
            shots.push_back(Time::FrameCount());
            played = now;
        }
    }
    EXPECT_EQ(shots[std::max(volley.Burst, 1)] - shots[0], volley.FramesApart) << volley.Name;
}

INSTANTIATE_TEST_SUITE_P(Guns, Volleys,
                         testing::Values(VolleyCase{"a burst of three", 1, 0, 3, 78 + 1},
                                         VolleyCase{"a wind-up longer than the period", 0.5f, 1, 0, 60 + 1}),
                         [](const auto& info) { return std::string(info.param.Burst ? "Burst" : "LongWindUp"); });

// The reload sounds the period less its animation after the shot: on the shot's own frame when the animation takes
// the whole period or more.
TEST_F(GunOnStand, TheReloadComesThePeriodLessItsAnimationAfterTheShot) {
    struct Case {
        float Period, Reload;
        int FramesAfterShot;
    };
    Gun_Controller& gun = Mount(1);
    gun.soundReload = sounds::kGunReload;
    for (const Case& c : {Case{1, 0.5f, 30}, Case{1, 1, 0}, Case{0.5f, 1, 0}}) {
        gun.ShootingRate_Sec = c.Period;
        gun.ReloadAnimation_Sec = c.Reload;
        const int shots = Sound::TimesPlayed(gun.referenceSound);
        const int reloads = Sound::TimesPlayed(gun.soundReload);
        gun.Activate(true);
        ASSERT_TRUE(RunUntil([&] { return Sound::TimesPlayed(gun.referenceSound) > shots; }, 2));
        const int64_t shot = Time::FrameCount();
        ASSERT_TRUE(RunUntil([&] { return Sound::TimesPlayed(gun.soundReload) > reloads; }, 2));
        EXPECT_EQ(Time::FrameCount() - shot, c.FramesAfterShot) << c.Period << " s, " << c.Reload << " s";
        gun.Activate(false);
    }
}

class Bullets : public WeaponArena {
protected:
    // A bullet of that kind leaving `from` toward `to`, as the player's gun fires it.
    Bullet& Fire(Pool::BulletType kind, Vec3 from, Vec3 to, float dmg, Ref<Car> author) {
        Node& shot = *Pool::GetBulletByType(kind);
        shot.SetPose(from, Quat::LookRotation(to - from));
        Bullet& bullet = *shot.Get<Bullet>();
        bullet.Init(nullptr, dmg, false);
        bullet.BulletFromCar = author;
        return bullet;
    }
};

// In a level the blast gives every enemy and civil car the bullet's full damage, and the struck one once more.
TEST_F(Bullets, ABlastHitsEveryCarAroundInFullAndTheStruckOneTwice) {
    Car_Enemy& struck = Target({0, 0, 6}, Hit::Bullet);
    Car_Enemy& beside = Target({2.2f, 0, 6.5f}, Hit::Bullet);
    RunSeconds(1); // at rest, as a parked car is
    const Bullet& cannonShell = Fire(Pool::BulletType::Bullet_Gun_03, {0, 0.9f, 0}, {0, 0.9f, 6}, 20, nullptr);
    ASSERT_TRUE(cannonShell.Explosion_On);
    ASSERT_TRUE(RunUntil([&] { return Lost(struck) > 0; }, 2));
    RunFrames(2);
    EXPECT_FLOAT_EQ(Lost(struck), 40);
    EXPECT_FLOAT_EQ(Lost(beside), 20);
    EXPECT_FALSE(cannonShell.node().IsActiveSelf()) << "back in the pool";
}

// The railgun's beam outlives its shot: it stays reaching to the car, and the shot takes it back when fired again.
TEST_F(Bullets, ATrailStaysWhereTheShotStruckUntilTheShotFliesAgain) {
    Car_Enemy& struck = Target({0, 0, 10}, Hit::Bullet);
    Bullet& slug = Fire(Pool::BulletType::Bullet_Gun_08, {0, 0.9f, 0}, {0, 0.9f, 10}, 20, nullptr);
    const Ref<TrailRenderer> beam = slug.node().GetInChildren<TrailRenderer>();
    ASSERT_TRUE(beam);
    ASSERT_TRUE(RunUntil([&] { return Lost(struck) > 0; }, 2));
    RunFrames();
    EXPECT_FALSE(slug.node().IsActiveSelf());
    EXPECT_TRUE(beam->node().IsActive());
    EXPECT_FALSE(beam->node().IsWithin(slug.node()));
    EXPECT_NEAR(beam->node().Position().z, 9, 0.5f) << "at the car's nose";

    Bullet& again = Fire(Pool::BulletType::Bullet_Gun_08, {0, 5, 0}, {0, 5, 10}, 20, nullptr);
    ASSERT_EQ(&again, &slug) << "the same shot from the pool";
    EXPECT_TRUE(beam->node().IsWithin(slug.node()));
    EXPECT_EQ(beam->node().Position(), slug.node().Position());
}

TEST_F(Bullets, AShotThatHitsNothingEndsOnItsFuseWhereItIs) {
    const Bullet& shot = Fire(Pool::BulletType::Bullet_Gun_01, {0, 6, 0}, {0, 12, 10}, 5, nullptr);
    ASSERT_GT(shot.LifeTime, 0);
    RunSeconds(shot.LifeTime - 0.1f);
    EXPECT_TRUE(shot.node().IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(shot.node().IsActiveSelf());
}

TEST_F(Bullets, AHomingRocketTurnsAfterTheTarget) {
    Car_Enemy& enemy = Target({8, 0, 10}, Hit::Bullet);
    RunSeconds(1);
    Bullet& rocket = Fire(Pool::BulletType::Bullet_Gun_05, {0, 1, 0}, {0, 1, 10}, 30, nullptr);
    rocket.Target = enemy.node();
    EXPECT_TRUE(RunUntil([&] { return Lost(enemy) > 0; }, 3));
}

} // namespace
} // namespace gm

namespace gm {
namespace {

// An alien's turret hunts the player's car alone, and its bullets hurt only that car.
TEST_F(Turret, AnAliensGunShootsThePlayer) {
    Car_Player& player = AddParkedPlayer(kWeevil, {0, 0, 9});
    Node& spitter =
        Templates::Load(PoolTemplatePath(Pool::Enemy::enemy_02_01)).Instantiate({0, 0.3f, 0}, Quat::Identity);
    Car_Enemy& alien = *spitter.Get<Car_Enemy>();
    alien.Init([](Car&) {}, true);
    alien.CanGo = false;
    Car_Enemy& bystander = Target({2.5f, 0, 5}, Hit::Bullet);
    ASSERT_TRUE(alien.TopGunPlatform && alien.TopGunPlatform->node().IsActive());
    ASSERT_TRUE(RunUntil([&] { return player.HP_CurrentPoints < player.HP_StartPoints; }, 8));
    EXPECT_EQ(alien.TopGunPlatform->Target.Get(), &player.node());
    EXPECT_EQ(Lost(bystander), 0);
}

} // namespace
} // namespace gm

namespace gm {
namespace {

TEST_F(Turret, TheIroncladsMainGunShootsOnItsOwn) {
    constexpr int kIronclad = 4;
    Car_Enemy& enemy = Target({0, 0, 9}, Hit::Bullet);
    Car_Player& car = AddParkedPlayer(kIronclad);
    ASSERT_TRUE(car.ConstructGunPlatform);
    car.SetEnemyGenerator(level().Enemy_Generator);
    const Gun_Controller& gun = *car.ConstructGunPlatform->Guns.front().Gun;
    ASSERT_TRUE(RunUntil([&] { return Lost(enemy) > 0; }, 8));
    EXPECT_TRUE(IsMultipleOf(Lost(enemy), gun.Damage)) << Lost(enemy);
}

} // namespace
} // namespace gm
