/*
 * Shows the device's progress beside the cloud copy and carries out the player's choice.
 * ShowWindow, called when a load has answered, fills both columns and opens the window. Continue
 * uploads the device's progress, Close changes neither side, and Recover opens a second question
 * whose yes restores the copy and restarts from the splash scene. Both panes are opened and closed
 * through their animators' kIsOn flag, which OnFrame also reads to route the back key.
 */
#include "gameplay/services/map_ui_settings_save_in_cloud.h"

#include "engine/animation/animator.h"
#include "engine/text/date_text.h"
#include "engine/text/localization.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gameplay/game/common_anim.h"
#include "gameplay/game/game.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/game/widgets/back_key.h"
#include "gameplay/save/progress_records.h"
#include "gameplay/save/purse_counter.h"
#include "gameplay/services/cloud_progress.h"

namespace gm {
namespace {

constexpr const char* X = "x";

void FillColumn(const Map_UI_Settings_SaveInCloud::Prog& column, const Progress::Game& game,
                const Progress::Cars& cars) {
    // A count of 12 is shown as "x12". The sum works because std::to_string gives a std::string;
    // two plain character pointers could not be added.
    const auto show = [](const Ref<Label>& label, int count) { label->SetText(X + std::to_string(count)); };
    using enum PurseCounter;
    const std::pair<Ref<Label>, PurseCounter> counts[] = {
        {column.txtCountRuby, Ruby},          {column.txtCountAlloy, Alloy},
        {column.txtCountChems, Chems},        {column.txtCountElectrons, Electronics},
        {column.txtCountBattery, Energycell}, {column.txtCountStar, Stars},
    };
    for (const auto& [label, counter] : counts)
        show(label, Count(game, counter));
    // Cars are not a purse counter, so their number comes from the cars record.
    show(column.txtCountCars, cars.GetBuyedCar());
}

} // namespace

Map_UI_Settings_SaveInCloud::Map_UI_Settings_SaveInCloud() {
    SetOrder(kBackKeyFirstOrder);
}

void Map_UI_Settings_SaveInCloud::OnEnable() {
    _presses.Listen(this, {{btnClose, &Map_UI_Settings_SaveInCloud::Close},
                           {btnContinue, &Map_UI_Settings_SaveInCloud::Continue},
                           {btnYes, &Map_UI_Settings_SaveInCloud::Yes},
                           {btnNo, &Map_UI_Settings_SaveInCloud::No},
                           {btnRecoverSave, &Map_UI_Settings_SaveInCloud::Recover}});
}

// The back key answers the question on top with no, and otherwise closes the window, never the settings beneath.
void Map_UI_Settings_SaveInCloud::OnFrame() {
    // Both tests are needed: No clears the flag but leaves the node active.
    const bool isAsking = objPaneConfirm->IsActiveSelf() && animPaneConfirm->GetBool(anim::kIsOn);
    // The key is taken only if one of the panes is open, since TakeBackKey is evaluated last.
    if (!(isAsking || animPane->GetBool(anim::kIsOn)) || !TakeBackKey())
        return;
    if (isAsking)
        No();
    else
        Close();
}

void Map_UI_Settings_SaveInCloud::ShowWindow(const GameCloudSaveWrapper::CloudProgress& plogress, DateTime timeChange) {
    objProgressCloudAndDeviceTheDifferent->SetActive(true);
    objLoader->SetActive(false);
    // Restore carries this mark over even when the copy's own settings lack it.
    Progress::settings().ShowCloudWindow = true;
    // "12/28/2026" or "28.12.2026", as the device writes a short date.
    txtDate->SetText(DateText::ShortDate(timeChange, Localization::DeviceLanguage().languageCode));
    FillColumn(progressDevice, Progress::game(), Progress::cars());
    FillColumn(progressCloud, *plogress.game, *plogress.cars);
    StartRoutine(OpenAfterPause(animPane));
}

// Keeping the device's progress means writing it over the cloud copy.
void Map_UI_Settings_SaveInCloud::Continue() {
    animPane->SetBool(anim::kIsOn, false);
    GameCloudSaveWrapper::instance().SaveGameSave();
}

void Map_UI_Settings_SaveInCloud::Close() {
    animPane->SetBool(anim::kIsOn, false);
}

// Only asks; no record changes until Yes. The node is activated before its animator is told to
// open.
void Map_UI_Settings_SaveInCloud::Recover() {
    objPaneConfirm->SetActive(true);
    StartRoutine(OpenAfterPause(animPaneConfirm));
}

void Map_UI_Settings_SaveInCloud::No() {
    animPaneConfirm->SetBool(anim::kIsOn, false);
}

// Once: a second tap while the game is on its way to start again would restore and upload the copy once more.
void Map_UI_Settings_SaveInCloud::Yes() {
    // `_restart` runs through the pause before the scene load, which is when a second tap could
    // come.
    if (_restart.IsRunning())
        return;
    GameCloudSaveWrapper::CloudProgress::ReplaceLocalSaveFromCloud();
    _restart = StartRoutine(RestartAfterPause());
}

// The reference is taken by value, so the routine holds its own across the pause.
Routine Map_UI_Settings_SaveInCloud::OpenAfterPause(Ref<Animator> animator) {
    co_await RealSeconds(kPauseSeconds);
    animator->SetBool(anim::kIsOn, true);
}

Routine Map_UI_Settings_SaveInCloud::RestartAfterPause() {
    co_await RealSeconds(kPauseSeconds);
    Game::LoadScene(kSplashScene, false);
}

} // namespace gm
