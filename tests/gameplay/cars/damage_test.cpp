/*
 * Deals damage to cars by direct calls and by real bites, and follows what comes of it: health
 * lost, kills counted by the level, sounds and effects, scraps, and the way back to the pool.
 * AddCarOfType supplies attackers and victims of a given kind, far enough apart not to interfere.
 * Tables of cases then run through the pairs of cars and the types of damage. Many checks strike,
 * shock or burn a car twice, because a repeated blow must not count or stack.
 */
#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/sound/sound.h"
#include "gameplay/cars/car_eat_trigger.h"
#include "gameplay/cars/car_on_car_effect.h"
#include "gameplay/cars/car_scrap.h"
#include "gameplay/hud/bar_system.h"
#include "support/arena_test.h"

namespace gm {
namespace {

using Hit = Car::DamageType;
using enum ActorType;

class CarDamage : public ArenaTest {
protected:
    // Null for None. Each stands well apart from the last.
    Ref<Car> AddCarOfType(ActorType type) {
        // Rows of twenty, 7 units apart both ways, with whole-number division choosing the row.
        // The first car stands at x = -70, z = 20, the twentieth at x = 63, and the next starts a
        // new row at x = -70, z = 27. None uses up a place too.
        const Vec3 place{-70.f + _placed % 20 * 7, 0, 20.f + _placed / 20 * 7};
        ++_placed;
        if (type == None)
            return nullptr;
        if (type == Player)
            return AddParkedPlayer(0, place);
        Car& car = AddDummy(place);
        // Apart from the player, each kind is an enemy car that only carries another label, so
        // these tests show what the label decides and not what a real civil car or boss would do.
        car.CurrentActorType = type;
        return car;
    }

    // Counts over the whole scene, not for one car, so a test that expects 0 must have let the
    // effects on all its cars end.
    static int EffectsOnCars() { return static_cast<int>(FindComponents<Car_OnCar_Effect>().size()); }

private:
    int _placed = 0;
};

TEST_F(CarDamage, TheAttackersKindDecidesTheAmount) {
    // Negative marks in the table for losses that are fields of the attacker. They are swapped for
    // the real value inside the loop, so the table need not change when those fields are tuned.
    constexpr float kAsEnemyOnEnemy = -1, kAsEnemyOnCivil = -2;
    const std::tuple<ActorType, ActorType, float> cases[] = {{Enemy, Player, 10},
                                                             {Enemy, Enemy, kAsEnemyOnEnemy},
                                                             {Enemy, Civil, kAsEnemyOnCivil},
                                                             {Boss, Civil, 10},
                                                             {Enemy, Boss, 0},
                                                             {Minion, Boss, 0},
                                                             {Enemy, Minion, 0},
                                                             {Boss, Minion, 0},
                                                             {Minion, Minion, 10},
                                                             {None, Boss, 10}};
    // The entries are taken by value, so that loss can be overwritten without touching the table.
    for (auto [attackerType, victimType, loss] : cases) {
        const Ref<Car> attacker = AddCarOfType(attackerType), victim = AddCarOfType(victimType);
        if (loss < 0) {
            const Car_Enemy& enemy = *attacker.As<Car_Enemy>();
            loss = loss == kAsEnemyOnEnemy ? enemy.EatDmgEnemyPerFrame : enemy.EatDmgCivilPerFrame;
        }
        victim->GetDmgByType(nullptr, Hit::Bomb, 10, attacker);
        EXPECT_NEAR(victim->HP_StartPoints - victim->HP_CurrentPoints, loss, 1e-4)
            << EnumName(attackerType) << " on " << EnumName(victimType);
    }
}

TEST_F(CarDamage, EachKillIsReportedOnceByItsKind) {
    using Counts = std::array<int, 5>; // enemies, civil cars; then enemies by bomb, gun and turbo bite
    // A kill by gun or turbo bite adds to its own count alone, while a bomb from the player adds
    // to both the bombs and the enemies. A bomb from nobody still counts as a kill, but not as one
    // by bomb. A ram counts only when the player is behind it, and a boss does not count at all.
    const std::tuple<Hit, ActorType, ActorType, Counts> cases[] = {{Hit::Eat, Player, Enemy, {1, 0, 0, 0, 0}},
                                                                   {Hit::Eat, Player, Civil, {0, 1, 0, 0, 0}},
                                                                   {Hit::Bomb, Player, Enemy, {1, 0, 1, 0, 0}},
                                                                   {Hit::Bomb, None, Enemy, {1, 0, 0, 0, 0}},
                                                                   {Hit::Bomb, None, Civil, {0, 1, 0, 0, 0}},
                                                                   {Hit::Ram, Player, Enemy, {1, 0, 0, 0, 0}},
                                                                   {Hit::Bullet, Player, Enemy, {0, 0, 0, 1, 0}},
                                                                   {Hit::EatTuboBite, None, Enemy, {0, 0, 0, 0, 1}},
                                                                   {Hit::Ram, None, Enemy, {}},
                                                                   {Hit::Bullet, Player, Civil, {}},
                                                                   {Hit::Flame, Player, Enemy, {}},
                                                                   {Hit::Eat, Player, Boss, {}}};
    const Ref<Car> player = AddCarOfType(Player);
    Level_Controller& run = level();
    for (const auto& [hit, attackerType, victimType, expected] : cases) {
        const Ref<Car> victim = AddCarOfType(victimType);
        int deaths = 0;
        victim->Init([&](Car&) { ++deaths; });
        // The second blow lands on a car that is already dead and must change neither the counts
        // nor the number of deaths.
        for (int blow = 0; blow < 2; ++blow)
            victim->GetDmgByType(nullptr, hit, 1000, attackerType == Player ? player : nullptr);

        // Reading a count also sets it back to 0, so each case starts from nothing although the
        // level is shared.
        const auto take = [](int& count) { return std::exchange(count, 0); };
        const Counts counts{take(run._killedCount_Enemies_ByPlayer), take(run._killedCount_Civils_ByPlayer),
                            take(run._killedCount_Enemies_ByPlayer_ByBombs),
                            take(run._killedCount_Enemies_ByPlayer_ByGuns),
                            take(run._killedCount_Enemies_ByPlayer_ByMegaBite)};
        EXPECT_EQ(counts, expected) << EnumName(hit) << " on " << EnumName(victimType);
        EXPECT_EQ(deaths, 1);
        // The blow of 1000 is far more than the car has, and health must stop at 0.
        EXPECT_EQ(victim->HP_CurrentPoints, 0);
    }
}

TEST_F(CarDamage, ABiteIsSeenAndHeardAndTheWreckIsNoObstacle) {
    Car_Enemy& prey = AddDummy({0, 0, 8});
    Car_Player& car = AddPlayer();
    ASSERT_TRUE(RunUntil([&] { return prey.HP_CurrentPoints < 40; }, 2));
    EXPECT_TRUE(car.EatAnimator->IsIn("chew"));
    EXPECT_GT(Sound::TimesPlayed(sounds::kBite), 0);
    EXPECT_TRUE(prey.BiteScrapsParticleSystem->IsPlaying());
    // The bar shows the share of health that is left. The tolerance leaves room for it to lag a
    // little behind.
    EXPECT_NEAR(prey.barSystem->Value(), prey.HP_CurrentPoints / prey.HP_StartPoints, 0.05f);

    ASSERT_TRUE(RunUntil([&] { return prey.IsDeath; }, 2));
    RunSeconds(0.7f);
    // The player drove up from behind, so being past the wreck means that it went through and was
    // not stopped.
    EXPECT_GT(car.node().Position().z, prey.node().Position().z);
    RunSeconds(0.7f);
    EXPECT_TRUE(car.EatAnimator->IsIn("pant"));
}

TEST_F(CarDamage, EnemiesBiteThePlayerButNotEachOther) {
    Car_Player& car = AddParkedPlayer();
    // The two enemies stand 2.7 units apart, closer than the 2.9 between the first one and the
    // player. If they bit each other, the first would lose health here, since the longer reach is
    // enough to hurt the player.
    Car_Enemy& first = AddDummy({0, 0, -2.9f});
    AddDummy({0, 0, -5.6f});
    RunSeconds(0.5f);
    EXPECT_LT(car.HP_CurrentPoints, car.HP_StartPoints);
    EXPECT_TRUE(level()._isPlayerWasDamaged);
    EXPECT_EQ(first.HP_CurrentPoints, first.HP_StartPoints);
}

TEST_F(CarDamage, ScrapsFlyOrDropAndThePoolGetsAWholeCarBack) {
    Car& car = AddDummy({});
    const Car_Scrap& scrap = *car.Scraps.front();
    const Vec3 home = scrap.node().LocalPosition();
    // One car goes through all three deaths, so whatever the reset leaves behind would spoil the
    // next turn.
    for (const Hit hit : {Hit::Bomb, Hit::Collision, Hit::Eat}) {
        RunFrames(5);
        // The car is slowed before it dies, so that the check on IsDecelerating further down has
        // something to clear.
        car.DoDeceleration(50);
        car.GetDmgByType(nullptr, hit, 1000, nullptr);
        RunSeconds(0.4f);
        // A bomb or a bite throws the scraps up, and a collision lets them drop.
        EXPECT_EQ(scrap.node().Position().y > 2, hit != Hit::Collision) << EnumName(hit);
        RunSeconds(2.3f);
        EXPECT_EQ(scrap.Art->LocalScale(), Vec3::Zero);

        // Switching the car off and on and calling Init again is the way a pooled car returns.
        // After it the layer, the hidden scraps and their place and size must be as they were at
        // first.
        car.node().SetActive(false);
        car.node().SetActive(true);
        car.Init(nullptr);
        EXPECT_FALSE(car.IsDecelerating());
        EXPECT_EQ(car.node().Layer(), 9);
        EXPECT_TRUE(car.Scraps_ListOff.front()->IsActive() && !car.Scraps_Container->IsActive());
        EXPECT_EQ(scrap.node().LocalPosition(), home);
        EXPECT_EQ(scrap.Art->LocalScale(), Vec3::One);
    }
}

TEST_F(CarDamage, AShockClosesTheMouthAndNeverReopensAWrecks) {
    for (const bool dies : {false, true}) {
        Car& car = *AddCarOfType(Enemy);
        RunFrames();
        car.Shocker(0.5f, 0);
        // A second shock during the first must not leave an extra effect behind, nor keep the
        // mouth shut for good.
        car.Shocker(0.5f, 0);
        RunFrames(3);
        EXPECT_TRUE(car.shocked && !car.EatTrigger->IsActivated());
        if (dies)
            car.DeathFunctional();
        // The end of the shock opens the mouth again, but if the car died meanwhile it has to stay
        // closed, or a wreck could bite.
        RunSeconds(1.6f);
        EXPECT_FALSE(car.shocked);
        EXPECT_EQ(car.EatTrigger->IsActivated(), !dies);
        EXPECT_EQ(EffectsOnCars(), 0);
    }
}

TEST_F(CarDamage, BurningWaitsWhilePlayStandsAndImmunityHolds) {
    Car &burning = *AddCarOfType(Enemy), &immune = *AddCarOfType(Enemy);
    immune.immunityDamageType = {Hit::Flame};
    // One car is set alight twice, and the burn must not double.
    for (Car* car : {&burning, &burning, &immune})
        car->Flame(0.5f, 1, Pool::FlamesOnCar::burning_blazingFire_medium);
    RunFrames(10);
    // Play stops after ten frames. If the burn ran out during this second, the car would lose
    // about 5 points and not 30.
    Level_Controller::IsGamePlay = false;
    RunSeconds(1);
    Level_Controller::IsGamePlay = true;
    RunSeconds(1.5f);
    // The loss fits 0.5 on each of the 60 frames in one second of burning: 60 * 0.5 = 30. Two
    // flames that added up would take 60.
    EXPECT_NEAR(burning.HP_CurrentPoints, burning.HP_StartPoints - 30, 1);
    EXPECT_EQ(immune.HP_CurrentPoints, immune.HP_StartPoints);
    EXPECT_EQ(EffectsOnCars(), 0);
}

} // namespace
} // namespace gm
