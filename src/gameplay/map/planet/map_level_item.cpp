/*
 * Drives a level's button on the planet, and the road blocks between levels, from the saved
 * progress and the configuration. Map_Level_Item::ReInit settles one look from the save and the
 * tutorial's state, then passes it on to the button, the stage chain, the boss icon and the ring.
 * Enabling an item refreshes just the stage chain and, the first time, sets up its rocket part.
 * Flags written back to the save keep the ring's advance and a found part's presentation from
 * repeating while they stay set. A road block reads its state when enabled and reports presses
 * through the action it was given.
 */
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/missions_config.h"
#include "gameplay/config/rocket_parts_config.h"
#include "gameplay/map/map_anim.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/panels/ui_stages_stars_progress.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/tutorial/tutorial_step.h"

namespace gm {

// Truncates the won share to whole degrees: 1 stage of 7 gives 360 - 51 = 309, and all 7 give 0. A
// level without stages counts as untouched, which also avoids dividing by zero.
float Map_Level_Item::RingValue(int stageCurrent, int stages) {
    if (stages <= 0)
        return 360;
    return 360 - std::trunc(static_cast<float>(stageCurrent) / stages * 360);
}

void Map_Level_Item::OnEnable() {
    // The planet may have been away, under a film, when the level last changed.
    ShowStages();
    // Init_RocketPart adds a model under the connector, so a second run would add another. Pack
    // and Level must be set before the first enabling, as the part is looked up by them just this
    // once.
    if (!_isInitedRocketPart) {
        _isInitedRocketPart = true;
        Init_RocketPart();
    }
}

void Map_Level_Item::OnDisable() {
    if (!_existConfeti)
        return;
    if (const Ref<Map_Controller> map = Map_Controller::Instance())
        map->DestoyConfeti();
}

void Map_Level_Item::ReInit() {
    Progress::Levels& levels = Progress::levels();
    const Progress::Levels::PackClass::LevelClass* record = levels.GetLevel(Pack, Level);
    const LevelsConfig::LevelClass* config = LevelsConfig::Instance().GetLevelInfo(Pack, Level);
    // A level missing from the save or the configuration keeps its present look and lock.
    if (!record || !config)
        return;
    const int stages = static_cast<int>(config->Stages.size());
    const bool isLast = levels.LastLoad_Pack == Pack && levels.LastLoad_Level == Level;
    IsLocked = !levels.IsUnlockedLevel(Pack, Level);
    float ring = RingValue(record->StageCurrent, stages);
    bool bossIcon = true;
    // Until the tutorial is over, every level but 1-1 is locked, even one the save has unlocked.
    // Level 1-1 goes on to the ordinary tests.
    if (!tutorial::IsOver() && !(Pack == 1 && Level == 1)) {
        IsLocked = true;
        _look = Look::Locked;
    } else if (IsLocked) {
        _look = Look::Locked;
    } else if (record->Complate && record->LevelNextAnim) {
        // A won level with LevelNextAnim set still looks open and keeps its stage ring, but loses
        // the boss icon. This test must precede the plain Complate one, which would also match.
        _look = Look::Open;
        bossIcon = false;
    } else if (record->Complate) {
        _look = Look::Complete;
        bossIcon = false;
        // Zero hides the ring below, whatever stage the record holds.
        ring = 0;
    } else {
        _look = Look::Open;
    }
    if (ButtonAnimator) {
        // The controller receives the enum's own numbers, Locked 0, Open 1 and Complete 2, so
        // reordering Look would change what it shows.
        ButtonAnimator->SetInt(map_anim::kLook, static_cast<int>(_look));
        // For the badge's row of stars.
        ButtonAnimator->SetInt(map_anim::kStages, stages);
    }
    ShowStages();
    SetBossIcoAnimatorState(bossIcon);

    if (SpriteProgress) {
        Node& ringNode = SpriteProgress->node();
        if (ring <= 0) {
            ringNode.SetActive(false);
        } else {
            ringNode.SetActive(true);
            // Only the level loaded last may animate its ring. If its node is still inactive,
            // neither ring nor flag is touched, and the advance is left to a later ReInit.
            if (!isLast) {
                SetRing(ring);
            } else if (ringNode.IsActive()) {
                if (record->IsProgressAnimated) {
                    SetRing(ring);
                } else {
                    // With 2 stages of 4 won, the ring goes from 270 to 180 degrees left, a fill
                    // from 0.25 to 0.5.
                    const float previous = RingValue(record->StageCurrent - 1, stages);
                    // Shown at once because AnimateRing waits a second before its first step;
                    // until then the ring would keep its old fill.
                    SetRing(previous);
                    StartRoutine(AnimateRing(previous, ring));
                    // `record` points to const, so the flag is set through a second lookup.
                    levels.GetLevel(Pack, Level)->IsProgressAnimated = true;
                }
            }
        }
    }
    if (Pack >= 0 && LevelText)
        LevelText->SetText(MissionsConfig::instance().GetPackSimbol(Pack) + std::to_string(Level));
}

// An inactive chain is skipped; enabling the item tries again.
void Map_Level_Item::ShowStages() {
    if (StagesStars && StagesStars->node().IsActive())
        StagesStars->ReInit(Pack, Level, UI_StagesStars_Progress::ProgressLocation::map);
}

// Turns degrees left into the part filled: 360 gives 0 and 90 gives 0.75. The caller checks that
// SpriteProgress is there.
void Map_Level_Item::SetRing(float value) {
    SpriteProgress->SetFillAmount(1 - value / 360);
}

Routine Map_Level_Item::AnimateRing(float from, float to) {
    co_await Seconds(1);
    float elapsed = 0;
    while (elapsed < TimeToChangeSpriteProgress) {
        // Time is added before drawing, so the last pass reaches the full duration and the clamp
        // lands the ring exactly on `to`.
        elapsed += Time::Delta();
        SetRing(Lerp(from, to, Clamp01(elapsed / TimeToChangeSpriteProgress)));
        co_await NextFrame();
    }
}

void Map_Level_Item::SetBossIcoAnimatorState(bool state) {
    if (BossIcoAnimator)
        BossIcoAnimator->SetBool(map_anim::kIsOn, state);
}

void Map_Level_Item::SetLevelNext_Animator() {
    if (LevelNext_Animator)
        LevelNext_Animator->SetTrigger(map_anim::kIsComplete);
}

void Map_Level_Item::Init_RocketPart() {
    const LevelsConfig::LevelClass* config = LevelsConfig::Instance().GetLevelInfo(Pack, Level);
    // An ID of -1 means that the level has no rocket part.
    if (!config || config->RocketPartID == -1)
        return;
    Progress::Game::RocketPart* part = Progress::game().GetRocketPart(config->RocketPartID, false);
    if (!part)
        return;
    if (part->IsFound) {
        // A found part no longer lies on the level: it is presented if that has not happened yet,
        // and no model is placed.
        if (part->IsAnimateOnMap)
            return;
        part->IsAnimateOnMap = true;
        const Ref<Map_Controller> map = Map_Controller::Instance();
        if (map && map->UI)
            map->UI->ShowRocketPartPresentation(config->RocketPartID);
        return;
    }
    const RocketPartsConfig::Part* art = RocketPartsConfig::instance().GetPart(config->RocketPartID);
    if (!RocketPart_Connector || !art)
        return;
    RocketPart_Connector->SetActive(true);
    if (const Template model = Templates::Load(art->PathPart))
        model.Instantiate(RocketPart_Connector);
    // Until the rocket's destruction cinematic is done, the animator is left in whatever state it
    // has.
    if (animatorRocket && animatorRocket->HasState("idle") &&
        Progress::game().Tutorial_RocketDestroy_Cinematic_Compleate)
        animatorRocket->Play("idle");
}

void Map_Level_Item::PlayAnimFallRocketPart(AnimFallRocketPartType type) {
    static constexpr std::string_view kFalls[] = {map_anim::kIs01, map_anim::kIs02, map_anim::kIs03, map_anim::kIs04};
    // The enum's value is the index into kFalls, fall_01 being 0, so the two must keep the same
    // order. A value outside the table is ignored.
    const int index = static_cast<int>(type);
    if (animatorRocket && index >= 0 && index < 4)
        animatorRocket->SetBool(kFalls[index], true);
}

bool Map_Level_Block::IsUnlock() const {
    const Progress::Levels::LockedBlock* record = Progress::levels().GetLockedBlockByID(ID);
    // A block without a record in the save counts as locked.
    return record && record->IsUnlocked;
}

void Map_Level_Block::OnEnable() {
    if (!animator)
        return;
    const bool unlocked = IsUnlock();
    animator->SetBool(map_anim::kIsLocked, !unlocked);
    // A block that is already open jumps to its open state, whereas PlayAnimationUnlockBlockLevel
    // clears the flag and lets the animator open it.
    if (unlocked && animator->HasState("UNLOCKED"))
        animator->Play("UNLOCKED", 1);
}

// Changes the look alone. IsUnlock still answers from the save, and so does the next enabling.
void Map_Level_Block::PlayAnimationUnlockBlockLevel() {
    if (animator)
        animator->SetBool(map_anim::kIsLocked, false);
}

// Reports the press whether the block is locked or not; before Init has given it an action, a
// press does nothing.
void Map_Level_Block::PressButton() {
    if (OnBlockPress)
        OnBlockPress(ID);
}

} // namespace gm
