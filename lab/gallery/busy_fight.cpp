// The fight that the bench measures, at the highest and the lowest picture settings: what the frame rates are paid for.

#include "lab/driver/busy_fight.h"
#include "engine/render/graphics.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/level/level_controller.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

// Counted in frames, not seconds, so that both settings are pictured after the same number of
// steps.
constexpr int kFramesIntoTheFight = 150;

void ShowFight(Studio& studio, BusyFight::Setting setting, std::string_view name) {
    Splash_Controller::InitGame();
    BusyFight::Use(setting);
    BusyFight::Load();
    // The level controller is tested first because IsGamePlay is read through it, and there may be
    // none while the level loads. If play has not begun within the limit of 20, an error is logged
    // and no picture is taken.
    if (!studio.RunUntil([] { return Level_Controller::Instance() && *Level_Controller::IsGamePlay; }, 20)) {
        Log::Error("{}: the busy fight did not begin", name);
        return;
    }
    BusyFight::Arm();
    for (int frame = 0; frame < kFramesIntoTheFight; ++frame) {
        // Runs before each frame with the frame's index, 0 to 149.
        BusyFight::Keep(frame);
        studio.RunFrames();
    }
    studio.Shot(name);
    const RenderStats stats = Graphics::Current().LastFrame();
    fmt::print("{}: {} triangles, {} draw calls\n", name, stats.Triangles, stats.DrawCalls);
}

void ShowHighest(Studio& studio) {
    ShowFight(studio, BusyFight::kHighest, "fight/highest");
}

void ShowLowest(Studio& studio) {
    ShowFight(studio, BusyFight::kLowest, "fight/lowest");
}

const Registered<Exhibit> kHighest("fight/highest", {ShowHighest});
const Registered<Exhibit> kLowest("fight/lowest", {ShowLowest});

} // namespace
} // namespace gm::lab
