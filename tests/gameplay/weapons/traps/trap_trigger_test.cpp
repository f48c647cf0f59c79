/*
 * Moves cars and a crate in and out of one trigger zone and counts which hooks the trap receives.
 * AddTrap builds the zone for the chosen sides and hands it a Listener, whose overrides do nothing
 * but count. Each test then places colliders, runs a few frames so that physics can report them,
 * and compares the counters.
 */
#include "content/templates/weapons/traps/trap_dressing.h"
#include "gameplay/game/layers.h"
#include "gameplay/weapons/traps/trap.h"
#include "gameplay/weapons/traps/trap_trigger.h"
#include "support/arena_test.h"

namespace gm {
namespace {

// Counts the hooks that reach it.
class Listener : public Trap {
public:
    // One car can raise several counters at once: the plain one, the one for its side and the one
    // for any car.
    int Enters = 0, PlayerEnters = 0, EnemyEnters = 0, CarEnters = 0;
    int Stays = 0, PlayerStays = 0, EnemyStays = 0, CarStays = 0;
    int Exits = 0;

private:
    void OnTriggerEnter_TrapAction(Collider&) override { ++Enters; }
    void OnTriggerEnter_TrapAction(Collider&, Car_Player&) override { ++PlayerEnters; }
    void OnTriggerEnter_TrapAction(Collider&, Car_Enemy&) override { ++EnemyEnters; }
    void OnTriggerEnter_TrapAction(Collider&, Car&) override { ++CarEnters; }
    void OnTriggerStay_TrapAction(Collider&) override { ++Stays; }
    void OnTriggerStay_TrapAction(Collider&, Car_Player&, Param) override { ++PlayerStays; }
    void OnTriggerStay_TrapAction(Collider&, Car_Enemy&, Param) override { ++EnemyStays; }
    void OnTriggerStay_TrapAction(Collider&, Car&, Param) override { ++CarStays; }
    void OnTriggerExit_TrapAction(Collider&) override { ++Exits; }
};

class TrapTriggers : public ArenaTest {
protected:
    // The zone listens either for entries or for stays, not both, so a test sees one family of
    // hooks.
    Listener& AddTrap(Sides cars, bool stay) {
        Node& root = Node::Create("trap");
        Listener& trap = root.Add<Listener>();
        traps::AddTrapTrigger(root, "zone", trap,
                              {.Size = {4, 2, 4}, .Centre = {0, 1, 0}, .Cars = cars, .Enter = !stay, .Stay = stay});
        RunFrames();
        return trap;
    }
};

TEST_F(TrapTriggers, EnterServesEverySideThatIsSet) {
    Listener& trap = AddTrap({.Enemy = true, .Player = true}, false);
    AddParkedPlayer(0, {});
    AddDummy({0.5f, 0, 0});
    RunFrames(3);
    EXPECT_EQ(trap.Enters, 2);
    EXPECT_EQ(trap.PlayerEnters, 1);
    EXPECT_EQ(trap.EnemyEnters, 1);
    EXPECT_EQ(trap.CarEnters, 2);
}

// A staying car is told only to the first side that is set, in the order player, civil, enemy.
TEST_F(TrapTriggers, StayServesOnlyTheFirstSide) {
    Listener& trap = AddTrap({.Enemy = true, .Player = true}, true);
    AddDummy({});
    RunFrames(6);
    // The plain hook proves that the dummy is in the zone. Player is set and comes first, so the
    // enemy gets no car hook at all.
    EXPECT_GT(trap.Stays, 0);
    EXPECT_EQ(trap.EnemyStays, 0);
    EXPECT_EQ(trap.CarStays, 0);
}

// An exit is judged by the last collider that came in, whatever leaves.
TEST_F(TrapTriggers, ExitFollowsTheLastToEnter) {
    Listener& trap = AddTrap({.Player = true}, false);
    Car_Player& player = AddParkedPlayer(0, {});
    RunFrames(2);
    player.node().SetPosition({20, kCarRideHeight, 0});
    RunFrames(3);
    EXPECT_EQ(trap.Exits, 1);

    Node& crate = Node::Create("crate");
    crate.SetLayer(Layers::kEnemy);
    crate.SetPosition({0, 1, 0});
    // Without gravity the crate hangs at height 1, inside a zone that reaches from 0 to 2, until
    // the test moves it.
    crate.Add<RigidBody>(1.f).SetUseGravity(false);
    crate.Add<BoxCollider>(Vec3::One);
    RunFrames(2);
    crate.SetPosition({-20, 1, 0});
    RunFrames(3);
    EXPECT_EQ(trap.Enters, 2);
    EXPECT_EQ(trap.Exits, 1) << "a crate is no car";
}

} // namespace
} // namespace gm
