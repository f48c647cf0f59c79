#include "engine/physics/rigid_body.h"
#include "gameplay/level/cocoon.h"
#include "support/level_test.h"

namespace gm {
namespace {

class CocoonHatching : public LevelTest {
protected:
    void SetUp() override { StartLevelKeepingInThePool(Pool::Enemy::enemy_01_01); }

    static Cocoon& Lay() {
        auto& cocoon = *Templates::Load("Cocoon").Instantiate(kAt, Quat::Euler(0, 70, 0)).Get<Cocoon>();
        cocoon.StartTransformToEnemy(Pool::Enemy::enemy_01_01);
        return cocoon;
    }

    static constexpr Vec3 kAt{8, 0, 8};
};

// Half a second to grow and five to ripen; the enemy comes out a quarter above it, facing the world's way, and moves
// 0.8 s later.
TEST_F(CocoonHatching, ACocoonReleasesItsEnemyAfterFiveAndAHalfSeconds) {
    Lay();
    RunSeconds(5.45f);
    EXPECT_TRUE(enemies().GetAllEnemies().empty());
    RunSeconds(0.1f);
    ASSERT_EQ(enemies().GetAllEnemies().size(), 1u);
    const Car_Enemy& hatched = *enemies().GetAllEnemies().front();
    EXPECT_TRUE(IsNear(hatched.node().Position(), kAt + Vec3{0, 0.25f, 0}));
    EXPECT_EQ(hatched.node().Rotation(), Quat::Identity);
    EXPECT_TRUE(hatched.Body_RB->IsKinematic());
    RunSeconds(0.8f);
    EXPECT_FALSE(hatched.Body_RB->IsKinematic());
}

// The broken bottom lies five seconds from the opening and then shrinks for half a second, while the enemy wakes.
TEST_F(CocoonHatching, TheBrokenBottomIsGoneFiveAndAHalfSecondsAfterTheOpening) {
    const Ref<Node> object = Lay().node();
    RunSeconds(5.5f + 5.45f);
    EXPECT_TRUE(object);
    RunSeconds(0.15f);
    EXPECT_FALSE(object);
}

TEST_F(CocoonHatching, ACocoonRammedWhileGrowingOrOpeningAfterTheWavesStoppedReleasesNothing) {
    for (const bool rammed : {true, false}) {
        SCOPED_TRACE(rammed ? "rammed" : "the waves stopped");
        Cocoon& cocoon = Lay();
        const Ref<Node> object = cocoon.node();
        RunSeconds(0.3f);
        if (rammed)
            cocoon.DestroyCocoon();
        else
            enemies().StopALLgeneration = true;
        RunSeconds(7);
        EXPECT_TRUE(enemies().GetAllEnemies().empty());
        EXPECT_EQ(mission(Kind::EmemyKilled).Counter, 0);
        if (!rammed)
            EXPECT_TRUE(RunUntil([&] { return !object; }, 5)) << "its broken bottom lies for 5 s and shrinks away";
    }
}

} // namespace
} // namespace gm
