// What the planet shows of its levels: a badge past the horizon is neither seen nor tapped; under a played level, the
// stars it has won and, while it is under way, how far it has got.

#include "content/scenes/map/level_badge.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/widget.h"
#include "gameplay/map/input/map_click_manager.h"
#include "gameplay/map/map_test.h"
#include "gameplay/map/panels/ui_stages_stars_progress.h"

namespace gm {
namespace {

class MapBadges : public MapTest {
protected:
    static Node& BadgeOf(const Map_Level_Item& item) { return *item.node().FindChild("badge"); }
    static bool IsTappable(const Map_Level_Item& item) {
        return item.node().FindChild(Map_ClickManager::kLevelTag)->Get<SphereCollider>()->IsEnabled();
    }
};

TEST_F(MapBadges, TheFarSideIsHiddenAndCannotBeTapped) {
    OpenMap();
    planet().FastRotateTo(1, 1);
    RunSeconds(0.2f);
    int near = 0, far = 0;
    for (const Ref<Map_Level_Item>& item : planet().Levels) {
        const float facing = FacingCamera(BadgeOf(*item).Position());
        const float alpha = BadgeOf(*item).Get<WidgetGroup>()->Alpha;
        if (facing > 0.6f) {
            ++near;
            EXPECT_FLOAT_EQ(alpha, 1) << item->node().Name();
            EXPECT_TRUE(IsTappable(*item)) << item->node().Name();
        } else if (facing < 0.2f) {
            ++far;
            EXPECT_FLOAT_EQ(alpha, 0) << item->node().Name();
            EXPECT_FALSE(IsTappable(*item)) << item->node().Name();
        }
    }
    EXPECT_GT(near, 0);
    EXPECT_GT(far, 0);
    EXPECT_GT(FacingCamera(BadgeOf(*planet().GetLevel_ItemByPackAndLevel(1, 1)).Position()), 0.9f);
}

// Turned to the level that a saucer holds, or to the first level as the map first opens, the map shows every badge in
// view clear of every saucer in view: the first saucer stands near the first pack's far end, which a new player sees
// from the start at the planet's lower rim.
TEST_F(MapBadges, NoSaucerHidesALevelsBadge) {
    OpenMap();
    const Camera& eye = *Camera::Main();
    const auto onScreen = [&eye](Vec3 point) {
        const Vec3 seen = eye.WorldToScreen(point);
        return Vec2{seen.x, seen.y};
    };
    ASSERT_FALSE(planet().UFOBlocksOnMap.empty());
    std::vector<std::pair<int, int>> views{{1, 1}};
    for (const Map_Planet::UFOLevelBlock& saucer : planet().UFOBlocksOnMap) {
        const Ref<Map_Level_Item> held = planet().GetLevelByUFOBlockID(saucer.ID);
        views.emplace_back(held->Pack, held->Level);
    }
    for (const auto& [pack, level] : views) {
        planet().FastRotateTo(pack, level);
        RunSeconds(0.2f);
        for (const Map_Planet::UFOLevelBlock& saucer : planet().UFOBlocksOnMap) {
            const Ref<Node> art = saucer.UFOAnimationObj->FindChild("look/art");
            if (!art->IsActive())
                continue; // over the horizon
            const Bounds body = art->Get<MeshRenderer>()->WorldBounds();
            // Half its box's span: more than its round body covers, by about what a badge's edge adds.
            const float reach = Distance(onScreen(body.Min), onScreen(body.Max)) / 2;
            const Vec2 middle = onScreen(body.Center());
            for (const Ref<Map_Level_Item>& item : planet().Levels) {
                const Node& badge = BadgeOf(*item);
                if (badge.Get<WidgetGroup>()->Alpha > 0.5f) {
                    EXPECT_GT(Distance(onScreen(badge.Position()), middle), reach + 15)
                        << "turned to " << pack << "_" << level << ", saucer " << saucer.ID << " over "
                        << item->node().Name();
                }
            }
        }
    }
}

// A slot for each stage, lit for each star won; `shown` and `lit` are how many.
void ExpectStars(const UI_StagesStars_Progress& stars, int shown, int lit) {
    for (int i = 0; i < std::ssize(stars.StarsAnimators); ++i) {
        const Animator& star = *stars.StarsAnimators[i];
        EXPECT_EQ(star.node().IsActiveSelf(), i < shown) << "slot " << i;
        EXPECT_EQ(star.GetBool("is_ON"), i < lit) << "slot " << i;
    }
}

TEST_F(MapBadges, UnderALevelItsStarsAndHowFarItHasGot) {
    record(1, 1).StageCurrent = record(1, 1).StarsCurrent = 1;
    OpenMap();
    const Map_Level_Item& item = *planet().GetLevel_ItemByPackAndLevel(1, 1);
    const UI_StagesStars_Progress& stars = *item.StagesStars;
    const LevelBadge& badge = *stars.node().Get<LevelBadge>();
    const int stages = static_cast<int>(LevelsConfig::Instance().GetLevelInfo(1, 1)->Stages.size());
    ASSERT_GE(stages, 3);
    ExpectStars(stars, stages, 1);
    ASSERT_TRUE(badge.StageChain->IsActiveSelf());
    const auto flag = [](const Ref<Animator>& animator, const char* name) { return animator->GetBool(name); };
    EXPECT_TRUE(flag(stars.ItmLevelProgresses[0]->StageAnimator, "is_COMPLETED"));
    EXPECT_FALSE(flag(stars.ItmLevelProgresses[1]->StageAnimator, "is_LOCKED"));
    EXPECT_FALSE(flag(stars.ItmLevelProgresses[1]->StageAnimator, "is_COMPLETED"));
    EXPECT_TRUE(flag(stars.ItmLevelProgresses[2]->StageAnimator, "is_LOCKED"));
    EXPECT_FALSE(flag(stars.Connectors[0]->StateAnimator, "is_LOCKED"));
    EXPECT_TRUE(flag(stars.Connectors[1]->StateAnimator, "is_LOCKED"));
    EXPECT_FALSE(stars.Connectors[stages - 1]->node().IsActiveSelf()) << "no link after the last stage";
    const UI_StagesStars_Progress& locked = *planet().GetLevel_ItemByPackAndLevel(1, 9)->StagesStars;
    EXPECT_FALSE(locked.node().Get<LevelBadge>()->StarRow->IsActiveSelf());

    // Won, it starts again from its first stage: every star lit, and no chain to tell of.
    Win(1, 1);
    record(1, 1).StageCurrent = 0;
    planet().ReinitAllItmLevels();
    RunFrames(3);
    ExpectStars(stars, stages, stages);
    EXPECT_FALSE(badge.StageChain->IsActiveSelf());
}

} // namespace
} // namespace gm
