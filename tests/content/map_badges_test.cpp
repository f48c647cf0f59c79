// What the planet shows of its levels: a badge past the horizon is neither seen nor tapped.

#include "content/scenes/map/level_badge.h"
#include "engine/physics/collider.h"
#include "engine/ui/widget.h"
#include "gameplay/map/input/map_click_manager.h"
#include "gameplay/map/map_test.h"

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

} // namespace
} // namespace gm
