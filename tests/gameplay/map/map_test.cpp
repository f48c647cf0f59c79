/*
 * Finds a level's badge on the screen by projecting its tagged child's world position through the
 * main camera and dropping the depth.
 */
#include "gameplay/map/map_test.h"

#include "engine/render/camera.h"
#include "gameplay/map/input/map_click_manager.h"

namespace gm {

Vec2 MapTest::ScreenPointOf(int pack, int level) {
    const Ref<Map_Level_Item> item = planet().GetLevel_ItemByPackAndLevel(pack, level);
    const Ref<Node> target = item->node().FindChild(Map_ClickManager::kLevelTag);
    const Vec3 point = Camera::Main()->WorldToScreen(target->Position());
    return {point.x, point.y};
}

} // namespace gm
