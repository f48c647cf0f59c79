// The places strip: each pack's stars, a shut pack's look, and a press that always turns the planet there.

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "gameplay/map/input/map_camera_rotator.h"
#include "gameplay/map/map_test.h"
#include "gameplay/map/panels/map_ui_categories.h"

namespace gm {
namespace {

class MapPlaces : public MapTest {
protected:
    static const Map_UI_Locations_Button& Place(int id) {
        for (const Ref<Map_UI_Locations_Button>& button : ui().Locations->LocsButs) {
            // A coming-soon button is passed over even if its id matches. When nothing matches,
            // the throw below fails the test, as a reference has no empty value to return.
            if (button->LocationID == id && !button->ComingSoon)
                return *button;
        }
        throw std::runtime_error("no such place");
    }

    // Compares rotations, not positions: the nearer the result is to 0 degrees, the more exactly
    // the camera rig is turned to the level.
    float AngleToLevel(int pack, int level) {
        return Angle(planet().mapCameraRotator->node().Rotation(),
                     planet().GetLevel_ItemByPackAndLevel(pack, level)->node().Rotation());
    }
};

TEST_F(MapPlaces, EachPackShowsItsStarsAndAPressTurnsThereEvenWhenShut) {
    Win(1, 1);
    Win(1, 2);
    // A star on a level that is not completed, to show that the strip adds up stars and not
    // finished levels.
    record(1, 3).StarsCurrent = 1;
    OpenMap();
    person.Tap("PLACES_open");
    RunSeconds(0.5f);

    int stages = 0;
    for (const LevelsConfig::LevelClass& level : LevelsConfig::Instance().GetPack(1)->Levels)
        stages += static_cast<int>(level.Stages.size());
    const Map_UI_Locations_Button& valley = Place(1);
    // Two full levels and the single star of the third: with five stages in one and four in the
    // other, the text would be 10.
    EXPECT_EQ(valley.TxtCurrentLocationStars->Text(),
              std::to_string(record(1, 1).StarsCurrent + record(1, 2).StarsCurrent + 1));
    EXPECT_EQ(valley.TxtMaxLocationStars->Text(), std::to_string(stages));
    EXPECT_TRUE(valley.FocusAnimator->GetBool("is_UNLOCKED"));
    EXPECT_FALSE(Place(2).FocusAnimator->GetBool("is_UNLOCKED")) << "the badlands are not open yet";

    person.Tap("ALIEN BADLANDS");
    RunSeconds(3);
    // Taken from the config, so the test does not rely on how the pack numbers its levels.
    const int first = LevelsConfig::Instance().GetPack(2)->Levels.front().Level;
    EXPECT_LT(AngleToLevel(2, first), 1);
    person.Tap("SUNNY VALLEY");
    RunSeconds(3);
    EXPECT_LT(AngleToLevel(1, 1), 1);
}

} // namespace
} // namespace gm
