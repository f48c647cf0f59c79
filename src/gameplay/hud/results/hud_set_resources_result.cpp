/*
 * Brings in the reward tiles of the results screen and animates the ruby count. Init must hide
 * everything first, since the later steps only switch on what the run earned. SetBonuses and
 * SetResources are routines to be awaited, and read their counts from the level controller, while
 * the ruby amount comes from the caller through SetCurrency. For a recount, RacalculateRuby
 * triggers the ruby clip, and the clip's event then runs the caller's callback.
 */
#include "gameplay/hud/results/hud_set_resources_result.h"

#include <tuple>

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "gameplay/config/rocket_parts_config.h"
#include "gameplay/hud/hud_anim.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_levels.h"

namespace gm {
namespace {

constexpr float kTileSeconds = 0.2f;
constexpr float kBoxSeconds = 0.5f;
constexpr float kRecountDelaySeconds = 0.5f;

// The tile is switched on a frame before its flag is set, so the animator isn't told to play while
// its node is still hidden.
Routine BringIn(Ref<Node> tile, Ref<Animator> animator) {
    tile->SetActive(true);
    co_await NextFrame();
    animator->SetBool(hud_anim::kIsOn, true);
}

// A count of zero leaves the tile hidden and skips its pause, so the tiles that follow come in
// without a gap.
Routine BringInCount(Ref<Node> tile, Ref<Animator> animator, Ref<Label> text, int count, float pauseSeconds) {
    if (count <= 0)
        co_return;
    text->SetText(ToText(count));
    co_await BringIn(tile, animator);
    if (pauseSeconds > 0)
        co_await Seconds(pauseSeconds);
}

} // namespace

void HUD_SetResources_Result_RubyAction::OnChengEvent() {
    // The callback is taken out before it is called, so a clip that fires the event again does
    // nothing, and the callback may itself store a new one.
    if (const Action<> onCheng = std::exchange(OnCheng, nullptr))
        onCheng();
}

void HUD_SetResources_Result::Init() {
    for (const Ref<Node>& part : {Ruby_Obj, Alloy_Obj, Chems_Obj, Electronics_Obj, Energycell_Obj, BonusesPanel_Obj,
                                  KeySilver, KeyGold, RocketPart, BoxSilver, BoxGold})
        part->SetActive(false);
}

void HUD_SetResources_Result::SetCurrency(int rewardCurrency, int lastCountRuby) {
    if (lastCountRuby == 0)
        Ruby_Text->SetText(ToText(rewardCurrency));
    else
        StartRoutine(CountRubies(lastCountRuby, rewardCurrency));
}

Routine HUD_SetResources_Result::CountRubies(int from, int to) {
    Ruby_Text->SetText(ToText(from));
    co_await Seconds(kRecountDelaySeconds);
    // Takes about a second of game time. From 120 to 360, t = 0.25 shows 180.
    for (float t = Time::Delta(); t < 1; t += Time::Delta()) {
        Ruby_Text->SetText(ToText(ToInt(Lerp(from, to, t))));
        co_await NextFrame();
    }
    // The loop ends before t reaches 1, so the exact total has to be written here.
    Ruby_Text->SetText(ToText(to));
}

void HUD_SetResources_Result::RacalculateRuby(Action<> onCheng) {
    Ruby_Animator->SetTrigger(hud_anim::kIsRecalculate);
    Ruby_AnimatorEvent->OnCheng = std::move(onCheng);
}

// The ruby tile comes in even for an amount of 0, unlike the resource tiles, which need a count
// above 0.
Routine HUD_SetResources_Result::SetResources() {
    const Ref<Level_Controller> level = Level_Controller::Instance();
    co_await BringIn(Ruby_Obj, Ruby_Animator);
    co_await Seconds(kTileSeconds);
    using enum PurseCounter;
    // The order here is the order on screen. The last tile has no pause, as nothing follows it in
    // this routine.
    const std::tuple<PurseCounter, Ref<Node>, Ref<Animator>, Ref<Label>, float> tiles[] = {
        {Alloy, Alloy_Obj, Alloy_Animator, Alloy_Text, kTileSeconds},
        {Chems, Chems_Obj, Chems_Animator, Chems_Text, kTileSeconds},
        {Electronics, Electronics_Obj, Electronics_Animator, Electronics_Text, kTileSeconds},
        {Energycell, Energycell_Obj, Energycell_Animator, Energycell_Text, 0},
    };
    for (const auto& [counter, tile, animator, text, pauseSeconds] : tiles)
        co_await BringInCount(tile, animator, text, *level->Gathered(counter), pauseSeconds);
}

Routine HUD_SetResources_Result::SetBonuses() {
    const Ref<Level_Controller> level = Level_Controller::Instance();
    const int silverKeys = *level->Gathered(PurseCounter::SilverKeys);
    const int goldenKeys = *level->Gathered(PurseCounter::GoldenKeys);
    const bool hasRocketPart = level->RocketPartOnLevel_Collect_ID != -1;
    // With nothing to show, the bonus panel stays hidden and the caller goes on without a wait.
    if (!level->BoxOnLevel_Collect && silverKeys <= 0 && goldenKeys <= 0 && !hasRocketPart)
        co_return;

    BonusesPanel_Obj->SetActive(true);
    co_await BringInCount(KeySilver, KeySilver_Animator, KeySilver_Text, silverKeys, 0);
    co_await BringInCount(KeyGold, KeyGold_Animator, KeyGold_Text, goldenKeys, 0);
    if (hasRocketPart) {
        // A part that the config doesn't know keeps the picture already there, and its tile still
        // comes in.
        if (const auto* part = RocketPartsConfig::instance().GetPart(level->RocketPartOnLevel_Collect_ID))
            RocketPart_Ico->SetSprite(part->Ico);
        co_await BringIn(RocketPart, RocketPart_Animator);
    }
    if (level->BoxOnLevel_Collect) {
        // Every type other than Golden is shown with the silver box.
        const bool isGolden = Progress::levels().BoxOnLevel_Type == GiftBoxesConfig::GiftBox::GiftBox_Type::Golden;
        (isGolden ? BoxGold : BoxSilver)->SetActive(true);
        (isGolden ? BoxGold_Animator : BoxSilver_Animator)->SetBool(hud_anim::kIsOn, true);
        co_await Seconds(kBoxSeconds);
    }
}

} // namespace gm
