#include "content/panels/shop/shop_panels.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/shop/gift_boxes/gift_box_unlock_panel.h"
#include "lab/gallery/exhibit.h"

// The garage's unlock panel while a box's pick-lock runs, with and without a key for it, and for a VIP player.
namespace gm::lab {
namespace {

using Box = GiftBoxesConfig::GiftBox::GiftBox_Type;

void ShowLocked(Studio& studio, std::string_view language, std::string_view suffix) {
    Localization::LoadLanguage(language);
    auto& game = Progress::game();
    game.GiftBoxes.StoredValue().clear();
    game.IsPickLockingCurrentGiftBox = false;
    game.SetIsUnlockedCurrentGiftBox(false);
    game.VIP_Active = false;
    game.GoldenKeys = 0;
    // Past the short first locks, so that the box takes its own time.
    game.LevelTimePickLockingGiftBox = int(GameConstants::instance().LevelsTimePickLocking.size());
    game.GiftBoxes.Add(Box::Golden);
    Node& unlock = Templates::Load(kGiftBoxUnlockTemplate).Instantiate();
    studio.RunFrames(1);
    unlock.Get<GiftBoxUnlockPanel>()->Init(0);
    studio.Photograph(fmt::format("boxes/pick_lock_{}", suffix), 2.2f);
    game.GoldenKeys = 1;
    unlock.Get<GiftBoxUnlockPanel>()->ReInit(false);
    studio.Photograph(fmt::format("boxes/pick_lock_key_{}", suffix));
    game.VIP_Active = true;
    unlock.Get<GiftBoxUnlockPanel>()->ReInit(false);
    studio.Photograph(fmt::format("boxes/vip_{}", suffix));
    unlock.DestroyNow();
}

void ShowBoth(Studio& studio, std::string_view suffix) {
    Splash_Controller::InitGame();
    studio.RunFrames(1); // the game's clock starts, which dates the pick-lock
    Node& scenery = PanelBackdrop();
    ShowLocked(studio, PlayersLanguage(), fmt::format("{}{}", PlayersLanguage().substr(0, 2), suffix));
    ShowLocked(studio, "de-DE", fmt::format("de{}", suffix));
    scenery.DestroyNow();
}

const Registered<Exhibit> kWide("boxes/wide", {[](Studio& studio) { ShowBoth(studio, ""); }});
const Registered<Exhibit> kNarrow("boxes/narrow", {[](Studio& studio) { ShowBoth(studio, "_4x3"); }, 1024, 768});

} // namespace
} // namespace gm::lab
