// What a dead car leaves behind in a level: a shout, and a ruby that can be taken only once it has landed.

#include "content/kit/pool_builder.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "gameplay/game/layers.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/hud_shauts.h"
#include "gameplay/level/objects/collectible_object.h"
#include "gameplay/level/objects/collectible_objects_level.h"
#include "support/level_test.h"

namespace gm {
namespace {

using LevelDeaths = LevelTest;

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
    RefList<CollectibleObject> near = FindComponents<CollectibleObject>();
    std::erase_if(near, [&](const Ref<CollectibleObject>& pickup) {
        return !pickup->node().IsActive() || Distance(pickup->node().Position(), enemy.node().Position()) > 4;
    });
    ASSERT_EQ(near.size(), 1u);
    CollectibleObject& ruby = *near.front();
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

// The results' count of aliens killed is the run's: the enemies that the end of play clears away are no kills.
TEST_F(LevelDeaths, TheEndOfPlayClearsEnemiesWithoutCountingThem) {
    StartLevel();
    Car_Enemy& killed = AddEnemy({0, 0, 30});
    for (const float x : {-12.f, 12.f, 24.f})
        AddEnemy({x, 0, 40});
    Kill(killed);
    RunFrames();
    ASSERT_EQ(level().GetEnemyDeathCount(), 1);
    level().OnWinLevel();
    RunSeconds(0.5f);
    EXPECT_TRUE(enemies().GetAllEnemies().empty()) << "cleared away";
    EXPECT_EQ(level().GetEnemyDeathCount(), 1);
}

} // namespace
} // namespace gm
