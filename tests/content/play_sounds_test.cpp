// What a level sounds like beside the cars: the warnings of the corner card and the count of a mission.

#include "content/sounds/sound_paths.h"
#include "engine/sound/sound.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/hud_mission_item.h"
#include "gameplay/hud/hud_missions.h"
#include "support/level_test.h"

namespace gm {
namespace {

class PlaySounds : public LevelTest {};

// Nearly wrecked, the car warns once as it drops under the line, not on every frame it stays there, and again after
// it was mended and hurt anew.
TEST_F(PlaySounds, LowHealthWarnsAsItBegins) {
    StartLevel();
    Car_Player& car = player();
    const float full = car.HP_StartPoints;
    const int before = Sound::TimesPlayed(sounds::kLowHealth);
    struct Step {
        float Share;
        int Heard;
    };
    for (const Step step : {Step{0.6f, 0}, Step{0.15f, 1}, Step{0.1f, 1}, Step{0.9f, 1}, Step{0.2f, 2}}) {
        car.HP_CurrentPoints = full * step.Share;
        RunSeconds(0.6f);
        EXPECT_EQ(Sound::TimesPlayed(sounds::kLowHealth), before + step.Heard) << "at " << step.Share;
    }
}

// Each step of a mission's count is heard; the count a plate starts with is not.
TEST_F(PlaySounds, AMissionsCountIsHeardAsItGoesOn) {
    StartLevel();
    HUD_Mission_Item& plate = *level().HUD->HUD->Missions->Missions.front();
    RunSeconds(0.5f);
    const int before = Sound::TimesPlayed(sounds::kMissionProgress);
    plate.CounterCheng(1);
    RunSeconds(0.3f);
    plate.CounterCheng(2);
    RunSeconds(0.3f);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kMissionProgress), before + 2);
}

} // namespace
} // namespace gm
