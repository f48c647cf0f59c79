// What a dead car leaves behind in a level: a shout, and a ruby that can be taken only once it has landed.

#include "content/kit/pool_builder.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/label.h"
#include "gameplay/game/layers.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/hud_shauts.h"
#include "gameplay/hud/results/hud_results.h"
#include "gameplay/level/objects/collectible_object.h"
#include "gameplay/level/objects/collectible_objects_level.h"
#include "support/level_test.h"

namespace gm {
namespace {

class LevelDeaths : public LevelTest {
protected:
    // The one ruby lying by the car, or null.
    static Ref<CollectibleObject> RubyNear(const Car& car) {
        RefList<CollectibleObject> near = FindComponents<CollectibleObject>();
        std::erase_if(near, [&](const Ref<CollectibleObject>& pickup) {
            return !pickup->node().IsActive() || Distance(pickup->node().Position(), car.node().Position()) > 4;
        });
        return near.size() == 1 ? near.front() : nullptr;
    }
};

TEST_F(LevelDeaths, AKillTenUnitsOffOrMoreIsShoutedAsHidden) {
    StartLevel();
    for (const auto [distance, isShouted] : {std::pair{10.f, true}, {9.9f, false}, {25.f, true}}) {
        SCOPED_TRACE(distance);
        RunSeconds(4); // past any double kill
        Animator& shout = *level().HUD->HUD->Shauts->HidenKillAnimator;
        shout.ResetTrigger("is_ON");
        Car_Enemy& enemy = AddEnemy({0, 0, 40});
        enemy.node().SetPosition(player().node().Position() + Vec3{0, 0, distance});
        Kill(enemy);
        EXPECT_EQ(shout.GetBool("is_ON"), isShouted);
    }
}

TEST_F(LevelDeaths, ARubyFromADeadCarCanBeTakenAfterNearlyHalfASecond) {
    StartLevel();
    Car_Enemy& enemy = AddEnemy({0, 0, 30});
    Kill(enemy);
    RunFrames();
    const Ref<CollectibleObject> dropped = RubyNear(enemy);
    ASSERT_TRUE(dropped);
    CollectibleObject& ruby = *dropped;
    const auto isTakable = [&] {
        return ruby.node().Layer() == Layers::kPickup && ruby.ColliderTrigger->IsEnabled() &&
               level().CollectibleObjects->ExistInList(ruby);
    };
    RunSeconds(0.4f);
    EXPECT_EQ(ruby.node().Layer(), Layers::kScrap);
    EXPECT_FALSE(isTakable());
    RunSeconds(0.06f);
    EXPECT_TRUE(isTakable());
}

// The throw is an impulse of 2.5 up: a ruby of mass 4 leaves at a little over half a unit a second.
TEST_F(LevelDeaths, ARubyIsThrownUpByAnImpulseThatItsMassSlows) {
    StartLevel();
    Car_Enemy& enemy = AddEnemy({0, 0, 30});
    Kill(enemy);
    const Ref<CollectibleObject> ruby = RubyNear(enemy);
    ASSERT_TRUE(ruby && ruby->RB);
    const Ref<RigidBody> body = ruby->RB;
    float fastestUp = 0;
    for (int step = 0; step < 5; ++step) {
        RunFrames();
        fastestUp = std::max(fastestUp, body->Velocity().y);
    }
    EXPECT_GT(fastestUp, 0.2f);
    EXPECT_LT(fastestUp, 2.5f / body->Mass() + 0.05f);
}

// The results' count of aliens killed is the run's: the enemies that the end of play clears away, after a win as after
// a loss, are no kills, and the defeat's card says as much as the mission did.
TEST_F(LevelDeaths, TheEndOfPlayClearsEnemiesWithoutCountingThem) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        FlatLevel::SetMissions({{.MissionType = Kind::EmemyKilled, .TargetCount = 4}}, true);
        StartLevel();
        Car_Enemy& killed = AddEnemy({0, 0, 30});
        for (const float x : {-12.f, 12.f, 24.f})
            AddEnemy({x, 0, 40});
        Kill(killed);
        RunFrames();
        ASSERT_EQ(level().GetEnemyDeathCount(), 1);
        if (won) {
            level().OnWinLevel();
        } else {
            player().ReviveCan = false;
            player().GetDmgByType(nullptr, Car::DamageType::Bomb, 1e6f, nullptr);
        }
        RunSeconds(0.5f);
        EXPECT_TRUE(enemies().GetAllEnemies().empty()) << "cleared away";
        EXPECT_EQ(level().GetEnemyDeathCount(), 1);
    }
    const HUD_Results& card = *level().HUD->Results;
    ASSERT_TRUE(RunUntil([&] { return card.ShowAnimator->node().IsActive(); }, 3));
    RunSeconds(3); // the count runs up
    EXPECT_EQ(mission(Kind::EmemyKilled).Counter, 1);
    EXPECT_EQ(card.AliansKilled_Text->Text(), "1");
}

// The kill that meets the stage's mission ends play in the same step; the results still count it.
TEST_F(LevelDeaths, TheKillThatWinsTheStageIsCountedOnTheResults) {
    FlatLevel::SetMissions({{.MissionType = Kind::EmemyKilled, .TargetCount = 2}}, true);
    StartLevel();
    Car_Enemy& first = AddEnemy({0, 0, 30});
    Car_Enemy& last = AddEnemy({12, 0, 30});
    Kill(first);
    RunFrames();
    Kill(last);
    ASSERT_TRUE(level().HasEnded()) << "the second kill wins the stage";
    RunSeconds(0.5f);
    EXPECT_EQ(level().GetEnemyDeathCount(), 2);
}

} // namespace
} // namespace gm
