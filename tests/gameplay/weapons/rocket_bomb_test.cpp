// The homing rocket as a player meets it: fitted to the car in the garage and fired with the bomb key.

#include "gameplay/cars/player/car_player.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/weapons/bombs/bomb_rocket.h"
#include "weapon_arena.h"

namespace gm {
namespace {

using Hit = Car::DamageType;
using Kind = Pool::Bomb;

class RocketBomb : public WeaponArena {
protected:
    // The car faces +Z, so what chases it comes from -Z.
    Car_Player& FitAndPark() {
        Progress::cars().GetCarInfo(0)->BombID = static_cast<int>(Kind::rocket_bomb10);
        return AddParkedPlayer();
    }

    static Bomb_Rocket& Fired() {
        for (const Ref<Node>& rocket : ListOf(Pool::Name(Kind::rocket_bomb10)).List) {
            if (rocket && rocket->IsActiveSelf())
                return *rocket->Get<Bomb_Rocket>();
        }
        throw std::runtime_error("no rocket flies");
    }
};

// A chaser off to one side is turned to and struck: the direct hit of a bullet, then the blast of a bomb.
TEST_F(RocketBomb, HomesOnTheChaserBehindAndStrikesIt) {
    Car_Player& car = FitAndPark();
    Car_Enemy& chaser = Target({5, 0, -16}, Hit::Bullet);
    Car_Enemy& ahead = Target({0, 0, 14}, Hit::Bullet); // nearer, but the rocket leaves by the back
    const int bombs = car.Bomb_Count;
    Tap(Key::Space);
    EXPECT_EQ(car.Bomb_Count, bombs - 1);
    Bomb_Rocket& rocket = Fired();
    ASSERT_TRUE(RunUntil([&] { return !rocket.node().IsActiveSelf(); }, 3));
    EXPECT_FLOAT_EQ(Lost(chaser), rocket.Dmg);
    EXPECT_EQ(Lost(ahead), 0);
}

// With no chaser in reach it flies straight out of the back, and still ends in its blast.
TEST_F(RocketBomb, WithNothingBehindFliesStraightBack) {
    FitAndPark();
    Car_Enemy& aside = Target({-3, 0, -6}, Hit::Bomb);
    aside.node().SetActive(false); // out of play: no target
    Tap(Key::Space);
    Bomb_Rocket& rocket = Fired();
    RunSeconds(1);
    const Vec3 at = rocket.node().Position();
    EXPECT_LT(at.z, -12);
    EXPECT_NEAR(at.x, 0, 0.5f);
    EXPECT_TRUE(RunUntil([&] { return !rocket.node().IsActiveSelf(); }, rocket.LifeTime + 1));
}

} // namespace
} // namespace gm
