/*
 * Checks gadgets and rams by their effect on health, turbo, bombs, speed, pickups and other cars.
 * Mounts follow the saved car: a test writes an id into the save and only then adds the car or
 * calls ReInit, and id 0 leaves the slot empty. Expected amounts and times come from the level 0
 * upgrades in the shared config, so most tests follow a change of balance there. Timed checks sit
 * shortly before and after the moment when something is due, which makes the order and length of
 * the runs part of each test.
 */
#include "engine/physics/rigid_body.h"
#include "gameplay/cars/car_on_car_effect.h"
#include "gameplay/cars/gadgets/car_gadget.h"
#include "gameplay/cars/gadgets/car_powershield.h"
#include "gameplay/cars/player/car_player_gadgets.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/gadgets_config.h"
#include "gameplay/game/game.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/objects/collectible_object.h"
#include "gameplay/level/objects/collectible_objects_level.h"
#include "gameplay/save/progress_cars.h"
#include "support/arena_test.h"

namespace gm {
namespace {

constexpr int kCar = 1;

class Equipment : public ArenaTest {
protected:
    // That car with one gadget in its first slot, or with one pair of rams, and in play.
    Car_Player& WithGadget(int id) {
        // The save has to change before the car is added. The id stays in the save, so a second
        // call in the same test replaces the gadget in slot 0.
        saved().SetGudget(0, id);
        return AddParkedPlayer(kCar);
    }
    Car_Player& WithRams(int id) {
        saved().SetRam(0, id);
        return AddParkedPlayer(kCar);
    }

    template <class Upgrade>
    static const Upgrade& GadgetUpgrade(int id) {
        // The type must be the one that belongs to the id: for another, dynamic_cast gives null,
        // and the result is dereferenced at once. The reference points into the config and is not
        // a copy.
        return *dynamic_cast<const Upgrade*>(Gadgets_Config::Instance().GetGadgetByID(id)->GetUpgradeByLevel(0));
    }
    static const Gadgets_RamsConfig::Ram::Upgrade& RamUpgrade(int id) {
        return *Gadgets_RamsConfig::Instance().GetRam_ID(id)->GetUpgrage(0);
    }

    static void Hurt(Car& car, float amount) { car.GetDmgByType(nullptr, Car::DamageType::Bullet, amount, nullptr); }

private:
    static Progress::Cars::Car& saved() { return *Progress::cars().GetCarInfo(kCar); }
};

TEST_F(Equipment, TheMedikitHealsAHurtCarEveryFewSeconds) {
    const auto& kit = GadgetUpgrade<Gadgets_Config::Upgrade_Medikit>(1);
    Car_Player& car = WithGadget(1);
    Hurt(car, 30);
    // With a check every T seconds this stops at T - 0.2, before the first heal, and the next run
    // at T + 0.2, just after it. The last run adds 3T, so four heals in all must make good the 30
    // points.
    RunSeconds(kit.timeToCheckPlayerHP - 0.2f);
    EXPECT_EQ(car.HP_CurrentPoints, car.HP_StartPoints - 30);
    RunSeconds(0.4f);
    EXPECT_EQ(car.HP_CurrentPoints, car.HP_StartPoints - 30 + kit.pointsHpHealing);
    RunSeconds(3 * kit.timeToCheckPlayerHP);
    EXPECT_EQ(car.HP_CurrentPoints, car.HP_StartPoints) << "and never past full";
}

// Its glow shows with a heal for as long as a check takes, and goes a frame before the next heal shows it anew.
TEST_F(Equipment, TheMedikitsGlowLastsACheckToTheFrame) {
    const auto& kit = GadgetUpgrade<Gadgets_Config::Upgrade_Medikit>(1);
    Car_Player& car = WithGadget(1);
    const Ref<Node> glow = car.node().FindDescendant("GFX_gadgetHill");
    ASSERT_TRUE(glow);
    Hurt(car, 30);
    ASSERT_TRUE(RunUntil([&] { return glow->IsActiveSelf(); }, kit.timeToCheckPlayerHP + 1));
    // At 60 frames a second a check of 3 seconds is 180 frames. RunUntil stops on the frame that
    // lights the glow, so it is still lit 179 frames on, dark at 180 and lit again at 181.
    const int check = RoundToInt(kit.timeToCheckPlayerHP * Time::kFramesPerSecond);
    RunFrames(check - 1);
    EXPECT_TRUE(glow->IsActiveSelf());
    RunFrames();
    EXPECT_FALSE(glow->IsActiveSelf());
    RunFrames();
    EXPECT_TRUE(glow->IsActiveSelf()) << "the second heal";
}

TEST_F(Equipment, TheTurboEnforcerAndTheBombReplicatorTopUpWhileSwitchedOn) {
    const auto& enforcer = GadgetUpgrade<Gadgets_Config::Upgrade_TurboEnforcer>(3);
    Car_Player& boosted = WithGadget(3);
    boosted.Turbo_CurrentPercent = 10;
    // The turbo comes in whole steps, one a second. The extra 0.05 lets the second step land and
    // stays well short of a third, so the sum can be compared exactly.
    RunSeconds(2.05f);
    EXPECT_EQ(boosted.Turbo_CurrentPercent, 10 + 2.f * enforcer.AddPercentInSecond);

    const auto& replicator = GadgetUpgrade<Gadgets_Config::Upgrade_Bombreplicator>(4);
    Car_Player& armed = WithGadget(4);
    RunSeconds(replicator.TimeToNext + 0.1f);
    EXPECT_EQ(armed.Bomb_Count, 11);
    armed.Gadgets->SetState(false);
    // The first delivery came at one TimeToNext and the second is due at two. This run ends 0.1
    // seconds after that, with the switch thrown in between.
    RunSeconds(replicator.TimeToNext);
    EXPECT_EQ(armed.Bomb_Count, 12) << "the delivery under way comes";
    const Node& gauge = *armed.Gadgets->Gadgets[0].Gadget->node().FindDescendant("gauge");
    // Copied by value, so it keeps the scale of this moment while the gauge is free to change.
    const Vec3 shown = gauge.LocalScale();
    RunSeconds(2 * replicator.TimeToNext);
    EXPECT_EQ(armed.Bomb_Count, 12) << "and no other while switched off";
    EXPECT_EQ(gauge.LocalScale(), shown);
}

TEST_F(Equipment, TheSpeedBoosterRaisesTopSpeedAndPushOnceAndForGood) {
    const Car_Player& plain = WithGadget(0);
    // Read before the boosted car is added, from a car with an empty slot, as the base for both
    // products. A PercentAdd of 20 makes the factor 1.2.
    const float top = plain.MaxSpeed, push = plain.SpeedAcseleration;
    const float factor = 1 + GadgetUpgrade<Gadgets_Config::Upgrade_Speedbooster>(6).PercentAdd / 100;
    Car_Player& car = WithGadget(6);
    // Neither switching the gadgets off nor a second Init may change the result: the first would
    // lose the factor if it lasted only while on, the second would square it.
    car.Gadgets->SetState(false);
    car.Gadgets->Gadgets[0].Gadget->Init(Gadgets_Config::Instance().GetGadgetByID(6)->GetUpgradeByLevel(0));
    EXPECT_FLOAT_EQ(car.MaxSpeed, top * factor);
    EXPECT_FLOAT_EQ(car.SpeedAcseleration, push * factor);
}

TEST_F(Equipment, TheMagnetPullsPickupsWithinItsReach) {
    const auto& magnet = GadgetUpgrade<Gadgets_Config::Upgrade_Magnet>(2);
    WithGadget(2);
    auto& pickups = arena().Add<CollectibleObjects_Level>();
    level().CollectibleObjects = pickups;
    Node &near = arena().AddChild("near", Vec3{magnet.Distance - 1, 1, 0}),
         &far = arena().AddChild("far", Vec3{magnet.Distance + 2, 1, 0});
    // One pickup lies a unit inside the reach and one two units outside. Both are on the magnet
    // list, so distance alone tells them apart.
    for (Node* pickup : {&near, &far})
        pickups.AddToMagnetList(pickup->Add<CollectibleObject>());
    RunSeconds(0.6f);
    EXPECT_LT(near.Position().x, magnet.Distance - 1.5f);
    EXPECT_EQ(far.Position().x, magnet.Distance + 2);
}

TEST_F(Equipment, TheShieldTakesHitsFirstAndItsBubbleGoesWithIt) {
    const float points = GadgetUpgrade<Gadgets_Config::Upgrade_Powershield>(5).ShieldPoints;
    Car_Player& car = WithGadget(5);
    const Ref<Car_Powershield> shield = car.Gadgets->car_Powershield;
    ASSERT_TRUE(shield);
    // A Ref of the test's own, as the shield that names the bubble will be gone by the last check.
    // It reads false once its node is destroyed.
    const Ref<Node> bubble = shield->_shieldGFX_GO;
    EXPECT_TRUE(bubble->IsActive());

    Hurt(car, 30);
    EXPECT_EQ(car.HP_CurrentPoints, car.HP_StartPoints);
    EXPECT_EQ(shield->CurrenShieldHP(), points - 30);
    // The shield has points - 30 left, so it takes that much and 30 go through. With 100 points,
    // 70 are absorbed and the car loses 30.
    Hurt(car, points);
    EXPECT_EQ(car.HP_CurrentPoints, car.HP_StartPoints - 30);
    EXPECT_FALSE(bubble->IsActive()) << "worn out";
    Hurt(car, 10);
    EXPECT_EQ(car.HP_CurrentPoints, car.HP_StartPoints - 40) << "a spent shield takes nothing";

    Progress::cars().GetCarInfo(kCar)->SetGudget(0, 0);
    // ReInit compares the slots with the save, so the empty slot must be written first.
    car.Gadgets->ReInit(false);
    RunSeconds(1);
    EXPECT_FALSE(car.Gadgets->car_Powershield);
    EXPECT_FALSE(bubble) << "the bubble goes with the shield";
}

// Each pair against a dummy that sits at the tip of the left ram.
// In the garage the old gadget hides for 0.75 s before it goes, and the new one has 0.75 s to show itself.
TEST_F(Equipment, AGadgetSwappedInTheGarageHidesAndShowsForThreeQuartersOfASecondEach) {
    Car_Player& car = WithGadget(3);
    Car_Player_Gadgets& slots = *car.Gadgets;
    const Ref<Car_Gadget> old = slots.Gadgets[0].Gadget;
    Game::currentState = Game::GameState::Garage;
    Progress::cars().GetCarInfo(kCar)->SetGudget(0, 4);
    slots.ReInit(kCar, true);
    // Stops at 0.7, 0.8, 1.4 and 1.6 seconds in turn, on either side of the two ends: the old
    // gadget goes at 0.75 and the new one is done at 1.5.
    RunSeconds(0.7f);
    EXPECT_TRUE(old && slots.Gadgets[0].Gadget == old) << "still hiding";
    RunSeconds(0.1f);
    EXPECT_EQ(slots.Gadgets[0].Gadget_ID, 4);
    EXPECT_FALSE(old);
    RunSeconds(0.6f);
    EXPECT_TRUE(slots.IsSwapping());
    RunSeconds(0.2f);
    EXPECT_FALSE(slots.IsSwapping());
}

TEST_F(Equipment, EachRamDoesItsWorkOnWhatItTouches) {
    using Check = bool (*)(Car_Enemy& victim, float lost, float damage);
    struct Case {
        int Id;
        // A plain function pointer, so the lambdas below cannot capture anything; all they need is
        // passed in.
        Check Works;
    };
    // Ten times the damage of one hit within 0.3 seconds: a cutting ram has to strike again and
    // again, not once.
    const auto cuts = [](Car_Enemy&, float lost, float damage) { return lost >= 10 * damage; };
    const auto burns = [](Car_Enemy& victim, float lost, float) {
        return lost > 0 && !FindComponents<Car_OnCar_Effect>().empty() && victim.FlameConnector;
    };
    const Case cases[] = {
        {1, cuts},
        {2, [](Car_Enemy& victim, float lost,
               float damage) { return lost >= damage && victim.Body_RB->Velocity().Length() > 3; }},
        {3, cuts},
        {4, cuts},
        {5, [](Car_Enemy& victim, float, float) { return victim.shocked; }},
        {6,
         [](Car_Enemy& victim, float lost, float damage) {
             // Between half and twice the damage means about one blast, not one in each frame, and
             // the victim must be thrown as well.
             return lost > 0.5f * damage && lost < 2 * damage && victim.Body_RB->Velocity().Length() > 3;
         }},
        {7, burns},
        {8, burns},
    };
    for (const auto& [id, works] : cases) {
        SCOPED_TRACE(fmt::format("ram {}", id));
        Car_Player& car = WithRams(id);
        RunSeconds(0.2f);
        ASSERT_TRUE(car.ram_Gadget_L && car.ram_Gadget_R);
        const Node& tip = car.ram_Gadget_L->node();
        // Places for AddDummy are given at ground level while the tip is up on the car, so the
        // ride height is taken off. The 0.9 ahead puts the dummy right at the tip.
        Car_Enemy& victim = AddDummy(tip.Position() + tip.Forward() * 0.9f - Vec3::Up * kCarRideHeight);
        // Health far above what is needed keeps the victim alive, and setting both values makes
        // their difference the damage taken.
        victim.HP_CurrentPoints = victim.HP_StartPoints = 1000;
        RunSeconds(0.3f);
        EXPECT_TRUE(works(victim, victim.HP_StartPoints - victim.HP_CurrentPoints, RamUpgrade(id).Damage));
        victim.node().DestroyNow();
        RunFrames();
    }
}

// A shock switches the car's rams off; the drill and the shovel grind on regardless in a level.
TEST_F(Equipment, OnAShockedCarOnlyTheDrillAndTheShovelKeepCutting) {
    for (const auto& [id, cuts] : {std::pair{3, true}, {4, true}, {1, false}}) {
        SCOPED_TRACE(fmt::format("ram {}", id));
        Car_Player& car = WithRams(id);
        RunSeconds(0.2f);
        car.Shocker(5, 0);
        // The shock must have set in before there is a victim to touch, or cuts from before it
        // would count.
        ASSERT_TRUE(RunUntil([&] { return car.shocked; }, 0.1f));
        const Node& tip = car.ram_Gadget_L->node();
        Car_Enemy& victim = AddDummy(tip.Position() + tip.Forward() * 0.9f - Vec3::Up * kCarRideHeight);
        victim.HP_CurrentPoints = victim.HP_StartPoints = 1000;
        RunSeconds(0.3f);
        EXPECT_EQ(victim.HP_CurrentPoints < victim.HP_StartPoints, cuts);
        victim.node().DestroyNow();
        RunFrames();
    }
}

// The puncher's half-second punch is its whole reload when that is no longer; a longer reload comes after the punch.
TEST_F(Equipment, StrikingRamsReloadForTheirTime) {
    for (const auto& [reload, framesBack] : {std::pair{0.5f, 30}, {2.f, 150}}) {
        SCOPED_TRACE(fmt::format("reload {}", reload));
        for (Gadgets_RamsConfig::Ram& ram : Gadgets_RamsConfig::Instance().Rams)
            if (ram.ID == 2)
                ram.Upgrades.at(0).TimeReload = reload;
        // The reload is edited in the config itself, so it has to happen before this car mounts
        // its rams.
        Car_Player& car = WithRams(2);
        const Node& tip = car.ram_Gadget_L->node();
        Car_Enemy& victim = AddDummy(tip.Position() + tip.Forward() * 0.9f - Vec3::Up * kCarRideHeight);
        ASSERT_TRUE(RunUntil([&] { return !car.ram_Gadget_L->IsActivated(); }, 0.5f));
        // Without a victim the ram cannot strike again. Counting starts at the frame of the
        // strike: 0.5 seconds give 30 frames, while 2 seconds follow the 30 of the punch and give
        // 150.
        victim.node().SetActive(false);
        RunFrames(framesBack - 1);
        EXPECT_FALSE(car.ram_Gadget_L->IsActivated());
        RunFrames();
        EXPECT_TRUE(car.ram_Gadget_L->IsActivated());
    }
}

TEST_F(Equipment, InTheTestRoomTheBomberFindsItsTargetsWithoutALevel) {
    Game::currentGameScene = Game::Scenes::Garage;
    Game::OnStateChange(Game::GameState::TestRoom);
    Node& mount = arena().AddChild("mount", Vec3{0, kCarRideHeight, 0});
    // The ram hangs on a bare node with no car behind it.
    const Ref<Car_Gadget> bomber = Car::CreateRam(mount, 6, 0, false);
    ASSERT_TRUE(bomber);
    Car_Enemy &touching = AddDummy({0, 0, 1.5f}), &beside = AddDummy({3, 0, 2});
    // Emptied after the dummies are added, so that the bomber cannot get its targets from this
    // list.
    Level_Controller::Instance()->Enemy_Generator->GetAllEnemies().clear(); // the test room has no level to ask
    RunFrames(3);
    EXPECT_LT(touching.HP_CurrentPoints, touching.HP_StartPoints);
    EXPECT_LT(beside.HP_CurrentPoints, beside.HP_StartPoints);
    EXPECT_FALSE(bomber->IsActivated()) << "it reloads";
}

} // namespace
} // namespace gm
